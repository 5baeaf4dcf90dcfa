// SPDX-License-Identifier: GPL-3.0-or-later
// The solver against a second, independent method: Green's theorem over the
// outlines of random sections of polygonal parts (polygonmoments.h), and the
// farthest points of circular outlines against a dense walk along the arcs.
#include "composite/compositesolver.h"

#include "composite/compositebuilders.h"
#include "composite/polygonmoments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace krivel {
namespace {

using test::inFrame;
using test::integrate;
using test::partPolygon;
using test::placeOwnPoint;
using test::WeightedPolygon;

constexpr double kPi = 3.14159265358979323846;

struct RandomParts {
    std::mt19937 random;
    std::uniform_real_distribution<double> unit{0, 1};
    std::uniform_int_distribution<int> quarter{0, 3};

    double between(double lo, double hi) { return lo + (hi - lo) * unit(random); }
    bool coin() { return unit(random) < 0.5; }

    void placeRandomly(CompositePart& p)
    {
        p.at = {between(-50, 50), between(-50, 50)};
        p.turn = static_cast<PartTurn>(quarter(random));
        p.mirrored = coin();
    }

    // A convex polygon of 3..6 vertices around a point near the reference
    // point, its data worked by the test's own integration.
    CompositePart givenPolygon()
    {
        CompositePart p;
        p.kind = PartKind::Given;
        const int n = 3 + static_cast<int>(unit(random) * 4);
        std::vector<double> angles;
        for (int k = 0; k < n; ++k)
            angles.push_back(between(0, 2 * kPi));
        std::sort(angles.begin(), angles.end());
        const PlanePoint centre{between(-3, 3), between(-3, 3)};
        const double radius = between(0.5, 8);
        for (double a : angles)
            p.given.outline.push_back(
                    {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        const test::PolygonMoments m = integrate({{p.given.outline, 1}});
        const PlanePoint c{m.Sy / m.A, m.Sx / m.A};
        const test::PolygonMoments central = integrate(inFrame({{p.given.outline, 1}}, c, 0));
        p.given.A = central.A;
        p.given.centroid = c;
        p.given.Ix = central.Jxx;
        p.given.Iy = central.Jyy;
        p.given.Ixy = central.Jxy;
        placeRandomly(p);
        return p;
    }

    // A hole, rectangular or triangular, inside the solid rectangle `solid`:
    // made in the solid's own frame and placed with the solid's turn and mirror.
    CompositePart holeIn(const CompositePart& solid)
    {
        const double w = solid.b * between(0.1, 0.8), h = solid.h * between(0.1, 0.8);
        const double x0 = (solid.b - w) * unit(random), y0 = (solid.h - h) * unit(random);
        CompositePart hole;
        hole.hole = true;
        hole.b = w;
        hole.h = h;
        PlanePoint own{x0, y0};
        if (coin()) {
            hole.kind = PartKind::Rectangle;
        } else {
            hole.kind = PartKind::RightTriangle;
            hole.corner = static_cast<RightCorner>(quarter(random));
            // The right angle at that corner of the hole's box.
            if (hole.corner == RightCorner::LowerRight || hole.corner == RightCorner::UpperRight)
                own.x += w;
            if (hole.corner == RightCorner::UpperLeft || hole.corner == RightCorner::UpperRight)
                own.y += h;
        }
        hole.turn = solid.turn;
        hole.mirrored = solid.mirrored;
        hole.at = placeOwnPoint(own, solid);
        return hole;
    }

    CompositeProblem section()
    {
        CompositeProblem problem;
        const int n = 1 + static_cast<int>(unit(random) * kMaxCompositeParts);
        while (static_cast<int>(problem.parts.size()) < n) {
            const double pick = unit(random);
            CompositePart p;
            if (pick < 0.2) {
                p = givenPolygon();
            } else {
                p.kind = pick < 0.6 ? PartKind::Rectangle : PartKind::RightTriangle;
                p.b = between(0.5, 20);
                p.h = between(0.5, 20);
                p.corner = static_cast<RightCorner>(quarter(random));
                placeRandomly(p);
            }
            problem.parts.push_back(p);
            if (p.kind == PartKind::Rectangle && static_cast<int>(problem.parts.size()) < n &&
                coin())
                problem.parts.push_back(holeIn(p));
        }
        return problem;
    }
};

TEST(CompositeIntegration, PolygonSectionsAgreeWithGreensTheorem)
{
    RandomParts make{std::mt19937(26)};
    for (int run = 0; run < 3000; ++run) {
        SCOPED_TRACE(run);
        const CompositeProblem problem = make.section();
        std::vector<WeightedPolygon> polygons;
        double areaScale = 0;
        for (const CompositePart& p : problem.parts) {
            polygons.push_back({partPolygon(p), p.hole ? -1.0 : 1.0});
            areaScale += std::abs(integrate({{polygons.back().vertices, 1}}).A);
        }
        const CompositeSolution s = solveComposite(problem);
        ASSERT_TRUE(s.ok()) << refusalMessage(s.refusal);
        const CompositeResult& r = s.result;

        const test::PolygonMoments m = integrate(polygons);
        const PlanePoint c{m.Sy / m.A, m.Sx / m.A};
        const test::PolygonMoments central = integrate(inFrame(polygons, c, 0));
        const double I = central.Jxx + central.Jyy;
        EXPECT_NEAR(r.A, m.A, 1E-9 * areaScale);
        EXPECT_NEAR(r.centroid.x, c.x, 1E-9 * 100);
        EXPECT_NEAR(r.centroid.y, c.y, 1E-9 * 100);
        EXPECT_NEAR(r.Ix, central.Jxx, 1E-9 * I);
        EXPECT_NEAR(r.Iy, central.Jyy, 1E-9 * I);
        EXPECT_NEAR(r.Ixy, central.Jxy, 1E-9 * I);

        // About the solver's principal axes: int v^2 dA = I_u, int u^2 dA = I_v,
        // int u*v dA = 0, and the farthest vertices of the solid parts.
        const std::vector<WeightedPolygon> principal = inFrame(polygons, r.centroid, r.alpha0);
        const test::PolygonMoments p = integrate(principal);
        EXPECT_NEAR(r.Iu, p.Jxx, 1E-9 * I);
        EXPECT_NEAR(r.Iv, p.Jyy, 1E-9 * I);
        EXPECT_NEAR(p.Jxy, 0, 1E-9 * I);
        double uMax = 0, vMax = 0;
        for (const WeightedPolygon& w : principal) {
            if (w.weight < 0)
                continue;
            for (const PlanePoint& v : w.vertices) {
                uMax = std::max(uMax, std::abs(v.x));
                vMax = std::max(vMax, std::abs(v.y));
            }
        }
        EXPECT_NEAR(r.vMax, vMax, 1E-9 * vMax);
        EXPECT_NEAR(r.uMax, uMax, 1E-9 * uMax);
        EXPECT_NEAR(r.Wu, p.Jxx / vMax, 1E-9 * r.Wu);
        EXPECT_NEAR(r.Wv, p.Jyy / uMax, 1E-9 * r.Wv);
    }
}

// The outline of a circle or a half circle walked in small steps, from the
// placement rule: the half circle's own arc above its diameter, turned a
// quarter at a time until its flat side lies where asked.
std::vector<PlanePoint> arcWalk(const CompositePart& part, int steps)
{
    const double r = part.d / 2;
    const bool half = part.kind == PartKind::HalfCircle;
    int quarters = 0;
    if (half) {
        quarters = part.flatSide == FlatSide::Right ? 1
                : part.flatSide == FlatSide::Above  ? 2
                : part.flatSide == FlatSide::Left   ? 3
                                                    : 0;
    }
    std::vector<PlanePoint> walk;
    for (int k = 0; k <= steps; ++k) {
        const double phi = (half ? kPi : 2 * kPi) * k / steps;
        PlanePoint p{r * std::cos(phi), r * std::sin(phi)};
        for (int q = 0; q < quarters; ++q)
            p = {-p.y, p.x};
        walk.push_back(placeOwnPoint(p, part));
    }
    return walk;
}

TEST(CompositeIntegration, TheFarthestPointOfAnArcIsFoundExactly)
{
    // Triangles turn the principal axes askew; circles and half circles of
    // every orientation give the outline its arcs.
    RandomParts make{std::mt19937(4)};
    constexpr int kSteps = 20000;
    for (int run = 0; run < 200; ++run) {
        SCOPED_TRACE(run);
        CompositeProblem problem;
        const int n = 2 + static_cast<int>(make.unit(make.random) * 5);
        for (int i = 0; i < n; ++i) {
            CompositePart p;
            const double pick = make.unit(make.random);
            p.kind = pick < 0.3  ? PartKind::RightTriangle
                    : pick < 0.6 ? PartKind::Circle
                                 : PartKind::HalfCircle;
            p.b = make.between(1, 10);
            p.h = make.between(1, 10);
            p.d = make.between(1, 10);
            p.corner = static_cast<RightCorner>(make.quarter(make.random));
            p.flatSide = static_cast<FlatSide>(make.quarter(make.random));
            make.placeRandomly(p);
            p.at = {p.at.x / 5, p.at.y / 5};
            problem.parts.push_back(p);
        }
        const CompositeSolution s = solveComposite(problem);
        ASSERT_TRUE(s.ok());
        const CompositeResult& r = s.result;
        const PlanePoint u{std::cos(r.alpha0), std::sin(r.alpha0)};
        double uMax = 0, vMax = 0, largest = 0;
        for (const CompositePart& p : problem.parts) {
            std::vector<PlanePoint> outline =
                    p.kind == PartKind::RightTriangle ? partPolygon(p) : arcWalk(p, kSteps);
            if (p.kind != PartKind::RightTriangle)
                largest = std::max(largest, p.d / 2);
            for (const PlanePoint& q : outline) {
                const double dx = q.x - r.centroid.x, dy = q.y - r.centroid.y;
                uMax = std::max(uMax, std::abs(u.x * dx + u.y * dy));
                vMax = std::max(vMax, std::abs(-u.y * dx + u.x * dy));
            }
        }
        // The walk falls short of the true farthest point by at most
        // r*(1 - cos(step/2)) and never goes beyond it.
        const double shortfall = largest * (kPi / kSteps) * (kPi / kSteps) + 1E-12 * vMax;
        EXPECT_LE(vMax, r.vMax + 1E-12 * vMax);
        EXPECT_GE(vMax, r.vMax - shortfall);
        EXPECT_LE(uMax, r.uMax + 1E-12 * uMax);
        EXPECT_GE(uMax, r.uMax - shortfall);
        // The points named lie at those distances.
        const PlanePoint a = r.farthestFromU, b = r.farthestFromV;
        EXPECT_NEAR(std::abs(-u.y * (a.x - r.centroid.x) + u.x * (a.y - r.centroid.y)), r.vMax,
                    1E-12 * r.vMax);
        EXPECT_NEAR(std::abs(u.x * (b.x - r.centroid.x) + u.y * (b.y - r.centroid.y)), r.uMax,
                    1E-12 * r.uMax);
    }
}

} // namespace
} // namespace krivel
