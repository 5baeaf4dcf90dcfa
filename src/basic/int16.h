// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 16-bit arithmetic of the user's entries. Every sum and product is formed in
// a wider type and checked, so that an overflow is reported as "no value"
// (std::nullopt) instead of wrapping or trapping.
#include <cstdint>
#include <optional>

namespace krivel {

inline std::optional<int16_t> toInt16(long long v)
{
    if (v < INT16_MIN || v > INT16_MAX)
        return std::nullopt;
    return static_cast<int16_t>(v);
}

inline std::optional<int16_t> add16(long long a, long long b) { return toInt16(a + b); }
inline std::optional<int16_t> sub16(long long a, long long b) { return toInt16(a - b); }
inline std::optional<int16_t> mul16(long long a, long long b) { return toInt16(a * b); }

} // namespace krivel
