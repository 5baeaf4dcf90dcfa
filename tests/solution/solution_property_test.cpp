// SPDX-License-Identifier: GPL-3.0-or-later
// Over thousands of random beams and sections: the worked solution agrees
// with what the sheet computes and shows, and its equilibrium holds.
#include "robust/randomproblems.h"
#include "solution/beamdocument.h"
#include "solution/beamsolution.h"
#include "solution/sectiondocument.h"
#include "solution/sectionsolution.h"

#include <gtest/gtest.h>

#include <cmath>

namespace krivel {
namespace {

using robust::Rng;

// A single sum of a few terms: its rounding, relative to their magnitudes.
constexpr double kFloatNoise = 2e-6;

TEST(SolutionProperty, BeamSolutionAgreesWithTheSheetSampleBySample)
{
    Rng rng(robust::runSeed());
    const int cases = robust::scaled(3000);
    int solved = 0;
    for (int i = 0; i < cases; ++i) {
        const BeamProblem p = robust::randomBeam(rng);
        const BeamWorked s = solveBeamExactly(p);
        if (!s.ok())
            continue;
        ++solved;
        SCOPED_TRACE(robust::describe(p));
        // Reactions: the sheet's singles are the exact values rounded, up
        // to the rounding of the sheet's own float sums.
        const auto sameSingle = [](double exact, float sheet, double scale) {
            return std::abs(exact - double(sheet)) <= kFloatNoise * std::max(1.0, scale);
        };
        const double big = std::max(1.0, s.magnitude);
        if (p.scheme == SupportScheme::TwoHinges) {
            ASSERT_TRUE(sameSingle(-s.RA, s.sheet.R1, big)) << s.RA << " " << s.sheet.R1;
            ASSERT_TRUE(sameSingle(-s.RB, s.sheet.R2, big)) << s.RB << " " << s.sheet.R2;
        } else {
            ASSERT_TRUE(sameSingle(-s.R0, s.sheet.R0, big));
            ASSERT_TRUE(sameSingle(-s.M0, s.sheet.M0, big));
        }
        ASSERT_LE(std::abs(s.residualY), 1e-9 * big);
        ASSERT_LE(std::abs(s.residualM), 1e-9 * big * std::max(1.0, s.lo));

        // Every sample of the sheet, taken where the sheet takes it.
        const SampleMagnitudes magnitudes = sampleMagnitudes(s.sheet);
        const double scale = s.sheet.scale;
        double noiseQ = 1e-30, noiseM = 1e-30; // the largest rounding of any sample
        for (int c = 0; c <= s.sheet.samples; ++c) {
            const double sTw = s.sheet.length - c;
            const double z = sTw / scale;
            const size_t at = static_cast<size_t>(c);
            const struct {
                double value, magnitude;
            } q{s.sheet.shear[at], magnitudes.shear[at]},
                    m{s.sheet.moment[at], magnitudes.moment[at]};
            const double exactQ = s.shearAt(z), exactM = s.momentAt(z);
            // The sample's own sum rounds, and so did the sheet's reactions,
            // from sums as large as the beam's whole equilibrium.
            const double tolQ = kFloatNoise * (q.magnitude + s.magnitude) + 1e-30;
            const double tolM = kFloatNoise * (m.magnitude + s.magnitude * (1 + s.lo)) + 1e-30;
            ASSERT_NEAR(exactQ, q.value, tolQ) << "c " << c;
            ASSERT_NEAR(exactM, m.value, tolM) << "c " << c;
            noiseQ = std::max(noiseQ, tolQ);
            noiseM = std::max(noiseM, tolM);
        }
        // The exact extremes are never below the sampled ones.
        ASSERT_GE(std::abs(s.Mext) + noiseM, std::abs(double(s.sheet.Mmax)));
        ASSERT_GE(std::abs(s.Qext) + noiseQ, std::abs(double(s.sheet.Qmax)));
        // And the document can be written for it, with and without units.
        EXPECT_FALSE(beamDocument(s, BeamUnits{10, 2, 160}, p.separator).blocks.empty());
    }
    EXPECT_GT(solved, cases / 3);
}

TEST(SolutionProperty, SectionSolutionAgreesWithTheSheetsLabels)
{
    Rng rng(robust::runSeed() + 1);
    const int cases = robust::scaled(3000);
    int solved = 0;
    for (int i = 0; i < cases; ++i) {
        const SectionProblem p = robust::randomSection(rng, robust::Reach::Near);
        const auto shape = p.shape();
        if (!shape)
            continue;
        const SectionWorked s = solveSectionExactly(p, *shape);
        if (!s.ok())
            continue;
        ++solved;
        SCOPED_TRACE(robust::describe(p));
        const auto close = [](double exact, float sheet) {
            return std::abs(exact - double(sheet)) <= 1e-5 * std::max(1.0, std::abs(exact));
        };
        ASSERT_TRUE(close(s.N, s.sheet.N));
        ASSERT_TRUE(close(s.Ix, s.sheet.Ix));
        ASSERT_TRUE(close(s.Iy, s.sheet.Iy));
        // The neutral line passes through both intercepts: sigma vanishes there.
        if (s.x0) {
            ASSERT_NEAR(stressAt(s, *s.x0, 0), 0, 1e-9 * (std::abs(s.sigmaN) + 1));
        }
        if (s.y0) {
            ASSERT_NEAR(stressAt(s, 0, *s.y0), 0, 1e-9 * (std::abs(s.sigmaN) + 1));
        }
        // A point inside the kern stresses every corner one way.
        if (s.insideKern && *s.insideKern && !s.points.empty()) {
            for (const StressPoint& pt : s.points)
                ASSERT_GE(pt.sigma * s.N, -1e-9 * std::abs(s.sigmaN * s.N)) << pt.name;
        }
        if (s.insideKern && !*s.insideKern && s.tension && s.compression == std::nullopt) {
            // Outside the kern the line crosses the section: both signs (the
            // circle's two extreme points and the polygons' corners show them).
            FAIL() << "outside the kern but no compression";
        }
        // fi as the sheet shows it, unless the slope sits on a whole degree's edge.
        if (s.fi && s.sheet.fi) {
            const double deg = std::atan(*s.slope) * 180 / 3.14;
            if (std::abs(deg - std::round(deg)) > 1e-4) {
                ASSERT_EQ(*s.fi, *s.sheet.fi);
            }
        }
        if (s.sheet.sigmaA) {
            double at = -1;
            for (const StressPoint& pt : s.points)
                at = std::max(at, std::abs(pt.sigma));
            // The sheet's A is one of the corners.
            bool found = false;
            for (const StressPoint& pt : s.points)
                found = found ||
                        std::abs(std::abs(pt.sigma) - *s.sheet.sigmaA) <= 1e-4 * std::max(1.0, at);
            ASSERT_TRUE(found) << *s.sheet.sigmaA;
        }
        EXPECT_FALSE(sectionDocument(s, p, SectionUnits{100}, p.decimalSeparator).blocks.empty());
    }
    EXPECT_GT(solved, cases / 4);
}

} // namespace
} // namespace krivel
