// SPDX-License-Identifier: GPL-3.0-or-later
// The section sheets on a recording target: every line, circle, mark and
// text of the worked examples, on the screen and on the page.
#include "section/sectionsheet.h"

#include "support/recordingtarget.h"
#include "support/sectionbuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace krivel {
namespace {

using Ops = std::vector<std::string>;

std::string num(double v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}
std::string line(double x1, double y1, double x2, double y2)
{
    return "line " + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2);
}
std::string circle(double x, double y, double r)
{
    return "circle " + num(x) + " " + num(y) + " " + num(r);
}

void append(Ops& to, const Ops& from) { to.insert(to.end(), from.begin(), from.end()); }

Ops intoMark(double x, double y)
{
    return {circle(x, y, 100), line(x - 100, y - 100, x + 100, y + 100),
            line(x - 100, y + 100, x + 100, y - 100)};
}
Ops outMark(double x, double y)
{
    Ops o{circle(x, y, 100)};
    for (int r = 50; r >= 1; --r)
        o.push_back(circle(x, y, r));
    return o;
}

// The rectangle's outline and axes at scale k, moved right by d.
Ops rectangleOutline(double hb, double hh, double d)
{
    const double c = 4000 + d;
    return {line(c - hb, 4000 - hh, c + hb, 4000 - hh),
            line(c - hb, 4000 + hh, c + hb, 4000 + hh),
            line(c - hb, 4000 - hh, c - hb, 4000 + hh),
            line(c + hb, 4000 - hh, c + hb, 4000 + hh),
            line(c - hb, 4000, c + 500 + hb, 4000),
            line(c + 500 + hb, 4000, c + 400 + hb, 4100),
            line(c + 500 + hb, 4000, c + 400 + hb, 3900),
            line(c, 4000 + hh, c, 3500 - hh),
            line(c, 3500 - hh, c - 100, 3600 - hh),
            line(c, 3500 - hh, c + 100, 3600 - hh)};
}

using test::addForce;
SectionProblem problem(const char* combo, int16_t B, int16_t H, int16_t D = 0)
{
    return test::sectionProblem(combo, B, H, D);
}

bool has(const Ops& ops, const std::string& op)
{
    return std::find(ops.begin(), ops.end(), op) != ops.end();
}
bool hasPrefix(const Ops& ops, const std::string& prefix)
{
    return std::any_of(ops.begin(), ops.end(),
                       [&](const std::string& o) { return o.rfind(prefix, 0) == 0; });
}

