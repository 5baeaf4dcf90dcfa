// SPDX-License-Identifier: GPL-3.0-or-later
// One problem, its three consumers: the sheet's sampled walk, the worked
// solution and the deflections. They read one model and the deflections and
// the worked solution one set of pieces; here they must agree with each
// other on every random beam: the reactions, Q and M at every characteristic
// point from both sides, theta and v, and every sample of the sheet.
#include "beam/beamdeflection.h"
#include "beam/beamsolver.h"
#include "solution/beamsolution.h"

#include "beam/randombeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace krivel {
namespace {

double derivative(const PiecePolynomial& p, double t)
{
    double v = 0;
    for (std::size_t i = p.size() - 1; i >= 1; --i)
        v = v * t + double(i) * p[i];
    return v;
}

// What the three consumers say at one place: a row of the table.
struct Row {
    double z;
    double Q, M;          // the worked solution's segment, in z
    double Mt;            // the deflection's segment, M summed in t
    double theta, dTheta; // EI*theta and its derivative, which must be M
    double v, dV;         // EI*v and its derivative, which must be theta
};

// The rows at both ends of every segment of a solved beam.
std::vector<Row> table(const BeamWorked& w, const BeamDeflection& d)
{
    std::vector<Row> rows;
    for (std::size_t k = 0; k < w.segments.size(); ++k) {
        const BeamSegment& seg = w.segments[k];
        const DeflectionSegment& def = d.segments[k];
        for (const double z : {seg.from, seg.to}) {
            const double t = z - def.from;
            rows.push_back({z, seg.shear(z), seg.moment(z), def.moment.at(t), def.slope.at(t),
                            derivative(def.slope.c, t), def.deflection.at(t),
                            derivative(def.deflection.c, t)});
        }
    }
    return rows;
}

TEST(BeamConsumers, OneProblemOneAnswerInAllThree)
{
    test::Random rnd(20261227);
    int beams = 0, elastic = 0, fractional = 0, samples = 0;
    for (int i = 0; i < 4000; ++i) {
        const bool fraction = i % 3 == 0;
        const BeamProblem p = test::randomProblem(rnd, fraction);
        const BeamSolution sheet = solveBeam(p);
        const BeamWorked w = solveBeamExactly(p);
        const BeamDeflection d = solveDeflection(p);
        ASSERT_EQ(w.refusal, sheet.refusal);
        if (!sheet.ok()) {
            EXPECT_EQ(d.refusal, DeflectionRefusal::NoSheet);
            continue;
        }
        ++beams;
        fractional += fraction;
        SCOPED_TRACE("beam " + std::to_string(i) + ": lo " + p.lo + " ps " + p.ps + " vs " + p.vs);
        const BeamResult& r = sheet.result;
        const double lo = w.lo;
        const double scale = std::max(1.0, w.magnitude) * std::max(1.0, lo); // of M
        const double exact = 1e-12 * scale;

        // The reactions: the worked solution's (+ upwards) and the sheet's
        // (+ downwards, the wall's moment clockwise), to the sheet's float noise.
        const double noise = 2e-6 * (w.magnitude + 1);
        switch (p.scheme) {
        case SupportScheme::TwoHinges:
            EXPECT_NEAR(r.R1, -w.RA, noise);
            EXPECT_NEAR(r.R2, -w.RB, noise);
            break;
        case SupportScheme::FixedLeft:
            EXPECT_NEAR(r.R0, -w.R0, noise);
            EXPECT_NEAR(r.M0, -w.M0, noise * std::max(1.0, lo));
            break;
        }
        EXPECT_NEAR(w.residualY, 0, 1e-12 * std::max(1.0, w.magnitude));
        EXPECT_NEAR(w.residualM, 0, exact);

        // Every sample of the sheet against the pieces at its place; a sample
        // on a characteristic point shows the state just left of it (a load at
        // the section counts as lying right of it).
        const SampleMagnitudes terms = sampleMagnitudes(r);
        for (int c = 0; c <= r.samples; ++c) {
            const double z = r.offset(c) / r.scale;
            if (z <= 1e-9)
                continue; // at the left end the sheet counts what stands left of it too
            const BeamPiece* piece = w.pieces.pieceAt(z);
            ASSERT_NE(piece, nullptr);
            const double tolQ = 2e-6 * (terms.shear[size_t(c)] + w.magnitude) + 1e-12;
            const double tolM = 2e-6 * (terms.moment[size_t(c)] + w.magnitude * (1 + lo)) + 1e-12;
            ASSERT_NEAR(r.shear[size_t(c)], evaluate(piece->shear, z), tolQ) << "sample " << c;
            ASSERT_NEAR(r.moment[size_t(c)], evaluate(piece->moment, z), tolM) << "sample " << c;
            ++samples;
        }

        if (!d.ok())
            continue; // a hinge off the beam: no elastic line, the statics stand
        ++elastic;
        switch (p.scheme) {
        case SupportScheme::TwoHinges:
            EXPECT_NEAR(d.R1, -w.RA, 1e-12 * std::max(1.0, w.magnitude));
            EXPECT_NEAR(d.R2, -w.RB, 1e-12 * std::max(1.0, w.magnitude));
            break;
        case SupportScheme::FixedLeft:
            EXPECT_NEAR(d.R0, -w.R0, 1e-12 * std::max(1.0, w.magnitude));
            EXPECT_NEAR(d.M0, -w.M0, exact);
            break;
        }
        ASSERT_EQ(d.segments.size(), w.segments.size());
        const std::vector<Row> rows = table(w, d);
        double scaleV = 1e-300, scaleTheta = 1e-300;
        for (const Row& row : rows) {
            scaleTheta = std::max(scaleTheta, std::fabs(row.theta));
            scaleV = std::max(scaleV, std::fabs(row.v));
        }
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const Row& row = rows[k];
            SCOPED_TRACE("z " + std::to_string(row.z));
            // M summed in z (the worked solution) and in t (the elastic line).
            ASSERT_NEAR(row.M, row.Mt, exact);
            ASSERT_NEAR(row.dTheta, row.M, exact);
            ASSERT_NEAR(row.dV, row.theta, 1e-12 * (scaleTheta + scaleV));
            // theta and v are continuous at every point between two segments.
            if (k % 2 == 1 && k + 1 < rows.size()) {
                ASSERT_NEAR(rows[k + 1].theta, row.theta, 1e-12 * (scaleTheta + scaleV));
                ASSERT_NEAR(rows[k + 1].v, row.v, 1e-12 * (scaleTheta + scaleV) * (1 + lo));
            }
        }
        // The supports hold the line.
        switch (p.scheme) {
        case SupportScheme::TwoHinges:
            EXPECT_NEAR(d.deflectionAt(d.ps), 0, 1e-11 * (scaleV + scaleTheta));
            EXPECT_NEAR(d.deflectionAt(d.vs), 0, 1e-11 * (scaleV + scaleTheta));
            break;
        case SupportScheme::FixedLeft:
            EXPECT_EQ(d.slopeAt(0), 0);
            EXPECT_EQ(d.deflectionAt(0), 0);
            break;
        }
    }
    EXPECT_GT(beams, 2500);
    EXPECT_GT(fractional, 800);
    EXPECT_GT(elastic, 2000);
    EXPECT_GT(samples, 10000000);
}

} // namespace
} // namespace krivel
