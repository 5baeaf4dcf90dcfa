#pragma once
// Conversions from floating values to integers as the program uses them:
// rounding to nearest with halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// Int = floor (Int(-0.5) = -1), and the integer division "\" that truncates
// toward zero (-7 \ 2 = -3).
#include <cstdint>
#include <optional>

namespace krivel {

// Nearest integer, halves to even; nullopt when NaN or outside the range.
std::optional<int16_t> roundToInt16(double v);
std::optional<int32_t> roundToInt32(double v);

// Int: the largest whole number not above v (kept as a double, like the value).
double Int(double v);

// "\": integer division truncating toward zero; b must not be 0.
inline long long idiv(long long a, long long b) { return a / b; }

} // namespace krivel
