// SPDX-License-Identifier: GPL-3.0-or-later
// The composite section solver against textbook closed forms and sections
// worked by hand, and its refusals.
#include "composite/compositesolver.h"

#include "composite/compositebuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace krivel {
namespace {

using test::circlePart;
using test::halfCirclePart;
using test::mirrored;
using test::rectanglePart;
using test::trianglePart;
using test::turned;

constexpr double kPi = 3.14159265358979323846;

double degrees(double radians) { return radians * 180 / kPi; }

CompositeResult solved(std::vector<CompositePart> parts)
{
    const CompositeSolution s = solveComposite(CompositeProblem{std::move(parts)});
    EXPECT_TRUE(s.ok()) << refusalMessage(s.refusal);
    return s.result;
}

// A channel of the tables' kind (h = 20, b = 7.6, s = 0.52, t = 0.9 cm;
// A = 23.4 cm^2, Ix = 1520, Iy = 113 cm^4, z0 = 2.07 cm) as a given part:
// standing, the back of its web on the own y axis, the flanges towards +x,
// the reference point at the lower end of the back.
CompositePart channel20(double x, double y)
{
    CompositePart p;
    p.kind = PartKind::Given;
    p.at = {x, y};
    p.given.name = "Швеллер № 20";
    p.given.A = 23.4;
    p.given.Ix = 1520;
    p.given.Iy = 113;
    p.given.centroid = {2.07, 10};
    p.given.outline = {{0, 0},       {7.6, 0},    {7.6, 0.9}, {0.52, 0.9},
                       {0.52, 19.1}, {7.6, 19.1}, {7.6, 20},  {0, 20}};
    return p;
}

TEST(CompositeOwnMoments, EachKindGivesItsTextbookFormulaTurnedAndMirrored)
{
    const double halfIx = kPi / 8 - 8 / (9 * kPi); // 0.1098 r^4, r = 1
    const double c43 = 4 / (3 * kPi);              // the half circle's centroid, r = 1
    struct Case {
        const char* name;
        CompositePart part;
        double A, x, y, Ix, Iy, Ixy;
    };
    const Case cases[] = {
            // b*h^3/12 = 4*216/12, h*b^3/12 = 6*64/12; the centre 2 and 3 from (1, 2).
            {"rectangle", rectanglePart(1, 2, 4, 6), 24, 3, 5, 72, 32, 0},
            // Turned about (1, 2): x in [-5, 1], y in [2, 6].
            {"rectangle_turned_90", turned(rectanglePart(1, 2, 4, 6), PartTurn::Deg90), 24, -2, 4,
             32, 72, 0},
            {"rectangle_turned_180", turned(rectanglePart(1, 2, 4, 6), PartTurn::Deg180), 24, -1,
             -1, 72, 32, 0},
            // b = 6, h = 3: b*h^3/36 = 4.5, h*b^3/36 = 18, b^2*h^2/72 = 4.5, the centroid
            // b/3, h/3 from the right angle, towards the legs.
            {"triangle_lower_left", trianglePart(0, 0, 6, 3), 9, 2, 1, 4.5, 18, -4.5},
            {"triangle_lower_right", trianglePart(0, 0, 6, 3, RightCorner::LowerRight), 9, -2, 1,
             4.5, 18, 4.5},
            {"triangle_upper_right", trianglePart(0, 0, 6, 3, RightCorner::UpperRight), 9, -2, -1,
             4.5, 18, -4.5},
            {"triangle_upper_left", trianglePart(0, 0, 6, 3, RightCorner::UpperLeft), 9, 2, -1, 4.5,
             18, 4.5},
            // Mirrored, the lower left triangle is the lower right one.
            {"triangle_mirrored", mirrored(trianglePart(0, 0, 6, 3)), 9, -2, 1, 4.5, 18, 4.5},
            // Turned a quarter: (0,0), (0,6), (-3,0), the right angle at the lower right
            // of a 3 x 6 triangle: Ix = 3*216/36, Iy = 6*27/36, Ixy = +9*36/72.
            {"triangle_turned_90", turned(trianglePart(0, 0, 6, 3), PartTurn::Deg90), 9, -1, 2, 18,
             4.5, 4.5},
            {"triangle_turned_270_moved", turned(trianglePart(5, -7, 6, 3), PartTurn::Deg270), 9, 6,
             -9, 18, 4.5, 4.5},
            // pi*d^2/4, pi*d^4/64 with d = 10.
            {"circle", circlePart(3, -4, 10), 25 * kPi, 3, -4, 625 * kPi / 4, 625 * kPi / 4, 0},
            // r = 1: A = pi/2, the centroid 4r/(3*pi) off the diameter, towards the arc.
            {"half_circle_flat_below", halfCirclePart(0, 0, 2), kPi / 2, 0, c43, halfIx, kPi / 8,
             0},
            {"half_circle_flat_above", halfCirclePart(0, 0, 2, FlatSide::Above), kPi / 2, 0, -c43,
             halfIx, kPi / 8, 0},
            {"half_circle_flat_left", halfCirclePart(0, 0, 2, FlatSide::Left), kPi / 2, c43, 0,
             kPi / 8, halfIx, 0},
            {"half_circle_flat_right", halfCirclePart(0, 0, 2, FlatSide::Right), kPi / 2, -c43, 0,
             kPi / 8, halfIx, 0},
            // Flat side below, turned a quarter: the arc bulges to the left.
            {"half_circle_turned_90", turned(halfCirclePart(1, 1, 2), PartTurn::Deg90), kPi / 2,
             1 - c43, 1, kPi / 8, halfIx, 0},
            // The given data, turned a quarter: Ix and Iy swap, the centroid (2.07, 10)
            // goes to (-10, 2.07).
            {"given_channel_turned_90", turned(channel20(0, 0), PartTurn::Deg90), 23.4, -10, 2.07,
             113, 1520, 0},
            {"given_channel_mirrored", mirrored(channel20(1, 1)), 23.4, 1 - 2.07, 11, 1520, 113, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CompositeResult r = solved({c.part});
        ASSERT_EQ(r.parts.size(), 1u);
        const CompositePartTerms& t = r.parts[0];
        const double tol = 1E-12 * (std::abs(c.Ix) + std::abs(c.Iy));
        EXPECT_NEAR(t.A, c.A, 1E-12 * c.A);
        EXPECT_NEAR(t.centroid.x, c.x, 1E-12);
        EXPECT_NEAR(t.centroid.y, c.y, 1E-12);
        EXPECT_NEAR(t.Ix, c.Ix, tol);
        EXPECT_NEAR(t.Iy, c.Iy, tol);
        EXPECT_NEAR(t.Ixy, c.Ixy, tol);
        // One part alone: the section's central moments are its own.
        EXPECT_NEAR(r.Ix, c.Ix, tol);
        EXPECT_NEAR(r.Iy, c.Iy, tol);
        EXPECT_NEAR(r.Ixy, c.Ixy, tol);
        EXPECT_NEAR(t.a, 0, 1E-12);
        EXPECT_NEAR(t.b, 0, 1E-12);
    }
    // The textbook's rounded figure for the half circle.
    EXPECT_NEAR(halfIx, 0.1098, 5E-5);
}

TEST(CompositePrincipalAxes, RightTrianglesTurnTheirAxesByTheCoursesRule)
{
    struct Case {
        const char* name;
        CompositePart part;
        double Iu, Iv, alpha0Degrees;
        bool uFromY;
    };
    const Case cases[] = {
            // Legs a = 6: Ix = Iy = a^4/36 = 36, Ixy = -a^4/72 = -18; tg 2a0 = infinity:
            // u along the axis of symmetry at +45 degrees, I_u = a^4/24, I_v = a^4/72.
            {"isosceles_lower_left", trianglePart(0, 0, 6, 6), 54, 18, 45, false},
            {"isosceles_lower_right", trianglePart(0, 0, 6, 6, RightCorner::LowerRight), 54, 18,
             -45, false},
            // b = 6, h = 3: Ix = 4.5, Iy = 18, Ixy = -4.5; tg 2a0 = 9/(-13.5) = -2/3,
            // a0 = -16.845 degrees from y (Iy > Ix): 73.155 degrees from x;
            // I = 11.25 +- sqrt(6.75^2 + 4.5^2) = 11.25 +- 8.1125.
            {"wide_lower_left", trianglePart(0, 0, 6, 3), 19.362490369793974, 3.137509630206024,
             73.15496623701011, true},
            {"wide_upper_left", trianglePart(0, 0, 6, 3, RightCorner::UpperLeft),
             19.362490369793974, 3.137509630206024, -73.15496623701011, true},
            // h = 6, b = 3 (Ix > Iy): u is x turned by 16.845 degrees.
            {"tall_lower_left", trianglePart(0, 0, 3, 6), 19.362490369793974, 3.137509630206024,
             16.845033762989886, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CompositeResult r = solved({c.part});
        EXPECT_NEAR(r.Iu, c.Iu, 1E-12 * c.Iu);
        EXPECT_NEAR(r.Iv, c.Iv, 1E-12 * c.Iu);
        EXPECT_NEAR(degrees(r.alpha0), c.alpha0Degrees, 1E-10);
        EXPECT_EQ(r.uFromY, c.uFromY);
        EXPECT_NEAR(degrees(r.alpha0Table + (r.uFromY ? 90 : 0) * kPi / 180),
                    c.alpha0Degrees + (c.alpha0Degrees < -45 ? 180 : 0), 1E-10);
        EXPECT_NEAR(r.Iuv, 0, 1E-12 * c.Iu);
        EXPECT_FALSE(r.everyAxisPrincipal);
    }
}

TEST(CompositeSections, WorkedByHand)
{
    struct Case {
        const char* name;
        std::vector<CompositePart> parts;
        double A, xC, yC, Ix, Iy, Ixy, alpha0Degrees, Wu, Wv;
    };
    const Case cases[] = {
            // A T: the web 2 x 10 at (-1, 0), the flange 12 x 2 on it at (-6, 10).
            // A = 20 + 24 = 44, yC = (20*5 + 24*11)/44 = 91/11 = 8.2727;
            // a = 5 - 91/11 = -36/11 and 11 - 91/11 = 30/11;
            // Ix = 2*10^3/12 + 20*(36/11)^2 + 12*2^3/12 + 24*(30/11)^2 = 18724/33 = 567.394,
            // Iy = 10*2^3/12 + 2*12^3/12 = 884/3; the bottom is 91/11 from the central
            // axis, the flange's tips 6 from the axis of symmetry.
            {"t_section",
             {rectanglePart(-1, 0, 2, 10), rectanglePart(-6, 10, 12, 2)},
             44,
             0,
             91.0 / 11,
             18724.0 / 33,
             884.0 / 3,
             0,
             0,
             18724.0 / 33 / (91.0 / 11),
             884.0 / 3 / 6},
            // The channel lying on its back (turned a quarter: x in [-20, 0], y in
            // [0, 7.6], the centroid at (-10, 2.07), own Ix = 113, Iy = 1520) on a plate
            // 24 x 1 under it at (-22, -1). A = 23.4 + 24 = 47.4, xC = -10,
            // yC = (23.4*2.07 - 24*0.5)/47.4 = 0.768734;
            // Ix = 113 + 23.4*1.301266^2 + 24*1^3/12 + 24*1.268734^2
            //    = 113 + 39.6231 + 2 + 38.6325 = 193.2555,
            // Iy = 1520 + 1*24^3/12 = 2672 > Ix: u is y (a0 = 90 degrees);
            // W_u = 2672/12 (the plate's ends), W_v = 193.2555/(7.6 - 0.768734).
            {"channel_on_plate",
             {turned(channel20(0, 0), PartTurn::Deg90), rectanglePart(-22, -1, 24, 1)},
             47.4,
             -10,
             0.7687341772151898,
             193.25552405063289,
             2672,
             0,
             90,
             2672.0 / 12,
             28.28985565252839},
            // The channel mirrored (flanges towards -x) with a plate 1 x 20 on its back.
            // A = 43.4, yC = 10, xC = (23.4*(-2.07) + 20*0.5)/43.4 = -0.885668;
            // Ix = 1520 + 1*20^3/12 = 2186.667,
            // Iy = 113 + 23.4*1.184332^2 + 20*1^2/12 + 20*1.385668^2
            //    = 113 + 32.8218 + 1.6667 + 38.4015 = 185.890;
            // W_u = 2186.667/10, W_v = 185.890/(7.6 - 0.885668).
            {"mirrored_channel_and_plate",
             {mirrored(channel20(0, 0)), rectanglePart(0, 0, 1, 20)},
             43.4,
             -0.885668202764977,
             10,
             2186.6666666666665,
             185.89001228878647,
             0,
             0,
             218.66666666666666,
             27.685556493549576},
            // A plate 20 x 30 with a hole d = 10 centred at (10, 20):
            // A = 600 - 25*pi = 521.460, yC = (600*15 - 25*pi*20)/A = 14.246924;
            // Ix = 20*30^3/12 + 600*(15 - yC)^2 - pi*10^4/64 - 25*pi*(20 - yC)^2 = 42249.90,
            // Iy = 30*20^3/12 - pi*10^4/64 = 19509.13;
            // W_u = Ix/(30 - yC), W_v = Iy/10 (the hole reaches nowhere).
            {"plate_with_a_hole",
             {rectanglePart(0, 0, 20, 30), circlePart(10, 20, 10, true)},
             521.4601836602552,
             10,
             14.246924129581142,
             42249.89853662002,
             19509.126147876595,
             0,
             0,
             2682.00946178117,
             1950.9126147876595},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CompositeResult r = solved(c.parts);
        const double tol = 1E-12 * (c.Ix + c.Iy);
        EXPECT_NEAR(r.A, c.A, 1E-12 * c.A);
        EXPECT_NEAR(r.centroid.x, c.xC, 1E-12);
        EXPECT_NEAR(r.centroid.y, c.yC, 1E-12);
        EXPECT_NEAR(r.Ix, c.Ix, tol);
        EXPECT_NEAR(r.Iy, c.Iy, tol);
        EXPECT_EQ(r.Ixy, c.Ixy); // symmetric: exactly 0
        EXPECT_NEAR(degrees(r.alpha0), c.alpha0Degrees, 1E-12);
        EXPECT_NEAR(r.Iu, std::max(c.Ix, c.Iy), tol);
        EXPECT_NEAR(r.Iv, std::min(c.Ix, c.Iy), tol);
        EXPECT_NEAR(r.Wu, c.Wu, 1E-12 * c.Wu);
        EXPECT_NEAR(r.Wv, c.Wv, 1E-12 * c.Wv);
        EXPECT_NEAR(r.iu, std::sqrt(r.Iu / r.A), 1E-15 * r.iu);
        EXPECT_NEAR(r.iv, std::sqrt(r.Iv / r.A), 1E-15 * r.iv);
    }
}

TEST(CompositeSections, TheTableOfPartsHoldsTheParallelAxisTerms)
{
    // The T of the worked case: a = -36/11 and 30/11, b = 0.
    const CompositeResult r = solved({rectanglePart(-1, 0, 2, 10), rectanglePart(-6, 10, 12, 2)});
    ASSERT_EQ(r.parts.size(), 2u);
    EXPECT_DOUBLE_EQ(r.parts[0].Sx, 100);
    EXPECT_DOUBLE_EQ(r.parts[1].Sx, 264);
    EXPECT_DOUBLE_EQ(r.Sx, 364);
    EXPECT_DOUBLE_EQ(r.parts[0].a, -36.0 / 11);
    EXPECT_DOUBLE_EQ(r.parts[1].a, 30.0 / 11);
    EXPECT_DOUBLE_EQ(r.parts[0].a2A, 20 * 1296.0 / 121);
    EXPECT_DOUBLE_EQ(r.parts[1].a2A, 24 * 900.0 / 121);
    EXPECT_EQ(r.parts[1].b, 0);
    EXPECT_EQ(r.parts[1].abA, 0);

    // A hole enters every sum negative.
    const CompositeResult h = solved({rectanglePart(0, 0, 20, 30), circlePart(10, 20, 10, true)});
    ASSERT_EQ(h.parts.size(), 2u);
    EXPECT_TRUE(h.parts[1].hole);
    EXPECT_DOUBLE_EQ(h.parts[1].A, -25 * kPi);
    EXPECT_DOUBLE_EQ(h.parts[1].Ix, -625 * kPi / 4);
    EXPECT_LT(h.parts[1].a2A, 0);
}

TEST(CompositePrincipalAxes, ASymmetricSectionKeepsItsAxesOfSymmetry)
{
    // Two triangles mirrored about x = 0 make an isosceles triangle: their own
    // Ixy cancel, and whatever rounding leaves is no product of inertia.
    const CompositeResult r = solved({trianglePart(0, 0, 0.7, 1.3, RightCorner::LowerLeft),
                                      trianglePart(0, 0, 0.7, 1.3, RightCorner::LowerRight)});
    EXPECT_EQ(r.Ixy, 0);
    EXPECT_EQ(r.alpha0, 0); // Ix = 1.4*1.3^3/36 > Iy = 2*1.3*0.7^3/12
    EXPECT_FALSE(r.uFromY);

    // The same on a stem, placed where the sums' rounding leaves Ixy = -8E-16
    // and Iy > Ix: Ixy is 0 and u is y exactly, not 1E-17 radians beside it.
    const double x = 21.901214731061678, y = 19.748814653995538;
    const double b = 5.8242632165054804, h = 1.9840448439515845;
    const double w = 0.50877806017450755, t = 4.7266434856828257;
    const CompositeResult stem = solved({trianglePart(x, y, b, h, RightCorner::LowerLeft),
                                         trianglePart(x, y, b, h, RightCorner::LowerRight),
                                         rectanglePart(x - w / 2, y - t, w, t)});
    EXPECT_EQ(stem.Ixy, 0);
    EXPECT_TRUE(stem.uFromY);
    EXPECT_EQ(stem.alpha0Table, 0);
    EXPECT_EQ(stem.alpha0, kPi / 2);

    // A square and a circle: every central axis is principal; u is x.
    for (const CompositeResult& s :
         {solved({rectanglePart(-0.3, 0.1, 0.9, 0.9)}), solved({circlePart(0.1, 0.2, 0.3)})}) {
        EXPECT_TRUE(s.everyAxisPrincipal);
        EXPECT_EQ(s.alpha0, 0);
        EXPECT_DOUBLE_EQ(s.Iu, s.Iv);
    }
}

TEST(CompositeRefusals, EachIsNamedWithThePartAtFault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    auto givenWith = [](auto change) {
        CompositePart p = channel20(0, 0);
        change(p.given);
        return p;
    };
    auto atX = [](CompositePart p, double x) {
        p.at.x = x;
        return p;
    };
    struct Case {
        const char* name;
        std::vector<CompositePart> parts;
        CompositeRefusal refusal;
        int part;
    };
    const std::vector<CompositePart> eleven(11, rectanglePart(0, 0, 1, 1));
    const Case cases[] = {
            {"no_parts", {}, CompositeRefusal::NoParts, -1},
            {"eleven_parts", eleven, CompositeRefusal::TooManyParts, -1},
            {"zero_width",
             {rectanglePart(0, 0, 1, 1), rectanglePart(0, 0, 0, 1)},
             CompositeRefusal::BadDimension,
             1},
            {"negative_leg", {trianglePart(0, 0, 1, -1)}, CompositeRefusal::BadDimension, 0},
            {"zero_diameter", {circlePart(0, 0, 0)}, CompositeRefusal::BadDimension, 0},
            {"nan_diameter", {halfCirclePart(0, 0, nan)}, CompositeRefusal::BadDimension, 0},
            {"infinite_height", {rectanglePart(0, 0, 1, inf)}, CompositeRefusal::BadDimension, 0},
            {"infinite_place", {atX(circlePart(0, 0, 1), inf)}, CompositeRefusal::BadPlacement, 0},
            {"given_zero_area",
             {givenWith([](GivenSection& g) { g.A = 0; })},
             CompositeRefusal::BadGivenData,
             0},
            {"given_negative_moment",
             {givenWith([](GivenSection& g) { g.Iy = -113; })},
             CompositeRefusal::BadGivenData,
             0},
            {"given_product_too_large",
             {givenWith([](GivenSection& g) { g.Ixy = 500; })},
             CompositeRefusal::BadGivenData,
             0},
            {"given_two_vertices",
             {givenWith([](GivenSection& g) { g.outline.resize(2); })},
             CompositeRefusal::BadGivenOutline,
             0},
            {"given_nan_vertex",
             {givenWith([nan](GivenSection& g) { g.outline[3].y = nan; })},
             CompositeRefusal::BadGivenOutline,
             0},
            {"hole_as_large_as_the_solid",
             {rectanglePart(0, 0, 0.3, 0.7), rectanglePart(0, 0, 0.3, 0.7, true)},
             CompositeRefusal::AreaNotPositive,
             -1},
            {"hole_larger_than_the_solid",
             {circlePart(0, 0, 1), circlePart(0, 0, 2, true)},
             CompositeRefusal::AreaNotPositive,
             -1},
            {"only_a_hole", {circlePart(0, 0, 1, true)}, CompositeRefusal::AreaNotPositive, -1},
            {"beyond_double", {rectanglePart(0, 0, 1, 1E110)}, CompositeRefusal::TooLarge, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CompositeSolution s = solveComposite(CompositeProblem{c.parts});
        EXPECT_EQ(s.refusal, c.refusal);
        EXPECT_EQ(s.refusedPart, c.part);
        EXPECT_FALSE(s.ok());
    }
    // Ten parts is the most, and allowed.
    EXPECT_TRUE(solveComposite(
                        CompositeProblem{std::vector<CompositePart>(10, rectanglePart(0, 0, 1, 1))})
                        .ok());
}

TEST(CompositeRefusals, EveryRefusalHasItsOwnRussianMessage)
{
    const CompositeRefusal all[] = {
            CompositeRefusal::NoParts,         CompositeRefusal::TooManyParts,
            CompositeRefusal::BadDimension,    CompositeRefusal::BadPlacement,
            CompositeRefusal::BadGivenData,    CompositeRefusal::BadGivenOutline,
            CompositeRefusal::AreaNotPositive, CompositeRefusal::TooLarge};
    EXPECT_STREQ(refusalMessage(CompositeRefusal::None), "");
    std::vector<std::string> seen;
    for (CompositeRefusal r : all) {
        const std::string text = refusalMessage(r);
        SCOPED_TRACE(text);
        EXPECT_NE(text.find_first_of("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"), std::string::npos);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0);
        seen.push_back(text);
    }
    EXPECT_NE(std::string(refusalMessage(CompositeRefusal::TooManyParts)).find("10"),
              std::string::npos);
}

} // namespace
} // namespace krivel
