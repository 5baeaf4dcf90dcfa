// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decimal text -> the nearest float or double, rounded half to even, the
// same on every C++ library: the desktop's and the WebAssembly build's, whose
// std::from_chars has no floating-point overloads. The contract is
// std::from_chars's in its general format, as the desktop's library keeps it:
//   [-] digits [. digits] [(e|E) [+|-] digits], at least one mantissa digit
//   (".5" and "5." read); an exponent without digits is not consumed ("1e"
//   reads "1"); no '+', blanks, "inf" or "nan".
// ec is std::errc::invalid_argument when no number starts at `first` (ptr =
// first), result_out_of_range when the value rounds to infinity or to zero
// from a non-zero text (ptr past the number); in both cases `value` is left
// as it was. Subnormal results are ordinary values.
#include <charconv>

namespace krivel {

std::from_chars_result readDecimal(const char* first, const char* last, double& value);
std::from_chars_result readDecimal(const char* first, const char* last, float& value);

} // namespace krivel