TEST(SectionSheet, ScaleIsReadBackFromItsFifteenDigitText)
{
    struct Case {
        const char* name;
        const char* combo;
        int16_t B, H, D;
        double k;
    };
    const Case cases[] = {
            {"rectangle", "Прямоугольник", 2, 4, 0, 500},
            {"square", "Прямоугольник", 3, 3, 0, 666.666666666667},
            {"triangle", "Пр. треугольник", 3, 6, 0, 333.333333333333},
            {"circle", "Круг", 0, 0, 10, 100},
            {"own", "Свой Ix", 1, 1, 0, 2000},
            {"own_whatever_B_and_H", "Свой Ix", 7, 3, 0, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProblem p = problem(c.combo, c.B, c.H, c.D);
        p.S = 1;
        const SectionSolution s = solveSection(p);
        ASSERT_TRUE(s.ok());
        EXPECT_EQ(sectionScale(p, s.result), c.k);
    }
}

// The worked rectangle, B = 2, H = 4, one force of 100 at (1, 1), moved right
// by d. Into the section N, Mx and My are positive; out of it every mark of
// the force and of the resultants is swapped, and the lines stay.
Ops workedRectangle(double d, bool into, bool page, const std::string& n)
{
    const auto mark = [into](bool positive, double x, double y) {
        return positive == into ? intoMark(x, y) : outMark(x, y);
    };
    Ops o;
    if (page)
        o.push_back("width 2");
    append(o, rectangleOutline(500, 1000, d));
    append(o, mark(true, 4500 + d, 3500));
    append(o, mark(true, 4000 + d, 4000));
    o.push_back("text Label1 " + num(4200 + d) + " 3800 " + n);
    // A couple draws its into-mark first.
    append(o, into ? intoMark(4000 + d, 2500) : intoMark(4000 + d, 5500));
    append(o, into ? outMark(4000 + d, 5500) : outMark(4000 + d, 2500));
    o.push_back("text Label2 " + num(4200 + d) + " 2400 Mx= 100H*м");
    append(o, into ? intoMark(5500 + d, 4000) : intoMark(2500 + d, 4000));
    append(o, into ? outMark(2500 + d, 4000) : outMark(5500 + d, 4000));
    o.push_back("text Label3 " + num(5700 + d) + " 3800 My= 100H*м");
    o.push_back(line(3000 + d, 667, 5200 + d, 9467));
    o.push_back("text Label4 " + num(3200 + d) + " 667 fi= -77гр.");
    const std::string corner = "text Label5 " + num(4600 + d) + " 2700 A  68.75Па";
    if (page)
        append(o, {"color 255", corner, "color 0"});
    else
        append(o, {"slotcolor Label5 255", corner});
    o.push_back(line(1000 + d, 2000, 2000 + d, 6000));
    o.push_back(line(1000 + d, 4125, 2000 + d, 3875));
    return o;
}

TEST(SectionSheet, WorkedRectangle)
{
    struct Case {
        const char* name;
        int16_t dir;
        bool page;
        Ops expected;
    };
    const Case cases[] = {
            {"screen_into", 1, false, workedRectangle(0, true, false, "100H")},
            {"screen_out_of_swaps_the_marks", 0, false, workedRectangle(0, false, false, "100H")},
            // The page prints whatever the screen left in the slots.
            {"page_prints_the_screen_captions", 1, true,
             workedRectangle(1500, true, true, "N-caption")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProblem p = problem("Прямоугольник", 2, 4);
        addForce(p, 100, 1, 1, c.dir);
        const SectionSolution s = solveSection(p);
        RecordingTarget w;
        EXPECT_EQ(pryam(p, s, w), SectionRefusal::None);
        EXPECT_EQ(w.labelSlots()[Slot::Label5].color, kRed);
        if (!c.page) {
            EXPECT_EQ(w.strs(), c.expected);
            continue;
        }
        w.labelSlots()[Slot::Label1].caption = "N-caption";
        RecordingTarget page;
        EXPECT_EQ(pryam1(p, s, page, w.labelSlots()), SectionRefusal::None);
        EXPECT_EQ(page.strs(), c.expected);
    }
}

// Label1 of the rectangle is |B*sigmaN*H| with the product of the three
// singles rounded to single once; rounding B*sigmaN first shows 797 as
// 796.9999, 771 as 771.0001 and 661.0001 as 661.
TEST(SectionSheet, RectangleForceIsTheProductRoundedOnce)
{
    struct Force {
        int16_t F, dir;
    };
    struct Case {
        const char* name;
        int16_t B, H;
        std::vector<Force> forces;
        const char* label1;
    };
    std::vector<Force> twentyThree(22, Force{30, 1}); // N = 22*30 + 1 = 661
    twentyThree.push_back({1, 1});
    const Case cases[] = {
            {"N_minus_797", 18, 179, {{773, 0}, {-24, 1}}, "797H"},
            {"N_771", 102, 10, {{771, 1}}, "771H"},
            {"N_661_over_23_forces", 5, 59, twentyThree, "661.0001H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProblem p = problem("Прямоугольник", c.B, c.H);
        for (const Force& f : c.forces)
            addForce(p, f.F, 0, 0, f.dir);
        RecordingTarget w;
        ASSERT_EQ(pryam(p, solveSection(p), w), SectionRefusal::None);
        EXPECT_EQ(w.labelSlots()[Slot::Label1].caption, c.label1);
    }
}

TEST(SectionSheet, TriangleUsesTheReadBackScaleAndTheTrueArea)
{
    SectionProblem p = problem("Пр. треугольник", 3, 6);
    addForce(p, 100, 0, 0, 1);
    const SectionSolution s = solveSection(p);
    RecordingTarget w;
    ASSERT_EQ(treygolnik(p, s, w), SectionRefusal::None);
    // b = 999, h = 1999, b3 = 333: the centroid is at (4333, 4000), the
    // right angle at (4000, 4666), 666 below it, the top vertex at 2667.
    Ops o{line(4000, 4666, 4000, 2667), line(4000, 4666, 4999, 4666), line(4000, 2667, 4999, 4666),
          line(4000, 4000, 5499, 4000), line(5499, 4000, 5399, 3900), line(5499, 4000, 5399, 4100),
          line(4333, 4666, 4333, 2167), line(4333, 2167, 4433, 2267), line(4333, 2167, 4233, 2267)};
    append(o, intoMark(4333, 4000));
    append(o, intoMark(4333, 4000));
    // |sigmaN*A| with A = B*H/2 = 9 is the force itself.
    o.push_back("text Label1 4533 3800 100H");
    o.push_back("text Label2 4533 2400 Mx= 0H*м");
    o.push_back("text Label3 6033 3800 My= 0H*м");
    EXPECT_EQ(w.strs(), o);

    RecordingTarget page;
    ASSERT_EQ(treygolnik1(p, s, page, w.labelSlots()), SectionRefusal::None);
    EXPECT_EQ(page.strs()[1], line(4700, 4666, 4700, 2667));
    EXPECT_TRUE(has(page.strs(), "text Label1 5233 3800 100H"));
}

// The right triangle's axes parallel to the legs are not principal:
// Ixy = -B^2*H^2/72 = -4.5 for 3 x 6, and 100 into the section at (0.5; 1)
// gives sigma = 100/9*(1 + y + 2*x), not 100/9*(1 + y/2 + x). The neutral
// line y = -2*x - 1 (intercept -sigmaN/ky = -1, not -sigmaN*Ix/Mx = -2).
TEST(SectionSheet, TriangleNeutralLineHasTheProductOfInertia)
{
    SectionProblem p = problem("Пр. треугольник", 3, 6);
    addForce(p, 100, 0.5f, 1, 1);
    const SectionSolution s = solveSection(p);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.result.Ixy, -4.5f);
    EXPECT_NEAR(s.result.ky, 100.0 / 9, 1e-5);
    EXPECT_NEAR(s.result.kx, 200.0 / 9, 1e-5);
    ASSERT_TRUE(s.result.hasNeutralLine());
    EXPECT_EQ(*s.result.fi, std::floor(std::atan(-2.0) * 180 / 3.14)); // -64
    const double k = 1000.0 / 3;
    // k*y(dx/k) at dx = -1000 and 1200: k*(6 - 1) = 1666.67, k*(-7.2 - 1) = -2733.3.
    EXPECT_EQ(neutralLineRise(s.result, k, -1000), 1666);
    EXPECT_EQ(neutralLineRise(s.result, k, 1200), -2734);
    RecordingTarget w;
    ASSERT_EQ(treygolnik(p, s, w), SectionRefusal::None);
    EXPECT_TRUE(has(w.strs(), line(3333, 2334, 5533, 6734)));
    EXPECT_TRUE(has(w.strs(), "text Label4 3533 2334 fi= -64гр."));

    // A force on the x axis alone (Mx = 0) still leans the line: My*Ixy
    // enters ky. Before, the sheet drew it parallel to the y axis.
    SectionProblem q = problem("Пр. треугольник", 3, 6);
    addForce(q, 100, 0.5f, 0, 1);
    const SectionSolution t = solveSection(q);
    ASSERT_TRUE(t.result.hasNeutralLine());
    EXPECT_FALSE(t.result.lineAlongY());
    // ky = -My*Ixy/D = 225/60.75, kx = My*Ix/D = 900/60.75: slope -4.
    EXPECT_EQ(*t.result.fi, std::floor(std::atan(-4.0) * 180 / 3.14));
}

TEST(SectionSheet, CircleShowsNAsADoubleAndItsTrueRadius)
{
    SectionProblem p = problem("Круг", 0, 0, 10);
    addForce(p, 100, 0, 0, 1);
    RecordingTarget w;
    ASSERT_EQ(krug(p, solveSection(p), w), SectionRefusal::None);
    Ops o{circle(4000, 4000, 500),      line(3500, 4000, 5000, 4000), line(5000, 4000, 4900, 3900),
          line(5000, 4000, 4900, 4100), line(4000, 4500, 4000, 3000), line(4000, 3000, 4100, 3100),
          line(4000, 3000, 3900, 3100)};
    append(o, intoMark(4000, 4000));
    append(o, intoMark(4000, 4000));
    o.push_back("text Label1 4200 3800 100.000001490116H");
    o.push_back("text Label2 4200 2400 Mx= 0H*м");
    o.push_back("text Label3 5700 3800 My= 0H*м");
    EXPECT_EQ(w.strs(), o);
}

TEST(SectionSheet, AForceOnTheCircleRimIsMarkedOnTheOutline)
{
    SectionProblem p = problem("Круг", 0, 0, 10);
    addForce(p, 100, 0, 0, 1);
    addForce(p, 100, 5, 0, 1); // X = D/2
    RecordingTarget w;
    ASSERT_EQ(krug(p, solveSection(p), w), SectionRefusal::None);
    EXPECT_TRUE(has(w.strs(), circle(4500, 4000, 100)));
}

TEST(SectionSheet, ForcesOnOneAxisDrawTheFixedLineAndNoAngle)
{
    struct Case {
        const char* name;
        float X, Y;
        std::string screenLine, pageLine;
    };
    const Case cases[] = {
            {"y_axis_only", 0, 1, line(3000, 4000, 5000, 4000), line(4500, 4000, 6500, 4000)},
            {"x_axis_only", 0.5f, 0, line(4000, 5000, 4000, 3000), line(5500, 5000, 5500, 3000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProblem p = problem("Прямоугольник", 2, 4);
        addForce(p, 100, c.X, c.Y, 1);
        const SectionSolution s = solveSection(p);
        RecordingTarget w;
        ASSERT_EQ(pryam(p, s, w), SectionRefusal::None);
        RecordingTarget page;
        ASSERT_EQ(pryam1(p, s, page, w.labelSlots()), SectionRefusal::None);
        for (const RecordingTarget* t : {&w, &page}) {
            const Ops ops = t->strs();
            EXPECT_EQ(ops.back(), t == &w ? c.screenLine : c.pageLine); // nothing after the line
            EXPECT_FALSE(hasPrefix(ops, "text Label4"));
            EXPECT_FALSE(hasPrefix(ops, "text Label5"));
        }
    }
}

TEST(SectionSheet, AnAngleOfZeroDegreesPrintsNoCornerButTheSketch)
{
    SectionProblem p = problem("Прямоугольник", 2, 4);
    addForce(p, 100, -0.001f, 1, 1);
    const SectionSolution s = solveSection(p);
    RecordingTarget w;
    ASSERT_EQ(pryam(p, s, w), SectionRefusal::None);
    RecordingTarget page;
    ASSERT_EQ(pryam1(p, s, page, w.labelSlots()), SectionRefusal::None);
    const Ops ops = page.strs();
    const float top = w.labelSlots()[Slot::Label4].top;
    EXPECT_TRUE(has(ops, "text Label4 4700 " + num(top) + " fi= 0гр."));
    EXPECT_FALSE(hasPrefix(ops, "text Label5"));
    EXPECT_FALSE(has(ops, "color 255"));
    EXPECT_EQ(ops[ops.size() - 2].rfind("line 2500 ", 0), 0u);
    EXPECT_EQ(ops.back().rfind("line 2500 ", 0), 0u);
}

TEST(SectionSheet, MarksOnlyForcesIntoOrOutOfTheSection)
{
    SectionProblem p = problem("Прямоугольник", 2, 4);
    addForce(p, 0, 1, 1, 1);   // no magnitude
    addForce(p, 100, 1, 1, 2); // neither direction
    addForce(p, 100, 0.5f, -2, 0);
    RecordingTarget w;
    ASSERT_EQ(pryam(p, solveSection(p), w), SectionRefusal::None);
    const Ops ops = w.strs();
    EXPECT_FALSE(has(ops, circle(4500, 3500, 100)));
    EXPECT_TRUE(has(ops, circle(4250, 5000, 100)));
    EXPECT_TRUE(has(ops, circle(4250, 5000, 1)));
}

TEST(SectionSheet, SlotsBeyondTheCountAreNotRead)
{
    SectionProblem p = problem("Прямоугольник", 2, 4);
    addForce(p, 100, 0.5f, -2, 0);
    p.ksText = "0";
    RecordingTarget w;
    ASSERT_EQ(pryam(p, solveSection(p), w), SectionRefusal::None);
    Ops bare = rectangleOutline(500, 1000, 0);
    append(bare,
           {"text Label1 4200 3800 0H", "text Label2 4200 2400 Mx= 0H*м",
            "text Label3 5700 3800 My= 0H*м"});
    EXPECT_EQ(w.strs(), bare);
}

TEST(SectionSheet, OwnIsAUnitSquareWhateverBAndHHeld)
{
    SectionProblem p = problem("Свой Ix", 7, 3);
    p.Ix = 2, p.Iy = 1, p.S = 4;
    addForce(p, 10, 0, 0, 0);
    const SectionSolution s = solveSection(p);
    EXPECT_EQ(s.result.B, 1);
    EXPECT_EQ(s.result.H, 1);
    RecordingTarget w;
    ASSERT_EQ(svoi(p, s, w), SectionRefusal::None); // the problem still holds 7 and 3
    Ops o = rectangleOutline(1000, 1000, 0);
    append(o, outMark(4000, 4000));
    append(o, outMark(4000, 4000));
    append(o,
           {"text Label1 4200 3800 10H", "text Label2 4200 2400 Mx= 0H*м",
            "text Label3 5700 3800 My= 0H*м"});
    EXPECT_EQ(w.strs(), o);

    RecordingTarget page;
    ASSERT_EQ(svoi1(p, s, page, w.labelSlots()), SectionRefusal::None);
    EXPECT_EQ(page.strs()[1], line(4500, 3000, 6500, 3000));
    EXPECT_EQ(page.strs()[2], line(4500, 5000, 6500, 5000));
}

TEST(SectionSheet, OwnWithBothCouplesDrawsTheLineAndAngleButNoCorner)
{
    SectionProblem p = problem("Свой Ix", 1, 1);
    p.Ix = 3, p.Iy = 3, p.S = 2;
    addForce(p, 100, 0.25f, 0.25f, 1);
    RecordingTarget w;
    ASSERT_EQ(svoi(p, solveSection(p), w), SectionRefusal::None);
    // The angle is the sheet's last act: no corner text and no direction sketch.
    EXPECT_EQ(w.strs().back().rfind("text Label4 3200 ", 0), 0u);
    EXPECT_FALSE(hasPrefix(w.strs(), "text Label5"));
}

// The page is the screen moved right by its shift: the same lines and circles
// in the same order, every x larger by 1500 (700 for the triangle).
TEST(SectionSheet, PageIsTheScreenMovedRight)
{
    struct Case {
        const char* name;
        const char* combo;
        int16_t B, H, D;
        double shift;
    };
    const Case cases[] = {{"rectangle", "Прямоугольник", 3, 5, 0, 1500},
                          {"triangle", "Пр. треугольник", 4, 2, 0, 700},
                          {"circle", "Круг", 0, 0, 8, 1500},
                          {"own", "Свой Ix", 0, 0, 0, 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProblem p = problem(c.combo, c.B, c.H, c.D);
        p.Ix = 2, p.Iy = 5, p.S = 3;
        addForce(p, 120, 0.7f, -0.4f, 1);
        addForce(p, 40, -1.1f, 0.9f, 0);
        addForce(p, 75, 0.2f, 1.3f, 1);
        const SectionSolution s = solveSection(p);
        RecordingTarget w, page;
        ASSERT_EQ(drawSectionScreen(p, s, w), SectionRefusal::None);
        ASSERT_EQ(drawSectionPage(p, s, page, w.labelSlots()), SectionRefusal::None);
        EXPECT_EQ(page.drawWidth(), 2);
        EXPECT_EQ(page.foreColor(), kBlack);

        std::vector<DrawOp> shown, printed;
        for (const DrawOp& op : w.ops())
            if (op.kind != DrawOp::Kind::SlotColor)
                shown.push_back(op);
        for (const DrawOp& op : page.ops())
            if (op.kind != DrawOp::Kind::Width && op.kind != DrawOp::Kind::Color)
                printed.push_back(op);
        ASSERT_EQ(shown.size(), printed.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            DrawOp moved = shown[i];
            moved.a = static_cast<float>(moved.a + c.shift);
            if (moved.kind == DrawOp::Kind::Line)
                moved.c = static_cast<float>(moved.c + c.shift);
            EXPECT_EQ(printed[i].str(), moved.str()) << "op " << i;
        }
    }
}

TEST(SectionSheet, ARefusedBuildDrawsNothing)
{
    SectionProblem p = problem("Прямоугольник", 0, 4);
    addForce(p, 100, 1, 1, 1);
    const SectionSolution s = solveSection(p);
    RecordingTarget w;
    EXPECT_EQ(pryam(p, s, w), SectionRefusal::ZeroArea);
    EXPECT_EQ(pryam1(p, s, w, w.labelSlots()), SectionRefusal::ZeroArea);
    EXPECT_TRUE(w.ops().empty());
}

// A kind's entry point given a solution of another kind draws nothing and
// says nothing: the sheet never mixes one kind's drawing with another's figures.
TEST(SectionSheet, AKindsEntryPointDrawsOnlyItsKind)
{
    SectionProblem p = problem("Прямоугольник", 2, 4);
    addForce(p, 100, 1, 1, 1);
    const SectionSolution s = solveSection(p);
    RecordingTarget w;
    EXPECT_EQ(treygolnik(p, s, w), SectionRefusal::NoShape);
    EXPECT_EQ(krug(p, s, w), SectionRefusal::NoShape);
    EXPECT_EQ(svoi1(p, s, w, w.labelSlots()), SectionRefusal::NoShape);
    EXPECT_TRUE(w.ops().empty());
}

// A force far off the section: its mark lies beyond any window and is not
// drawn, and the neutral line it tilts to near-vertical is cut to the sheet's
// reach instead of being carried to a coordinate beyond the single range.
TEST(SectionSheet, FarForcesStayWithinTheSheetsReach)
{
    SectionProblem p;
    p.B = p.H = 2; // k = 1000 twips per metre
    p.ksText = "2";
    p.forces.at(1) = {1, 1e30f, 0, 1};  // mark at x = 1E+33 twips
    p.forces.at(2) = {1, 0, 1e-20f, 1}; // a tiny Mx: slope -My*Ix/(Iy*Mx) ~ -1E+50
    const SectionSolution s = solveSection(p);
    for (bool page : {false, true}) {
        SCOPED_TRACE(page ? "page" : "screen");
        RecordingTarget t;
        ASSERT_EQ(page ? pryam1(p, s, t, LabelSlots()) : pryam(p, s, t), SectionRefusal::None);
        int circles = 0;
        for (const DrawOp& op : t.ops()) {
            for (float v : {op.a, op.b, op.c, op.d})
                EXPECT_LE(std::fabs(v), 1e6f) << op.str();
            circles += op.kind == DrawOp::Kind::Circle;
        }
        // The marks of N (1 circle), of the two couples (2 x 52) and of force 2
        // at the centre (1); none for force 1.
        EXPECT_EQ(circles, 106);
    }
}

} // namespace
} // namespace krivel
