// SPDX-License-Identifier: GPL-3.0-or-later
// A beam with n = 0 is the bending task's beam: its reactions, Q and M agree
// with the bending task's exact solution, and theta and v with its
// deflections, to 1E-12, on two hinges (with overhangs) and on a fixed left
// end.
#include "beam/beamdeflection.h"
#include "beams.h"
#include "indeterminate/indeterminatesolver.h"
#include "solution/beamsolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace krivel {
namespace {

struct Load {
    int16_t pos, value, dir;
};
struct Span {
    int16_t l1, l2, q, dir;
};

// The same beam twice: the bending task's problem and the model.
struct Pair {
    BeamProblem problem;
    BeamModel model;
};

Pair pair(SupportScheme scheme, int lo, int ps, int vs, const std::vector<Load>& forces,
          const std::vector<Load>& couples, const std::vector<Span>& spans)
{
    Pair p;
    p.problem.scheme = scheme;
    p.problem.lo = std::to_string(lo);
    p.problem.ps = std::to_string(ps);
    p.problem.vs = std::to_string(vs);
    p.problem.ks = std::to_string(forces.size());
    p.problem.km = std::to_string(couples.size());
    p.problem.krn = std::to_string(spans.size());
    p.model.length = lo;
    if (scheme == SupportScheme::TwoHinges)
        p.model.supports = {test::hinge(ps), test::hinge(vs)};
    else
        p.model.supports = {test::fixed(0)};
    const auto up = [](int value, int dir) { return dir == 1 ? double(value) : -double(value); };
    for (std::size_t i = 0; i < forces.size(); ++i) {
        const Load& f = forces[i];
        p.problem.forces.at(int(i) + 1) = {f.pos, f.value, f.dir};
        p.model.forces.push_back({int(i) + 1, double(f.pos), up(f.value, f.dir)});
    }
    for (std::size_t i = 0; i < couples.size(); ++i) {
        const Load& c = couples[i];
        p.problem.moments.at(int(i) + 1) = {c.pos, c.value, c.dir};
        p.model.couples.push_back({int(i) + 1, double(c.pos), up(c.value, c.dir)});
    }
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span& d = spans[i];
        p.problem.spanLoads.at(int(i) + 1) = {d.l1, d.l2, d.q, d.dir};
        const double q = up(d.q, d.dir);
        p.model.spans.push_back({int(i) + 1, double(d.l1), double(d.l2), q, q});
    }
    return p;
}

void expectAgree(const Pair& p)
{
    const BeamWorked bending = solveBeamExactly(p.problem);
    ASSERT_TRUE(bending.ok());
    const IndeterminateSolution s = solveIndeterminate(p.model);
    ASSERT_TRUE(s.ok()) << refusalMessage(s.check);
    ASSERT_EQ(s.degree, 0);
    const double tol = 1e-12 * std::max(1.0, bending.magnitude);
    if (p.problem.scheme == SupportScheme::TwoHinges) {
        // The supports are sorted; the bending task's first hinge may stand right.
        const bool swapped = bending.ps > bending.vs;
        EXPECT_NEAR(s.supports[swapped ? 1 : 0].reaction, bending.RA, tol);
        EXPECT_NEAR(s.supports[swapped ? 0 : 1].reaction, bending.RB, tol);
    } else {
        EXPECT_NEAR(s.supports[0].reaction, bending.R0, tol);
        EXPECT_NEAR(s.supports[0].moment, bending.M0, tol);
    }
    // The elastic line as the bending task's deflections give it.
    const BeamDeflection line = solveDeflection(p.problem);
    ASSERT_TRUE(line.ok());
    const double lo = bending.lo;
    for (double z : s.beam.points) {
        EXPECT_NEAR(s.slopeAt(z), line.slopeAt(z), tol * lo * lo) << "theta at " << z;
        EXPECT_NEAR(s.deflectionAt(z), line.deflectionAt(z), tol * lo * lo * lo) << "v at " << z;
    }
    // Inside every piece (the two take a load at a section alike, but the
    // bending task's fixed end counts its wall at 0 itself).
    for (std::size_t k = 0; k < s.beam.pieces(); ++k)
        for (double f : {0.1, 0.5, 0.93}) {
            const double z = s.beam.points[k] + f * s.beam.pieceLength(k);
            EXPECT_NEAR(s.shearAt(z), bending.shearAt(z), tol) << "Q at " << z;
            EXPECT_NEAR(s.momentAt(z), bending.momentAt(z), tol * bending.lo) << "M at " << z;
        }
}

TEST(IndeterminateDeterminate, AgreesWithTheBendingTask)
{
    // Two hinges with overhangs on both sides; a fixed end; loads on the
    // supports and at the ends.
    expectAgree(pair(SupportScheme::TwoHinges, 12, 2, 9, {{1, 4, 0}, {9, 3, 1}, {12, 7, 0}},
                     {{0, 5, 1}, {6, 8, 0}}, {{0, 5, 2, 0}, {3, 12, 1, 1}}));
    expectAgree(pair(SupportScheme::FixedLeft, 8, 0, 0, {{0, 2, 1}, {5, 6, 0}, {8, 1, 0}},
                     {{3, 4, 1}, {8, 2, 0}}, {{1, 7, 3, 0}}));
}

// Random beams of both schemes, loads on the beam.
TEST(IndeterminateDeterminate, AgreesOnRandomBeams)
{
    std::mt19937 rng(25);
    const auto pick = [&rng](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(rng);
    };
    for (int run = 0; run < 300; ++run) {
        const int lo = pick(1, 30);
        const bool hinges = pick(0, 1) == 1;
        int ps = pick(0, lo), vs = pick(0, lo);
        if (hinges && ps == vs)
            continue;
        std::vector<Load> forces, couples;
        std::vector<Span> spans;
        for (int i = pick(0, 6); i > 0; --i)
            forces.push_back({int16_t(pick(0, lo)), int16_t(pick(1, 50)), int16_t(pick(0, 1))});
        for (int i = pick(0, 4); i > 0; --i)
            couples.push_back({int16_t(pick(0, lo)), int16_t(pick(1, 50)), int16_t(pick(0, 1))});
        for (int i = pick(0, 4); i > 0; --i) {
            const int a = pick(0, lo), b = pick(0, lo);
            if (a < b)
                spans.push_back(
                        {int16_t(a), int16_t(b), int16_t(pick(1, 20)), int16_t(pick(0, 1))});
        }
        SCOPED_TRACE(run);
        expectAgree(pair(hinges ? SupportScheme::TwoHinges : SupportScheme::FixedLeft, lo, ps, vs,
                         forces, couples, spans));
    }
}

} // namespace
} // namespace krivel
