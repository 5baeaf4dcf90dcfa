// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A decimal number of a template: units / 10^places, exact, so that a range
// 0.05 … 0.2 in steps of 0.05 holds exactly the values written, and the
// values of a variant are the same texts on every machine.
#include <optional>
#include <string>
#include <string_view>

namespace krivel {

constexpr int kMaxDecimalPlaces = 6;

struct Decimal {
    long long units = 0;
    int places = 0; // 0..kMaxDecimalPlaces

    // The same value with `places` (>= this one's) places.
    Decimal scaled(int newPlaces) const;
    bool whole() const;
    // Plain decimal text with '.' (or `separator`), no exponent: "-0.05", "12".
    std::string text(char separator = '.') const;
};

// Both with the larger number of places.
int commonPlaces(const Decimal& a, const Decimal& b);
int compare(const Decimal& a, const Decimal& b); // -1, 0, 1
Decimal add(const Decimal& a, const Decimal& b);
Decimal subtract(const Decimal& a, const Decimal& b);

// "-12", "0.05", "3.": an optional '-', digits, an optional '.' and at most
// kMaxDecimalPlaces digits after it; no exponent, magnitude below 10^12.
std::optional<Decimal> parseDecimal(std::string_view text);

} // namespace krivel
