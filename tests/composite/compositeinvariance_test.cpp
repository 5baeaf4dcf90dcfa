// SPDX-License-Identifier: GPL-3.0-or-later
// What no placement of the whole section may change: moving every part by
// the same vector, turning the whole section a quarter, mirroring it; and
// the principal axes' own checks, over random sections of every kind.
#include "composite/compositesolver.h"

#include "composite/compositebuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace krivel {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A section of 1..10 random parts of every kind, the first a solid
// rectangle large enough that the small circular holes never outweigh it.
CompositeProblem randomSection(std::mt19937& random)
{
    std::uniform_real_distribution<double> size(0.5, 10), place(-20, 20), small(0.1, 0.4);
    std::uniform_int_distribution<int> kind(0, 4), quarter(0, 3), coin(0, 1), count(1, 10);
    CompositeProblem problem;
    problem.parts.push_back(
            test::rectanglePart(place(random), place(random), 4 + size(random), 4 + size(random)));
    const int n = count(random);
    while (static_cast<int>(problem.parts.size()) < n) {
        CompositePart p;
        p.kind = static_cast<PartKind>(kind(random));
        p.at = {place(random), place(random)};
        p.b = size(random);
        p.h = size(random);
        p.d = size(random);
        p.corner = static_cast<RightCorner>(quarter(random));
        p.flatSide = static_cast<FlatSide>(quarter(random));
        p.turn = static_cast<PartTurn>(quarter(random));
        p.mirrored = coin(random) == 1;
        if (p.kind == PartKind::Given) {
            // An angle-like L of legs b and h, thickness 0.4, with its moments
            // about its own central axes worked from two rectangles.
            const double b = p.b, h = p.h, t = 0.4;
            const double A1 = b * t, A2 = (h - t) * t;
            const PlanePoint c1{b / 2, t / 2}, c2{t / 2, t + (h - t) / 2};
            const double A = A1 + A2;
            const PlanePoint c{(A1 * c1.x + A2 * c2.x) / A, (A1 * c1.y + A2 * c2.y) / A};
            p.given.A = A;
            p.given.centroid = c;
            p.given.Ix = b * t * t * t / 12 + A1 * (c1.y - c.y) * (c1.y - c.y) +
                    t * (h - t) * (h - t) * (h - t) / 12 + A2 * (c2.y - c.y) * (c2.y - c.y);
            p.given.Iy = t * b * b * b / 12 + A1 * (c1.x - c.x) * (c1.x - c.x) +
                    (h - t) * t * t * t / 12 + A2 * (c2.x - c.x) * (c2.x - c.x);
            p.given.Ixy = A1 * (c1.x - c.x) * (c1.y - c.y) + A2 * (c2.x - c.x) * (c2.y - c.y);
            p.given.outline = {{0, 0}, {b, 0}, {b, t}, {t, t}, {t, h}, {0, h}};
        }
        if (p.kind == PartKind::Circle && coin(random) == 1) {
            p.d = small(random);
            p.hole = true;
        }
        problem.parts.push_back(p);
    }
    return problem;
}

CompositeProblem moved(CompositeProblem problem, PlanePoint by)
{
    for (CompositePart& p : problem.parts)
        p.at = {p.at.x + by.x, p.at.y + by.y};
    return problem;
}

// The whole section turned a quarter counterclockwise about the origin.
CompositeProblem turnedAQuarter(CompositeProblem problem)
{
    for (CompositePart& p : problem.parts) {
        p.at = {-p.at.y, p.at.x};
        p.turn = static_cast<PartTurn>((static_cast<int>(p.turn) + 1) % 4);
    }
    return problem;
}

// The whole section mirrored about the y axis: M*R(t) = R(-t)*M.
CompositeProblem mirroredAboutY(CompositeProblem problem)
{
    for (CompositePart& p : problem.parts) {
        p.at = {-p.at.x, p.at.y};
        p.mirrored = !p.mirrored;
        p.turn = static_cast<PartTurn>((4 - static_cast<int>(p.turn)) % 4);
    }
    return problem;
}

// The same axis: angles equal modulo 180 degrees.
double axisAngleDifference(double a, double b)
{
    const double d = std::remainder(a - b, kPi);
    return std::abs(d);
}

void expectNear(double actual, double expected, double scale, const char* what)
{
    EXPECT_NEAR(actual, expected, 1E-9 * scale) << what;
}

