// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text -> number, as every text box and input box of the program reads it.
// Accepted: blanks around, an optional '+' or '-', digits with at most one
// decimal separator (the locale's, passed in) and at least one digit, an
// optional exponent ("1e3", "2,5E-2"). Anything else fails: empty text, a lone
// sign, letters, the other separator, a group separator.
#include <cstdint>
#include <optional>
#include <string_view>

namespace krivel {

std::optional<double> parseNumber(std::string_view text, char decimalSeparator = '.');
// The value rounded half to even; fails outside -32768..32767.
std::optional<int16_t> parseInt16(std::string_view text, char decimalSeparator = '.');
// The nearest float to the decimal text; fails when it is not finite as a float.
std::optional<float> parseSingle(std::string_view text, char decimalSeparator = '.');

} // namespace krivel
