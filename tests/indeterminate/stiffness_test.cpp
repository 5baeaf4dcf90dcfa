// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random beams against the direct stiffness method, written
// here on its own: Hermite beam elements between every support and load
// place, the distributed loads as their consistent nodal loads (with these,
// the nodal displacements of a uniform-EI beam are exact), the supports as
// fixed degrees of freedom, the reactions as K*d - f there. The solution's
// reactions, wall moments, redundants, nodal v and theta must be the same;
// and on its own: equilibrium, v = 0 at every support, theta = 0 at a fixed
// end, M continuous but for the couples' jumps, v and theta continuous, the
// deformation check zero; the samples of a sheet the diagrams themselves.
#include "beams.h"
#include "indeterminate/indeterminatesolver.h"
#include "solution/indeterminatedocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace krivel {
namespace {

struct Stiffness {
    std::vector<double> nodes;
    std::vector<double> d;        // v, theta at each node
    std::vector<double> reaction; // K*d - f at each degree of freedom (0 where free)
};

// Cholesky on the free degrees of freedom: K restricted to them is
// symmetric positive definite for a beam that is held.
std::vector<double> solveSymmetric(std::vector<std::vector<double>> a, std::vector<double> b)
{
    const std::size_t n = b.size();
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t k = 0; k < j; ++k)
            a[j][j] -= a[j][k] * a[j][k];
        a[j][j] = std::sqrt(a[j][j]);
        for (std::size_t i = j + 1; i < n; ++i) {
            for (std::size_t k = 0; k < j; ++k)
                a[i][j] -= a[i][k] * a[j][k];
            a[i][j] /= a[j][j];
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < i; ++k)
            b[i] -= a[i][k] * b[k];
        b[i] /= a[i][i];
    }
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t k = i + 1; k < n; ++k)
            b[i] -= a[k][i] * b[k];
        b[i] /= a[i][i];
    }
    return b;
}

Stiffness stiffness(const BeamModel& m)
{
    Stiffness s;
    s.nodes = {0, m.length};
    for (const BeamSupport& x : m.supports)
        s.nodes.push_back(x.at);
    for (const BeamForce& f : m.forces)
        s.nodes.push_back(f.at);
    for (const BeamCouple& c : m.couples)
        s.nodes.push_back(c.at);
    for (const BeamSpan& d : m.spans) {
        s.nodes.push_back(d.l1);
        s.nodes.push_back(d.l2);
    }
    std::sort(s.nodes.begin(), s.nodes.end());
    s.nodes.erase(std::unique(s.nodes.begin(), s.nodes.end()), s.nodes.end());
    const std::size_t dofs = 2 * s.nodes.size();
    const auto node = [&](double z) {
        return std::size_t(std::find(s.nodes.begin(), s.nodes.end(), z) - s.nodes.begin());
    };
    std::vector<std::vector<double>> K(dofs, std::vector<double>(dofs, 0.0));
    std::vector<double> f(dofs, 0.0);
    for (std::size_t e = 0; e + 1 < s.nodes.size(); ++e) {
        const double h = s.nodes[e + 1] - s.nodes[e];
        const double k[4][4] = {{12, 6 * h, -12, 6 * h},
                                {6 * h, 4 * h * h, -6 * h, 2 * h * h},
                                {-12, -6 * h, 12, -6 * h},
                                {6 * h, 2 * h * h, -6 * h, 4 * h * h}};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                K[2 * e + i][2 * e + j] += k[i][j] / (h * h * h);
        // The distributed loads over this element, q linear from qa to qb.
        for (const BeamSpan& d : m.spans) {
            const double a = s.nodes[e], b = s.nodes[e + 1];
            if (a < std::min(d.l1, d.l2) || b > std::max(d.l1, d.l2) || d.l1 == d.l2)
                continue;
            const auto q = [&](double x) {
                return d.q1 + (d.q2 - d.q1) * (x - d.l1) / (d.l2 - d.l1);
            };
            const double qa = q(a), qb = q(b);
            f[2 * e] += h * (7 * qa + 3 * qb) / 20;
            f[2 * e + 1] += h * h * (3 * qa + 2 * qb) / 60;
            f[2 * e + 2] += h * (3 * qa + 7 * qb) / 20;
            f[2 * e + 3] -= h * h * (2 * qa + 3 * qb) / 60;
        }
    }
    for (const BeamForce& x : m.forces)
        f[2 * node(x.at)] += x.value;
    for (const BeamCouple& c : m.couples)
        f[2 * node(c.at) + 1] += c.value;
    std::vector<bool> held(dofs, false);
    for (const BeamSupport& x : m.supports) {
        held[2 * node(x.at)] = true;
        if (x.kind == SupportKind::Fixed)
            held[2 * node(x.at) + 1] = true;
    }
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < dofs; ++i)
        if (!held[i])
            free.push_back(i);
    std::vector<std::vector<double>> Kf(free.size(), std::vector<double>(free.size()));
    std::vector<double> ff(free.size());
    for (std::size_t i = 0; i < free.size(); ++i) {
        ff[i] = f[free[i]];
        for (std::size_t j = 0; j < free.size(); ++j)
            Kf[i][j] = K[free[i]][free[j]];
    }
    const std::vector<double> df = solveSymmetric(Kf, ff);
    s.d.assign(dofs, 0.0);
    for (std::size_t i = 0; i < free.size(); ++i)
        s.d[free[i]] = df[i];
    s.reaction.assign(dofs, 0.0);
    for (std::size_t i = 0; i < dofs; ++i)
        if (held[i]) {
            double r = -f[i];
            for (std::size_t j = 0; j < dofs; ++j)
                r += K[i][j] * s.d[j];
            s.reaction[i] = r;
        }
    return s;
}

