// SPDX-License-Identifier: GPL-3.0-or-later
// The beam solver: reactions, samples and extremes against the worked beams,
// its refusals, and textbook statics on mixed beams.
#include "beam/beamsolver.h"

#include "beamfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace krivel {
namespace {

using test::cantilever;
using test::couple;
using test::force;
using test::hinged;
using test::spread;

BeamResult solved(const BeamProblem& p)
{
    const BeamSolution s = solveBeam(p);
    EXPECT_EQ(s.refusal, BeamRefusal::None);
    return s.result;
}

TEST(SolveBeam, CentralForceOnSimpleBeam)
{
    BeamProblem p = hinged("10", "0", "10");
    force(p, 5, 1);
    const BeamResult r = solved(p);
    EXPECT_EQ(r.scale, 700);
    EXPECT_EQ(r.samples, 7000);
    EXPECT_EQ(r.R1, -0.5f);
    EXPECT_EQ(r.R2, -0.5f);
    EXPECT_EQ(r.shear[0], -0.5f);
    EXPECT_EQ(r.shear[3499], -0.5f); // one twip right of the force
    EXPECT_EQ(r.shear[3500], 0.5f);  // the force's own sample includes it
    EXPECT_EQ(r.shear[6999], 0.5f);
    EXPECT_EQ(r.shear[7000], 0.0f); // force and R1 both count at the left end
    EXPECT_EQ(r.Qmax, 0.5f);
    // Equal magnitudes: the leftmost wins, one twip right of the left end
    // (x 701 on the screen, 2401 on the page).
    EXPECT_EQ(r.cQ, 6999);
    EXPECT_EQ(r.offset(r.cQ), 1);
    EXPECT_DOUBLE_EQ(r.zQ, 1 / 700.0);
    EXPECT_EQ(r.Mmax, 2.5f);
    EXPECT_EQ(r.cM, 3500); // x 4200 on the screen, 5900 on the page
    EXPECT_DOUBLE_EQ(r.zM, 5);
    EXPECT_EQ(r.zoomQ, 1600.0f);
    EXPECT_EQ(r.zoomM, 320.0f);
}

TEST(SolveBeam, CoupleOnSimpleBeam)
{
    BeamProblem p = hinged("10", "0", "10");
    couple(p, 5, 1, 1);
    const BeamResult r = solved(p);
    EXPECT_FLOAT_EQ(r.R2, 0.1f);
    EXPECT_FLOAT_EQ(r.R1, -0.1f);
    EXPECT_NEAR(r.moment[3500], 0.5, 1e-6);  // the couple's own sample: 0.1 z
    EXPECT_NEAR(r.moment[3499], -0.5, 1e-3); // -(10 - z) * 0.1 just right of it
    EXPECT_NEAR(r.moment[5000], 0.1 * 2000 / 700.0, 1e-6);
    for (int c : {0, 1234, 3500, 6999})
        EXPECT_FLOAT_EQ(r.shear[c], 0.1f) << c;
    EXPECT_EQ(r.shear[7000], 0.0f);
}

TEST(SolveBeam, ScaleTruncatesAndSamplesFollowTheDrawnLength)
{
    BeamProblem p = hinged("3", "0", "3");
    const BeamResult r = solved(force(p, 1, 1));
    EXPECT_EQ(r.scale, 2333);
    EXPECT_EQ(r.length, 6999);
    EXPECT_EQ(r.samples, 6999);
    EXPECT_EQ(r.shear.size(), 7000u);
}

TEST(SolveBeam, CountTextsOfZeros)
{
    BeamProblem p = hinged("10", "0", "10");
    force(p, 5, 1);
    p.ks = "00"; // parsed, and lists no force
    couple(p, 5, 1, 1);
    const BeamResult r = solved(p);
    EXPECT_FLOAT_EQ(r.R2, 0.1f); // the couple alone
}

TEST(SolveBeam, CantileverCases)
{
    struct Case {
        const char* name;
        BeamProblem p;
        float M0, R0, Qmax;
        double Mmax;
        int zQ, zM; // twips right of the left end
    };
    BeamProblem tipDown = cantilever("10");
    force(tipDown, 10, 1, 0);
    BeamProblem tipUp = cantilever("10");
    force(tipUp, 10, 1, 1);
    BeamProblem uniform = cantilever("10");
    spread(uniform, 0, 10, 1, 0);
    const Case cases[] = {
            {"tip_force_down", tipDown, -10, -1, 1, -(10 - 1 / 700.0), 1, 1},
            {"tip_force_up", tipUp, 10, 1, -1, 10 - 1 / 700.0, 1, 1},
            {"uniform_load", uniform, -50, -10, 10 - 1 / 700.0f, -std::pow(10 - 1 / 700.0, 2) / 2,
             1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BeamResult r = solved(c.p);
        EXPECT_EQ(r.M0, c.M0);
        EXPECT_EQ(r.R0, c.R0);
        EXPECT_NEAR(r.Qmax, c.Qmax, 1e-5);
        EXPECT_NEAR(r.Mmax, c.Mmax, 1e-4);
        EXPECT_EQ(r.offset(r.cQ), c.zQ);
        EXPECT_EQ(r.offset(r.cM), c.zM);
        EXPECT_DOUBLE_EQ(r.zQ, c.zQ / 700.0);
        EXPECT_DOUBLE_EQ(r.zM, c.zM / 700.0);
        // Both diagrams come back to 0 at the left end.
        EXPECT_NEAR(r.shear.back(), 0, 1e-5);
        EXPECT_NEAR(r.moment.back(), 0, 1e-4);
    }
    const BeamResult u = solved(uniform);
    EXPECT_EQ(u.shear[0], 0.0f); // the right end carries nothing
    EXPECT_NEAR(u.shear[3500], 5, 1e-5);
    EXPECT_NEAR(u.moment[3500], -12.5, 1e-4);
}

TEST(SolveBeam, ForceOverEitherHingeIsAZeroDiagram)
{
    for (int at : {0, 10}) {
        SCOPED_TRACE(at);
        BeamProblem p = hinged("10", "0", "10");
        force(p, at, 1);
        const BeamResult r = solved(p);
        EXPECT_EQ(r.Qmax, 0.0f);
        EXPECT_EQ(r.Mmax, 0.0f);    // over vs a float residue of ~5E-07 is no moment
        EXPECT_EQ(r.cQ, r.samples); // at the left end
        EXPECT_EQ(r.cM, r.samples);
        EXPECT_EQ(r.zQ, 0);
        EXPECT_EQ(r.zM, 0);
        EXPECT_EQ(r.zoomQ, 0.0f); // drawn flat
        EXPECT_EQ(r.zoomM, 0.0f);
    }
}

TEST(SolveBeam, ManualZoomIsTheShownValue)
{
    BeamProblem p = hinged("10", "0", "10");
    force(p, 5, 1);
    test::manualZoom(p, 100);
    const BeamResult r = solved(p);
    EXPECT_EQ(r.zoomQ, 100.0f);
    EXPECT_EQ(r.zoomM, 100.0f);
}

TEST(SolveBeam, LoadsOfOtherDirectionsOrZeroTakeNoPart)
{
    BeamProblem p = hinged("10", "0", "10");
    force(p, 5, 1, 2);
    force(p, 3, 0, 0);
    spread(p, 2, 2, 5, 0);
    couple(p, 4, 3, 7);
    force(p, 2, 1, 0);
    BeamProblem only = hinged("10", "0", "10");
    force(only, 2, 1, 0);
    const BeamResult a = solved(p), b = solved(only);
    EXPECT_EQ(a.R1, b.R1);
    EXPECT_EQ(a.R2, b.R2);
    EXPECT_EQ(a.shear, b.shear);
    EXPECT_EQ(a.moment, b.moment);
    EXPECT_EQ(a.forces.size(), 1u);
    EXPECT_EQ(a.moments.size(), 1u); // its stroke is still drawn
    EXPECT_TRUE(a.spans.empty());
}

TEST(SolveBeam, Refusals)
{
    struct Case {
        const char* name;
        BeamProblem p;
        BeamRefusal expected;
    };
    auto with = [](BeamProblem p, auto add) {
        add(p);
        return p;
    };
    const auto f51 = [](BeamProblem& p) { force(p, 5, 1); };
    const Case cases[] = {
            {"length_empty", with(hinged("", "0", "0"), f51), BeamRefusal::LengthNotPositive},
            {"length_zero", with(hinged("0", "0", "0"), f51), BeamRefusal::LengthNotPositive},
            {"length_rounds_to_zero", with(hinged("0.4", "0", "0"), f51),
             BeamRefusal::LengthNotPositive},
            {"length_negative", with(hinged("-5", "0", "0"), f51), BeamRefusal::LengthNotPositive},
            {"length_7001", with(hinged("7001", "0", "1"), f51), BeamRefusal::LengthTooLong},
            // 2.4 rounds to 2: 3500 twips per L would draw 8400 twips of beam.
            {"length_fraction_off_the_sheet", with(hinged("2.4", "0", "2"), f51),
             BeamRefusal::LengthNotWhole},
            {"hinge_not_number", with(hinged("10", "x", "10"), f51), BeamRefusal::HingeNotNumber},
            {"hinges_coincide",
             with(hinged("10", "5", "5"), [](BeamProblem& p) { force(p, 2, 1); }),
             BeamRefusal::HingesCoincide},
            {"force_far_outside",
             with(hinged("10", "0", "10"), [](BeamProblem& p) { force(p, 100, 1); }),
             BeamRefusal::Overflow},
            {"large_w",
             with(hinged("10", "0", "10"), [](BeamProblem& p) { spread(p, 0, 10, 4000); }),
             BeamRefusal::Overflow},
            {"span_end_outside",
             with(hinged("10", "0", "10"), [](BeamProblem& p) { spread(p, 0, 50, 1); }),
             BeamRefusal::Overflow},
            {"wall_product", with(cantilever("40"), [](BeamProblem& p) { force(p, 40, 1000); }),
             BeamRefusal::Overflow},
            {"count_26", with(hinged("10", "0", "10"), [](BeamProblem& p) { p.ks = "26"; }),
             BeamRefusal::BadCount},
            {"count_letters", with(hinged("10", "0", "10"), [](BeamProblem& p) { p.krn = "a"; }),
             BeamRefusal::BadCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(solveBeam(c.p).refusal, c.expected);
        EXPECT_EQ(beamRefusal(c.p), c.expected); // the verdict without the walk
        EXPECT_STRNE(refusalMessage(c.expected), "");
    }
    // Not refusals: coincident hinges with no moment about them, the same
    // product on two hinges (value*pos is formed only at a fixed end), 7000.
    BeamProblem over = hinged("10", "5", "5");
    force(over, 5, 1);
    EXPECT_EQ(solveBeam(over).refusal, BeamRefusal::None);
    BeamProblem big = hinged("40", "0", "40");
    force(big, 40, 1000);
    EXPECT_EQ(solveBeam(big).refusal, BeamRefusal::None);
    BeamProblem longest = hinged("7000", "0", "7000");
    force(longest, 1, 1);
    EXPECT_EQ(solveBeam(longest).refusal, BeamRefusal::None);
    EXPECT_EQ(solveBeam(longest).result.scale, 1);
    // A fraction that rounds up keeps its beam on the sheet: 2.6 -> 2333 twips per L.
    BeamProblem fraction = hinged("2.6", "0", "2");
    force(fraction, 1, 1);
    EXPECT_EQ(solveBeam(fraction).refusal, BeamRefusal::None);
}

// Statics from the left part of the beam, independent of the solver's sums
// over the right part: Q(x) = -(downward loads left of x), M(x) = -(each
// downward load times its distance left of x) + clockwise couples left of x.
struct Point {
    double at, down; // a downward-signed force at `at`
};
struct Statics {
    std::vector<Point> points;
    std::vector<Point> couples; // value > 0 clockwise
    std::vector<SpanLoad> spans;

    double shear(double x) const
    {
        double q = 0;
        for (const Point& p : points)
            if (p.at < x)
                q -= p.down;
        for (const SpanLoad& d : spans) {
            const double w = (d.dir == 0 ? 1 : -1) * d.q;
            q -= w * std::max(0.0, std::min<double>(x, d.l2) - d.l1);
        }
        return q;
    }
    double moment(double x) const
    {
        double m = 0;
        for (const Point& p : points)
            if (p.at < x)
                m -= p.down * (x - p.at);
        for (const Point& c : couples)
            if (c.at < x)
                m += c.down;
        for (const SpanLoad& d : spans) {
            const double w = (d.dir == 0 ? 1 : -1) * d.q;
            const double e = std::min<double>(x, d.l2);
            if (e > d.l1)
                m -= w * (e - d.l1) * (x - (d.l1 + e) / 2);
        }
        return m;
    }
};

TEST(SolveBeam, MixedBeamsObeyStatics)
{
    struct Case {
        const char* name;
        const char *lo, *ps, *vs;
        std::vector<PointForce> forces;
        std::vector<PointMoment> moments;
        std::vector<SpanLoad> spans;
    };
    const Case cases[] = {
            {"overhangs_both_sides", "12", "2", "9", {{0, 3, 0}, {12, 2, 0}, {5, 1, 1}}, {}, {}},
            {"moments_and_upward_load", "10", "1", "7", {{4, 2, 1}}, {{8, 5, 0}, {2, 3, 1}}, {}},
            {"load_over_a_support", "8", "0", "6", {}, {}, {{4, 8, 2, 0}, {0, 2, 1, 1}}},
            {"supports_reversed",
             "10",
             "8",
             "3",
             {{1, 4, 0}, {9, 1, 0}},
             {{5, 2, 1}},
             {{2, 6, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamProblem p = hinged(c.lo, c.ps, c.vs);
        Statics st;
        for (const PointForce& f : c.forces) {
            force(p, f.pos, f.value, f.dir);
            st.points.push_back({double(f.pos), f.dir == 0 ? f.value : -double(f.value)});
        }
        for (const PointMoment& m : c.moments) {
            couple(p, m.pos, m.value, m.dir);
            st.couples.push_back({double(m.pos), m.dir == 0 ? m.value : -double(m.value)});
        }
        for (const SpanLoad& d : c.spans) {
            spread(p, d.l1, d.l2, d.q, d.dir);
            st.spans.push_back(d);
        }
        const BeamResult r = solved(p);
        const double ps = std::stod(c.ps), vs = std::stod(c.vs), lo = std::stod(c.lo);

        // Sum of vertical forces and of moments about the left end vanish.
        double down = r.R1 + r.R2, cw = r.R1 * ps + r.R2 * vs, scaleOfTerms = 1;
        for (const Point& f : st.points)
            down += f.down, cw += f.down * f.at, scaleOfTerms += std::fabs(f.down) * lo;
        for (const Point& m : st.couples)
            cw += m.down, scaleOfTerms += std::fabs(m.down);
        for (const SpanLoad& d : st.spans) {
            const double w = (d.dir == 0 ? 1 : -1) * double(d.q) * (d.l2 - d.l1);
            down += w, cw += w * (d.l1 + d.l2) / 2, scaleOfTerms += std::fabs(w) * lo;
        }
        EXPECT_NEAR(down, 0, 1e-6 * scaleOfTerms);
        EXPECT_NEAR(cw, 0, 1e-6 * scaleOfTerms);

        // Reactions join the left-part statics; extremes within one sample step.
        st.points.push_back({ps, r.R1});
        st.points.push_back({vs, r.R2});
        double qBest = 0, mBest = 0, qSlope = 0;
        for (int i = 0; i <= 200000; ++i) {
            const double x = lo * i / 200000.0;
            qBest = std::max(qBest, std::fabs(st.shear(x + 1e-9)));
            mBest = std::max(mBest, std::fabs(st.moment(x)));
        }
        for (const SpanLoad& d : st.spans)
            qSlope += d.q;
        const double step = 1.0 / r.scale;
        EXPECT_NEAR(std::fabs(r.Qmax), qBest, qSlope * step + 1e-5 * qBest);
        EXPECT_NEAR(std::fabs(r.Mmax), mBest, qBest * step + 1e-5 * mBest);
        // And each sample agrees with the left-part statics off the jumps.
        for (int sample = 0; sample <= r.samples; sample += 250) {
            const double x = (r.length - sample) / r.scale;
            EXPECT_NEAR(r.moment[size_t(sample)], st.moment(x), qBest * step + 1e-4) << sample;
        }
    }
}

} // namespace
} // namespace krivel
