// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/decimal.h"

#include <algorithm>

namespace krivel {

namespace {

// Does exact decimal arithmetic on whole numbers of units, with no floating point. Comparing,
// adding and subtracting first bring both numbers to the larger count of places through scaled:
// 1.5 and 0.25 become 150 and 25 units at 2 places, and their sum is 175 units. parseDecimal
// limits the digits it accepts and gives the shortest form, while sums and differences keep the
// common places.
long long power10(int n)
{
    long long p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// 12 whole digits and 6 places stay below 10^18, well inside a long long.
constexpr int kMaxWholeDigits = 12;

} // namespace

// newPlaces must not be below places: power10 gives 1 for a negative count, so the units would
// stay and the value would change.
Decimal Decimal::scaled(int newPlaces) const
{
    return {units * power10(newPlaces - places), newPlaces};
}

bool Decimal::whole() const { return units % power10(places) == 0; }

std::string Decimal::text(char separator) const
{
    const bool negative = units < 0;
    std::string digits = std::to_string(negative ? -units : units);
    if (places > 0) {
        // Pads so that one digit is left before the separator: -5 units at 2 places go from "5" to
        // "005", then "0" and "05", giving "-0.05".
        if (static_cast<int>(digits.size()) <= places)
            digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
        std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(places));
        digits.resize(digits.size() - static_cast<std::size_t>(places));
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        // When all the places were zeros the separator goes too: 1200 units at 2 places give "12".
        if (!fraction.empty())
            digits += separator + fraction;
    }
    return (negative && digits.find_first_not_of("0.,") != std::string::npos ? "-" : "") + digits;
}

int commonPlaces(const Decimal& a, const Decimal& b) { return std::max(a.places, b.places); }

int compare(const Decimal& a, const Decimal& b)
{
    const int p = commonPlaces(a, b);
    const long long x = a.scaled(p).units, y = b.scaled(p).units;
    return x < y ? -1 : x > y ? 1 : 0;
}

Decimal add(const Decimal& a, const Decimal& b)
{
    const int p = commonPlaces(a, b);
    return {a.scaled(p).units + b.scaled(p).units, p};
}

Decimal subtract(const Decimal& a, const Decimal& b)
{
    const int p = commonPlaces(a, b);
    return {a.scaled(p).units - b.scaled(p).units, p};
}

std::optional<Decimal> parseDecimal(std::string_view t)
{
    std::size_t i = 0;
    const bool negative = i < t.size() && t[i] == '-';
    if (negative)
        ++i;
    Decimal d;
    int whole = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        // Digits are counted as written, so leading zeros and trailing zeros use up the limits as
        // well.
        if (point ? ++d.places > kMaxDecimalPlaces : ++whole > kMaxWholeDigits)
            return std::nullopt;
        d.units = d.units * 10 + (c - '0');
    }
    // Refuses "", "-" and ".", which have no digit; "3." and ".5" pass.
    if (whole + d.places == 0)
        return std::nullopt;
    // Kept with as few places as the value needs.
    while (d.places > 0 && d.units % 10 == 0) {
        d.units /= 10;
        --d.places;
    }
    if (negative)
        d.units = -d.units;
    return d;
}

} // namespace krivel
