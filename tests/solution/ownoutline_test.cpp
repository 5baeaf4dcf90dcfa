// SPDX-License-Identifier: GPL-3.0-or-later
// An own section with a handed-over outline: the stresses at its corners and
// its kern against a second method (Green's theorem over the outline, the
// equilibrium of the stresses with the forces, the neutral line of a force at
// each kern vertex touching the outline), a rectangle given as an outline
// against the rectangle kind, and the composite section's hand-over.
#include "solution/compositehandover.h"
#include "solution/sectiondocument.h"
#include "solution/sectionsolution.h"

#include "composite/polygonmoments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace krivel {
namespace {

using test::integrate;
using test::PolygonMoments;
using test::WeightedPolygon;

void force(SectionProblem& p, int16_t F, float X, float Y, int16_t dir)
{
    const int i = std::stoi(p.ksText) + 1;
    p.force(i) = {F, X, Y, dir};
    p.ksText = std::to_string(i);
}

SectionOutline outlineOf(const std::vector<PlanePoint>& vertices)
{
    OutlineContour c;
    for (const PlanePoint& v : vertices)
        c.points.push_back({v.x, v.y, true});
    return {{c}};
}

SectionProblem ownSection(double A, double Ix, double Iy, const SectionOutline& outline)
{
    SectionProblem p;
    p.comboText = "Свой Ix";
    p.S = static_cast<float>(A);
    p.Ix = static_cast<float>(Ix);
    p.Iy = static_cast<float>(Iy);
    p.outline = outline;
    return p;
}

TEST(OwnOutline, ARectangleGivenAsAnOutlineAnswersAsTheRectangleKind)
{
    SectionProblem rect;
    rect.comboText = "Прямоугольник";
    rect.B = 2;
    rect.H = 4;
    // The outline starts elsewhere and runs clockwise: the hull puts it in order.
    SectionProblem own =
            ownSection(8, 32.0 / 3, 8.0 / 3, outlineOf({{-1, -2}, {-1, 2}, {1, 2}, {1, -2}}));
    for (SectionProblem* p : {&rect, &own}) {
        force(*p, 100, 0.3f, 0.5f, 1);
        force(*p, 50, -0.2f, 1.5f, 0);
    }
    const SectionWorked r = solveSectionExactly(rect, SectionShape::Rectangle);
    const SectionWorked o = solveSectionExactly(own, SectionShape::Own);
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(o.ok());
    const double big = std::abs(r.high->sigma) + std::abs(r.low->sigma);
    ASSERT_EQ(o.points.size(), 4u);
    for (const StressPoint& rp : r.points) {
        SCOPED_TRACE(rp.name);
        const auto match =
                std::find_if(o.points.begin(), o.points.end(),
                             [&](const StressPoint& q) { return q.x == rp.x && q.y == rp.y; });
        ASSERT_NE(match, o.points.end());
        EXPECT_NEAR(match->sigma, rp.sigma, 1E-6 * big); // Ix and Iy held as singles
    }
    EXPECT_NEAR(o.high->sigma, r.high->sigma, 1E-6 * big);
    EXPECT_NEAR(o.low->sigma, r.low->sigma, 1E-6 * big);
    ASSERT_TRUE(o.y0 && o.slope && r.y0 && r.slope);
    EXPECT_NEAR(*o.y0, *r.y0, 1E-6 * std::abs(*r.y0));
    EXPECT_NEAR(*o.slope, *r.slope, 1E-6 * std::abs(*r.slope));
    ASSERT_TRUE(o.kernKnown);
    ASSERT_EQ(o.kern.size(), r.kern.size());
    for (std::size_t i = 0; i < r.kern.size(); ++i) {
        EXPECT_NEAR(o.kern[i].x, r.kern[i].x, 1E-7);
        EXPECT_NEAR(o.kern[i].y, r.kern[i].y, 1E-7);
    }
    EXPECT_EQ(o.insideKern, r.insideKern);
}

// The L of legs 4 x 1 and 1 x 6, turned into its principal axes by the
// test's own integration.
struct PrincipalL {
    std::vector<PlanePoint> outline; // in u, v from the centroid
    PolygonMoments m;                // about u, v
};

PrincipalL principalL()
{
    const std::vector<PlanePoint> L = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 6}, {0, 6}};
    const PolygonMoments g = integrate({{L, 1}});
    const PlanePoint c{g.Sy / g.A, g.Sx / g.A};
    const PolygonMoments central = integrate(test::inFrame({{L, 1}}, c, 0));
    // I(a) is largest where (cos 2a, sin 2a) runs along ((Ix - Iy)/2, -Ixy).
    const double a = 0.5 * std::atan2(-central.Jxy, (central.Jxx - central.Jyy) / 2);
    PrincipalL out;
    out.outline = test::inFrame({{L, 1}}, c, a)[0].vertices;
    out.m = integrate({{out.outline, 1}});
    return out;
}

