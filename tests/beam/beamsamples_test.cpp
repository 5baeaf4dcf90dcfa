// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's samples: where each one is taken (forces, couples, load edges,
// hinges and the wall all placed by the sample's own place), against an exact
// evaluation of the beam written here; and the bits of the walk, which no
// change of its speed may alter.
#include "beam/beamsolver.h"

#include "beamfixture.h"
#include "randombeams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace krivel {
namespace {

using test::cantilever;
using test::couple;
using test::force;
using test::hinged;
using test::Random;
using test::randomProblem;
using test::spread;

// The beam as statics gives it, in double and from the problem alone: the
// reactions from the two equilibrium sums, and Qy and Mx at a section from
// the part of the beam right of it. Forces, distributed loads and reactions
// are signed + downwards, couples + counter-clockwise, M0 + clockwise.
struct ExactBeam {
    struct Point {
        double at, value;
    };
    struct Span {
        double l1, l2, q;
        double w() const { return (l2 - l1) * q; }
        double centre() const { return l1 + (l2 - l1) / 2; }
    };
    bool hinged = true;
    double ps = 0, vs = 0;
    std::vector<Point> forces, couples;
    std::vector<Span> spans;
    double R1 = 0, R2 = 0, R0 = 0, M0 = 0;
    double scale = 1;     // twips per L, the sheet's
    double magnitude = 0; // the sum of the magnitudes of every load and reaction

    explicit ExactBeam(const BeamProblem& p, double twipsPerL) : scale(twipsPerL)
    {
        hinged = p.scheme == SupportScheme::TwoHinges;
        const auto sign = [](int dir) { return dir == 0 ? 1.0 : -1.0; };
        for (int i = 1; i <= std::stoi(p.ks); ++i) {
            const PointForce& f = p.forces.at(i);
            if (f.dir == 0 || f.dir == 1)
                forces.push_back({double(f.pos), sign(f.dir) * f.value});
        }
        for (int i = 1; i <= std::stoi(p.km); ++i) {
            const PointMoment& m = p.moments.at(i);
            if (m.dir == 0 || m.dir == 1)
                couples.push_back({double(m.pos), -sign(m.dir) * m.value});
        }
        for (int i = 1; i <= std::stoi(p.krn); ++i) {
            const SpanLoad& d = p.spanLoads.at(i);
            if (d.l1 != d.l2 && (d.dir == 0 || d.dir == 1))
                spans.push_back({double(d.l1), double(d.l2), sign(d.dir) * d.q});
        }
        // Vertical sum, and clockwise moments about the point `about`.
        double vertical = 0, clockwise = 0;
        const double about = hinged ? std::stod(p.ps) : 0;
        for (const Point& f : forces) {
            vertical += f.value;
            clockwise += f.value * (f.at - about);
            magnitude += std::fabs(f.value);
        }
        for (const Point& k : couples) {
            clockwise -= k.value;
            magnitude += std::fabs(k.value);
        }
        for (const Span& d : spans) {
            vertical += d.w();
            clockwise += d.w() * (d.centre() - about);
            magnitude += std::fabs(d.w());
        }
        if (hinged) {
            ps = std::stod(p.ps);
            vs = std::stod(p.vs);
            R2 = -clockwise / (vs - ps);
            R1 = -vertical - R2;
            magnitude += std::fabs(R1) + std::fabs(R2);
        } else {
            R0 = -vertical;
            M0 = -clockwise;
            magnitude += std::fabs(R0) + std::fabs(M0);
        }
    }