TEST(CompositeInvariance, MovingTurningAndMirroringTheWholeSection)
{
    std::mt19937 random(20261226);
    for (int run = 0; run < 2000; ++run) {
        SCOPED_TRACE(run);
        const CompositeProblem problem = randomSection(random);
        const CompositeSolution base = solveComposite(problem);
        ASSERT_TRUE(base.ok()) << refusalMessage(base.refusal);
        const CompositeResult& r = base.result;
        const double I = r.Ix + r.Iy;
        // Where I_u and I_v nearly agree, the axes' direction is ill-conditioned.
        const bool axesWellDefined = r.Iu - r.Iv > 1E-6 * I;

        const PlanePoint by{13.7, -8.2};
        const CompositeSolution m = solveComposite(moved(problem, by));
        const CompositeSolution t = solveComposite(turnedAQuarter(problem));
        const CompositeSolution f = solveComposite(mirroredAboutY(problem));
        ASSERT_TRUE(m.ok() && t.ok() && f.ok());
        const CompositeResult& rm = m.result;
        const CompositeResult& rt = t.result;
        const CompositeResult& rf = f.result;
        for (const CompositeResult* o : {&rm, &rt, &rf}) {
            expectNear(o->A, r.A, r.A, "A");
            expectNear(o->Iu, r.Iu, I, "Iu");
            expectNear(o->Iv, r.Iv, I, "Iv");
            if (axesWellDefined) {
                expectNear(o->Wu, r.Wu, r.Wu, "Wu");
                expectNear(o->Wv, r.Wv, r.Wv, "Wv");
            }
        }
        expectNear(rm.centroid.x, r.centroid.x + by.x, 100, "moved xC");
        expectNear(rm.centroid.y, r.centroid.y + by.y, 100, "moved yC");
        expectNear(rm.Ix, r.Ix, I, "moved Ix");
        expectNear(rm.Iy, r.Iy, I, "moved Iy");
        expectNear(rm.Ixy, r.Ixy, I, "moved Ixy");
        for (size_t i = 0; i < r.parts.size(); ++i) {
            expectNear(rm.parts[i].a, r.parts[i].a, 100, "moved a_i");
            expectNear(rm.parts[i].b, r.parts[i].b, 100, "moved b_i");
        }

        expectNear(rt.centroid.x, -r.centroid.y, 100, "turned xC");
        expectNear(rt.centroid.y, r.centroid.x, 100, "turned yC");
        expectNear(rt.Ix, r.Iy, I, "turned Ix");
        expectNear(rt.Iy, r.Ix, I, "turned Iy");
        expectNear(rt.Ixy, -r.Ixy, I, "turned Ixy");

        expectNear(rf.centroid.x, -r.centroid.x, 100, "mirrored xC");
        expectNear(rf.Ix, r.Ix, I, "mirrored Ix");
        expectNear(rf.Iy, r.Iy, I, "mirrored Iy");
        expectNear(rf.Ixy, -r.Ixy, I, "mirrored Ixy");

        if (axesWellDefined) {
            EXPECT_LT(axisAngleDifference(rm.alpha0, r.alpha0), 1E-6);
            EXPECT_LT(axisAngleDifference(rt.alpha0, r.alpha0 + kPi / 2), 1E-6);
            EXPECT_LT(axisAngleDifference(rf.alpha0, -r.alpha0), 1E-6);
        }
    }
}

TEST(CompositeInvariance, PrincipalAxesKeepTheSumAndHaveNoProduct)
{
    std::mt19937 random(7);
    for (int run = 0; run < 2000; ++run) {
        SCOPED_TRACE(run);
        const CompositeSolution s = solveComposite(randomSection(random));
        ASSERT_TRUE(s.ok());
        const CompositeResult& r = s.result;
        const double I = r.Ix + r.Iy;
        expectNear(r.Iu + r.Iv, I, I, "Iu + Iv = Ix + Iy");
        expectNear(r.Iuv, 0, I, "Iuv");
        EXPECT_GE(r.Iu, r.Iv);
        EXPECT_GT(r.alpha0, -kPi / 2);
        EXPECT_LE(r.alpha0, kPi / 2);
        EXPECT_LE(std::abs(r.alpha0Table), kPi / 4);
        // u is the axis of the maximum: the moment about x turned by alpha0.
        const double c = std::cos(r.alpha0), sn = std::sin(r.alpha0);
        const double Iu = r.Ix * c * c + r.Iy * sn * sn - r.Ixy * std::sin(2 * r.alpha0);
        expectNear(Iu, r.Iu, I, "Iu about the turned axis");
        // tg 2a0 = -2*Ixy/(Ix - Iy), where it is defined.
        if (std::abs(r.Ix - r.Iy) > 1E-6 * I) {
            EXPECT_NEAR(std::tan(2 * r.alpha0Table), -2 * r.Ixy / (r.Ix - r.Iy),
                        1E-9 * (1 + std::abs(2 * r.Ixy / (r.Ix - r.Iy))));
        }
    }
}

} // namespace
} // namespace krivel
