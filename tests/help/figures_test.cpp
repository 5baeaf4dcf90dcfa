// SPDX-License-Identifier: GPL-3.0-or-later
// The theory pages' figures of the section shapes: the shapes are the ones the
// formulas belong to, the kerns drawn are the kerns (checked against the
// definition, by integrating over the outline), the triangle's principal axes
// are where its moments of inertia are largest and smallest, and every picture
// of the help lies inside the box it shows.
#include "draw/controltable.h"
#include "draw/ui.h"
#include "help/helppictures.h"
#include "help/imagetarget.h"
#include "help/shapefigures.h"
#include "support/recordingtarget.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace krivel {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Area integrals of a polygon (counter-clockwise) by Green's theorem:
// ∫dA, ∫x dA, ∫y dA, ∫x² dA, ∫y² dA, ∫xy dA.
struct Integrals {
    double A = 0, Sy = 0, Sx = 0, xx = 0, yy = 0, xy = 0;
};

Integrals integrate(const std::vector<ShapePoint>& v)
{
    Integrals r;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const ShapePoint p = v[i], q = v[(i + 1) % v.size()];
        const double c = p.x * q.y - q.x * p.y;
        r.A += c / 2;
        r.Sy += (p.x + q.x) * c / 6;
        r.Sx += (p.y + q.y) * c / 6;
        r.xx += (p.x * p.x + p.x * q.x + q.x * q.x) * c / 12;
        r.yy += (p.y * p.y + p.y * q.y + q.y * q.y) * c / 12;
        r.xy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * c / 24;
    }
    return r;
}

// The point of the resultant of a stress that grows linearly from zero on the
// side from a to b into the polygon: where a force must stand for the neutral
// line to lie along that side. σ = n·(p − a), n the inward normal.
ShapePoint resultantVanishingOn(const Integrals& g, ShapePoint a, ShapePoint b)
{
    const double nx = -(b.y - a.y), ny = b.x - a.x; // left of a→b: inside
    const double N = nx * (g.Sy - a.x * g.A) + ny * (g.Sx - a.y * g.A);
    const double Nx = nx * (g.xx - a.x * g.Sy) + ny * (g.xy - a.y * g.Sy);
    const double Ny = nx * (g.xy - a.x * g.Sx) + ny * (g.yy - a.y * g.Sx);
    return {Nx / N, Ny / N};
}

std::vector<std::pair<double, double>> sizes()
{
    std::vector<std::pair<double, double>> s = {{2, 4}, {3, 6}, {6, 3}, {1, 1}, {0.5, 20}};
    std::mt19937 random(22);
    std::uniform_real_distribution<double> size(0.1, 30);
    for (int i = 0; i < 200; ++i)
        s.emplace_back(size(random), size(random));
    return s;
}

TEST(ShapeFigures, TheTriangleIsTheOneTheFormulasBelongTo)
{
    for (const auto& [B, H] : sizes()) {
        SCOPED_TRACE(std::to_string(B) + " x " + std::to_string(H));
        const std::vector<ShapePoint> v = shapeOutline(SectionShape::Triangle, B, H);
        ASSERT_EQ(v.size(), 3u);
        // Legs B along x and H along y from the right angle at the lower left.
        EXPECT_NEAR(v[1].x - v[0].x, B, 1e-12);
        EXPECT_NEAR(v[1].y - v[0].y, 0, 1e-12);
        EXPECT_NEAR(v[2].x - v[0].x, 0, 1e-12);
        EXPECT_NEAR(v[2].y - v[0].y, H, 1e-12);
        // About its centroid, with the moments the pages give.
        const Integrals g = integrate(v);
        const double scale = B * B * H * H;
        EXPECT_NEAR(g.A, B * H / 2, 1e-9 * B * H);
        EXPECT_NEAR(g.Sx, 0, 1e-9 * B * H * H);
        EXPECT_NEAR(g.Sy, 0, 1e-9 * B * B * H);
        EXPECT_NEAR(g.yy, B * H * H * H / 36, 1e-9 * B * H * H * H);
        EXPECT_NEAR(g.xx, H * B * B * B / 36, 1e-9 * H * B * B * B);
        EXPECT_NEAR(g.xy, -B * B * H * H / 72, 1e-9 * scale);
    }
}

TEST(ShapeFigures, TheSignOfTheTrianglesIxyGoesWithItsRightAngle)
{
    // The right angle in each corner: mirrored about x or y, Ixy changes sign.
    const double B = 3, H = 6;
    const struct {
        const char* corner;
        double sx, sy, sign;
    } corners[] = {{"lower_left", 1, 1, -1},
                   {"upper_right", -1, -1, -1},
                   {"lower_right", -1, 1, 1},
                   {"upper_left", 1, -1, 1}};
    for (const auto& c : corners) {
        SCOPED_TRACE(c.corner);
        std::vector<ShapePoint> v = shapeOutline(SectionShape::Triangle, B, H);
        for (ShapePoint& p : v)
            p = {c.sx * p.x, c.sy * p.y};
        if (c.sx * c.sy < 0)
            std::swap(v[1], v[2]); // a mirror turns the way round
        EXPECT_NEAR(integrate(v).xy, c.sign * B * B * H * H / 72, 1e-9);
    }
}

