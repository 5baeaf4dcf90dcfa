// SPDX-License-Identifier: GPL-3.0-or-later
// Over thousands of random beams and sections: the worked solution agrees
// with what the sheet computes and shows, and its equilibrium holds.
#include "beam/deflectiondiagram.h"
#include "robust/randomproblems.h"
#include "solution/beamdocument.h"
#include "solution/beamsolution.h"
#include "solution/deflectiondocument.h"
#include "solution/sectiondocument.h"
#include "solution/sectionsolution.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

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
        if (s.insideKern && !*s.insideKern && !s.points.empty()) {
            // Outside the kern the line crosses the section: both signs (the
            // circle's two extreme points and the polygons' corners show them).
            const double tol = 1e-9 * (std::abs(s.sigmaN) + 1);
            ASSERT_GE(s.high->sigma, -tol);
            ASSERT_LE(s.low->sigma, tol);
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

// The right triangle by an independent road: its area and moments by Green's
// theorem over the vertices (0; 0), (B; 0), (0; H) about the right angle's
// corner, and sigma = a + b*X + c*Y (X, Y from that corner) solved from the
// three equations of equilibrium
//     ∫σ dA = N,  ∫σ·Y dA = ΣF·Y,  ∫σ·X dA = ΣF·X
// by Gaussian elimination. The solution and the sheet must give the same
// sigma at the three vertices and the same neutral line.
struct Polygon {
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0; // about the corner
};
Polygon integrate(const std::vector<std::array<double, 2>>& v)
{
    Polygon g;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double x1 = v[i][0], y1 = v[i][1];
        const double x2 = v[(i + 1) % v.size()][0], y2 = v[(i + 1) % v.size()][1];
        const double c = x1 * y2 - x2 * y1;
        g.A += c / 2;
        g.Sx += (y1 + y2) * c / 6;
        g.Sy += (x1 + x2) * c / 6;
        g.Ixx += (y1 * y1 + y1 * y2 + y2 * y2) * c / 12;
        g.Iyy += (x1 * x1 + x1 * x2 + x2 * x2) * c / 12;
        g.Ixy += (x1 * y2 + 2 * x1 * y1 + 2 * x2 * y2 + x2 * y1) * c / 24;
    }
    return g;
}
std::array<double, 3> solve3(std::array<std::array<double, 4>, 3> m)
{
    for (int c = 0; c < 3; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::abs(m[r][c]) > std::abs(m[pivot][c]))
                pivot = r;
        std::swap(m[c], m[pivot]);
        for (int r = 0; r < 3; ++r)
            if (r != c) {
                const double f = m[r][c] / m[c][c];
                for (int k = c; k < 4; ++k)
                    m[r][k] -= f * m[c][k];
            }
    }
    return {m[0][3] / m[0][0], m[1][3] / m[1][1], m[2][3] / m[2][2]};
}

