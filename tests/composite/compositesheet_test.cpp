// SPDX-License-Identifier: GPL-3.0-or-later
// The composite sheet: the hatching covers the solid and spares the holes
// (its lines' total length times their spacing is the area, by Cavalieri),
// the four values and the axes' names in their slots, the principal axes
// along alpha0, the page the screen moved right, and a refusal drawing
// nothing.
#include "composite/compositehatch.h"
#include "composite/compositeprofiles.h"
#include "composite/compositesheet.h"

#include "composite/compositebuilders.h"
#include "support/recordingtarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace krivel {
namespace {

using test::circlePart;
using test::halfCirclePart;
using test::rectanglePart;
using test::trianglePart;

constexpr double kPi = 3.14159265358979323846;

double hatchedArea(const std::vector<CompositePart>& parts, double spacing)
{
    std::vector<PlacedPart> placed;
    std::vector<bool> hole;
    for (const CompositePart& p : parts) {
        placed.push_back(placePart(p));
        hole.push_back(p.hole);
    }
    double length = 0;
    for (const HatchSegment& s : hatchSection(placed, hole, spacing))
        length += std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
    return length * spacing;
}

TEST(CompositeHatch, CoversTheSolidAndSparesTheHoles)
{
    struct Case {
        const char* name;
        std::vector<CompositePart> parts;
        double area;
    };
    const Case cases[] = {
            {"rectangle", {rectanglePart(1, 2, 10, 6)}, 60},
            {"triangle_upper_right", {trianglePart(0, 0, 8, 5, RightCorner::UpperRight)}, 20},
            {"circle", {circlePart(3, -2, 10)}, kPi * 25},
            {"half_circle_left", {halfCirclePart(0, 0, 10, FlatSide::Left)}, kPi * 12.5},
            {"plate_with_round_hole",
             {rectanglePart(0, 0, 20, 10), circlePart(10, 5, 6, true)},
             200 - kPi * 9},
            {"two_plates_and_a_square_hole",
             {rectanglePart(0, 0, 20, 2), rectanglePart(9, 2, 2, 15),
              rectanglePart(9.5, 8, 1, 2, true)},
             40 + 30 - 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(hatchedArea(c.parts, 0.01), c.area, 0.003 * c.area);
    }
}

TEST(CompositeHatch, NoLineInsideAHole)
{
    const std::vector<CompositePart> parts = {rectanglePart(0, 0, 20, 10),
                                              circlePart(10, 5, 6, true)};
    std::vector<PlacedPart> placed = {placePart(parts[0]), placePart(parts[1])};
    for (const HatchSegment& s : hatchSection(placed, {false, true}, 0.5)) {
        // Every segment's middle lies off the hole.
        const double mx = (s.from.x + s.to.x) / 2 - 10, my = (s.from.y + s.to.y) / 2 - 5;
        EXPECT_GE(std::hypot(mx, my), 3 - 1e-9);
    }
}

CompositeSolution solvedT()
{
    // A T: flange 12 x 2 on a web 2 x 10, both from the origin.
    return solveComposite(
            CompositeProblem{{rectanglePart(-6, 10, 12, 2), rectanglePart(-1, 0, 2, 10)}});
}

const DrawOp* textIn(const RecordingTarget& t, Slot s)
{
    const DrawOp* found = nullptr;
    for (const DrawOp& op : t.ops())
        if (op.kind == DrawOp::Kind::Text && op.slot == s)
            found = &op;
    return found;
}

TEST(CompositeSheet, ValuesAndAxisNames)
{
    RecordingTarget t;
    ASSERT_EQ(drawCompositeScreen(solvedT(), t, ','), CompositeRefusal::None);
    // A = 44; yC = (24*11 + 20*5)/44 = 8.2727; the T is symmetric: alpha0 = 0.
    EXPECT_EQ(t.labelSlots()[Slot::Label1].caption, "A= 44 см^2");
    EXPECT_EQ(t.labelSlots()[Slot::Label4].caption, "α0= 0 гр.");
    EXPECT_EQ(t.labelSlots()[Slot::Label5].caption, "u");
    EXPECT_EQ(t.labelSlots()[Slot::Label6].caption, "v");
    EXPECT_EQ(t.labelSlots()[Slot::maq].caption, "xc");
    EXPECT_EQ(t.labelSlots()[Slot::mam].caption, "yc");
    EXPECT_EQ(t.labelSlots()[Slot::Label5].color, kRed);
    // Ix = 12*8/12 + 24*2.7273^2 + 2*1000/12 + 20*3.2727^2 = 567.39;
    // Iy = 2*1728/12 + 10*8/12 = 294.67.
    EXPECT_EQ(t.labelSlots()[Slot::Label2].caption, "Iu= 567,4 см^4");
    EXPECT_EQ(t.labelSlots()[Slot::Label3].caption, "Iv= 294,7 см^4");
}

TEST(CompositeSheet, PrincipalAxisNamesAlongAlpha0)
{
    // One right triangle: its principal axes are turned.
    const CompositeSolution sol = solveComposite(CompositeProblem{{trianglePart(0, 0, 6, 3)}});
    ASSERT_TRUE(sol.ok());
    RecordingTarget t;
    drawCompositeScreen(sol, t, '.');
    const CompositeScale sc = compositeScale(sol.result);
    const double cx = kCompositeCx + sc.k * (sol.result.centroid.x - sc.middle.x);
    const double cy = kCompositeCy - sc.k * (sol.result.centroid.y - sc.middle.y);
    const DrawOp* u = textIn(t, Slot::Label5);
    const DrawOp* v = textIn(t, Slot::Label6);
    ASSERT_TRUE(u && v);
    // The labels' places (their corner 60 left and 120 up of the axis' end)
    // seen from C: up the sheet is +y, so the angle is atan2(-dy, dx).
    const double au = std::atan2(-(u->b + 120 - cy), u->a + 60 - cx);
    const double av = std::atan2(-(v->b + 120 - cy), v->a + 60 - cx);
    EXPECT_NEAR(au, sol.result.alpha0, 1e-5);
    EXPECT_NEAR(av, sol.result.alpha0 + kPi / 2, 1e-5);
}

TEST(CompositeSheet, EverythingStaysOnTheSheet)
{
    // The window's sheet is 8580 twips square: a line or a text beyond it
    // would grow the sheet and bring scroll bars. The centroid far from the
    // box's middle (an L), the given origin far off, a turned triangle.
    const struct {
        const char* name;
        std::vector<CompositePart> parts;
    } cases[] = {
            {"t", {rectanglePart(-6, 10, 12, 2), rectanglePart(-1, 0, 2, 10)}},
            {"thin_l", {rectanglePart(0, 0, 20, 1), rectanglePart(0, 1, 1, 30)}},
            {"far_from_the_origin", {rectanglePart(100, 200, 3, 1), circlePart(102, 201, 1)}},
            {"triangle", {trianglePart(0, 0, 6, 3, RightCorner::UpperRight)}},
            {"half_circle", {halfCirclePart(-3, 4, 10, FlatSide::Right)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CompositeSolution sol = solveComposite(CompositeProblem{c.parts});
        ASSERT_TRUE(sol.ok());
        RecordingTarget t;
        drawCompositeScreen(sol, t, '.');
        for (const DrawOp& op : t.ops()) {
            if (op.kind == DrawOp::Kind::Line) {
                for (float v : {op.a, op.b, op.c, op.d}) {
                    EXPECT_GE(v, 0);
                    EXPECT_LE(v, 8580);
                }
            } else if (op.kind == DrawOp::Kind::Text) {
                EXPECT_GE(op.a, 0);
                EXPECT_GE(op.b, 0);
                EXPECT_LE(op.a, 8280); // room for the text itself
                EXPECT_LE(op.b, 8280);
            }
        }
    }
}

TEST(CompositeSheet, RandomSectionsStayOnTheSheetAndFinite)
{
    // Thousands of random compositions of every kind, profiles included, at
    // random places, turns, mirrors and holes: a refusal, or every line and
    // text finite and on the sheet.
    std::mt19937 rng(20261226);
    std::uniform_real_distribution<double> size(0.1, 40), place(-200, 200);
    std::uniform_int_distribution<int> kind(0, 4), quarter(0, 3), coin(0, 1), count(1, 10);
    const auto profile = profileSection(ProfileKind::UnequalAngle, "100×63×6");
    int drawn = 0;
    for (int n = 0; n < 2000; ++n) {
        CompositeProblem p;
        for (int i = count(rng); i > 0; --i) {
            CompositePart part;
            part.kind = static_cast<PartKind>(kind(rng));
            part.b = size(rng);
            part.h = size(rng);
            part.d = size(rng);
            part.given = *profile;
            part.at = {place(rng), place(rng)};
            part.turn = static_cast<PartTurn>(quarter(rng));
            part.corner = static_cast<RightCorner>(quarter(rng));
            part.flatSide = static_cast<FlatSide>(quarter(rng));
            part.mirrored = coin(rng);
            part.hole = i > 1 && coin(rng) && coin(rng);
            p.parts.push_back(part);
        }
        const CompositeSolution sol = solveComposite(p);
        RecordingTarget t;
        drawCompositeScreen(sol, t, '.');
        if (!sol.ok()) {
            EXPECT_TRUE(t.ops().empty());
            continue;
        }
        ++drawn;
        for (const DrawOp& op : t.ops()) {
            if (op.kind != DrawOp::Kind::Line && op.kind != DrawOp::Kind::Text &&
                op.kind != DrawOp::Kind::Circle)
                continue;
            for (float v : {op.a, op.b}) {
                ASSERT_TRUE(std::isfinite(v)) << n << ": " << op.str();
                ASSERT_GE(v, -1) << n << ": " << op.str();
                ASSERT_LE(v, 8581) << n << ": " << op.str();
            }
        }
    }
    EXPECT_GT(drawn, 1000);
}

TEST(CompositeSheet, PageIsTheScreenMovedRight)
{
    RecordingTarget screen, page;
    drawCompositeScreen(solvedT(), screen, '.');
    drawCompositePage(solvedT(), page, '.');
    std::vector<DrawOp> s, p;
    for (const DrawOp& op : screen.ops())
        if (op.kind == DrawOp::Kind::Line)
            s.push_back(op);
    for (const DrawOp& op : page.ops())
        if (op.kind == DrawOp::Kind::Line)
            p.push_back(op);
    ASSERT_EQ(s.size(), p.size());
    ASSERT_FALSE(s.empty());
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_FLOAT_EQ(p[i].a, s[i].a + kCompositePageShift);
        EXPECT_FLOAT_EQ(p[i].b, s[i].b);
    }
    EXPECT_EQ(page.drawWidth(), 2);
    // The page prints the texts: no slot colour, the same captions.
    EXPECT_TRUE(page.strs(DrawOp::Kind::SlotColor).empty());
    EXPECT_EQ(page.labelSlots()[Slot::Label1].caption, screen.labelSlots()[Slot::Label1].caption);
}

TEST(CompositeSheet, RefusedDrawsNothing)
{
    RecordingTarget t;
    EXPECT_EQ(drawCompositeScreen(solveComposite({}), t, '.'), CompositeRefusal::NoParts);
    EXPECT_TRUE(t.ops().empty());
}

TEST(CompositeSheet, ValueText)
{
    const struct {
        double v;
        const char* text;
    } cases[] = {{0, "0"},           {-0.0, "0"},        {44, "44"},
                 {294.666, "294,7"}, {12345.6, "12346"}, {0.0012346, "0,001235"},
                 {-17.25, "-17,25"}, {9999.6, "10000"},  {-0.00001, "-0,00001"}};
    for (const auto& c : cases)
        EXPECT_EQ(compositeValueText(c.v, ','), c.text) << c.v;
}

} // namespace
} // namespace krivel