// The bending moment just right of z by statics, from the loads and the
// stiffness method's reactions: the sum over everything right of z.
double momentRightOf(const BeamModel& m, const Stiffness& st, double z)
{
    double M = 0;
    for (const BeamForce& f : m.forces)
        if (f.at > z)
            M += f.value * (f.at - z);
    for (const BeamCouple& c : m.couples)
        if (c.at > z)
            M += c.value;
    for (BeamSpan d : m.spans) {
        if (d.l1 > d.l2) {
            std::swap(d.l1, d.l2);
            std::swap(d.q1, d.q2);
        }
        const double a = std::max(d.l1, z), b = d.l2;
        if (b <= a)
            continue;
        const auto q = [&](double x) { return d.q1 + (d.q2 - d.q1) * (x - d.l1) / (d.l2 - d.l1); };
        const double qa = q(a), qb = q(b);
        M += (b - a) * (qa * (2 * (a - z) + (b - z)) + qb * ((a - z) + 2 * (b - z))) / 6;
    }
    for (std::size_t n = 0; n < st.nodes.size(); ++n)
        if (st.nodes[n] > z)
            M += st.reaction[2 * n] * (st.nodes[n] - z) + st.reaction[2 * n + 1];
    return M;
}

// A random beam on a grid of 1/4 L: up to six hinges, fixed ends at random,
// forces, couples and linear loads anywhere on it.
BeamModel randomBeam(std::mt19937& rng)
{
    const auto pick = [&rng](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(rng);
    };
    const auto value = [&rng]() { return std::uniform_real_distribution<double>(-9, 9)(rng); };
    for (;;) {
        BeamModel m;
        const int cells = pick(4, 60); // length in quarters of L
        m.length = cells / 4.0;
        const auto place = [&]() { return pick(0, cells) / 4.0; };
        const bool left = pick(0, 2) == 0, right = pick(0, 2) == 0;
        std::vector<double> hinges;
        for (int i = pick(0, 6); i > 0; --i) {
            const double z = place();
            if (std::find(hinges.begin(), hinges.end(), z) == hinges.end() && !(left && z == 0) &&
                !(right && z == m.length))
                hinges.push_back(z);
        }
        std::sort(hinges.begin(), hinges.end());
        if (left)
            m.supports.push_back({SupportKind::Fixed, 0});
        for (double z : hinges)
            m.supports.push_back({SupportKind::Hinge, z});
        if (right)
            m.supports.push_back({SupportKind::Fixed, m.length});
        if (!left && !right && hinges.size() < 2)
            continue;
        for (int i = pick(0, 4); i > 0; --i)
            m.forces.push_back({i, place(), value()});
        for (int i = pick(0, 3); i > 0; --i)
            m.couples.push_back({i, place(), value()});
        for (int i = pick(0, 3); i > 0; --i) {
            double a = place(), b = place();
            if (a == b)
                continue;
            m.spans.push_back({i, a, b, value(), pick(0, 1) ? value() : 0.0});
        }
        return m;
    }
}

