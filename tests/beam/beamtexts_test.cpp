// SPDX-License-Identifier: GPL-3.0-or-later
// The load listing and the report lines, as exact texts.
#include "beam/beamtexts.h"

#include "beamfixture.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

// Nine captions joined by CRLF, with no break after the last. Each caption ends in one space and
// each item brings its own leading space, so a filled line shows two spaces before "1)".
const char* const kBareListing = "     Расположение сил: \r\n"
                                 "     Величины сил: \r\n"
                                 "     Направления сил: \r\n"
                                 "     Расположение моментов: \r\n"
                                 "     Величины моментов: \r\n"
                                 "     Направление моментов: \r\n"
                                 "     Расположение распр. нагрузок: \r\n"
                                 "     Величины распр. нагрузок: \r\n"
                                 "     Направление распр. нагрузок: ";

// Compares whole strings, so a change in spacing, units or line breaks fails here. Positions carry
// L, forces q*L, couples q*(L^2) and spread loads q, while directions are bare digits.
TEST(LoadListing, Cases)
{
    BeamProblem example;
    test::force(example, 2, 1, 0);
    test::spread(example, 0, 3, 1, 0);

    // The count text decides how many slots are listed, not the slots that were filled: km = "3"
    // with one couple entered prints slots 2 and 3 as zeros, and ks = "00" hides the force stored
    // in slot 1.
    BeamProblem raised; // counts raised past what was entered
    test::couple(raised, -3, 7, 1);
    raised.km = "3";
    raised.ks = "00";
    raised.forces.at(1) = {4, 4, 4};

    struct Case {
        const char* name;
        BeamProblem p;
        std::string text;
    };
    const Case cases[] = {
            {"all_counts_zero", BeamProblem{}, kBareListing},
            {"one_force_one_spread", example,
             "     Расположение сил:  1) 2L\r\n"
             "     Величины сил:  1) 1q*L\r\n"
             "     Направления сил:  1) 0\r\n"
             "     Расположение моментов: \r\n"
             "     Величины моментов: \r\n"
             "     Направление моментов: \r\n"
             "     Расположение распр. нагрузок:  1) 0L - 3L\r\n"
             "     Величины распр. нагрузок:  1) 1q\r\n"
             "     Направление распр. нагрузок:  1) 0"},
            {"raised_count_and_double_zero", raised,
             "     Расположение сил: \r\n"
             "     Величины сил: \r\n"
             "     Направления сил: \r\n"
             "     Расположение моментов:  1) -3L 2) 0L 3) 0L\r\n"
             "     Величины моментов:  1) 7q*(L^2) 2) 0q*(L^2) 3) 0q*(L^2)\r\n"
             "     Направление моментов:  1) 1 2) 0 3) 0\r\n"
             "     Расположение распр. нагрузок: \r\n"
             "     Величины распр. нагрузок: \r\n"
             "     Направление распр. нагрузок: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(loadListing(c.p), c.text);
    }
}

// The result is filled by hand, so the wording is tested apart from the solver. Negative reactions
// and extremes print as magnitudes, and the problem's separator replaces the decimal point.
TEST(ReportLines, SeparatorAndTruncatedPositions)
{
    BeamProblem p;
    p.separator = ',';
    BeamResult r;
    r.scale = 700;
    r.length = 7000;
    r.samples = 7000;
    r.R1 = -0.25f;
    r.R2 = 1.5f;
    r.Qmax = -0.75f;
    // Samples count from the right end, so the distance from the left is length minus cQ: 2590 /
    // 700 = 3.7, printed as 3L.
    r.cQ = 7000 - 2590; // 3.7 L
    r.Mmax = 2.5f;
    // One twip short of a whole L: 699 / 700 truncates to 0L, where rounding would give 1L.
    r.cM = 7000 - 699;
    EXPECT_EQ(reportLines(p, r),
              "\r\n\r\n     Реакция первой опоры: 0,25q*L"
              "\r\n     Реакция второй опоры: 1,5q*L"
              "\r\n    Максимальное Qy: 0,75q*L при z= 3L"
              "\r\n     Максимальное Mx: 2,5q*(L^2) при z= 0L");
}

TEST(WrapReport, BreaksOnlyBetweenItems)
{
    // One twip a byte, so the room counts characters.
    const auto bytes = [](const std::string& t) { return static_cast<double>(t.size()); };
    struct Case {
        const char* name;
        std::string text;
        double room;
        std::string printed;
    };
    // The limit is inclusive: "  A: 1) 1L 2) 2L" is exactly 16 bytes and stays on one line. A
    // third item would make 22, so it moves down, indented by 5 to stand under "1)". A room of 0
    // turns wrapping off.
    const Case cases[] = {
            {"fits", "  A: 1) 1L 2) 2L", 16, "  A: 1) 1L 2) 2L"},
            {"breaks_under_the_first_item", "  A: 1) 1L 2) 2L 3) 3L", 16,
             "  A: 1) 1L 2) 2L\r\n     3) 3L"},
            {"several_breaks", "A: 1) 1L - 2L 2) 3L - 4L 3) 5L - 6L", 14,
             "A: 1) 1L - 2L\r\n   2) 3L - 4L\r\n   3) 5L - 6L"},
            {"an_item_wider_than_the_room_stays_whole", "A: 1) 100000L 2) 2L", 8,
             "A: 1) 100000L\r\n   2) 2L"},
            {"a_line_without_items_stays", "    Максимальное Qy: 0.5q*L при z= 0L", 5,
             "    Максимальное Qy: 0.5q*L при z= 0L"},
            {"other_lines_move_down", "A: 1) 1 2) 2\r\nB\r\nC: 1) 1", 9,
             "A: 1) 1\r\n   2) 2\r\nB\r\nC: 1) 1"},
            {"no_room_known", "A: 1) 1 2) 2", 0, "A: 1) 1 2) 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrapReport(c.text, c.room, bytes), c.printed);
    }
}

} // namespace
} // namespace krivel
