// SPDX-License-Identifier: GPL-3.0-or-later
// The section solver: section properties, resultants, the neutral line and
// corner A against worked figures and the textbook stress formula.
#include "section/sectionsolver.h"

#include "section/sectionsheet.h"
#include "support/sectionbuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <stdexcept>

namespace krivel {
namespace {

using test::addForce;
using test::rectangle;

// The text must match a catalogue name character for character. A small first letter, a trailing
// space or an empty text gives no value at all, not the nearest kind.
TEST(SectionShapeText, OnlyTheExactComboTextsSelectAKind)
{
    struct Case {
        const char* text;
        std::optional<SectionShape> shape;
    };
    const Case cases[] = {
            {"Прямоугольник", SectionShape::Rectangle},
            {"Пр. треугольник", SectionShape::Triangle},
            {"Круг", SectionShape::Circle},
            {"Свой Ix", SectionShape::Own},
            {"прямоугольник", std::nullopt},
            {"Круг ", std::nullopt},
            {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shapeFromText(c.text), c.shape);
    }
}

// A kind with a name in the catalogue is one of the kinds the list offers,
// and its name selects it back.
TEST(SectionShapeText, EveryNamedKindIsListedAndItsNameSelectsIt)
{
    int named = 0;
    // The scan casts plain numbers to the enum, so kinds valued 0 to 31 are found without listing
    // them here. A kind numbered 32 or above would need a wider loop.
    for (int v = 0; v < 32; ++v) {
        const auto kind = static_cast<SectionShape>(v);
        try {
            // shapeTextId throws a C string for a value that is no kind, and the handler takes
            // that as the sign to skip it. An exception of another type would fail the test.
            static_cast<void>(shapeTextId(kind));
        } catch (const char*) {
            continue; // no kind of this value
        }
        SCOPED_TRACE(v);
        ++named;
        EXPECT_NE(std::find(std::begin(kSectionShapes), std::end(kSectionShapes), kind),
                  std::end(kSectionShapes));
        EXPECT_EQ(shapeFromText(shapeText(kind)), kind);
    }
    // Each named kind was found in the list above, so equal counts mean the list holds no kind
    // twice and none without a name.
    EXPECT_EQ(named, int(std::size(kSectionShapes)));
}

// Slots count from 1, so both 0 and 26 throw. force() gives access to the stored slot: the 7
// written through one call is read back by the next.
TEST(SectionProblemSlots, AreNumberedOneToTwentyFive)
{
    SectionProblem p;
    p.force(25).F = 7;
    EXPECT_EQ(p.force(25).F, 7);
    EXPECT_THROW(p.force(0), std::out_of_range);
    EXPECT_THROW(p.force(26), std::out_of_range);
}

TEST(SectionForceCount, ReadsTheKsTextWithinTheSlots)
{
    struct Case {
        const char* ks;
        std::optional<int> n;
    };
    // An empty result means the text is refused, which differs from a count of 0. "2.5" is
    // accepted and read as 2, while "26", one past the last slot, is refused and not cut down to
    // 25.
    const Case cases[] = {{"0", 0},   {"00", 0},  {"3", 3}, {"2.5", 2},  {"25", 25},
                          {"26", {}}, {"-1", {}}, {"", {}}, {"abc", {}}, {"1e9", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ks);
        SectionProblem p;
        p.ksText = c.ks;
        EXPECT_EQ(forceCount(p), c.n);
    }
}

// Worked by hand for B = 2, H = 4: Ix = 2*64/12 = 10.667, Iy = 4*8/12 = 2.667, A = 8, so sigmaN =
// 100/8 = 12.5 and each moment is 100*1 = 100. Turning the force round flips the signs of N,
// sigmaN and the moments, but not the neutral line or the corner, which depend on their ratios.
TEST(SectionSolver, WorkedRectangleIntoAndOutOfTheSection)
{
    struct Case {
        const char* name;
        int16_t dir;
        float N, sigmaN, M;
    };
    const Case cases[] = {{"into", 1, 100, 12.5f, 100}, {"out_of", 0, -100, -12.5f, -100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProblem p = rectangle(2, 4);
        addForce(p, 100, 1, 1, c.dir);
        addForce(p, 500, 3, -2, 2); // neither into nor out of: ignored
        const SectionSolution s = solveSection(p);
        ASSERT_TRUE(s.ok());
        const SectionResult& r = s.result;
        EXPECT_FLOAT_EQ(r.Ix, 10.666667f);
        EXPECT_FLOAT_EQ(r.Iy, 2.6666667f);
        EXPECT_EQ(r.A, 8);
        EXPECT_EQ(r.N, c.N);
        EXPECT_EQ(r.sigmaN, c.sigmaN);
        EXPECT_EQ(r.Mx, c.M);
        EXPECT_EQ(r.My, c.M);
        // The line's slope is -(My/Iy)*(Ix/Mx) = -37.5/9.375 = -4. Its arctangent times 180/3.14
        // is -76.002, which floors to -77; with a fuller pi it would be -75.96 and floor to -76.
        EXPECT_EQ(r.fi, -77);
        // Where the line crosses x = 0: y0 = -sigmaN*Ix/Mx = -12.5*10.667/100 = -1.333.
        EXPECT_FLOAT_EQ(r.y0, -1.3333334f);
        EXPECT_EQ(r.corner, Corner::TopRight);
        // At the top right corner (1, 2) the stress is 12.5 + 100*2/10.667 + 100*1/2.667 = 12.5 +
        // 18.75 + 37.5 = 68.75. The outward case has -68.75 there, so sigmaA holds the magnitude.
        EXPECT_EQ(r.sigmaA, 68.75f);
    }
}

// Solving and writing back are two steps: solveSection leaves the typed 5 and 7 alone, and
// applySolution then puts the computed moments of inertia in their place.
TEST(SectionSolver, TheComputedMomentsOfInertiaReplaceTheTypedOnes)
{
    SectionProblem p = rectangle(2, 4);
    p.Ix = 5, p.Iy = 7;
    addForce(p, 100, 1, 1, 1);
    const SectionSolution s = solveSection(p);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(p.Ix, 5); // the solve reads the problem only
    applySolution(p, s);
    EXPECT_EQ(p.Ix, s.result.Ix);
    EXPECT_EQ(p.Iy, s.result.Iy);
    EXPECT_FLOAT_EQ(p.Ix, 10.666667f);
}

TEST(SectionSolver, PropertiesOfEachKind)
{
    struct Case {
        const char* name;
        const char* combo;
        int16_t B, H, D;
        float ownIx, ownIy, ownS;
        float Ix, Iy;
        double A;
    };
    // The triangle takes B*H^3/36 and H*B^3/36 about its centroid, so 3 by 6 gives 18 and 4.5. The
    // odd product 3*5 must give 7.5, which whole-number division would cut to 7. The circle's
    // figures use 3.14 for pi: 3.14*100/4 = 78.5 and 3.14*10000/64 = 490.625. Own takes its typed
    // Ix, Iy and S as they are, whatever B and H hold.
    const Case cases[] = {
            {"rectangle", "Прямоугольник", 2, 4, 0, 0, 0, 0, 32.0f / 3, 8.0f / 3, 8},
            // Area B*H/2: the triangle's B is its base and H its height.
            {"triangle", "Пр. треугольник", 3, 6, 0, 0, 0, 0, 18, 4.5f, 9},
            {"triangle_odd_product", "Пр. треугольник", 3, 5, 0, 0, 0, 0, 125.0f * 3 / 36,
             27.0f * 5 / 36, 7.5},
            {"circle", "Круг", 0, 0, 10, 0, 0, 0, 490.625f, 490.625f, 78.5},
            {"own", "Свой Ix", 7, 9, 0, 3.5f, 1.25f, 2.5f, 3.5f, 1.25f, 2.5},
            // B*H beyond 16 bits keeps its true value.
            {"wide_rectangle", "Прямоугольник", 300, 200, 0, 0, 0, 0, 200.0f * 200 * 200 * 300 / 12,
             300.0f * 300 * 300 * 200 / 12, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProblem p;
        p.comboText = c.combo;
        p.B = c.B, p.H = c.H, p.D = c.D, p.Ix = c.ownIx, p.Iy = c.ownIy, p.S = c.ownS;
        const SectionSolution s = solveSection(p);
        ASSERT_TRUE(s.ok());
        EXPECT_FLOAT_EQ(s.result.Ix, c.Ix);
        EXPECT_FLOAT_EQ(s.result.Iy, c.Iy);
        EXPECT_DOUBLE_EQ(s.result.A, c.A);

        // What the build leaves in the problem: Own becomes the unit square.
        applySolution(p, s);
        EXPECT_EQ(p.Ix, s.result.Ix);
        EXPECT_EQ(p.Iy, s.result.Iy);
        const bool own = std::string(c.combo) == "Свой Ix";
        EXPECT_EQ(p.B, own ? 1 : c.B);
        EXPECT_EQ(p.H, own ? 1 : c.H);
        // The result carries the B and H that applySolution stores, so for Own it holds 1 by 1 and
        // not the 7 by 9 of the problem.
        EXPECT_EQ(s.result.B, p.B);
        EXPECT_EQ(s.result.H, p.H);
    }
}

// A sloping neutral line needs both moments. A force on the x axis has Y = 0 and gives only My =
// 100*0.5 = 50; one on the y axis gives only Mx. The solve still succeeds, but fi and sigmaA stay
// empty, which is not the same as holding 0.
TEST(SectionSolver, ForcesOnOneAxisFormNoAngleAndNoCorner)
{
    struct Case {
        const char* name;
        float X, Y;
        float Mx, My;
    };
    const Case cases[] = {
            {"on_x_axis", 0.5f, 0, 0, 50}, {"on_y_axis", 0, -1, -100, 0}, {"centre", 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProblem p = rectangle(2, 4);
        addForce(p, 100, c.X, c.Y, 1);
        const SectionSolution s = solveSection(p);
        ASSERT_TRUE(s.ok());
        EXPECT_EQ(s.result.Mx, c.Mx);
        EXPECT_EQ(s.result.My, c.My);
        EXPECT_FALSE(s.result.hasNeutralLine());
        EXPECT_FALSE(s.result.fi);
        EXPECT_EQ(s.result.corner, Corner::None);
        EXPECT_FALSE(s.result.sigmaA);
    }
}

TEST(SectionSolver, AnAngleThatRoundsToZeroChoosesNoCorner)
{
    SectionProblem p = rectangle(2, 4);
    addForce(p, 100, -0.001f, 1, 1); // slope 4/1000: 0.23 degrees
    const SectionSolution s = solveSection(p);
    ASSERT_TRUE(s.ok());
    // Here fi holds a real 0, unlike the empty fi of a section without a sloping line. The corner
    // depends on the floored angle, so 0.23 degrees leaves none.
    EXPECT_EQ(s.result.fi, 0);
    EXPECT_EQ(s.result.corner, Corner::None);
    EXPECT_FALSE(s.result.sigmaA);

    // Flooring goes down, not towards zero, so the mirrored force gives -1 where its twin gives 0.
    p.forces.at(1).X = 0.001f; // slope -4/1000 floors to -1 degree
    EXPECT_EQ(solveSection(p).result.fi, -1);
}

TEST(SectionSolver, RefusesWhatCannotBeComputedAndChangesNothing)
{
    struct Case {
        const char* name;
        const char* combo;
        int16_t B, H, D;
        float Ix, Iy, S;
        const char* ks;
        float X, Y;
        SectionRefusal refusal;
    };
    // Each row spoils one input, so its refusal does not depend on the order of the checks. The
    // circle row has usable B and H to show that only D counts there, and the own rows have a
    // force at (1, 1), whose two moments need both Ix and Iy.
    const Case cases[] = {
            {"no_kind", "прямоугольник", 2, 4, 0, 0, 0, 0, "1", 1, 1, SectionRefusal::NoShape},
            {"count_above_slots", "Прямоугольник", 2, 4, 0, 0, 0, 0, "26", 1, 1,
             SectionRefusal::BadForceCount},
            {"count_not_a_number", "Круг", 0, 0, 10, 0, 0, 0, "x", 1, 1,
             SectionRefusal::BadForceCount},
            {"rectangle_without_B", "Прямоугольник", 0, 4, 0, 0, 0, 0, "1", 1, 1,
             SectionRefusal::ZeroArea},
            {"triangle_without_H", "Пр. треугольник", 3, 0, 0, 0, 0, 0, "1", 1, 1,
             SectionRefusal::ZeroArea},
            {"circle_without_D", "Круг", 2, 4, 0, 0, 0, 0, "1", 1, 1, SectionRefusal::ZeroDiameter},
            {"own_without_S", "Свой Ix", 2, 4, 0, 5, 5, 0, "1", 1, 1, SectionRefusal::OwnZeroArea},
            {"own_without_Iy", "Свой Ix", 2, 4, 0, 5, 0, 3, "1", 1, 1, SectionRefusal::OwnZeroIy},
            {"own_without_Ix", "Свой Ix", 2, 4, 0, 0, 5, 3, "1", 1, 1, SectionRefusal::OwnZeroIx},
            // 100 N at Y = 1E+37 m: Mx = 1E+39 N*m lies beyond the single range.
            {"moment_beyond_single_range", "Прямоугольник", 2, 2, 0, 0, 0, 0, "1", 0, 1e37f,
             SectionRefusal::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProblem p;
        p.comboText = c.combo;
        p.B = c.B, p.H = c.H, p.D = c.D, p.Ix = c.Ix, p.Iy = c.Iy, p.S = c.S, p.ksText = c.ks;
        p.forces.at(1) = {100, c.X, c.Y, 1};
        const SectionSolution s = solveSection(p);
        EXPECT_EQ(s.refusal, c.refusal);
        EXPECT_FALSE(s.ok());
        // Applying a refused solution must change nothing. For the own rows this also shows that B
        // and H do not become 1 when the build fails.
        applySolution(p, s);
        EXPECT_EQ(p.B, c.B);
        EXPECT_EQ(p.H, c.H);
        EXPECT_EQ(p.Ix, c.Ix);
        EXPECT_EQ(p.Iy, c.Iy);
    }
}

// NoShape is the one refusal that stays silent, so a caller can tell it by the empty text. None,
// which is no refusal, has an empty text too.
TEST(SectionSolver, EveryRefusalButNoKindHasAMessage)
{
    for (SectionRefusal r :
         {SectionRefusal::NoShape, SectionRefusal::BadForceCount, SectionRefusal::ZeroArea,
          SectionRefusal::ZeroDiameter, SectionRefusal::OwnZeroArea, SectionRefusal::OwnZeroIy,
          SectionRefusal::OwnZeroIx, SectionRefusal::TooLarge}) {
        SCOPED_TRACE(static_cast<int>(r));
        EXPECT_EQ(std::string(refusalMessage(r)).empty(), r == SectionRefusal::NoShape);
    }
    EXPECT_STREQ(refusalMessage(SectionRefusal::None), "");
}

// With the force at (0, 1) My is 0 and there is no sloping line, so the zero Ix and Iy are not
// refused as they are for a force at (1, 1). sigmaN needs only S: 100/4 = 25.
TEST(SectionSolver, OwnWithoutOneMomentOfInertiaBuildsWhenTheLineDoesNotNeedIt)
{
    SectionProblem p;
    p.comboText = "Свой Ix";
    p.S = 4;
    addForce(p, 100, 0, 1, 1); // Mx only: the fixed horizontal line
    EXPECT_TRUE(solveSection(p).ok());
    EXPECT_EQ(solveSection(p).result.sigmaN, 25);
}

// sigma(x, y) = N/A + Mx*y/Ix + My*x/Iy, the textbook stress of the section.
double sigma(const SectionResult& r, double x, double y)
{
    // sigmaN already is N/A, so the area does not appear. The coordinates are metres from the
    // centroid, with y upward.
    return static_cast<double>(r.sigmaN) + r.Mx * y / r.Ix + r.My * x / r.Iy;
}

TEST(SectionSolver, AgreesWithTheStressFormulaOnRandomRectangles)
{
    // The seed is fixed, but the standard leaves the distributions' algorithms to the library, so
    // a trial number names the same case only with the same toolchain. Sides start at 1, which
    // keeps the area above zero and lets each solve be asserted as ok.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> dim(1, 20), count(1, 4), force(-400, 400), dir(0, 1);
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    int checked = 0;
    for (int trial = 0; trial < 200; ++trial) {
        SectionProblem p =
                rectangle(static_cast<int16_t>(dim(rng)), static_cast<int16_t>(dim(rng)));
        // Coordinates are scaled by the sides, so every force acts inside the section, between
        // -B/2 and B/2 and between -H/2 and H/2.
        const int n = count(rng);
        for (int i = 0; i < n; ++i)
            addForce(p, static_cast<int16_t>(force(rng)), unit(rng) * p.B, unit(rng) * p.H,
                     static_cast<int16_t>(dir(rng)));
        SCOPED_TRACE("trial " + std::to_string(trial));
        const SectionSolution s = solveSection(p);
        ASSERT_TRUE(s.ok());
        const SectionResult& r = s.result;
        // Zero forces, or forces that cancel out, can leave a moment at 0. Such a trial has no
        // line to check and does not count.
        if (!r.hasNeutralLine())
            continue;
        ++checked;

        // The two sheet points of the neutral line lie on sigma = 0, within
        // the one twip the sheet rounds them by.
        const double k = sectionScale(p, r);
        // An error of one twip is 1/k metres, and it shifts sigma by at most |Mx/Ix|/k +
        // |My/Iy|/k. For the worked 2 by 4 rectangle that is (9.375 + 37.5)/k. The factor and the
        // constant leave room for single precision.
        const double slack = (std::fabs(r.Mx / r.Ix) + std::fabs(r.My / r.Iy)) / k * 1.001 + 1e-3;
        for (double dx : {-1000.0, 1200.0}) {
            const double y = neutralLineRise(r, k, dx) / k;
            EXPECT_NEAR(sigma(r, dx / k, y), 0, slack) << "dx " << dx;
        }

        // sigmaA is |sigma| at the corner beyond the x axis from y0.
        if (r.corner == Corner::None) {
            // A line without a corner is allowed only when its angle floored to 0.
            EXPECT_EQ(r.fi, 0);
            continue;
        }
        const bool right = r.corner == Corner::BottomRight || r.corner == Corner::TopRight;
        const bool bottom = r.corner == Corner::BottomRight || r.corner == Corner::BottomLeft;
        // A line crossing above the centre has its farthest corner at the bottom, one crossing
        // below it at the top. The sign of fi then picks the side: for y0 = -1.33 and fi = -77 the
        // corner is at the top, neither part of the comparison holds, and so it is on the right.
        EXPECT_EQ(bottom, r.y0 >= 0);
        EXPECT_EQ(right, bottom == (*r.fi > 0));
        const double x = (right ? 0.5 : -0.5) * p.B, y = (bottom ? -0.5 : 0.5) * p.H;
        const double expected = std::fabs(sigma(r, x, y));
        // The relative part allows for single precision in large stresses, the constant for
        // stresses near zero.
        EXPECT_NEAR(*r.sigmaA, expected, 1e-5 * expected + 1e-4);
    }
    // Guards against a test that passes by skipping: more than 150 of the 200 trials must have had
    // a line to check.
    EXPECT_GT(checked, 150);
}

} // namespace
} // namespace krivel
