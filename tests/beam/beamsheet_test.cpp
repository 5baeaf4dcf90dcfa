// SPDX-License-Identifier: GPL-3.0-or-later
// The beam sheets on a RecordingTarget: the order of the steps, the curves,
// the extremes in red, the label slots on the screen and what the page prints.
#include "beam/beamsheet.h"

#include "beam/beamtexts.h"
#include "beamfixture.h"
#include "support/testshell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace krivel {
namespace {

using test::cantilever;
using test::force;
using test::hinged;
using Strs = std::vector<std::string>;

bool has(const Strs& ops, const std::string& op)
{
    return std::find(ops.begin(), ops.end(), op) != ops.end();
}

// The ops from the first one equal to `from` on, `count` of them.
Strs slice(const Strs& ops, const std::string& from, size_t count)
{
    auto it = std::find(ops.begin(), ops.end(), from);
    if (it == ops.end())
        return {"missing: " + from};
    const size_t left = static_cast<size_t>(ops.end() - it);
    return Strs(it, it + static_cast<long>(std::min(count, left)));
}

// Solves the problem once and draws its screen sheet, as the window does.
BeamSolution screenSheet(DrawTarget& t, const BeamProblem& p)
{
    const BeamSolution s = solveBeam(p);
    drawBeamSheet(t, p, s);
    return s;
}

BeamProblem exampleBeam()
{
    BeamProblem p = hinged("10", "0", "10");
    force(p, 5, 1);
    return p;
}

TEST(ScreenSheet, ExampleBeamStepsInOrder)
{
    RecordingTarget t;
    ASSERT_TRUE(screenSheet(t, exampleBeam()).ok());
    const Strs ops = t.strs();
    const Strs head(ops.begin(), ops.begin() + 45);
    const Strs expected = {
            "width 2",
            "line 700 1450 7700 1450",
            "width 1",
            // hinges at 0 and 10
            "width 2",
            "line 700 1450 600 1650",
            "line 600 1650 800 1650",
            "line 800 1650 700 1450",
            "width 1",
            "width 2",
            "line 7700 1450 7600 1650",
            "line 7600 1650 7800 1650",
            "line 7800 1650 7700 1450",
            "width 1",
            // the force at 5 on row 1
            "line 4200 1450 4200 950",
            "line 4200 1450 4100 1350",
            "line 4200 1450 4300 1350",
            "width 2",
            "line 700 2950 7700 2950",
            "width 1",
            // both reactions point up from below row 2
            "line 700 2950 700 3450",
            "line 700 2950 600 3050",
            "line 700 2950 800 3050",
            "text Label1 750 3150 0.5q*L",
            "line 7700 2950 7700 3450",
            "line 7700 2950 7600 3050",
            "line 7700 2950 7800 3050",
            "text Label2 7750 3150 0.5q*L",
            "line 4200 2950 4200 2450",
            "line 4200 2950 4100 2850",
            "line 4200 2950 4300 2850",
            "width 2",
            "line 700 4450 7700 4450",
            "width 1",
            "text Label3 7900 4250 Qy",
            // the Qy curve from the right end, with the hatch of sample 0
            "line 7700 4450 7700 5250",
            "line 7700 5250 7700 4450",
            "line 7700 5250 7699 5250",
    };
    EXPECT_EQ(Strs(head.begin(), head.begin() + long(expected.size())), expected);

    // 800 twips below the baseline to x = 4201, above it from 4200 to 701.
    EXPECT_TRUE(has(ops, "line 4202 5250 4201 5250"));
    EXPECT_TRUE(has(ops, "line 4201 5250 4200 3650"));
    EXPECT_TRUE(has(ops, "line 702 3650 701 3650"));
    EXPECT_TRUE(has(ops, "line 701 3650 700 4450"));
    EXPECT_TRUE(has(ops, "line 700 4450 700 4450"));   // hatch of the last sample
    EXPECT_TRUE(has(ops, "line 4200 3650 4200 4450")); // hatch at sample 3500

    EXPECT_EQ(slice(ops, "slotcolor Label4 255", 8),
              (Strs{"slotcolor Label4 255", "slotcolor maq 255", "color 255",
                    "line 701 4450 701 3650", "text maq 681 4700 0 L", "line 701 4050 901 3650",
                    "text Label4 1001 3450 0.5q*L", "color 0"}));
    // The Mx curve peaks 800 twips above its baseline at 4200.
    EXPECT_TRUE(has(ops, "line 4201 5850 4200 5850"));
    EXPECT_EQ(slice(ops, "slotcolor Label6 255", 8),
              (Strs{"slotcolor Label6 255", "slotcolor mam 255", "color 255",
                    "line 4200 6650 4200 5850", "text mam 4180 6900 5 L",
                    "line 4200 6250 4400 5850", "text Label6 4500 5650 2.5q*(L^2)", "color 0"}));
    EXPECT_EQ(ops.back(), "color 0");
    EXPECT_EQ(t.foreColor(), kBlack);

    // Two curves of 7001 segments and 71 hatch lines each, besides the rest.
    EXPECT_EQ(t.strs(DrawOp::Kind::Line).size(), 2u * (7001 + 71) + 4 + 6 + 3 * 4 + 4);
}

// An overhang: hinges at 0 and 5, a downward force of 1 at the free end 10.
// R1 = +1 (a downward support force), R2 = -2; Qmax = -1 at 701 (ties with
// +1 right of the hinge, the leftmost wins), Mmax = -5 over the second hinge.
BeamProblem overhangBeam()
{
    BeamProblem p = hinged("10", "0", "5");
    force(p, 10, 1);
    return p;
}

TEST(ScreenSheet, ManualZoomScalesOrdinates)
{
    BeamProblem p = exampleBeam();
    test::manualZoom(p, 100);
    RecordingTarget t;
    screenSheet(t, p);
    const Strs ops = t.strs();
    EXPECT_TRUE(has(ops, "line 702 4400 701 4400"));   // 0.5 * 100 above the Qy baseline
    EXPECT_TRUE(has(ops, "line 4201 6400 4200 6400")); // 2.5 * 100 above the Mx baseline
    EXPECT_TRUE(has(ops, "text Label4 1001 3825 0.5q*L"));
}

TEST(ScreenSheet, PositionsBesideTheBaselinesAreWholeHundredths)
{
    struct Case {
        const char* name;
        const char* ps;
        int upwardAt;
        std::string maq;
    };
    const Case cases[] = {
            // a negative Qmax at zQ = 2000, z = 13/7: above the baseline
            {"negative_at_13_7", "1.857", 5, "text maq 1980 4200 1.85 L"},
            // 5.6 L, which binary floating point would floor to 5.59
            {"exactly_5_6", "5.6", 7, "text maq 4600 4200 5.6 L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamProblem p = hinged("10", c.ps, "10");
        force(p, c.upwardAt, 1, 1);
        RecordingTarget t;
        const BeamSolution s = screenSheet(t, p);
        EXPECT_LT(s.result.Qmax, 0);
        EXPECT_TRUE(has(t.strs(), c.maq));
    }
}

TEST(ScreenSheet, ZeroDiagramsAreFlatAndLeaveTheirSlots)
{
    for (int at : {0, 10}) {
        SCOPED_TRACE(at);
        BeamProblem p = hinged("10", "0", "10");
        force(p, at, 1);
        RecordingTarget t;
        t.labelSlots()[Slot::Label4].caption = "earlier";
        ASSERT_TRUE(screenSheet(t, p).ok());
        const Strs ops = t.strs();
        EXPECT_FALSE(has(ops, "color 255"));
        for (const DrawOp& op : t.ops()) {
            if (op.kind == DrawOp::Kind::Text) {
                EXPECT_TRUE(op.slot != Slot::Label4 && op.slot != Slot::Label6 &&
                            op.slot != Slot::maq && op.slot != Slot::mam)
                        << op.str();
            }
        }
        EXPECT_EQ(t.labelSlots()[Slot::Label4].caption, "earlier");
        EXPECT_EQ(t.labelSlots()[Slot::Label4].color, kRed); // still coloured
        EXPECT_TRUE(has(ops, "line 4201 4450 4200 4450"));
        EXPECT_TRUE(has(ops, "line 4201 6650 4200 6650"));
        // The reaction of 0 draws no arrow and leaves its slot.
        const Slot zero = at == 0 ? Slot::Label2 : Slot::Label1;
        EXPECT_EQ(t.labelSlots()[zero].caption, "");
    }
}

TEST(ScreenSheet, LargeManualZoomRunsOffTheSheet)
{
    BeamProblem p = hinged("10", "0", "10");
    force(p, 5, 30000);
    test::manualZoom(p, 1000);
    RecordingTarget t;
    ASSERT_TRUE(screenSheet(t, p).ok());
    const Strs ops = t.strs();
    EXPECT_TRUE(has(ops, "line 4200 6650 4200 -32768")); // Mx marker held at the range end
    EXPECT_TRUE(has(ops, "line 702 -32768 701 -32768")); // the Qy curve too
    EXPECT_TRUE(has(ops, "text Label6 4500 -32768 75000q*(L^2)"));
}

TEST(ScreenSheet, RefusedBeamDrawsNothing)
{
    BeamProblem p = hinged("10", "0", "10");
    force(p, 46, 1); // 46 * 700 fits, the screen x 32900 does not
    RecordingTarget t;
    const BeamSolution s = screenSheet(t, p);
    EXPECT_EQ(s.refusal, BeamRefusal::Overflow);
    EXPECT_TRUE(t.ops().empty());
}

TEST(BothSheets, DrawOnlyASolutionOfTheirOwnScheme)
{
    const BeamProblem hinges = exampleBeam();
    BeamProblem wall = cantilever("10");
    force(wall, 10, 1);
    const BeamSolution ofHinges = solveBeam(hinges), ofWall = solveBeam(wall);
    ASSERT_TRUE(ofHinges.ok() && ofWall.ok());
    RecordingTarget a, b, c, d;
    zadelka(a, hinges, ofHinges);
    sharnir(b, wall, ofWall);
    zadelka1(c, hinges, ofHinges, a.labelSlots(), "report");
    sharnir1(d, wall, ofWall, b.labelSlots(), "report");
    for (const RecordingTarget* t : {&a, &b, &c, &d})
        EXPECT_TRUE(t->ops().empty());
}

// The distributed-load glyph's ordinate at 3/4 of the span forms
// (x2 - x1)*3 in 16 bits: where that does not fit, the beam is refused like any
// other overflow and nothing is drawn. Loads that take no part stay unchecked.
TEST(ScreenSheet, DistributedLoadGlyphProductIsChecked)
{
    struct Case {
        const char* name;
        BeamProblem p;
        int l1, l2, dir;
        BeamRefusal expected;
    };
    const Case cases[] = {
            {"cantilever_2_load_1_7", cantilever("2"), 1, 7, 0, BeamRefusal::Overflow}, // 63000
            {"hinges_21_load_3_41", hinged("21", "0", "21"), 3, 41, 0,
             BeamRefusal::Overflow}, // 37962
            {"cantilever_34_load_12_66", cantilever("34"), 12, 66, 1,
             BeamRefusal::Overflow}, // 33210
            {"fits_hinges_10_load_0_15", hinged("10", "0", "10"), 0, 15, 0,
             BeamRefusal::None}, // 31500
            {"dir_2_takes_no_part", cantilever("2"), 1, 7, 2, BeamRefusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamProblem p = c.p;
        force(p, 1, 1);
        test::spread(p, c.l1, c.l2, 1, c.dir);
        RecordingTarget t;
        const BeamSolution s = screenSheet(t, p);
        EXPECT_EQ(s.refusal, c.expected);
        EXPECT_EQ(t.ops().empty(), !s.ok());
    }
    EXPECT_STREQ(refusalMessage(BeamRefusal::Overflow),
                 "Нагрузка слишком велика или лежит далеко за стержнем !");
}

TEST(ScreenSheet, CantileverTipForce)
{
    BeamProblem p = cantilever("10");
    force(p, 10, 1);
    RecordingTarget t;
    t.labelSlots()[Slot::maq].caption = "kept";
    const BeamSolution s = screenSheet(t, p);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.result.M0, -10.0f);
    EXPECT_EQ(s.result.R0, -1.0f);
    const Strs ops = t.strs();
    const Strs expected = {
            "width 2",
            "line 700 1450 7700 1450",
            "line 800 1400 600 1400",
            "line 600 1400 600 1500",
            "line 600 1500 800 1500",
            "width 1",
            "line 7700 1450 7700 950",
            "line 7700 1450 7600 1350",
            "line 7700 1450 7800 1350",
            "width 2",
            "line 700 2950 7700 2950",
            "width 1",
            "line 7700 2950 7700 2450",
            "line 7700 2950 7600 2850",
            "line 7700 2950 7800 2850",
            // wall moment counter-clockwise (M0 < 0), reaction upwards
            "line 700 2350 700 3550",
            "line 700 3550 900 3550",
            "line 700 2350 500 2350",
            "line 900 3550 850 3600",
            "line 900 3550 850 3500",
            "line 500 2350 550 2400",
            "line 500 2350 550 2300",
            "line 700 2950 700 3450",
            "line 700 2950 600 3050",
            "line 700 2950 800 3050",
            "text Label1 500 2150 10q*(L^2)",
            "text Label2 500 3650 1q*L",
            "width 2",
            "line 700 4450 7700 4450",
            "width 1",
            "text Label3 7900 4250 Qy",
    };
    EXPECT_EQ(Strs(ops.begin(), ops.begin() + long(expected.size())), expected);
    EXPECT_EQ(slice(ops, "slotcolor Label4 255", 3),
              (Strs{"slotcolor Label4 255", "color 255", "line 701 4450 701 3650"}));
    EXPECT_TRUE(has(ops, "text Label4 1001 3450 1q*L"));
    EXPECT_TRUE(has(ops, "text Label6 1001 7550 9.998571q*(L^2)"));
    EXPECT_FALSE(has(ops, "slotcolor maq 255"));
    EXPECT_FALSE(has(ops, "slotcolor mam 255"));
    EXPECT_EQ(t.labelSlots()[Slot::maq].caption, "kept");
}

TEST(ScreenSheet, CantileverLabelsSetEvenWhenZero)
{
    BeamProblem p = cantilever("10");
    test::couple(p, 5, 2, 1);
    RecordingTarget t;
    const BeamSolution s = screenSheet(t, p);
    EXPECT_EQ(s.result.Qmax, 0.0f);
    EXPECT_TRUE(has(t.strs(), "text Label2 500 3650 0q*L"));
    EXPECT_TRUE(has(t.strs(), "text Label1 500 2150 2q*(L^2)"));
}

// The page: the screen sheet of the same build first, then its twin with the
// captions the screen left.
// The report goes through the table window's text, as the window prints it.
struct Printed {
    Strs ops;
    std::string report;
    BeamSolution solution;
};
Printed printed(const BeamProblem& p)
{
    RecordingTarget screen, page;
    test::FakeTable table;
    table.text = "the section table";
    Printed out;
    out.solution = screenSheet(screen, p);
    otchet(table, p, out.solution.result);
    printBeamSheet(page, p, out.solution, screen.labelSlots(), table.text);
    out.ops = page.strs();
    out.report = table.text;
    EXPECT_EQ(table.shown, 0); // the table window is not shown
    return out;
}

TEST(PageSheet, ExampleBeam)
{
    const Printed pr = printed(exampleBeam());
    const Strs expected = {
            "fontsize 18",
            "fontbold 1",
            "text Label1 5000 200 О Т Ч Е Т",
            "fontsize 10",
            "fontbold 0",
            "width 2",
            "width 5",
            "line 2400 1450 9400 1450",
            "width 2",
            "width 5",
            "line 2400 1450 2300 1650",
            "line 2300 1650 2500 1650",
            "line 2500 1650 2400 1450",
            "width 1",
            "width 5",
            "line 9400 1450 9300 1650",
            "line 9300 1650 9500 1650",
            "line 9500 1650 9400 1450",
            "width 1",
            "line 5900 1450 5900 950",
            "line 5900 1450 5800 1350",
            "line 5900 1450 6000 1350",
            "width 5",
            "line 2400 2950 9400 2950",
            "width 2",
            "line 2400 2950 2400 3450",
            "line 2400 2950 2300 3050",
            "line 2400 2950 2500 3050",
            "text Label1 2450 3150 0.5q*L",
            "line 9400 2950 9400 3450",
            "line 9400 2950 9300 3050",
            "line 9400 2950 9500 3050",
            "text Label2 9450 3150 0.5q*L",
            "line 5900 2950 5900 2450",
            "line 5900 2950 5800 2850",
            "line 5900 2950 6000 2850",
            "width 5",
            "line 2400 4450 9400 4450",
            "width 2",
            "text Label3 9600 4250 Qy",
            "line 9400 4450 9400 5250",
    };
    EXPECT_EQ(Strs(pr.ops.begin(), pr.ops.begin() + long(expected.size())), expected);
    EXPECT_EQ(slice(pr.ops, "color 255", 5),
              (Strs{"color 255", "line 2401 4450 2401 3650", "line 2401 4050 2601 3650",
                    "text Label4 2701 3450 0.5q*L", "color 0"}));
    EXPECT_TRUE(has(pr.ops, "text Label5 9600 6450 Mx"));
    const std::string report = loadListing(exampleBeam()) +
            "\r\n\r\n     Реакция первой опоры: 0.5q*L"
            "\r\n     Реакция второй опоры: 0.5q*L"
            "\r\n    Максимальное Qy: 0.5q*L при z= 0L"
            "\r\n     Максимальное Mx: 2.5q*(L^2) при z= 5L";
    EXPECT_EQ(pr.report, report);
    const Strs end(pr.ops.end() - 11, pr.ops.end());
    EXPECT_EQ(end,
              (Strs{"color 255", "line 5900 6650 5900 5850", "line 5900 6250 6100 5850",
                    "text Label6 6200 5650 2.5q*(L^2)", "color 0", "fontsize 18", "fontbold 1",
                    "text Label1 5000 8250  I N F O", "fontsize 10", "fontbold 0",
                    "text Label1 500 8750 " + report}));
    for (const std::string& op : pr.ops)
        EXPECT_TRUE(op.rfind("text maq", 0) != 0 && op.rfind("text mam", 0) != 0 &&
                    op.rfind("slotcolor", 0) != 0)
                << op;
}

TEST(PageSheet, CantileverExample)
{
    BeamProblem p = cantilever("10");
    force(p, 10, 1);
    const Printed pr = printed(p);
    EXPECT_EQ(Strs(pr.ops.begin() + 5, pr.ops.begin() + 13),
              (Strs{"width 2", "width 5", "line 2400 1450 9400 1450", "line 2500 1400 2300 1400",
                    "line 2300 1400 2300 1500", "line 2300 1500 2500 1500", "width 2",
                    "line 9400 1450 9400 950"}));
    EXPECT_TRUE(has(pr.ops, "text Label1 2200 2150 10q*(L^2)"));
    EXPECT_TRUE(has(pr.ops, "text Label2 2200 3650 1q*L"));
    EXPECT_EQ(pr.report,
              loadListing(p) +
                      "\r\n\r\n     Момент заделки: 10q*(L^2)"
                      "\r\n     Реакция заделки: 1q*L"
                      "\r\n    Максимальное Qy: 1q*L при z= 0L"
                      "\r\n     Максимальное Mx: 9.998571q*(L^2) при z= 0L");
}

TEST(BothSheets, ExtremesBelowTheBaselineAndADownwardReaction)
{
    RecordingTarget screen;
    const BeamSolution s = screenSheet(screen, overhangBeam());
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.result.R1, 1.0f);
    EXPECT_EQ(s.result.R2, -2.0f);
    const Strs screenOps = screen.strs();
    const Printed page = printed(overhangBeam());
    // The ops from a first one on, as each medium draws them.
    struct Run {
        const char* name;
        const Strs* ops;
        Strs expected;
    };
    const Run runs[] = {
            // R1 > 0: the arrow comes down onto row 2 and its label stands above it.
            {"screen_reactions",
             &screenOps,
             {"line 700 2950 700 2450", "line 700 2950 600 2850", "line 700 2950 800 2850",
              "text Label1 750 2650 1q*L", "line 4200 2950 4200 3450", "line 4200 2950 4100 3050",
              "line 4200 2950 4300 3050", "text Label2 4250 3150 2q*L"}},
            {"page_reaction",
             &page.ops,
             {"line 2400 2950 2400 2450", "line 2400 2950 2300 2850", "line 2400 2950 2500 2850",
              "text Label1 2450 2650 1q*L"}},
            {"screen_qmax",
             &screenOps,
             {"slotcolor Label4 255", "slotcolor maq 255", "color 255", "line 701 4450 701 5250",
              "text maq 681 4200 0 L", "line 701 4850 901 5350", "text Label4 1001 5350 1q*L",
              "color 0"}},
            {"page_qmax",
             &page.ops,
             {"color 255", "line 2401 4450 2401 5250", "line 2401 4850 2601 5350",
              "text Label4 2701 5350 1q*L", "color 0"}},
            {"screen_mmax",
             &screenOps,
             {"slotcolor Label6 255", "slotcolor mam 255", "color 255", "line 4200 6650 4200 7450",
              "text mam 4180 6400 5 L", "line 4200 7050 4400 7550",
              "text Label6 4500 7550 5q*(L^2)", "color 0"}},
            {"page_mmax",
             &page.ops,
             {"line 5900 7050 6100 7550", "text Label6 6200 7550 5q*(L^2)"}},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(slice(*r.ops, r.expected.front(), r.expected.size()), r.expected);
    }
    EXPECT_NE(page.report.find(
                      "\r\n     Реакция первой опоры: 1q*L\r\n     Реакция второй опоры: 2q*L"
                      "\r\n    Максимальное Qy: 1q*L при z= 0L"
                      "\r\n     Максимальное Mx: 5q*(L^2) при z= 5L"),
              std::string::npos)
            << page.report;
}

TEST(PageSheet, HingeReactionOfZeroPrintsOnlyItsReportLine)
{
    BeamProblem overHinge = hinged("10", "0", "10");
    force(overHinge, 0, 1);
    const Printed zeroReaction = printed(overHinge);
    for (const std::string& op : zeroReaction.ops)
        EXPECT_TRUE(op.rfind("text Label2", 0) != 0 && op.rfind("line 9400 2950", 0) != 0) << op;
    EXPECT_NE(zeroReaction.report.find("     Реакция второй опоры: 0q*L\r\n"), std::string::npos);
    // Qmax = 0: red is set and taken back with nothing between.
    EXPECT_EQ(slice(zeroReaction.ops, "color 255", 2), (Strs{"color 255", "color 0"}));
    EXPECT_NE(zeroReaction.report.find("    Максимальное Qy: 0q*L при z= 0L"), std::string::npos);
}

TEST(PageSheet, ExtremeIsReportedInWholeL)
{
    // 3.7 L from the left end: 3 L in the report, 3.7 beside the screen's baseline.
    BeamProblem overhang = hinged("10", "0", "3.7");
    force(overhang, 10, 1);
    const Printed at37 = printed(overhang);
    EXPECT_NE(at37.report.find("q*(L^2) при z= 3L"), std::string::npos) << at37.report;
    RecordingTarget screen;
    screenSheet(screen, overhang);
    EXPECT_EQ(screen.labelSlots()[Slot::mam].caption, "3.7 L");
}

TEST(PageSheet, FixedEndLabelsArePrintedEvenWhenZero)
{
    BeamProblem couples = cantilever("10");
    test::couple(couples, 5, 2, 1);
    const Printed wall = printed(couples);
    EXPECT_TRUE(has(wall.ops, "text Label2 2200 3650 0q*L"));
}

// A page whose print font is 100 twips a character, 9000 twips wide, that
// records what it is asked to clip.
class MeasuredPage : public RecordingTarget {
public:
    double textWidth(const std::string& text) const override
    {
        size_t chars = 0;
        for (unsigned char c : text)
            chars += (c & 0xC0) != 0x80 ? 1 : 0; // UTF-8 lead bytes
        return 100.0 * static_cast<double>(chars);
    }
    double printableWidth() const override { return 9000; }
    void setClip(float left, float top, float right, float bottom) override
    {
        clips.push_back(std::to_string(int(left)) + " " + std::to_string(int(top)) + " " +
                        std::to_string(int(right)) + " " + std::to_string(int(bottom)));
    }
    void clearClip() override { clips.push_back("none"); }
    Strs clips;
};

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t to; (to = text.find("\r\n", from)) != std::string::npos; from = to + 2)
        out.push_back(text.substr(from, to - from));
    out.push_back(text.substr(from));
    return out;
}

