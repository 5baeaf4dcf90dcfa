// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace krivel {
namespace {

// Pins the exact text that singleText, doubleText and intText give for a number. Float cases sit
// in a table whose rows hold a value, a decimal separator and the expected text; the double and
// integer cases are checked one by one.
struct SingleCase {
    const char* name;
    float value;
    char sep;
    const char* text;
};

TEST(NumberText, SinglesHaveSevenSignificantDigits)
{
    // Eight whole digits don't fit in seven, so 12345678 rounds to 1.234568E+07. Negative zero
    // loses its sign, and the separator changes only the decimal mark.
    const SingleCase cases[] = {
            {"half", 0.5f, '.', "0.5"},
            {"whole", 100.0f, '.', "100"},
            {"rect_ix", 10.666667f, '.', "10.66667"},
            {"rect_iy", 2.6666667f, '.', "2.666667"},
            {"eight_digits_go_exponent", 12345678.0f, '.', "1.234568E+07"},
            {"tiny", 1e-5f, '.', "1E-05"},
            {"negative", -9.998571f, '.', "-9.998571"},
            {"negative_zero", -0.0f, '.', "0"},
            {"russian_comma", 0.5f, ',', "0,5"},
            {"russian_comma_exponent", 1.5e-7f, ',', "1,5E-07"},
            {"float_tenth", 0.1f, '.', "0.1"},
            {"sigma_a", 68.75f, '.', "68.75"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(singleText(c.value, c.sep), c.text);
    }
}

TEST(NumberText, DoublesHaveFifteenSignificantDigits)
{
    // 100 * 3.14 / 4 * (single 1.2738854) as the circle's N label forms it.
    const float sigma = static_cast<float>(100.0 / 78.5);
    // Sigma is rounded to float before the product with 78.5, and fifteen digits expose that
    // error: 100.000001490116 instead of 100.
    EXPECT_EQ(doubleText(std::fabs(10.0 * 10.0 * 3.14 / 4.0 * sigma)), "100.000001490116");
    EXPECT_EQ(doubleText(-77.0), "-77");
    EXPECT_EQ(doubleText(2000.0 / 3.0), "666.666666666667");
    EXPECT_EQ(doubleText(1000.0 / 3.0), "333.333333333333");
    EXPECT_EQ(doubleText(-0.0), "0");
    EXPECT_EQ(doubleText(0.25, ','), "0,25");
    EXPECT_EQ(doubleText(1e20), "1E+20");
}

TEST(NumberText, IntegersArePlainDecimal)
{
    EXPECT_EQ(intText(0), "0");
    // This and the next value are the ends of the 16-bit range.
    EXPECT_EQ(intText(-32768), "-32768");
    EXPECT_EQ(intText(32767), "32767");
}

} // namespace
} // namespace krivel
