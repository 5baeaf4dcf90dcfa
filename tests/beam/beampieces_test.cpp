// SPDX-License-Identifier: GPL-3.0-or-later
// The beam's pieces on support sets the bending window does not make yet: a
// beam fixed at its right end, free at the left, and linearly varying loads;
// checked against textbook closed forms and against an elastic line
// integrated here from the statics of the free part alone.
#include "beam/beammodel.h"
#include "beam/beampieces.h"

#include "randombeams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace krivel {
namespace {

BeamModel fixedRight(double length)
{
    BeamModel m;
    m.length = length;
    m.supports = {{SupportKind::Fixed, length}};
    return m;
}

BeamPieces solved(const BeamModel& m)
{
    const auto reactions = staticReactions(m);
    EXPECT_TRUE(reactions.has_value());
    return beamPieces(m, reactions.value_or(std::vector<SupportReaction>{}));
}

// Three-point Gauss-Legendre over [a, b]: exact for polynomials of degree 5.
template <class F>
double gauss(F f, double a, double b)
{
    const double h = (b - a) / 2, c = (a + b) / 2, x = std::sqrt(0.6);
    return h * (5 * f(c - h * x) + 8 * f(c) + 5 * f(c + h * x)) / 9;
}

// Q and M at z from the part of the beam LEFT of the section, which for a
// beam fixed at its right end holds loads only: the reactions play no part.
// Equilibrium of the whole beam turns the right part's sums into these:
//     Q(z) = sum of the upward loads left of z,
//     M(z) = -(their counter-clockwise moment about z).
void leftPart(const BeamModel& m, double z, double& Q, double& M)
{
    Q = M = 0;
    for (const BeamForce& f : m.forces)
        if (f.at < z) {
            Q += f.value;
            M -= f.value * (f.at - z);
        }
    for (const BeamCouple& c : m.couples)
        if (c.at < z)
            M -= c.value;
    for (const BeamSpan& d : m.spans) {
        const double to = std::min(z, d.l2);
        if (to <= d.l1)
            continue;
        const auto q = [&](double x) { return d.q1 + (d.q2 - d.q1) * (x - d.l1) / (d.l2 - d.l1); };
        Q += gauss(q, d.l1, to);
        M -= gauss([&](double x) { return q(x) * (x - z); }, d.l1, to);
    }
}

// The elastic line from the wall: theta(lo) = v(lo) = 0, so
//     EI*theta(z) = -integral_z^lo M,   EI*v(z) = integral_z^lo (x - z) M(x) dx,
// integrated piece by piece between whole places, where M is smooth.
void elasticLine(const BeamModel& m, double z, double& theta, double& v)
{
    theta = v = 0;
    for (double a = z; a < m.length;) {
        const double b = std::min(m.length, std::floor(a) + 1);
        const auto M = [&](double x) {
            double Q = 0, Mx = 0;
            leftPart(m, x, Q, Mx);
            return Mx;
        };
        theta -= gauss(M, a, b);
        v += gauss([&](double x) { return (x - z) * M(x); }, a, b);
        a = b;
    }
}

TEST(BeamPieces, FixedRightEndTextbookCantilevers)
{
    const double l = 6, P = 5, q = 2;
    {
        BeamModel m = fixedRight(l);
        m.forces = {{1, 0, -P}}; // down at the free left end
        const BeamPieces b = solved(m);
        ASSERT_EQ(b.elastic, ElasticRefusal::None);
        EXPECT_NEAR(b.reactions[0].force, P, 1e-12);
        EXPECT_NEAR(b.reactions[0].couple, -P * l, 1e-12); // the wall holds P*l clockwise
        EXPECT_NEAR(b.momentAt(l), -P * l, 1e-12);
        EXPECT_NEAR(b.shearAt(3), -P, 1e-12);
        EXPECT_NEAR(b.deflectionAt(0), -P * l * l * l / 3, 1e-9);
        EXPECT_NEAR(b.slopeAt(0), P * l * l / 2, 1e-9);
        EXPECT_NEAR(b.slopeAt(l), 0, 1e-9);
    }
    {
        BeamModel m = fixedRight(l);
        m.spans = {{1, 0, l, -q, -q}};
        const BeamPieces b = solved(m);
        EXPECT_NEAR(b.reactions[0].force, q * l, 1e-12);
        EXPECT_NEAR(b.momentAt(l), -q * l * l / 2, 1e-12);
        EXPECT_NEAR(b.deflectionAt(0), -q * l * l * l * l / 8, 1e-9);
        EXPECT_NEAR(b.slopeAt(0), q * l * l * l / 6, 1e-9);
    }
}

// Linear loads: a simply supported beam under a load rising from 0 to q0
// (down): R_A = q0*l/6, R_B = q0*l/3, M max = q0*l^2/(9*sqrt(3)) at l/sqrt(3),
// and the midspan deflection 5*q0*l^4/(768*EI).
TEST(BeamPieces, TriangularLoadOnTwoHinges)
{
    const double l = 9, q0 = 4;
    BeamModel m;
    m.length = l;
    m.supports = {{SupportKind::Hinge, 0}, {SupportKind::Hinge, l}};
    m.spans = {{1, 0, l, 0, -q0}};
    const BeamPieces b = solved(m);
    EXPECT_NEAR(b.reactions[0].force, q0 * l / 6, 1e-12);
    EXPECT_NEAR(b.reactions[1].force, q0 * l / 3, 1e-12);
    const double z = l / std::sqrt(3.0);
    EXPECT_NEAR(b.momentAt(z), q0 * l * l / (9 * std::sqrt(3.0)), 1e-12);
    EXPECT_NEAR(b.shearAt(z), 0, 1e-12);
    EXPECT_NEAR(b.deflectionAt(l / 2), -5 * q0 * l * l * l * l / 768, 1e-9);
}

// Random beams fixed at the right: the pieces against the free part's
// statics and the elastic line integrated from the wall, both written above.
TEST(BeamPieces, FixedRightEndAgreesWithTheFreePartIntegrated)
{
    test::Random rnd(2512);
    for (int i = 0; i < 300; ++i) {
        const int l = rnd.between(1, 12);
        BeamModel m = fixedRight(l);
        for (int k = rnd.between(0, 4); k > 0; --k)
            m.forces.push_back({k, double(rnd.between(0, l)), double(rnd.between(-30, 30))});
        for (int k = rnd.between(0, 3); k > 0; --k)
            m.couples.push_back({k, double(rnd.between(0, l)), double(rnd.between(-30, 30))});
        for (int k = rnd.between(0, 3); k > 0; --k) {
            const int a = rnd.between(0, l - 1), b = rnd.between(a + 1, l);
            m.spans.push_back({k, double(a), double(b), double(rnd.between(-9, 9)),
                               double(rnd.between(-9, 9))});
        }
        SCOPED_TRACE("beam " + std::to_string(i));
        const BeamPieces b = solved(m);
        ASSERT_EQ(b.elastic, ElasticRefusal::None);
        double big = 1;
        for (int k = 0; k <= 8 * l; ++k) {
            const double z = k / 8.0 + 1.0 / 16; // between the whole places
            if (z >= l)
                break;
            double Q = 0, M = 0, theta = 0, v = 0;
            leftPart(m, z, Q, M);
            elasticLine(m, z, theta, v);
            big = std::max({big, std::fabs(M), std::fabs(theta), std::fabs(v)});
            ASSERT_NEAR(b.shearAt(z), Q, 1e-11 * big) << "z " << z;
            ASSERT_NEAR(b.momentAt(z), M, 1e-11 * big) << "z " << z;
            ASSERT_NEAR(b.slopeAt(z), theta, 1e-10 * big) << "z " << z;
            ASSERT_NEAR(b.deflectionAt(z), v, 1e-10 * big) << "z " << z;
        }
        EXPECT_NEAR(b.residualY, 0, 1e-12 * b.magnitude + 1e-12);
        EXPECT_NEAR(b.residualM, 0, 1e-12 * b.magnitude * l + 1e-12);
    }
}

// What statics alone cannot solve is left to a solver of its own.
TEST(BeamPieces, OnlyDeterminateSupportSetsHaveStaticReactions)
{
    BeamModel m;
    m.length = 4;
    const std::vector<std::vector<BeamSupport>> unsolved = {
            {},
            {{SupportKind::Hinge, 1}},
            {{SupportKind::Hinge, 0}, {SupportKind::Hinge, 2}, {SupportKind::Hinge, 4}},
            {{SupportKind::Fixed, 0}, {SupportKind::Hinge, 4}},
            {{SupportKind::Fixed, 0}, {SupportKind::Fixed, 4}},
            {{SupportKind::Fixed, 2}},
    };
    for (const auto& supports : unsolved) {
        m.supports = supports;
        EXPECT_FALSE(staticReactions(m).has_value()) << supports.size();
    }
    m.supports = {{SupportKind::Fixed, 4}};
    EXPECT_TRUE(staticReactions(m).has_value());
}

} // namespace
} // namespace krivel