// The report lines the page prints: a listing line wider than the page
// breaks between two items, the rest of it under the first item; lines that
// fit stay, and every word stays as it was.
TEST(PageSheet, WideListingLinesWrapUnderTheirFirstItem)
{
    struct Case {
        const char* name;
        int forces, spans;   // how many loads of each kind
        size_t wrappedLines; // lines that break in two or more
    };
    const Case cases[] = {
            {"three_loads_fit", 3, 0, 0},
            {"ten_spans", 0, 10, 2},             // their places and values
            {"ten_forces_and_spans", 10, 10, 3}, // and the forces' values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamProblem p = hinged("20", "0", "20");
        for (int i = 1; i <= c.forces; ++i)
            force(p, i, 10 * i);
        for (int i = 1; i <= c.spans; ++i)
            test::spread(p, 2 * i - 1, i + 10, i);
        const BeamSolution s = solveBeam(p);
        ASSERT_TRUE(s.ok());
        RecordingTarget screen;
        sharnir(screen, p, s);
        test::FakeTable table;
        otchet(table, p, s.result);
        MeasuredPage page;
        sharnir1(page, p, s, screen.labelSlots(), table.text);
        const DrawOp& printed = page.ops().back();
        ASSERT_EQ(printed.kind, DrawOp::Kind::Text);
        EXPECT_EQ(printed.a, 500);
        const std::vector<std::string> lines = linesOf(printed.text);
        if (c.wrappedLines == 0) {
            EXPECT_EQ(printed.text, table.text);
        }

        // Each given line is its printed line and the continuations under it;
        // every printed line fits the 8500 twips right of x 500.
        size_t at = 0, wrapped = 0;
        for (const std::string& g : linesOf(table.text)) {
            ASSERT_LT(at, lines.size());
            std::string joined = lines[at++];
            EXPECT_LE(page.textWidth(joined), 8500) << joined;
            const size_t firstItem = g.find(" 1) ");
            // A continuation: blanks as wide as the text before "1)", then an item.
            const std::string under(
                    static_cast<size_t>(page.textWidth(g.substr(0, firstItem + 1)) / 100), ' ');
            bool broke = false;
            while (firstItem != std::string::npos && at < lines.size() &&
                   lines[at].rfind(under, 0) == 0 && lines[at].size() > under.size() &&
                   std::isdigit(static_cast<unsigned char>(lines[at][under.size()]))) {
                EXPECT_LE(page.textWidth(lines[at]), 8500) << lines[at];
                joined += " " + lines[at++].substr(under.size());
                broke = true;
            }
            wrapped += broke ? 1 : 0;
            EXPECT_EQ(joined, g); // the same words in the same order
        }
        EXPECT_EQ(wrapped, c.wrappedLines);
        EXPECT_EQ(at, lines.size());
        EXPECT_EQ(page.clips, (Strs{"0 700 9000 8250", "none"}));
    }
}

TEST(PageSheet, LoadBeyondTheSixteenBitPageIsDrawnWhereItBelongs)
{
    BeamProblem p = hinged("10", "0", "10");
    force(p, 5, 1);
    force(p, 44, 1); // screen x 31500 fits; page x 33200 does not
    const Printed pr = printed(p);
    ASSERT_TRUE(pr.solution.ok());
    EXPECT_TRUE(has(pr.ops, "line 33200 1450 33200 950"));
}

} // namespace
} // namespace krivel