TEST(IndeterminateStiffness, RandomBeamsAgreeWithTheStiffnessMethod)
{
    std::mt19937 rng(2025);
    DiagramSamples samples; // kept from beam to beam, as a sheet keeps it
    for (int run = 0; run < 3000; ++run) {
        const BeamModel m = randomBeam(rng);
        SCOPED_TRACE(run);
        const IndeterminateSolution s = solveIndeterminate(m);
        ASSERT_TRUE(s.ok()) << refusalMessage(s.check);
        const Stiffness st = stiffness(m);

        // The scale of the forces, moments and deflections of this beam.
        double load = 1e-300;
        for (const BeamForce& f : m.forces)
            load += std::abs(f.value);
        for (const BeamCouple& c : m.couples)
            load += std::abs(c.value) / m.length;
        for (const BeamSpan& d : m.spans)
            load += (std::abs(d.q1) + std::abs(d.q2)) * std::abs(d.l2 - d.l1);
        const double L = m.length;
        const double tolF = 1e-9 * load, tolM = tolF * L;
        const double tolV = tolM * L * L;

        const auto node = [&](double z) {
            return std::size_t(std::find(st.nodes.begin(), st.nodes.end(), z) - st.nodes.begin());
        };
        for (const SupportResult& r : s.supports) {
            const std::size_t n = node(r.at);
            EXPECT_NEAR(r.reaction, st.reaction[2 * n], tolF) << "reaction at " << r.at;
            if (r.kind == SupportKind::Fixed) {
                EXPECT_NEAR(r.moment, st.reaction[2 * n + 1], tolM) << "wall at " << r.at;
            }
        }
        ASSERT_EQ(s.X.size(), std::size_t(s.degree));
        for (std::size_t i = 0; i < s.X.size(); ++i) {
            const Redundant& x = s.basic.redundants[i];
            const std::size_t n = node(x.at);
            double expected = momentRightOf(m, st, x.at);
            if (x.kind == RedundantKind::FixedEndMoment)
                expected = x.at == 0 ? -st.reaction[2 * n + 1] : st.reaction[2 * n + 1];
            EXPECT_NEAR(s.X[i], expected, tolM) << "X" << i + 1;
        }
        for (std::size_t n = 0; n < st.nodes.size(); ++n) {
            EXPECT_NEAR(s.deflectionAt(st.nodes[n]), st.d[2 * n], tolV) << "v at " << st.nodes[n];
            EXPECT_NEAR(s.slopeAt(st.nodes[n]), st.d[2 * n + 1], tolV / L);
        }

        // Its own checks and conditions.
        EXPECT_NEAR(s.residualY, 0, 1e-9 * s.staticMagnitude);
        EXPECT_NEAR(s.residualM, 0, 1e-9 * s.staticMagnitude);
        for (std::size_t i = 0; i < s.deformation.size(); ++i)
            EXPECT_NEAR(s.deformation[i], 0, 1e-9 * s.deformationMagnitude[i]) << "X" << i + 1;
        for (const SupportResult& r : s.supports) {
            EXPECT_NEAR(s.deflectionAt(r.at), 0, tolV) << "support at " << r.at;
            if (r.kind == SupportKind::Fixed) {
                EXPECT_NEAR(s.slopeAt(r.at), 0, tolV / L);
            }
        }
        for (std::size_t k = 0; k + 1 < s.beam.pieces(); ++k) {
            const double z = s.beam.points[k + 1], h = s.beam.pieceLength(k);
            double couples = 0;
            for (const BeamCouple& c : s.beam.couples)
                if (c.at == z)
                    couples += c.value;
            // Crossing a counter-clockwise couple, M drops by it.
            EXPECT_NEAR(s.moment[k + 1](0), s.moment[k](h) - couples, tolM) << "M at " << z;
            EXPECT_NEAR(s.slope[k + 1](0), s.slope[k](h), tolV / L);
            EXPECT_NEAR(s.deflection[k + 1](0), s.deflection[k](h), tolV);
        }
        // The samples of a sheet are the diagrams at their places, the
        // characteristic points among them taken as momentAt takes them.
        sampleDiagrams(s, 1 + 4 * int(std::lround(L * 4)) * (1 + run % 3), samples);
        ASSERT_EQ(samples.at.front(), 0);
        ASSERT_EQ(samples.at.back(), L);
        for (std::size_t c = 0; c < samples.at.size(); ++c) {
            ASSERT_EQ(samples.moment[c], s.momentAt(samples.at[c])) << "M at " << samples.at[c];
            ASSERT_EQ(samples.shear[c], s.shearAt(samples.at[c])) << "Q at " << samples.at[c];
        }
        // Its worked solution writes every number of it.
        if (run % 10 == 0) {
            IndeterminateUnits u;
            u.q = 10;
            u.L = 1.5;
            u.sigma = 160;
            const std::string text = indeterminateDocument(s, u, ',').plainText();
            EXPECT_EQ(text.find("nan"), std::string::npos) << text;
            EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        }
        if (HasFailure())
            break;
    }
}

} // namespace
} // namespace krivel