TEST(OwnOutline, AnLShapedOutlineIsInEquilibriumAndItsKernTouchesTheOutline)
{
    const PrincipalL L = principalL();
    ASSERT_NEAR(L.m.Jxy, 0, 1E-9);
    ASSERT_GT(L.m.Jxx, L.m.Jyy); // u is the axis of the maximum
    SectionProblem p = ownSection(L.m.A, L.m.Jxx, L.m.Jyy, outlineOf(L.outline));
    force(p, 300, 0.4f, -0.7f, 1);
    force(p, 120, -1.1f, 0.9f, 0);
    force(p, 80, 0.2f, 2.5f, 1);
    const double N = 300 - 120 + 80;
    const double Mx = 300 * double(-0.7f) - 120 * double(0.9f) + 80 * double(2.5f);
    const double My = 300 * double(0.4f) - 120 * double(-1.1f) + 80 * double(0.2f);
    const SectionWorked s = solveSectionExactly(p, SectionShape::Own);
    ASSERT_TRUE(s.ok());

    // Every corner is listed once, the concave one too.
    ASSERT_EQ(s.points.size(), 6u);
    // sigma is a plane through the corners' values...
    const StressPoint &a = s.points[0], &b = s.points[1], &c = s.points[2];
    const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    const double gx = ((b.sigma - a.sigma) * (c.y - a.y) - (c.sigma - a.sigma) * (b.y - a.y)) / det;
    const double gy = ((c.sigma - a.sigma) * (b.x - a.x) - (b.sigma - a.sigma) * (c.x - a.x)) / det;
    const double g0 = a.sigma - gx * a.x - gy * a.y;
    double big = 0;
    for (const StressPoint& q : s.points)
        big = std::max(big, std::abs(q.sigma));
    for (const StressPoint& q : s.points)
        EXPECT_NEAR(q.sigma, g0 + gx * q.x + gy * q.y, 1E-9 * big) << q.name;
    // ...that balances the forces over the outline's area.
    const PolygonMoments& m = L.m;
    EXPECT_NEAR(g0 * m.A + gx * m.Sy + gy * m.Sx, N, 1E-6 * N);
    EXPECT_NEAR(g0 * m.Sx + gx * m.Jxy + gy * m.Jxx, Mx, 1E-6 * std::abs(Mx));
    EXPECT_NEAR(g0 * m.Sy + gx * m.Jyy + gy * m.Jxy, My, 1E-6 * std::abs(My));
    for (const StressPoint& q : s.points) {
        EXPECT_GE(s.high->sigma, q.sigma);
        EXPECT_LE(s.low->sigma, q.sigma);
    }

    // The hull drops the concave corner: five sides, five kern vertices. A
    // force at each puts the neutral line on a side: sigma is zero at two
    // corners and of one sign at the rest.
    ASSERT_TRUE(s.kernKnown);
    ASSERT_EQ(s.kern.size(), 5u);
    const double ix2 = m.Jxx / m.A, iy2 = m.Jyy / m.A;
    for (const KernPoint& k : s.kern) {
        int zeros = 0;
        for (const PlanePoint& v : L.outline) {
            const double f = 1 + k.x * v.x / iy2 + k.y * v.y / ix2;
            EXPECT_GE(f, -1E-6);
            zeros += std::abs(f) < 1E-6;
        }
        EXPECT_EQ(zeros, 2) << k.x << " " << k.y;
    }
    ASSERT_TRUE(s.insideKern);
    EXPECT_FALSE(*s.insideKern); // the resultant lies far out: both zones

    // The worked solution says where the values come from and lists the kern.
    const std::string text = sectionDocument(s, p, {}, ',').plainText();
    for (const char* piece : {"оси x и y — его главные центральные оси u и v", "вершина 6",
                              "Вершины ядра: ", "выпуклой оболочки контура"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

TEST(OwnOutline, TheCompositeSectionIsHandedOverInItsPrincipalAxesInMetres)
{
    // The same L as two rectangles in centimetres, and a plate with a hole.
    struct Case {
        const char* name;
        std::vector<CompositePart> parts;
        std::size_t corners; // of the section's outline, where the stresses are listed
    };
    const auto rectangle = [](double x, double y, double b, double h, bool hole) {
        CompositePart p;
        p.at = {x, y};
        p.b = b;
        p.h = h;
        p.hole = hole;
        return p;
    };
    const Case cases[] = {
            {"L", {rectangle(0, 0, 4, 1, false), rectangle(0, 1, 1, 5, false)}, 6},
            {"plate_with_a_hole", {rectangle(0, 0, 6, 10, false), rectangle(1, 5, 2, 3, true)}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompositeProblem problem;
        problem.parts = c.parts;
        const CompositeSolution solved = solveComposite(problem);
        ASSERT_TRUE(solved.ok());
        const OwnSection own = handOverComposite(solved.result, 0.01);
        EXPECT_DOUBLE_EQ(own.A, solved.result.A * 1E-4);
        EXPECT_DOUBLE_EQ(own.Iu, solved.result.Iu * 1E-8);
        EXPECT_DOUBLE_EQ(own.Iv, solved.result.Iv * 1E-8);
        std::vector<WeightedPolygon> polygons;
        for (const OutlineContour& contour : own.outline.contours) {
            WeightedPolygon w{{}, contour.hole ? -1.0 : 1.0};
            for (const OutlinePoint& q : contour.points)
                w.vertices.push_back({q.x, q.y});
            polygons.push_back(w);
        }
        // Green's theorem over the handed outline: the area, the centroid at
        // the origin, u and v principal with the moments handed over.
        const PolygonMoments m = integrate(polygons);
        EXPECT_NEAR(m.A, own.A, 1E-12 * own.A);
        EXPECT_NEAR(m.Sx, 0, 1E-15);
        EXPECT_NEAR(m.Sy, 0, 1E-15);
        EXPECT_NEAR(m.Jxx, own.Iu, 1E-12 * own.Iu);
        EXPECT_NEAR(m.Jyy, own.Iv, 1E-12 * own.Iu);
        EXPECT_NEAR(m.Jxy, 0, 1E-12 * own.Iu);
        SectionProblem p = ownSection(own.A, own.Iu, own.Iv, own.outline);
        EXPECT_EQ(solveSectionExactly(p, SectionShape::Own).points.size(), c.corners);
    }
}

TEST(OwnOutline, AnArcIsHandedOverAsPointsOnItThatAreNoCorners)
{
    CompositeProblem problem;
    CompositePart circle, half;
    circle.kind = PartKind::Circle;
    circle.d = 10;
    half.kind = PartKind::HalfCircle;
    half.d = 10;
    half.at = {0, 5};
    problem.parts = {circle, half};
    const CompositeSolution solved = solveComposite(problem);
    ASSERT_TRUE(solved.ok());
    const OwnSection own = handOverComposite(solved.result, 1);
    ASSERT_EQ(own.outline.contours.size(), 2u);
    // Symmetric about x = 0 with Ix > Iy (the parts stand one over the other):
    // u is x, v is y, both from the centroid.
    ASSERT_EQ(solved.result.alpha0, 0);
    const double yC = solved.result.centroid.y;
    const auto radius = [&](const OutlinePoint& q, double cy) {
        return std::hypot(q.x, q.y - (cy - yC));
    };
    ASSERT_EQ(own.outline.contours[0].points.size(), 48u);
    for (const OutlinePoint& q : own.outline.contours[0].points) {
        EXPECT_NEAR(radius(q, 0), 5, 1E-12);
        EXPECT_FALSE(q.corner);
    }
    const std::vector<OutlinePoint>& h = own.outline.contours[1].points;
    ASSERT_EQ(h.size(), 25u);
    int corners = 0;
    for (const OutlinePoint& q : h) {
        EXPECT_NEAR(radius(q, 5), 5, 1E-12);
        corners += q.corner;
    }
    EXPECT_EQ(corners, 2);
    EXPECT_TRUE(h.front().corner && h.back().corner);

    // A circle alone has no corner: its extremes are the arc's points nearest
    // to the stress's steepest rise and fall, sigmaN +- R*|grad| short of the
    // chords' sag (1 - cos 3.75 degrees).
    problem.parts = {circle};
    const OwnSection disc = handOverComposite(solveComposite(problem).result, 0.01);
    SectionProblem p = ownSection(disc.A, disc.Iu, disc.Iv, disc.outline);
    force(p, 100, 0.02f, 0.01f, 1);
    const SectionWorked s = solveSectionExactly(p, SectionShape::Own);
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.points.size(), 2u);
    EXPECT_EQ(s.high->name, "точка дуги с наибольшим σ");
    EXPECT_EQ(s.low->name, "точка дуги с наименьшим σ");
    const double rise = 0.05 * std::hypot(s.kx, s.ky);
    EXPECT_LE(s.high->sigma, s.sigmaN + rise * (1 + 1E-9));
    EXPECT_GE(s.high->sigma, s.sigmaN + rise * std::cos(3.75 * 3.14159265358979 / 180));
    EXPECT_GE(s.low->sigma, s.sigmaN - rise * (1 + 1E-9));
}

} // namespace
} // namespace krivel
