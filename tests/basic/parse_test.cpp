// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/parse.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

// Checks how typed text becomes a 16-bit integer, a double or a float, with std::nullopt as the
// answer for text that is malformed or out of range. A table drives the integer cases, pairing
// each text and separator with its expected result.
struct Int16Case {
    const char* text;
    char sep;
    std::optional<int16_t> value;
};

TEST(Parse, Int16RoundsHalfToEvenAndChecksRange)
{
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. By the same rule 32767.5 would
    // become 32768, so it is refused. Blanks and tabs may surround the number but not split it,
    // and a mark other than the given separator fails.
    const Int16Case cases[] = {
            {"05", '.', 5},
            {" 5 ", '.', 5},
            {"+5", '.', 5},
            {"2.5", '.', 2},
            {"3.5", '.', 4},
            {"-2.5", '.', -2},
            {"32767", '.', 32767},
            {"32768", '.', std::nullopt},
            {"-32768", '.', -32768},
            {"-32769", '.', std::nullopt},
            {"32767.5", '.', std::nullopt},
            {"", '.', std::nullopt},
            {"-", '.', std::nullopt},
            {"+", '.', std::nullopt},
            {"1e3", '.', 1000},
            {"1E+3", '.', 1000},
            {"abc", '.', std::nullopt},
            {"2,5", '.', std::nullopt},
            {"2,5", ',', 2},
            {"2.5", ',', std::nullopt},
            {"1 000", '.', std::nullopt},
            {"1,000", '.', std::nullopt},
            {"5a", '.', std::nullopt},
            {"1e", '.', std::nullopt},
            {".", '.', std::nullopt},
            {".5", '.', 0},
            {"1.", '.', 1},
            {"\t7\t", '.', 7},
            {"- 5", '.', std::nullopt},
            {"1e400", '.', std::nullopt},
            {"0x10", '.', std::nullopt},
            {"inf", '.', std::nullopt},
    };
    for (const auto& c : cases) {
        // Quotes make empty text and outer blanks visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.text + "\" sep " + c.sep);
        EXPECT_EQ(parseInt16(c.text, c.sep), c.value);
    }
}

TEST(Parse, NumbersKeepTheirFraction)
{
    EXPECT_EQ(parseNumber("2,5", ','), 2.5);
    EXPECT_EQ(parseNumber(" -0.25 ", '.'), -0.25);
    EXPECT_EQ(parseNumber("1e-3", '.'), 0.001);
    EXPECT_EQ(parseNumber("", '.'), std::nullopt);
}

TEST(Parse, SinglesAreTheNearestFloat)
{
    // 0.1f differs from the double 0.1, so equality here needs a result rounded to float.
    EXPECT_EQ(parseSingle("0.1", '.'), 0.1f);
    EXPECT_EQ(parseSingle("-0,5", ','), -0.5f);
    EXPECT_EQ(parseSingle("1e39", '.'), std::nullopt); // beyond float
    EXPECT_EQ(parseSingle("x", '.'), std::nullopt);
}

} // namespace
} // namespace krivel