TEST(ShapeFigures, TheKernIsWhereTheNeutralLineTouchesEachSide)
{
    for (const SectionShape shape : {SectionShape::Rectangle, SectionShape::Triangle}) {
        for (const auto& [B, H] : sizes()) {
            SCOPED_TRACE(std::to_string(int(shape)) + ": " + std::to_string(B) + " x " +
                         std::to_string(H));
            const std::vector<ShapePoint> v = shapeOutline(shape, B, H);
            const std::vector<ShapePoint> kern = kernPoints(shape, B, H);
            ASSERT_EQ(kern.size(), v.size());
            const Integrals g = integrate(v);
            for (std::size_t i = 0; i < v.size(); ++i) {
                const ShapePoint want = resultantVanishingOn(g, v[i], v[(i + 1) % v.size()]);
                EXPECT_NEAR(kern[i].x, want.x, 1e-9 * B) << "side " << i + 1;
                EXPECT_NEAR(kern[i].y, want.y, 1e-9 * H) << "side " << i + 1;
            }
        }
    }
    // The textbook figures: the rectangle's rhombus has diagonals B/3 and H/3.
    const std::vector<ShapePoint> rhombus = kernPoints(SectionShape::Rectangle, 2, 4);
    EXPECT_DOUBLE_EQ(rhombus[0].y - rhombus[2].y, 4.0 / 3);
    EXPECT_DOUBLE_EQ(rhombus[3].x - rhombus[1].x, 2.0 / 3);
}

TEST(ShapeFigures, TheCirclesKernHasRadiusOneEighthOfTheDiameter)
{
    // The resultant of σ growing from zero on a tangent into the disc, by a
    // midpoint rule in polar coordinates, for tangents all round.
    const double D = 3, R = D / 2;
    const int nr = 300, nt = 360;
    for (const double touch : {0.0, 0.7, kPi / 2, 2.5, -kPi / 4}) {
        SCOPED_TRACE(touch);
        const double c = std::cos(touch), s = std::sin(touch);
        double N = 0, Nx = 0, Ny = 0;
        for (int i = 0; i < nr; ++i) {
            const double r = (i + 0.5) * R / nr;
            for (int j = 0; j < nt; ++j) {
                const double a = (j + 0.5) * 2 * kPi / nt;
                const double x = r * std::cos(a), y = r * std::sin(a);
                const double sigma = R - (x * c + y * s), dA = r;
                N += sigma * dA, Nx += sigma * x * dA, Ny += sigma * y * dA;
            }
        }
        EXPECT_NEAR(std::hypot(Nx / N, Ny / N), circleKernRadius(D), 1e-4);
        EXPECT_LT(Nx / N * c + Ny / N * s, 0) << "on the other side of the centre";
    }
}

TEST(ShapeFigures, TheTrianglesPrincipalAxisHasTheLargestMoment)
{
    for (const auto& [B, H] : sizes()) {
        SCOPED_TRACE(std::to_string(B) + " x " + std::to_string(H));
        const Integrals g = integrate(shapeOutline(SectionShape::Triangle, B, H));
        // ∫(y·cos α − x·sin α)² dA about the axis at α, largest over a fine scan.
        const auto about = [&](double a) {
            const double c = std::cos(a), s = std::sin(a);
            return g.yy * c * c + g.xx * s * s - 2 * g.xy * s * c;
        };
        double best = 0, largest = -1;
        for (int i = 0; i < 180000; ++i) {
            const double a = -kPi / 2 + i * kPi / 180000;
            if (about(a) > largest)
                largest = about(a), best = a;
        }
        const double a0 = trianglePrincipalAngle(B, H);
        EXPECT_NEAR(std::remainder(a0 - best, kPi), 0, 1e-4);
        EXPECT_NEAR(about(a0), largest, 1e-9 * largest);
    }
    // The pages' example: B = 3, H = 6 gives α₀ = 16,85°.
    EXPECT_NEAR(trianglePrincipalAngle(3, 6) * 180 / kPi, 16.85, 0.005);
}

// The red lines of a figure, and its blue ones.
std::vector<DrawOp> linesIn(const RecordingTarget& t, Color color)
{
    std::vector<DrawOp> out;
    Color now = kBlack;
    for (const DrawOp& op : t.ops()) {
        if (op.kind == DrawOp::Kind::Color)
            now = Color(op.value);
        else if (op.kind == DrawOp::Kind::Line && now == color)
            out.push_back(op);
    }
    return out;
}

