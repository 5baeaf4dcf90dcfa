// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/rounding.h"

#include <cmath>

namespace krivel {

std::optional<int32_t> roundToInt32(double v)
{
    // std::nearbyint rounds in the current mode, to nearest with halves to even.
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);
    if (r < INT32_MIN || r > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(r);
}

double Int(double v) { return std::floor(v); }

} // namespace krivel
