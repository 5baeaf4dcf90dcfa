// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/parse.h"

#include "basic/readdecimal.h"
#include "basic/rounding.h"

#include <cmath>
#include <string>

namespace krivel {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the grammar and returns the text in the form readDecimal reads:
// no blanks, no '+', '.' as the separator. nullopt when the text is not a number.
std::optional<std::string> normalize(std::string_view t, char sep)
{
    // Text that is all blanks shrinks to an empty view here and fails later at the digit count.
    size_t b = 0, e = t.size();
    while (b < e && isBlank(t[b]))
        ++b;
    while (e > b && isBlank(t[e - 1]))
        --e;
    t = t.substr(b, e - b);

    std::string out;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        // The plus is dropped because readDecimal takes none in front of the mantissa: with ',' as
        // separator, " +2,5E-2 " becomes "2.5e-2".
        if (t[i] == '-')
            out += '-';
        ++i;
    }
    // Counts digits on both sides of the separator, so ".5" and "5." pass while "." and "-" fail.
    int digits = 0;
    while (i < t.size() && isDigit(t[i])) {
        out += t[i++];
        ++digits;
    }
    if (i < t.size() && t[i] == sep) {
        out += '.';
        ++i;
        while (i < t.size() && isDigit(t[i])) {
            out += t[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            out += t[i++];
        int expDigits = 0;
        while (i < t.size() && isDigit(t[i])) {
            out += t[i++];
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    // Whatever stopped the scan is left over here: a second separator, a letter, or a blank inside
    // the number.
    if (i != t.size())
        return std::nullopt;
    return out;
}

template <typename T>
std::optional<T> fromChars(const std::string& s)
{
    T v{};
    auto [end, ec] = readDecimal(s.data(), s.data() + s.size(), v);
    // A non-zero text too small for T, such as "1e-400" for double, comes back as out of range and
    // so gives no value rather than 0.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}
} // namespace

std::optional<double> parseNumber(std::string_view text, char sep)
{
    auto n = normalize(text, sep);
    if (!n)
        return std::nullopt;
    return fromChars<double>(*n);
}

std::optional<int16_t> parseInt16(std::string_view text, char sep)
{
    auto v = parseNumber(text, sep);
    if (!v)
        return std::nullopt;
    // Rounding comes before the final range test: "-32768.5" goes to the even -32768 and is
    // accepted, while "32767.5" goes to 32768 and fails.
    return roundToInt16(*v);
}

std::optional<float> parseSingle(std::string_view text, char sep)
{
    auto n = normalize(text, sep);
    if (!n)
        return std::nullopt;
    // Read straight as a float, since going through parseNumber would round twice and could miss
    // the nearest float.
    return fromChars<float>(*n);
}

} // namespace krivel
