// SPDX-License-Identifier: GPL-3.0-or-later
// The beam's worked solution against hand-solved beams: reactions,
// Q and M at the segment ends, zero-shear points, extremes and sizes.
#include "basic/numbertext.h"
#include "solution/beamdocument.h"
#include "solution/beamsolution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace krivel {
namespace {

BeamProblem beam(SupportScheme scheme, const std::string& lo, const std::string& ps = "0",
                 const std::string& vs = "0")
{
    BeamProblem p;
    p.scheme = scheme;
    p.lo = lo;
    p.ps = ps;
    p.vs = vs;
    return p;
}
void force(BeamProblem& p, int16_t pos, int16_t value, int16_t dir)
{
    const int i = std::stoi(p.ks) + 1;
    p.forces.at(i) = {pos, value, dir};
    p.ks = std::to_string(i);
}
void couple(BeamProblem& p, int16_t pos, int16_t value, int16_t dir)
{
    const int i = std::stoi(p.km) + 1;
    p.moments.at(i) = {pos, value, dir};
    p.km = std::to_string(i);
}
void span(BeamProblem& p, int16_t l1, int16_t l2, int16_t q, int16_t dir)
{
    const int i = std::stoi(p.krn) + 1;
    p.spanLoads.at(i) = {l1, l2, q, dir};
    p.krn = std::to_string(i);
}

// One segment's expected shear and moment at its two ends.
struct SegmentEnds {
    double from, to, qFrom, qTo, mFrom, mTo;
};

struct BeamCase {
    const char* name;
    BeamProblem problem;
    double RA, RB, R0, M0; // + upwards, + counter-clockwise
    std::vector<SegmentEnds> segments;
    std::vector<double> z0;
    double Qext, zQ, Mext, zM;
};

std::vector<BeamCase> cases()
{
    std::vector<BeamCase> out;
    {
        // The worked example: a force of 1 down at mid-span of 10.
        BeamProblem p = beam(SupportScheme::TwoHinges, "10", "0", "10");
        force(p, 5, 1, 0);
        out.push_back({"simple_midspan_force",
                       p,
                       0.5,
                       0.5,
                       0,
                       0,
                       {{0, 5, 0.5, 0.5, 0, 2.5}, {5, 10, -0.5, -0.5, 2.5, 0}},
                       {},
                       0.5,
                       0,
                       2.5,
                       5});
    }
    {
        BeamProblem p = beam(SupportScheme::FixedLeft, "10");
        span(p, 0, 10, 1, 0);
        out.push_back(
                {"cantilever_udl", p, 0, 0, 10, 50, {{0, 10, 10, 0, -50, 0}}, {}, 10, 0, -50, 0});
    }
    {
        BeamProblem p = beam(SupportScheme::FixedLeft, "10");
        force(p, 10, 1, 0);
        out.push_back({"cantilever_end_force",
                       p,
                       0,
                       0,
                       1,
                       10,
                       {{0, 10, 1, 1, -10, 0}},
                       {},
                       1,
                       0,
                       -10,
                       0});
    }
    {
        // Hinges at 0 and 6, a counter-clockwise couple of 4 at the overhang's end.
        BeamProblem p = beam(SupportScheme::TwoHinges, "8", "0", "6");
        couple(p, 8, 4, 1);
        out.push_back({"overhang_couple",
                       p,
                       2.0 / 3,
                       -2.0 / 3,
                       0,
                       0,
                       {{0, 6, 2.0 / 3, 2.0 / 3, 0, 4}, {6, 8, 0, 0, 4, 4}},
                       {},
                       2.0 / 3,
                       0,
                       4,
                       6});
    }
    {
        // q = 2 down on 0..6 of a 10 long simple beam: zero shear at 4.2.
        BeamProblem p = beam(SupportScheme::TwoHinges, "10", "0", "10");
        span(p, 0, 6, 2, 0);
        out.push_back({"partial_udl_zero_shear",
                       p,
                       8.4,
                       3.6,
                       0,
                       0,
                       {{0, 6, 8.4, -3.6, 0, 14.4}, {6, 10, -3.6, -3.6, 14.4, 0}},
                       {4.2},
                       8.4,
                       0,
                       17.64,
                       4.2});
    }
    {
        // An overhang to the left: hinges at 2 and 10, a force of 3 down at the left end.
        BeamProblem p = beam(SupportScheme::TwoHinges, "10", "2", "10");
        force(p, 0, 3, 0);
        out.push_back({"overhang_left_force",
                       p,
                       3.75,
                       -0.75,
                       0,
                       0,
                       {{0, 2, -3, -3, 0, -6}, {2, 10, 0.75, 0.75, -6, 0}},
                       {},
                       -3,
                       0,
                       -6,
                       2});
    }
    return out;
}

TEST(BeamWorked, HandSolvedBeams)
{
    for (const BeamCase& c : cases()) {
        SCOPED_TRACE(c.name);
        const BeamWorked s = solveBeamExactly(c.problem);
        ASSERT_TRUE(s.ok());
        constexpr double e = 1e-12;
        if (c.problem.scheme == SupportScheme::TwoHinges) {
            EXPECT_NEAR(s.RA, c.RA, e);
            EXPECT_NEAR(s.RB, c.RB, e);
            // The sheet's reactions are signed like a downward load.
            EXPECT_FLOAT_EQ(s.sheet.R1, float(-c.RA));
            EXPECT_FLOAT_EQ(s.sheet.R2, float(-c.RB));
        } else {
            EXPECT_NEAR(s.R0, c.R0, e);
            EXPECT_NEAR(s.M0, c.M0, e);
            EXPECT_FLOAT_EQ(s.sheet.R0, float(-c.R0));
            EXPECT_FLOAT_EQ(s.sheet.M0, float(-c.M0));
        }
        EXPECT_NEAR(s.residualY, 0, e);
        EXPECT_NEAR(s.residualM, 0, e);
        ASSERT_EQ(s.segments.size(), c.segments.size());
        for (std::size_t i = 0; i < c.segments.size(); ++i) {
            const BeamSegment& g = s.segments[i];
            const SegmentEnds& x = c.segments[i];
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(g.from, x.from);
            EXPECT_DOUBLE_EQ(g.to, x.to);
            EXPECT_NEAR(g.shear(g.from), x.qFrom, e);
            EXPECT_NEAR(g.shear(g.to), x.qTo, e);
            EXPECT_NEAR(g.moment(g.from), x.mFrom, e);
            EXPECT_NEAR(g.moment(g.to), x.mTo, e);
        }
        std::vector<double> z0;
        for (const BeamSegment& g : s.segments)
            if (g.z0)
                z0.push_back(*g.z0);
        ASSERT_EQ(z0.size(), c.z0.size());
        for (std::size_t i = 0; i < z0.size(); ++i)
            EXPECT_NEAR(z0[i], c.z0[i], e);
        EXPECT_NEAR(s.Qext, c.Qext, e);
        EXPECT_NEAR(s.zQ, c.zQ, e);
        EXPECT_NEAR(s.Mext, c.Mext, e);
        EXPECT_NEAR(s.zM, c.zM, e);
    }
}

std::string textOf(const BeamProblem& p, const BeamUnits& u = {})
{
    return beamDocument(solveBeamExactly(p), u, p.separator).plainText();
}

TEST(BeamDocument, WorkedExampleReadsAsTheTextbookWritesIt)
{
    BeamProblem p = beam(SupportScheme::TwoHinges, "10", "0", "10");
    force(p, 5, 1, 0);
    const std::string t = textOf(p);
    for (const char* expected :
         {"ΣMA = −1·5 + RB·10 = 0", "RB = 5 / 10 = 0.5 q·L", "ΣMB = 1·5 − RA·10 = 0",
          "Реакция RA: 0.5 q·L, направлена вверх", "ΣY = −1 + RA + RB = −1 + 0.5 + 0.5 = 0",
          "Q(z) = 0.5", "M(z) = 0.5·z", "M(z) = 5 − 0.5·z", "|M|max = 2.5 q·L2 при z = 5 L",
          "|Q|max = 0.5 q·L при z = 0 L", "Правило знаков"}) {
        EXPECT_NE(t.find(expected), std::string::npos) << expected << "\n" << t;
    }
    // The sheet's extremes and reactions agree to the digit: no word about them.
    EXPECT_EQ(t.find("один твип"), std::string::npos);
    EXPECT_EQ(t.find("подписи реакций"), std::string::npos);
}

TEST(BeamDocument, SaysWhyTheSheetsReactionLabelDiffersInItsLastDigit)
{
    // L 3, a force of 1 down at 1: R_A = 2/3 exactly; the sheet's single sum
    // V - R2 = -1 + 0.33333334 rounds to 0.6666666.
    BeamProblem p = beam(SupportScheme::TwoHinges, "3", "0", "3");
    force(p, 1, 1, 0);
    const BeamWorked s = solveBeamExactly(p);
    EXPECT_EQ(singleText(-s.sheet.R1), "0.6666666");
    const std::string t = textOf(p);
    EXPECT_NE(t.find("Реакция RA: 0.6666667 q·L, направлена вверх (знак плюс"), std::string::npos)
            << t;
    EXPECT_NE(t.find("подписи реакций в последних цифрах иные"), std::string::npos) << t;
}

TEST(BeamDocument, DirectionsAgreeWithTheSheetAndTheLocaleSeparatorIsUsed)
{
    BeamProblem p = beam(SupportScheme::TwoHinges, "8", "0", "6");
    couple(p, 8, 4, 1);
    p.separator = ',';
    const std::string t = textOf(p);
    EXPECT_NE(t.find("Реакция RB: 0,6666667 q·L, направлена вниз (знак минус"), std::string::npos)
            << t;
    // The signed value in the sums, its sign shown.
    EXPECT_NE(t.find("ΣY = RA + RB = 0,6666667 + (−0,6666667) = 0"), std::string::npos) << t;
    EXPECT_NE(t.find("Реакция RA: 0,6666667 q·L, направлена вверх"), std::string::npos) << t;

    BeamProblem f = beam(SupportScheme::FixedLeft, "10");
    force(f, 10, 1, 0);
    const std::string ft = textOf(f);
    EXPECT_NE(ft.find("Момент M0: 10 q·L2, направлен против часовой стрелки"), std::string::npos)
            << ft;
    EXPECT_NE(ft.find("Реакция R0: 1 q·L, направлена вверх"), std::string::npos) << ft;
    // The sheet samples 9.998571 one twip from the wall: the solution says why.
    EXPECT_NE(ft.find("На листе |M|max = 9.998571"), std::string::npos) << ft;
}

TEST(BeamDocument, ZeroShearPointAndSizes)
{
    BeamProblem p = beam(SupportScheme::TwoHinges, "10", "0", "10");
    span(p, 0, 6, 2, 0);
    // q = 10 kN/m, L = 1 m, [σ] = 160 MPa: |M|max = 176.4 kN·m, W = 1102.5 cm³.
    const std::string t = textOf(p, BeamUnits{10, 1, 160});
    for (const char* expected :
         {"Fq1 = 2·(6 − 0) = 12 q·L, вниз, при z = 3 L", "z0 = 4.2 L", "M(z0) = 17.64 q·L2",
          "RA = 8.4·q·L = 84 кН, вверх", "|M|max = 176.4 кН·м", "= 1102.5 см3"}) {
        EXPECT_NE(t.find(expected), std::string::npos) << expected << "\n" << t;
    }
    const auto d = beamDesign(solveBeamExactly(p), BeamUnits{10, 1, 160});
    ASSERT_TRUE(d);
    // d³ ≥ 32·1102500/π mm³ -> 223.9 mm; b³ ≥ 1.5·1102500 -> 118.2 mm.
    EXPECT_EQ(d->circleMm, 224);
    EXPECT_EQ(d->rectBMm, 119);
    EXPECT_EQ(d->rectHMm, 238);
    // A size exactly met is not rounded past: W = 2/3·b³ with b = 30 mm -> 18 cm³.
    BeamWorked exact;
    exact.Mext = 18e-3 * 100; // 1.8 kN·m at [σ] = 100 MPa -> 18 cm³
    const auto e = beamDesign(exact, BeamUnits{1, 1, 100});
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(e->Wcm3, 18);
    EXPECT_EQ(e->rectBMm, 30);
    EXPECT_FALSE(beamDesign(exact, BeamUnits{1, 1, std::nullopt}));
    EXPECT_FALSE(beamDesign(exact, BeamUnits{1, 1, 0}));
}

// SI values in the unit that keeps 1..4 digits before the separator.
TEST(BeamDocument, SiValuesInTheirUnits)
{
    BeamProblem p = beam(SupportScheme::TwoHinges, "10", "0", "10");
    force(p, 5, 1, 0);
    const struct {
        double q, L;
        const char *reaction, *moment;
    } cases[] = {
            {10, 2, "RA = 0.5·q·L = 10 кН, вверх", "|M|max = 100 кН·м"},
            {0.01, 1, "RA = 0.5·q·L = 5 Н, вверх", "|M|max = 25 Н·м"},
            {10000, 10, "RA = 0.5·q·L = 50 МН, вверх", "|M|max = 2500 МН·м"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.q);
        const std::string t = textOf(p, BeamUnits{c.q, c.L, std::nullopt});
        EXPECT_NE(t.find(c.reaction), std::string::npos) << t;
        EXPECT_NE(t.find(c.moment), std::string::npos) << t;
    }
}

// Hinges at 4 and 10, q = 1 down on the overhang 0..4: Q = -z reaches zero
// only at the free end z = 0, where it does not change sign, so M has no
// extreme there (M(0) = 0); |M|max = q*4²/2 = 8 over the support A.
TEST(BeamDocument, NoZeroShearPointAtAFreeEnd)
{
    BeamProblem p = beam(SupportScheme::TwoHinges, "10", "4", "10");
    span(p, 0, 4, 1, 0);
    const BeamWorked s = solveBeamExactly(p);
    ASSERT_TRUE(s.ok());
    for (const BeamSegment& g : s.segments)
        EXPECT_FALSE(g.z0) << g.from << ".." << g.to << " z0 " << *g.z0;
    EXPECT_NEAR(s.Mext, -8, 1e-12);
    EXPECT_NEAR(s.zM, 4, 1e-12);
    const std::string t = textOf(p);
    EXPECT_EQ(t.find("меняет знак"), std::string::npos) << t;
    EXPECT_EQ(t.find("z0"), std::string::npos) << t;
}

} // namespace
} // namespace krivel
