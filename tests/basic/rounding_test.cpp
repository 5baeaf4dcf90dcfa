// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/int16.h"
#include "basic/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace krivel {
namespace {

// Pins the edge rules of the integer helpers: conversions round halves to even and give nullopt
// when the result does not fit, Int floors while idiv truncates toward zero, and 16-bit arithmetic
// reports overflow as nullopt.
TEST(Rounding, HalvesGoToEven)
{
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2},  {-3.5, -4},
                                            {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.6, -1}};
    for (auto [v, r] : cases) {
        SCOPED_TRACE(v);
        EXPECT_EQ(roundToInt16(v), r);
        EXPECT_EQ(roundToInt32(v), r);
    }
    EXPECT_EQ(roundToInt16(32767.4), 32767);
    // A tie whose even neighbour is 32768, one past the int16 maximum; 32767.4 still rounds down
    // into range.
    EXPECT_EQ(roundToInt16(32767.5), std::nullopt);
    EXPECT_EQ(roundToInt16(NAN), std::nullopt);
    EXPECT_EQ(roundToInt32(3e9), std::nullopt);
}

TEST(Rounding, IntIsFloorAndBackslashTruncates)
{
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(-76.002), -77);
    EXPECT_EQ(Int(0.999), 0);
    EXPECT_EQ(Int(-2.0), -2);
    EXPECT_EQ(idiv(7000, 3), 2333);
    // The quotient is -3.5, which flooring would take to -4.
    EXPECT_EQ(idiv(-7, 2), -3);
    EXPECT_EQ(idiv(-801, 2), -400);
}

TEST(Int16, OverflowIsReportedNotWrapped)
{
    EXPECT_EQ(mul16(700, 47), std::nullopt);
    EXPECT_EQ(mul16(700, 46), 32200);
    EXPECT_EQ(add16(32767, 1), std::nullopt);
    EXPECT_EQ(sub16(-32768, 1), std::nullopt);
    EXPECT_EQ(mul16(-32768, -1), std::nullopt);
    EXPECT_EQ(toInt16(-32768), -32768);
}

} // namespace
} // namespace krivel
