#include "basic/rounding.h"

#include <cmath>

namespace krivel {

namespace {
// std::nearbyint rounds in the current mode; the program never changes it from
// FE_TONEAREST, which is exactly "halves to even".
std::optional<double> roundedHalfEven(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    return std::nearbyint(v);
}
} // namespace

std::optional<int16_t> roundToInt16(double v)
{
    auto r = roundedHalfEven(v);
    if (!r || *r < INT16_MIN || *r > INT16_MAX)
        return std::nullopt;
    return static_cast<int16_t>(*r);
}

std::optional<int32_t> roundToInt32(double v)
{
    auto r = roundedHalfEven(v);
    if (!r || *r < INT32_MIN || *r > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(*r);
}

double Int(double v) { return std::floor(v); }

} // namespace krivel
