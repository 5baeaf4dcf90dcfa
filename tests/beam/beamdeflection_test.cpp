// SPDX-License-Identifier: GPL-3.0-or-later
// Slopes and deflections against the textbook's closed forms (EI = 1,
// upwards positive), and over random beams against the Mx the sheet samples.
#include "beam/beamdeflection.h"
#include "beam/beamsolver.h"
#include "beam/deflectiondiagram.h"
#include "beamfixture.h"
#include "support/recordingtarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace krivel {
namespace {

using namespace krivel::test;

struct ClosedForm {
    const char* name;
    BeamProblem problem;
    double z;     // where the closed form gives v
    double v;     // EI*v there
    double theta; // EI*theta at thetaZ
    double thetaZ;
    double vMax, zV; // the largest deflection and its place
};

BeamProblem withForce(BeamProblem p, int pos, int value, int dir = 0)
{
    return force(p, pos, value, dir);
}
BeamProblem withCouple(BeamProblem p, int pos, int value, int dir)
{
    return couple(p, pos, value, dir);
}
BeamProblem withSpread(BeamProblem p, int l1, int l2, int q, int dir = 0)
{
    return spread(p, l1, l2, q, dir);
}

TEST(BeamDeflection, MatchesTheTextbookClosedForms)
{
    const double L = 10;
    const double sqrt3 = std::sqrt(3.0);
    const ClosedForm cases[] = {
            // 5qL^4/384 at mid-span, slope qL^3/24 at the support.
            {"simply_supported_udl", withSpread(hinged("10", "0", "10"), 0, 10, 1), 5,
             -5 * std::pow(L, 4) / 384, -std::pow(L, 3) / 24, 0, -5 * std::pow(L, 4) / 384, 5},
            // PL^3/48 under a central force, slope PL^2/16 at the support.
            {"simply_supported_central_force", withForce(hinged("10", "0", "10"), 5, 2), 5,
             -2 * std::pow(L, 3) / 48, -2 * L * L / 16, 0, -2 * std::pow(L, 3) / 48, 5},
            // A counter-clockwise couple C at the left end lifts the beam by at
            // most C*L^2/(9*sqrt3), at L*(1 - 1/sqrt3) from the loaded end; the
            // slope there is C*L/(3EI).
            {"simply_supported_end_couple", withCouple(hinged("10", "0", "10"), 0, 3, 1),
             L * (1 - 1 / sqrt3), 3 * L * L / (9 * sqrt3), 3 * L / 3, 0, 3 * L * L / (9 * sqrt3),
             L * (1 - 1 / sqrt3)},
            // PL^3/3 and PL^2/2 at the tip of a cantilever.
            {"cantilever_tip_force", withForce(cantilever("10"), 10, 2), 10,
             -2 * std::pow(L, 3) / 3, -2 * L * L / 2, 10, -2 * std::pow(L, 3) / 3, 10},
            // qL^4/8 and qL^3/6 at the tip.
            {"cantilever_udl", withSpread(cantilever("10"), 0, 10, 1), 10, -std::pow(L, 4) / 8,
             -std::pow(L, 3) / 6, 10, -std::pow(L, 4) / 8, 10},
            // Supports at 0 and a = 6, overhang c = 4 with a downward force at
            // its tip: the tip goes down by P*c^2*(a + c)/3.
            {"overhang_tip_force", withForce(hinged("10", "0", "6"), 10, 1), 10, -16.0 * 10 / 3,
             -(4.0 * 6 / 3 + 16.0 / 2), 10, -16.0 * 10 / 3, 10},
    };
    for (const ClosedForm& c : cases) {
        SCOPED_TRACE(c.name);
        const BeamDeflection d = solveDeflection(c.problem);
        ASSERT_TRUE(d.ok());
        const double tol = 1e-9 * std::fabs(c.vMax);
        EXPECT_NEAR(d.deflectionAt(c.z), c.v, tol);
        EXPECT_NEAR(d.slopeAt(c.thetaZ), c.theta, 1e-9 * std::fabs(c.theta));
        EXPECT_NEAR(d.vMax, c.vMax, tol);
        EXPECT_NEAR(d.zV, c.zV, 1e-6);
    }
}

TEST(BeamDeflection, OverhangTipGoesUpUnderALoadBetweenTheSupports)
{
    // A force between the supports lifts the free overhang: the overhang
    // stays straight at the support's slope P*l^2/16 (a central force P = 1
    // on the span l = 6), so its tip rises by P*l^2*c/16 = 9 with c = 4.
    const BeamDeflection d = solveDeflection(withForce(hinged("10", "0", "6"), 3, 1));
    ASSERT_TRUE(d.ok());
    EXPECT_NEAR(d.deflectionAt(10), 1.0 * 36 * 4 / 16, 1e-9);
    EXPECT_GT(d.deflectionAt(10), 0);
    EXPECT_LT(d.deflectionAt(3), 0);
}

TEST(BeamDeflection, PartialLoadPeaksBetweenCharacteristicPoints)
{
    const BeamDeflection d = solveDeflection(withSpread(hinged("10", "0", "10"), 0, 4, 1));
    ASSERT_TRUE(d.ok());
    for (const DeflectionPoint& p : d.points)
        EXPECT_GT(std::fabs(p.z - d.zV), 1e-3) << p.z;
    EXPECT_NEAR(d.slopeAt(d.zV), 0, 1e-9);
    for (int i = 0; i <= 10000; ++i)
        EXPECT_LE(std::fabs(d.deflectionAt(i / 1000.0)), std::fabs(d.vMax) * (1 + 1e-12));
    // The closed form: with a = 4, b = 6 and the load's resultant W = 4 the
    // reaction at 0 is 3.2 and, for z <= 4, EI*v' = -3.2 z^2/2 + z^3/6 + theta0.
    EXPECT_NEAR(d.R1, -3.2, 1e-12);
    EXPECT_NEAR(d.R2, -0.8, 1e-12);
}

TEST(BeamDeflection, RefusesWhatHasNoElasticLine)
{
    const struct {
        const char* name;
        BeamProblem problem;
        DeflectionRefusal refusal;
    } cases[] = {
            {"no_sheet", hinged("0", "0", "1"), DeflectionRefusal::NoSheet},
            {"supports_meet", hinged("10", "5", "5"), DeflectionRefusal::SupportsMeet},
            {"support_beyond_the_end", withForce(hinged("10", "0", "12"), 5, 1),
             DeflectionRefusal::SupportOffBeam},
            {"support_before_the_start", withForce(hinged("10", "-1", "5"), 5, 1),
             DeflectionRefusal::SupportOffBeam},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(solveDeflection(c.problem).refusal, c.refusal);
    }
    EXPECT_STREQ(refusalMessage(DeflectionRefusal::SupportsMeet),
                 "Прогибы не определены: обе опоры в одной точке.");
}

// Random beams: the supports stay put, the line is smooth at every segment
// boundary, and its curvature is the sheet's Mx at every sample.
TEST(BeamDeflection, RandomBeamsBendAsTheirSheetsMoment)
{
    std::mt19937 rng(20261224);
    const auto between = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(rng);
    };
    int checked = 0;
    for (int n = 0; n < 3000; ++n) {
        const int lo = between(1, 30);
        BeamProblem p = between(0, 1) ? hinged("1", "0", "1") : cantilever("1");
        p.lo = std::to_string(lo);
        if (p.scheme == SupportScheme::TwoHinges) {
            const int a = between(0, lo), b = between(0, lo);
            p.ps = std::to_string(a);
            p.vs = std::to_string(b);
        }
        for (int k = between(0, 4); k > 0; --k)
            force(p, between(-2, lo + 2), between(-50, 50), between(0, 1));
        for (int k = between(0, 3); k > 0; --k)
            couple(p, between(-2, lo + 2), between(-50, 50), between(0, 2));
        for (int k = between(0, 3); k > 0; --k)
            spread(p, between(-2, lo + 2), between(-2, lo + 2), between(-20, 20), between(0, 1));

        const BeamDeflection d = solveDeflection(p);
        if (!d.ok())
            continue;
        const BeamSolution solution = solveBeam(p);
        ASSERT_EQ(solution.refusal, BeamRefusal::None);
        const BeamResult& r = solution.result;
        const SampleMagnitudes magnitudes = sampleMagnitudes(r);
        ++checked;
        SCOPED_TRACE("case " + std::to_string(n) + " lo " + p.lo + " ps " + p.ps + " vs " + p.vs);

        double scaleV = 1e-30, scaleM = 1e-30;
        for (const DeflectionSegment& s : d.segments)
            for (double t : {0.0, (s.to - s.from) / 2, s.to - s.from}) {
                scaleV = std::max(scaleV, std::fabs(s.deflection.at(t)));
                scaleM = std::max(scaleM, std::fabs(s.moment.at(t)));
            }
        // The supports.
        if (p.scheme == SupportScheme::TwoHinges) {
            EXPECT_LE(std::fabs(d.deflectionAt(std::stod(p.ps))), 1e-9 * scaleV);
            EXPECT_LE(std::fabs(d.deflectionAt(std::stod(p.vs))), 1e-9 * scaleV);
        } else {
            EXPECT_EQ(d.v0, 0);
            EXPECT_EQ(d.theta0, 0);
            EXPECT_LE(std::fabs(d.deflectionAt(0)), 1e-12 * scaleV);
        }
        // Continuity of v and theta at every boundary.
        for (size_t i = 0; i + 1 < d.segments.size(); ++i) {
            const DeflectionSegment& a = d.segments[i];
            const DeflectionSegment& b = d.segments[i + 1];
            const double len = a.to - a.from;
            EXPECT_NEAR(a.deflection.at(len), b.deflection.at(0), 1e-9 * scaleV);
            EXPECT_NEAR(a.slope.at(len), b.slope.at(0), 1e-9 * scaleV);
        }
        // Curvature = the sheet's Mx, at every sample clear of the breaks.
        const double h = 1.0 / r.scale;
        for (int c = 1; c < r.samples; ++c) {
            const double z = (r.length - c) / r.scale;
            bool nearBreak = false;
            for (const DeflectionPoint& pt : d.points)
                nearBreak = nearBreak || std::fabs(pt.z - z) < 1.5 * h;
            if (nearBreak)
                continue;
            const double second =
                    (d.deflectionAt(z + h) - 2 * d.deflectionAt(z) + d.deflectionAt(z - h)) /
                    (h * h);
            const double sheet = r.moment[static_cast<size_t>(c)];
            // Float noise of the sheet's sum, and the difference quotient's own.
            const double noise = 1e-6 * magnitudes.moment[static_cast<size_t>(c)] + 1e-4 * scaleM;
            ASSERT_NEAR(second, sheet, noise + 1e-13 * scaleV / (h * h)) << "z " << z;
        }
        // The largest deflection is never below a sampled one.
        for (int c = 0; c <= r.samples; c += 7)
            EXPECT_LE(std::fabs(d.deflectionAt((r.length - c) / r.scale)),
                      std::fabs(d.vMax) * (1 + 1e-12) + 1e-12 * scaleV);
    }
    EXPECT_GT(checked, 1000);
}