TEST(SolutionProperty, RightTriangleAgreesWithPolygonIntegration)
{
    Rng rng(robust::runSeed() + 2);
    const int cases = robust::scaled(4000);
    for (int i = 0; i < cases; ++i) {
        SectionProblem p;
        p.comboText = "Пр. треугольник";
        p.B = static_cast<int16_t>(rng.between(1, 40));
        p.H = static_cast<int16_t>(rng.between(1, 40));
        const int n = static_cast<int>(rng.between(1, 6));
        p.ksText = std::to_string(n);
        for (int f = 1; f <= n; ++f)
            p.force(f) = {static_cast<int16_t>(rng.between(-50, 1000)),
                          static_cast<float>(rng.real(-p.B, p.B)),
                          static_cast<float>(rng.real(-p.H, p.H)),
                          static_cast<int16_t>(rng.between(0, 1))};
        SCOPED_TRACE(robust::describe(p));
        const SectionWorked s = solveSectionExactly(p, SectionShape::Triangle);
        ASSERT_TRUE(s.ok());

        const double B = p.B, H = p.H;
        const Polygon g = integrate({{0, 0}, {B, 0}, {0, H}});
        const double xc = g.Sy / g.A, yc = g.Sx / g.A; // the centroid from the corner
        // The forces' coordinates are from the centroid.
        double N = 0, MX = 0, MY = 0; // ΣF, ΣF·Y, ΣF·X about the corner
        for (int f = 1; f <= n; ++f) {
            const SectionForce& F = p.force(f);
            const double v = F.dir == 1 ? F.F : -double(F.F);
            N += v;
            MX += v * (F.Y + yc);
            MY += v * (F.X + xc);
        }
        const auto [a, b, c] = solve3(
                {{{g.A, g.Sy, g.Sx, N}, {g.Sx, g.Ixy, g.Ixx, MX}, {g.Sy, g.Iyy, g.Ixy, MY}}});
        const auto sigma = [&](double X, double Y) { return a + b * X + c * Y; };
        const double scale = std::abs(a) + (std::abs(b) * B + std::abs(c) * H) + 1e-12;

        // The central product of inertia and the vertices' stresses.
        ASSERT_NEAR(s.Ixy, g.Ixy - g.A * xc * yc, 1e-9 * B * B * H * H);
        ASSERT_EQ(s.points.size(), 3u);
        const double corners[3][2] = {{0, 0}, {B, 0}, {0, H}};
        for (int k = 0; k < 3; ++k) {
            ASSERT_NEAR(s.points[k].x + xc, corners[k][0], 1e-12 * B);
            ASSERT_NEAR(s.points[k].y + yc, corners[k][1], 1e-12 * H);
            ASSERT_NEAR(s.points[k].sigma, sigma(corners[k][0], corners[k][1]), 1e-9 * scale);
        }
        // The neutral line's intercepts on the central axes: sigma = 0 there.
        if (s.x0) {
            ASSERT_NEAR(sigma(*s.x0 + xc, yc), 0, 1e-9 * scale);
        }
        if (s.y0) {
            ASSERT_NEAR(sigma(xc, *s.y0 + yc), 0, 1e-9 * scale);
        }
        ASSERT_EQ(s.hasLine, b != 0 || c != 0);
        // The sheet's gradient in singles, and its fi off a whole degree's edge.
        ASSERT_NEAR(s.sheet.kx, b, 1e-5 * scale / std::min(B, H));
        ASSERT_NEAR(s.sheet.ky, c, 1e-5 * scale / std::min(B, H));
        if (s.sheet.fi && c != 0) {
            const double deg = std::atan(-b / c) * 180 / 3.14;
            if (std::abs(deg - std::round(deg)) > 1e-3) {
                ASSERT_EQ(*s.sheet.fi, std::floor(deg));
            }
        }
        // Each kern vertex is the antipole of a side: a force there leaves
        // that side's two vertices unstressed. Each lies a quarter of the
        // way from the centroid to a vertex.
        ASSERT_EQ(s.kern.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            const KernPoint kp = s.kern[k];
            const auto [ka, kb, kc] = solve3({{{g.A, g.Sy, g.Sx, 1},
                                               {g.Sx, g.Ixy, g.Ixx, kp.y + yc},
                                               {g.Sy, g.Iyy, g.Ixy, kp.x + xc}}});
            const double size = std::abs(ka) + std::abs(kb) * B + std::abs(kc) * H;
            int zero = 0;
            for (const auto& v : corners)
                zero += std::abs(ka + kb * v[0] + kc * v[1]) < 1e-9 * size;
            ASSERT_EQ(zero, 2) << "kern vertex " << k;
            bool quarter = false;
            for (const StressPoint& v : s.points)
                quarter = quarter ||
                        (std::abs(kp.x - v.x / 4) < 1e-12 * B &&
                         std::abs(kp.y - v.y / 4) < 1e-12 * H);
            ASSERT_TRUE(quarter) << "kern vertex " << k;
        }
    }
}

// Every text of a picture lies inside the part of it the document shows.
void expectTextsInside(const Block& b, const char* what)
{
    for (const PictureOp& op : b.picture.ops()) {
        if (op.kind != PictureOp::Kind::Text)
            continue;
        const TextBox box = textBox(op);
        ASSERT_GE(box.left, b.left) << what << " «" << op.text << "»";
        ASSERT_GE(box.top, b.top) << what << " «" << op.text << "»";
        ASSERT_LE(box.right, b.left + b.width) << what << " «" << op.text << "»";
        ASSERT_LE(box.bottom, b.top + b.height) << what << " «" << op.text << "»";
    }
}