bool onLine(const DrawOp& l, double x, double y)
{
    const double dx = l.c - l.a, dy = l.d - l.b;
    return std::abs(dx * (y - l.b) - dy * (x - l.a)) / std::hypot(dx, dy) < 1;
}

TEST(ShapeFigures, EachKernFigureDrawsATangentPerSideAndJoinsTheirPoints)
{
    for (const SectionShape shape : {SectionShape::Rectangle, SectionShape::Triangle}) {
        SCOPED_TRACE(int(shape));
        const ShapeFigure& f = kernFigure(shape);
        RecordingTarget t;
        drawKernFigure(t, f);
        const std::vector<ShapePoint> v = shapeOutline(shape, f.B, f.H);
        const std::vector<ShapePoint> kern = kernPoints(shape, f.B, f.H);
        const std::vector<DrawOp> blue = linesIn(t, kFigureBlue), red = linesIn(t, kFigureRed);
        ASSERT_EQ(blue.size(), v.size());
        ASSERT_EQ(red.size(), kern.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            const ShapePoint a = v[i], b = v[(i + 1) % v.size()];
            // Tangent i runs along side i and past both its ends.
            EXPECT_TRUE(onLine(blue[i], f.twipsX(a.x), f.twipsY(a.y))) << i;
            EXPECT_TRUE(onLine(blue[i], f.twipsX(b.x), f.twipsY(b.y))) << i;
            EXPECT_GT(std::hypot(blue[i].c - blue[i].a, blue[i].d - blue[i].b),
                      f.k * std::hypot(b.x - a.x, b.y - a.y));
            // Kern point i is joined to point i + 1.
            const ShapePoint p = kern[i], q = kern[(i + 1) % kern.size()];
            EXPECT_NEAR(red[i].a, f.twipsX(p.x), 0.5);
            EXPECT_NEAR(red[i].b, f.twipsY(p.y), 0.5);
            EXPECT_NEAR(red[i].c, f.twipsX(q.x), 0.5);
            EXPECT_NEAR(red[i].d, f.twipsY(q.y), 0.5);
        }
    }
    const ShapeFigure& c = kernFigure(SectionShape::Circle);
    RecordingTarget t;
    drawKernFigure(t, c);
    int kernCircles = 0;
    for (const DrawOp& op : t.ops())
        kernCircles += op.kind == DrawOp::Kind::Circle && std::abs(op.a - c.cx) < 0.5 &&
                std::abs(op.b - c.cy) < 0.5 && std::abs(op.c - c.k * c.B / 8) < 0.5;
    EXPECT_EQ(kernCircles, 1) << "the kern: a circle of radius D/8 about the centre";
}

TEST(HelpPictures, EveryPictureLiesInsideItsBox)
{
    QImage device(1, 1, QImage::Format_RGB32); // the help's images: 96 dpi
    const QFontMetricsF metrics(sansFont(kFormPoints, false), &device);
    for (const HelpPicture& p : helpPictures()) {
        SCOPED_TRACE(p.id);
        RecordingTarget t;
        p.draw(t);
        // A sheet's picture is a view of the sheet: the sheet's long lines (a
        // neutral line across the window) run on past it, as past the window's
        // edge; its texts and marks are all in view. A figure lies wholly inside.
        const std::string id = p.id;
        const bool figure = id.rfind("inertia-", 0) == 0 || id.rfind("kern-", 0) == 0;
        const double right = p.left + p.width, bottom = p.top + p.height;
        const auto inside = [&](double x1, double y1, double x2, double y2) {
            return x1 >= p.left && y1 >= p.top && x2 <= right && y2 <= bottom;
        };
        for (const DrawOp& op : t.ops()) {
            SCOPED_TRACE(op.str());
            if (op.kind == DrawOp::Kind::Line && figure) {
                EXPECT_TRUE(inside(std::min(op.a, op.c), std::min(op.b, op.d), std::max(op.a, op.c),
                                   std::max(op.b, op.d)));
            } else if (op.kind == DrawOp::Kind::Line) {
                bool meets = false;
                for (int i = 0; i <= 200 && !meets; ++i) {
                    const double x = op.a + (op.c - op.a) * i / 200,
                                 y = op.b + (op.d - op.b) * i / 200;
                    meets = inside(x, y, x, y);
                }
                EXPECT_TRUE(meets) << "a line of the sheet that the picture does not show";
            } else if (op.kind == DrawOp::Kind::Circle) {
                EXPECT_TRUE(inside(op.a - op.c, op.b - op.c, op.a + op.c, op.b + op.c));
            } else if (op.kind == DrawOp::Kind::Text) {
                QString text = QString::fromStdString(op.text);
                text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                const QRectF box = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6),
                                                        Qt::AlignLeft | Qt::AlignTop, text);
                EXPECT_TRUE(inside(op.a, op.b, op.a + box.width() * kImageTwipsPerPixel,
                                   op.b + box.height() * kImageTwipsPerPixel));
            }
        }
    }
}

} // namespace
} // namespace krivel
