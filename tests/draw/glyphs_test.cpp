// SPDX-License-Identifier: GPL-3.0-or-later
// The glyphs as exact operations on a RecordingTarget.
#include "draw/glyphs.h"
#include "glyphcases.h"
#include "support/recordingtarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace krivel {
namespace {

using test::GlyphCase;
using test::glyphCases;
using Kind = DrawOp::Kind;

// Writes segments the way RecordingTarget prints lines. The comparison is of text, so the order of
// the segments and which end comes first both matter.
std::vector<std::string> lineStrs(const std::vector<test::Seg>& segs)
{
    std::vector<std::string> out;
    for (const test::Seg& s : segs)
        out.push_back("line " + std::to_string(s.x1) + " " + std::to_string(s.y1) + " " +
                      std::to_string(s.x2) + " " + std::to_string(s.y2));
    return out;
}

// A new target for each call, so no operation or pen state carries over from another glyph.
std::vector<std::string> strsOf(void (*draw)(DrawTarget&))
{
    RecordingTarget t;
    draw(t);
    return t.strs();
}

TEST(Glyphs, EveryGlyphDrawsItsLinesInBothForms)
{
    for (const GlyphCase& c : glyphCases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> expected = lineStrs(c.lines);
        std::vector<std::string> onPrinter = expected;
        // The name is a C string; without std::string this would compare pointers.
        if (std::string(c.name) == "sharn") {
            // The hinge alone touches the pen: thick while drawn, then 1.
            expected.insert(expected.begin(), "width 2");
            expected.push_back("width 1");
            onPrinter.insert(onPrinter.begin(), "width 5");
            onPrinter.push_back("width 1");
        }
        EXPECT_EQ(strsOf(c.screen), expected);
        EXPECT_EQ(strsOf(c.printer), onPrinter);
    }
}

TEST(Glyphs, ForceTipAndHeadStrokes)
{
    // The tip is the anchor itself: the shaft runs 500 twips up to y = 950, and the head strokes
    // go 100 back and 100 to either side.
    RecordingTarget t;
    sila(t, 1000, 1450, 0);
    EXPECT_EQ(t.strs(),
              (std::vector<std::string>{"line 1000 1450 1000 950", "line 1000 1450 900 1350",
                                        "line 1000 1450 1100 1350"}));
}

// The ordinates stand at a quarter, half and three quarters of the span. For 1000 to 1003 the
// offsets 3/4, 3/2 and 9/4 become 0, 1 and 2. Reversed they become 0, -1 and -2, giving 1003, 1002
// and 1001, where the floor would give 1002, 1001 and 1000.
TEST(Glyphs, LoadOrdinatesUseTruncatingDivision)
{
    struct Case {
        const char* name;
        int x1, x2;
        int xa, xm, xb;
    };
    const Case cases[] = {
            {"three_twips", 1000, 1003, 1000, 1001, 1002},
            // Drawn right to left: truncation toward zero, not the floor.
            {"reversed_three_twips", 1003, 1000, 1003, 1002, 1001},
            {"wide_span", 500, 7500, 2250, 4000, 5750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTarget t;
        rasn(t, c.x1, c.x2, 2000, 0);
        const std::vector<std::string> lines = t.strs(Kind::Line);
        ASSERT_EQ(lines.size(), 12u);
        // With direction 0 an ordinate starts 200 twips above the base line at y = 2000 and ends
        // on it.
        auto ordinate = [](int x) {
            return "line " + std::to_string(x) + " 1800 " + std::to_string(x) + " 2000";
        };
        // The middle ordinate is drawn before the quarter ones, hence xm, xa, xb at indices 3, 4
        // and 5.
        EXPECT_EQ(lines[3], ordinate(c.xm));
        EXPECT_EQ(lines[4], ordinate(c.xa));
        EXPECT_EQ(lines[5], ordinate(c.xb));
        // The left head stroke of the middle arrow, which must start from the same truncated x as
        // its ordinate.
        EXPECT_EQ(lines[10],
                  "line " + std::to_string(c.xm) + " 2000 " + std::to_string(c.xm - 50) + " 1950");
    }
}

// The couple's vertical, 600 twips either side of the anchor, does not depend on the direction.
// The other glyphs draw nothing unless it is 0 or 1.
TEST(Glyphs, UnknownDirectionDrawsNothingButTheCouplesStroke)
{
    struct Case {
        const char* name;
        void (*draw)(DrawTarget&);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
            {"moment_dir_5_vertical_only",
             [](DrawTarget& t) { moment(t, 1000, 1000, 5); },
             {"line 1000 400 1000 1600"}},
            {"moment1_dir_minus_1_vertical_only",
             [](DrawTarget& t) { moment1(t, 1000, 1000, -1); },
             {"line 1000 400 1000 1600"}},
            {"sila_dir_2_nothing", [](DrawTarget& t) { sila(t, 1000, 1000, 2); }, {}},
            {"sila1_dir_minus_1_nothing", [](DrawTarget& t) { sila1(t, 1000, 1000, -1); }, {}},
            {"rasn_dir_2_nothing", [](DrawTarget& t) { rasn(t, 1000, 2000, 1000, 2); }, {}},
            {"rasn1_dir_7_nothing", [](DrawTarget& t) { rasn1(t, 1000, 2000, 1000, 7); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(strsOf(c.draw), c.expected);
    }
}

TEST(Glyphs, HingeLeavesWidthOneWhateverWasInForce)
{
    // The other glyphs keep the width they find.
    RecordingTarget t;
    // Starting from 2 tells leaving the width at 1 apart from restoring the width found.
    t.setDrawWidth(2);
    t.setForeColor(kRed);
    sharn1(t, 1000, 1000);
    EXPECT_EQ(t.drawWidth(), 1);
    sila(t, 1000, 1000, 0);
    moment(t, 1000, 1000, 1);
    rasn1(t, 1000, 2000, 1000, 1);
    EXPECT_EQ(t.drawWidth(), 1);
    // The first entry is the test's own call and the other two are the hinge's. The glyphs after
    // it must not set the width at all, not even to the same value.
    EXPECT_EQ(t.strs(Kind::Width), (std::vector<std::string>{"width 2", "width 5", "width 1"}));
}

TEST(Glyphs, NoGlyphTouchesTheColour)
{
    for (const GlyphCase& c : glyphCases()) {
        SCOPED_TRACE(c.name);
        for (void (*draw)(DrawTarget&) : {c.screen, c.printer}) {
            RecordingTarget t;
            // A colour other than black, so that a glyph choosing black for itself would show.
            t.setForeColor(kRed);
            draw(t);
            EXPECT_EQ(t.foreColor(), kRed);
            // The final colour alone would miss a glyph that changed it and put it back. The one
            // recorded change must be the test's own, kRed being 255.
            EXPECT_TRUE(t.strs(Kind::Color) == std::vector<std::string>{"color 255"});
        }
    }
}

} // namespace
} // namespace krivel