    // Qy and Mx at the section s twips right of the left end (z = s/scale L).
    // A point load counts when it lies at or right of the section, a
    // distributed load with its part right of it; the wall's reaction counts
    // at the wall itself (s <= 0), with its moment alone. `terms` gets the
    // sum of the magnitudes of the terms, for the float noise of the sheet's.
    void at(double s, double& Q, double& M, double& terms) const
    {
        const double z = s / scale;
        Q = M = terms = 0;
        const auto put = [&](double q, double m) {
            Q += q;
            M += m;
            terms += std::fabs(q) + std::fabs(m);
        };
        for (const Point& f : forces)
            if (f.at * scale >= s)
                put(f.value, -f.value * (f.at - z));
        for (const Point& k : couples)
            if (k.at * scale >= s)
                put(0, k.value);
        for (const Span& d : spans) {
            if (s <= d.l1 * scale)
                put(d.w(), -d.w() * (d.centre() - z));
            else if (s < d.l2 * scale)
                put(d.q * (d.l2 - z), -d.q * (d.l2 - z) * (d.l2 - z) / 2);
        }
        if (hinged) {
            if (s <= ps * scale)
                put(R1, -R1 * (ps - z));
            if (s <= vs * scale)
                put(R2, -R2 * (vs - z));
        } else if (s <= 0) {
            put(R0, -M0);
        }
    }
};

// The beam: clamped at the left, lo 3.519 (4 rounded, 1750 twips per
// L, 6158.25 twips drawn). Right of z = 3 nothing is left, just left of it
// the two forces at 3 (53 down), the load 3..1 (26 up, counted whole while
// the section is left of 3) and the part of 1..3 (9 up per L) right of the
// section: Qy = 53 - 26 - 9 (3 - z), 27 at most, just left of 3. The sample
// 0.25 twip right of 3 once counted the forces at 3 but not the loads ending
// there, and showed 53, a shear that exists nowhere on the beam.
TEST(BeamSamples, ForcesAndLoadEdgesArePlacedByTheSameRule)
{
    BeamProblem p = cantilever("3.519");
    force(p, 3, 40, 0);
    force(p, 3, 13, 0);
    force(p, 0, 37, 1);
    couple(p, 0, 35, 1);
    couple(p, 0, 50, 0);
    couple(p, 3, 27, 0);
    spread(p, 1, 3, 9, 1);
    spread(p, 1, 1, 15, 1);
    spread(p, 3, 1, 13, 0);
    const BeamSolution s = solveBeam(p);
    ASSERT_TRUE(s.ok());
    const BeamResult& r = s.result;
    ASSERT_EQ(r.scale, 1750);
    ASSERT_EQ(r.length, 6158.25);

    const int past3 = 908; // s = 5250.25, 0.25 twip right of z = 3
    ASSERT_EQ(r.offset(past3), 5250.25);
    EXPECT_EQ(r.shear[past3], 0.0f);
    EXPECT_EQ(r.moment[past3], 0.0f);
    const double z = r.offset(past3 + 1) / r.scale; // 0.75 twip left of 3
    EXPECT_NEAR(r.shear[past3 + 1], 53 - 26 - 9 * (3 - z), 1e-5);

    const double step = 1.0 / r.scale;
    EXPECT_NEAR(r.Qmax, 27, 9 * step);
    EXPECT_LT(r.zQ, 3);
    EXPECT_GT(r.zQ, 3 - step);
}

// Every sample of many random beams, fractional lengths among them, against
// the exact beam above, to the float noise of the sheet's sums: the samples
// beside forces, couples, load edges, hinges and the wall included.
TEST(BeamSamples, EverySampleIsTheExactBeamAtItsPlace)
{
    Random rnd(20261226);
    int beams = 0, besideAPlace = 0;
    for (int i = 0; i < 1500; ++i) {
        const BeamProblem p = randomProblem(rnd, i % 3 != 0);
        const BeamSolution solved = solveBeam(p);
        ASSERT_EQ(beamRefusal(p), solved.refusal) << "beam " << i;
        if (!solved.ok())
            continue;
        ++beams;
        const BeamResult& r = solved.result;
        const ExactBeam exact(p, r.scale);
        SCOPED_TRACE("beam " + std::to_string(i) + ": lo " + p.lo + " ps " + p.ps + " vs " + p.vs);
        std::vector<double> places; // twips: every place where Qy or Mx jumps or turns
        for (const ExactBeam::Point& f : exact.forces)
            places.push_back(f.at * r.scale);
        for (const ExactBeam::Point& k : exact.couples)
            places.push_back(k.at * r.scale);
        for (const ExactBeam::Span& d : exact.spans) {
            places.push_back(d.l1 * r.scale);
            places.push_back(d.l2 * r.scale);
        }
        places.push_back(0);
        places.push_back(exact.ps * r.scale);
        places.push_back(exact.vs * r.scale);
        const double lo = std::stod(p.lo);
        for (int c = 0; c <= r.samples; ++c) {
            const double s = r.offset(c);
            double Q = 0, M = 0, terms = 0;
            exact.at(s, Q, M, terms);
            // The sheet's sum rounds at each term, and its reactions came
            // from sums as large as the beam's whole equilibrium.
            const double tolQ = 2e-6 * (terms + exact.magnitude) + 1e-12;
            const double tolM = 2e-6 * (terms + exact.magnitude * (1 + lo)) + 1e-12;
            ASSERT_NEAR(r.shear[size_t(c)], Q, tolQ) << "sample " << c << ", s " << s;
            ASSERT_NEAR(r.moment[size_t(c)], M, tolM) << "sample " << c << ", s " << s;
            for (double at : places)
                if (std::fabs(s - at) < 1) {
                    ++besideAPlace;
                    break;
                }
        }
    }
    EXPECT_GT(beams, 1000);
    EXPECT_GT(besideAPlace, 10000);
}

// The walk fills the samples load by load; the sums of each sample taken on
// their own, term by term in the order the rules give, are the same floats to
// the bit.
TEST(BeamSamples, TheWalkGivesTheBitsOfEachSampleSummedOnItsOwn)
{
    Random rnd(7001);
    int beams = 0;
    for (int i = 0; i < 600; ++i) {
        const BeamProblem p = randomProblem(rnd, i % 2 == 0);
        const BeamSolution solved = solveBeam(p);
        if (!solved.ok())
            continue;
        ++beams;
        const BeamResult& r = solved.result;
        const SampleSums one = sampleSums(r);
        SCOPED_TRACE("beam " + std::to_string(i) + ": lo " + p.lo);
        ASSERT_EQ(one.shear.size(), r.shear.size());
        ASSERT_EQ(one.moment.size(), r.moment.size());
        ASSERT_EQ(std::memcmp(one.shear.data(), r.shear.data(), r.shear.size() * sizeof(float)), 0);
        ASSERT_EQ(std::memcmp(one.moment.data(), r.moment.data(), r.moment.size() * sizeof(float)),
                  0);
    }
    EXPECT_GT(beams, 400);
}

// A fingerprint of everything the solve gives for 3000 random beams of whole
// lengths, taken before the walk was rewritten: no sheet of a whole length
// may change by a bit.
TEST(BeamSamples, WholeLengthsKeepEveryBit)
{
    Random rnd(19970101);
    uint64_t print = 1469598103934665603ull; // FNV-1a
    const auto mix = [&print](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t k = 0; k < size; ++k)
            print = (print ^ bytes[k]) * 1099511628211ull;
    };
    int beams = 0;
    for (int i = 0; i < 3000; ++i) {
        const BeamProblem p = randomProblem(rnd, false);
        const BeamSolution solved = solveBeam(p);
        const int refusal = static_cast<int>(solved.refusal);
        mix(&refusal, sizeof refusal);
        if (!solved.ok())
            continue;
        ++beams;
        const BeamResult& r = solved.result;
        const float singles[] = {r.R1, r.R2, r.M0, r.R0, r.Qmax, r.Mmax, r.zoomQ, r.zoomM};
        const int places[] = {r.cQ, r.cM, r.samples, r.scale};
        mix(singles, sizeof singles);
        mix(places, sizeof places);
        mix(r.shear.data(), r.shear.size() * sizeof(float));
        mix(r.moment.data(), r.moment.size() * sizeof(float));
    }
    EXPECT_GT(beams, 2000);
    EXPECT_EQ(print, 15040085564356346243ull);
}

} // namespace
} // namespace krivel