// l 12, hinges at 2 and 10, F 2 down at 0, F 1 up at 12, m 4 clockwise at 6,
// q 2 down on 3..9: EIθ's extreme is at z = l, and its label «42.33333 q·L³»
// ran past the picture's right edge.
TEST(SolutionPictures, ExtremeAtTheRightEndKeepsItsLabelInside)
{
    BeamProblem p;
    p.lo = "12";
    p.ps = "2";
    p.vs = "10";
    p.ks = "2";
    p.forces.at(1) = {0, 2, 0};
    p.forces.at(2) = {12, 1, 1};
    p.km = "1";
    p.moments.at(1) = {6, 4, 0};
    p.krn = "1";
    p.spanLoads.at(1) = {3, 9, 2, 0};
    const BeamDeflection d = solveDeflection(p);
    ASSERT_TRUE(d.ok());
    EXPECT_NEAR(d.zTheta, 12, 1e-9);
    Block b;
    b.kind = Block::Kind::Picture;
    drawDeflectionDiagrams(b.picture, p, d);
    b.width = kDeflectionPictureWidth;
    b.height = kDeflectionPictureHeight;
    bool caption = false;
    for (const PictureOp& op : b.picture.ops())
        caption = caption ||
                (op.kind == PictureOp::Kind::Text && op.text.find("q·L³") != std::string::npos);
    EXPECT_TRUE(caption);
    expectTextsInside(b, "EIθ");
}

TEST(SolutionPictures, EveryLabelOfEveryPictureLiesInside)
{
    Rng rng(robust::runSeed() + 3);
    const int cases = robust::scaled(1500);
    int pictures = 0;
    for (int i = 0; i < cases; ++i) {
        const BeamProblem p = robust::randomBeam(rng);
        SCOPED_TRACE(robust::describe(p));
        const BeamDeflection d = solveDeflection(p);
        if (d.ok()) {
            // The diagram itself, before any document keeps its texts in.
            Block b;
            drawDeflectionDiagrams(b.picture, p, d);
            b.width = kDeflectionPictureWidth;
            b.height = kDeflectionPictureHeight;
            expectTextsInside(b, "deflection diagram");
            ++pictures;
        }
        SolutionDocument doc;
        addDeflectionStep(doc, p, 7, DeflectionUnits{}, p.separator);
        for (const Block& b : doc.blocks)
            if (b.kind == Block::Kind::Picture)
                expectTextsInside(b, "deflection step");
    }
    for (int i = 0; i < cases; ++i) {
        const SectionProblem p = robust::randomSection(rng, robust::Reach::Near);
        const auto shape = p.shape();
        if (!shape)
            continue;
        SCOPED_TRACE(robust::describe(p));
        const SectionWorked s = solveSectionExactly(p, *shape);
        for (const Block& b : sectionDocument(s, p, {}, p.decimalSeparator).blocks)
            if (b.kind == Block::Kind::Picture) {
                expectTextsInside(b, "section");
                ++pictures;
            }
    }
    EXPECT_GT(pictures, cases / 4);
}

// A teacher's typography in every line after the title: the minus sign
// U+2212 (no hyphen-minus), no E-notation, a negative factor in brackets
// (never "·−2", "/−2" or "+ −2"), and no "W" for a load's resultant.
void expectTypography(const SolutionDocument& doc)
{
    const std::string t = doc.plainText();
    const std::string body = t.substr(t.find('\n') + 1);
    for (const char* bad : {"-", "E+", "E−", "·−", "/−", "+ −", "− −", "W1", "W2"}) {
        const std::size_t at = body.find(bad);
        if (at == std::string::npos)
            continue;
        const std::size_t from = body.rfind('\n', at) + 1, to = body.find('\n', at);
        FAIL() << "«" << bad << "» in: " << body.substr(from, to - from);
    }
}

TEST(SolutionProperty, EveryDocumentIsTypesetAsATeacherWritesIt)
{
    Rng rng(robust::runSeed() + 4);
    const int cases = robust::scaled(1500);
    for (int i = 0; i < cases; ++i) {
        const BeamProblem p = robust::randomBeam(rng);
        SCOPED_TRACE(robust::describe(p));
        const BeamWorked s = solveBeamExactly(p);
        if (!s.ok())
            continue;
        SolutionDocument doc = beamDocument(s, BeamUnits{10, 2, 160}, p.separator);
        DeflectionUnits units;
        units.q = 10, units.L = 2, units.I = 0.5;
        addDeflectionStep(doc, p, nextStepNumber(doc), units, p.separator);
        expectTypography(doc);
    }
    for (int i = 0; i < cases; ++i) {
        const SectionProblem p = robust::randomSection(rng, robust::Reach::Near);
        const auto shape = p.shape();
        if (!shape)
            continue;
        SCOPED_TRACE(robust::describe(p));
        const SectionWorked s = solveSectionExactly(p, *shape);
        if (!s.ok())
            continue;
        expectTypography(sectionDocument(s, p, SectionUnits{160}, p.decimalSeparator));
    }
}

} // namespace
} // namespace krivel