TEST(BeamDeflection, PhysicalDeflectionOfASteelBeam)
{
    // A beam of 6 L with L = 1 m, steel (E = 200 GPa) under 10 kN/m with I = 2550 cm^4: the
    // textbook's 5qL^4/384EI = 5*10*6^4/(384*200e6*2550e-8) m = 33.09 mm,
    // beyond L/200 = 30 mm; with L/150 = 40 mm it is stiff enough.
    const BeamDeflection d = solveDeflection(withSpread(hinged("6", "0", "6"), 0, 6, 1));
    const PhysicalDeflection s = physicalDeflection(d, 10, 1, 200, 2550, 200);
    EXPECT_NEAR(s.vMaxMm, -5.0 * 10 * 1296 / (384 * 200e6 * 2550e-8) * 1000, 1e-9);
    EXPECT_NEAR(s.zMaxM, 3, 1e-9);
    EXPECT_DOUBLE_EQ(s.limitMm, 30);
    EXPECT_FALSE(s.stiffEnough);
    EXPECT_TRUE(physicalDeflection(d, 10, 1, 200, 2550, 150).stiffEnough);
}

TEST(BeamDeflection, DiagramsMarkTheirExtremesInRed)
{
    BeamProblem p = withSpread(hinged("10", "0", "10"), 0, 10, 1);
    p.separator = ',';
    const BeamDeflection d = solveDeflection(p);
    RecordingTarget t;
    drawDeflectionDiagrams(t, p, d);
    const std::vector<std::string> texts = t.strs(DrawOp::Kind::Text);
    // The slope is largest at the supports (the leftmost of the two), the
    // deflection at mid-span, downwards: its red mark goes 800 twips below
    // the baseline at x = 700 + 3500.
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                      "text Label1 7900 1900 EIθ", "text Label1 1000 3000 41,66667 q·L³",
                      "text Label1 7900 3700 EIv", "text Label1 4500 4800 130,2083 q·L⁴ вниз"}));
    const std::vector<std::string> all = t.strs();
    bool redMark = false;
    for (size_t i = 0; i + 1 < all.size(); ++i)
        redMark = redMark || (all[i] == "color 255" && all[i + 1] == "line 4200 3900 4200 4700");
    EXPECT_TRUE(redMark);
    EXPECT_EQ(deflectionCaption(2.5, '.'), "2.5 q·L⁴ вверх");
    EXPECT_EQ(deflectionCaption(0, '.'), "0 q·L⁴");
}

} // namespace
} // namespace krivel
