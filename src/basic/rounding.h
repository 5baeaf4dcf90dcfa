// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions from floating values to integers as the program uses them:
// rounding to nearest with halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// Int = floor (Int(-0.5) = -1), and the integer division "\" that truncates
// toward zero (-7 \ 2 = -3).
#include <cmath>
#include <cstdint>
#include <optional>

namespace krivel {

// Nearest whole number, halves to even, of a finite v with |v| < 2^51.
// Adding and taking away 1.5 * 2^52 leaves v rounded in the current mode,
// which the program never changes from to-nearest-even (and IEEE arithmetic,
// without fast-math, is never folded back to v); unlike std::nearbyint it
// needs no library call, which matters twice per sample of a beam walk.
inline double roundedHalfEven(double v)
{
    constexpr double kShift = 6755399441055744.0; // 1.5 * 2^52
    return (v + kShift) - kShift;
}

// Nearest integer, halves to even; nullopt when NaN or outside the range.
inline std::optional<int16_t> roundToInt16(double v)
{
    // Also false for NaN.
    if (!(v > INT16_MIN - 1.0 && v < INT16_MAX + 1.0))
        return std::nullopt;
    const double r = roundedHalfEven(v);
    if (r < INT16_MIN || r > INT16_MAX)
        return std::nullopt;
    return static_cast<int16_t>(r);
}
std::optional<int32_t> roundToInt32(double v);

// Int: the largest whole number not above v (kept as a double, like the value).
double Int(double v);

// "\": integer division truncating toward zero; b must not be 0.
inline long long idiv(long long a, long long b) { return a / b; }

} // namespace krivel
