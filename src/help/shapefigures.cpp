// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/shapefigures.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace krivel {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The sheets' arrowheads: 100 twips back along the shaft and 100 aside.
constexpr double kArrow = 100;
constexpr double kTick = 80;
// The label font's size on the screen, about: a character and a line, twips.
constexpr double kCharWidth = 95;
constexpr double kLineHeight = 200;
// How far the axes run past the outline, and the tangent lines past a vertex.
constexpr double kAxisPast = 450;
constexpr double kAxisBehind = 300;
constexpr double kTangentPast = 400;

// The slots the texts go to, one per colour.
constexpr Slot kBlackText = Slot::Label1;
constexpr Slot kBlueText = Slot::Label2;
constexpr Slot kRedText = Slot::Label3;

void line(DrawTarget& t, double x1, double y1, double x2, double y2)
{
    t.line(float(x1), float(y1), float(x2), float(y2));
}

// A shaft from (x1, y1) with its arrowhead at (x2, y2), twips.
void arrow(DrawTarget& t, double x1, double y1, double x2, double y2)
{
    line(t, x1, y1, x2, y2);
    const double len = std::hypot(x2 - x1, y2 - y1);
    const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    const double bx = x2 - kArrow * ux, by = y2 - kArrow * uy;
    line(t, x2, y2, bx - kArrow * uy, by + kArrow * ux);
    line(t, x2, y2, bx + kArrow * uy, by - kArrow * ux);
}

// A text of `chars` characters centred on (x, y), twips.
void label(DrawTarget& t, Slot slot, double x, double y, const std::string& text, int chars)
{
    t.text(slot, float(x - chars * kCharWidth / 2), float(y - kLineHeight / 2), text);
}

void dot(DrawTarget& t, double x, double y) { t.circle(float(x), float(y), 35); }

struct Extent {
    double left, right, bottom, top; // metres from the centroid
};

Extent extentOf(const ShapeFigure& f)
{
    if (f.shape == SectionShape::Circle)
        return {-f.B / 2, f.B / 2, -f.B / 2, f.B / 2};
    Extent e{0, 0, 0, 0};
    for (const ShapePoint& p : shapeOutline(f.shape, f.B, f.H)) {
        e.left = std::min(e.left, p.x), e.right = std::max(e.right, p.x);
        e.bottom = std::min(e.bottom, p.y), e.top = std::max(e.top, p.y);
    }
    return e;
}

void begin(DrawTarget& t)
{
    t.setSlotColor(kBlackText, kBlack);
    t.setSlotColor(kBlueText, kFigureBlue);
    t.setSlotColor(kRedText, kFigureRed);
    t.setForeColor(kBlack);
}

void outline(DrawTarget& t, const ShapeFigure& f)
{
    t.setDrawWidth(2);
    if (f.shape == SectionShape::Circle) {
        t.circle(float(f.cx), float(f.cy), float(f.k * f.B / 2));
    } else {
        const std::vector<ShapePoint> v = shapeOutline(f.shape, f.B, f.H);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const ShapePoint a = v[i], b = v[(i + 1) % v.size()];
            line(t, f.twipsX(a.x), f.twipsY(a.y), f.twipsX(b.x), f.twipsY(b.y));
        }
    }
    t.setDrawWidth(1);
}

// The central axes x and y with their names, and the centroid C.
void axes(DrawTarget& t, const ShapeFigure& f, bool centroid)
{
    const Extent e = extentOf(f);
    const double right = f.twipsX(e.right) + kAxisPast, top = f.twipsY(e.top) - kAxisPast;
    arrow(t, f.twipsX(e.left) - kAxisBehind, f.cy, right, f.cy);
    arrow(t, f.cx, f.twipsY(e.bottom) + kAxisBehind, f.cx, top);
    label(t, kBlackText, right - 40, f.cy + 190, "x", 1);
    label(t, kBlackText, f.cx + 170, top + 60, "y", 1);
    if (centroid) {
        dot(t, f.cx, f.cy);
        label(t, kBlackText, f.cx - 150, f.cy + 170, "C", 1);
    }
}

// A dimension line with its ticks and its name, below (horizontal) or left of
// (vertical) the stretch it measures.
void dimension(DrawTarget& t, double x1, double y1, double x2, double y2, const char* name)
{
    line(t, x1, y1, x2, y2);
    const bool horizontal = y1 == y2;
    for (const double at : {0.0, 1.0}) {
        const double x = x1 + at * (x2 - x1), y = y1 + at * (y2 - y1);
        if (horizontal)
            line(t, x, y - kTick, x, y + kTick);
        else
            line(t, x - kTick, y, x + kTick, y);
    }
    if (horizontal)
        label(t, kBlackText, (x1 + x2) / 2, y1 + 190, name, 1);
    else
        label(t, kBlackText, x1 - 170, (y1 + y2) / 2, name, 1);
}

void dimensions(DrawTarget& t, const ShapeFigure& f)
{
    const Extent e = extentOf(f);
    const double below = f.twipsY(e.bottom) + 280;
    dimension(t, f.twipsX(e.left), below, f.twipsX(e.right), below,
              f.shape == SectionShape::Circle ? "D" : "B");
    if (f.shape == SectionShape::Circle)
        return;
    const double left = f.twipsX(e.left) - 280;
    dimension(t, left, f.twipsY(e.bottom), left, f.twipsY(e.top), "H");
}

// The triangle's principal axes u and v through C, and the angle α₀ from x to u.
void principalAxes(DrawTarget& t, const ShapeFigure& f)
{
    const double a = trianglePrincipalAngle(f.B, f.H), half = 1250;
    t.setForeColor(kFigureBlue);
    for (const double angle : {a, a + kPi / 2}) {
        const double c = std::cos(angle), s = std::sin(angle);
        arrow(t, f.cx - half * c, f.cy + half * s, f.cx + half * c, f.cy - half * s);
        // Beside the tip, on its clockwise side: clear of the legs.
        label(t, kBlueText, f.cx + (half + 120) * c + 130 * s, f.cy - (half + 120) * s + 130 * c,
              angle == a ? "u" : "v", 1);
    }
    const double r = 650;
    const int steps = 8;
    for (int i = 0; i < steps; ++i) {
        const double a1 = a * i / steps, a2 = a * (i + 1) / steps;
        line(t, f.cx + r * std::cos(a1), f.cy - r * std::sin(a1), f.cx + r * std::cos(a2),
             f.cy - r * std::sin(a2));
    }
    label(t, kBlueText, f.cx + (r + 250) * std::cos(a / 2), f.cy - (r + 250) * std::sin(a / 2),
          "α₀", 2);
    t.setForeColor(kBlack);
}

void rightAngleMark(DrawTarget& t, const ShapeFigure& f)
{
    const ShapePoint corner = shapeOutline(f.shape, f.B, f.H).front();
    const double x = f.twipsX(corner.x), y = f.twipsY(corner.y), m = 150;
    line(t, x + m, y, x + m, y - m);
    line(t, x + m, y - m, x, y - m);
}

// Tangent line i (blue) along the side from a to b, past both ends, its
// number outside the shape; a and b are metres, counter-clockwise.
void tangentAlongSide(DrawTarget& t, const ShapeFigure& f, ShapePoint a, ShapePoint b, int number)
{
    const double ax = f.twipsX(a.x), ay = f.twipsY(a.y), bx = f.twipsX(b.x), by = f.twipsY(b.y);
    const double len = std::hypot(bx - ax, by - ay);
    const double ux = (bx - ax) / len, uy = (by - ay) / len;
    line(t, ax - kTangentPast * ux, ay - kTangentPast * uy, bx + kTangentPast * ux,
         by + kTangentPast * uy);
    // Counter-clockwise in metres is clockwise in twips: the outside is to the
    // right of the way from a to b, (−uy, ux) in twips.
    const double at = 0.72, out = 200;
    label(t, kBlueText, ax + at * (bx - ax) - out * uy, ay + at * (by - ay) + out * ux,
          std::to_string(number), 1);
}

// Kern point i (red) with its number beside it, away from the centroid.
void kernPoint(DrawTarget& t, const ShapeFigure& f, ShapePoint p, int number)
{
    const double x = f.twipsX(p.x), y = f.twipsY(p.y);
    dot(t, x, y);
    const double len = std::hypot(x - f.cx, y - f.cy);
    const double ux = (x - f.cx) / len, uy = (y - f.cy) / len;
    // Off the axes the point may lie on: along the way out and a little aside.
    label(t, kRedText, x + 150 * ux - 110 * uy, y + 150 * uy + 110 * ux, std::to_string(number), 1);
}

void polygonKern(DrawTarget& t, const ShapeFigure& f)
{
    const std::vector<ShapePoint> v = shapeOutline(f.shape, f.B, f.H);
    const std::vector<ShapePoint> kern = kernPoints(f.shape, f.B, f.H);
    t.setForeColor(kFigureBlue);
    for (std::size_t i = 0; i < v.size(); ++i)
        tangentAlongSide(t, f, v[i], v[(i + 1) % v.size()], int(i) + 1);
    t.setForeColor(kBlack);
    outline(t, f); // the sides black over their tangent lines
    t.setForeColor(kFigureRed);
    t.setDrawWidth(2);
    for (std::size_t i = 0; i < kern.size(); ++i) {
        const ShapePoint a = kern[i], b = kern[(i + 1) % kern.size()];
        line(t, f.twipsX(a.x), f.twipsY(a.y), f.twipsX(b.x), f.twipsY(b.y));
    }
    t.setDrawWidth(1);
    for (std::size_t i = 0; i < kern.size(); ++i)
        kernPoint(t, f, kern[i], int(i) + 1);
    t.setForeColor(kBlack);
}

// Two tangent lines of the circle, each giving a point D/8 from the centre on
// the other side; all the tangents give the kern's circle.
void circleKern(DrawTarget& t, const ShapeFigure& f)
{
    const double R = f.B / 2, r = circleKernRadius(f.B), half = 1000 / f.k;
    const double touch[] = {kPi / 2, -kPi / 4};
    t.setForeColor(kFigureBlue);
    for (int i = 0; i < 2; ++i) {
        const double c = std::cos(touch[i]), s = std::sin(touch[i]);
        const ShapePoint a{R * c + half * s, R * s - half * c},
                b{R * c - half * s, R * s + half * c};
        line(t, f.twipsX(a.x), f.twipsY(a.y), f.twipsX(b.x), f.twipsY(b.y));
        const double along = -0.7 * half, out = 200 / f.k;
        label(t, kBlueText, f.twipsX(R * c - along * s + out * c),
              f.twipsY(R * s + along * c + out * s), std::to_string(i + 1), 1);
    }
    t.setForeColor(kFigureRed);
    t.setDrawWidth(2);
    t.circle(float(f.cx), float(f.cy), float(f.k * r));
    t.setDrawWidth(1);
    for (int i = 0; i < 2; ++i)
        kernPoint(t, f, {-r * std::cos(touch[i]), -r * std::sin(touch[i])}, i + 1);
    t.setForeColor(kBlack);
}

} // namespace

std::vector<ShapePoint> shapeOutline(SectionShape shape, double B, double H)
{
    switch (shape) {
    case SectionShape::Rectangle:
        return {{-B / 2, -H / 2}, {B / 2, -H / 2}, {B / 2, H / 2}, {-B / 2, H / 2}};
    case SectionShape::Triangle:
        return {{-B / 3, -H / 3}, {2 * B / 3, -H / 3}, {-B / 3, 2 * H / 3}};
    case SectionShape::Circle:
    case SectionShape::Own:
        break;
    }
    return {};
}

std::vector<ShapePoint> kernPoints(SectionShape shape, double B, double H)
{
    switch (shape) {
    case SectionShape::Rectangle:
        // Each side's point lies on the axis across it, a sixth of the size
        // from the centre, on the other side.
        return {{0, H / 6}, {-B / 6, 0}, {0, -H / 6}, {B / 6, 0}};
    case SectionShape::Triangle: {
        // The point of a side is a quarter of the way from the centroid to
        // the vertex opposite that side.
        const std::vector<ShapePoint> v = shapeOutline(shape, B, H);
        return {{v[2].x / 4, v[2].y / 4}, {v[0].x / 4, v[0].y / 4}, {v[1].x / 4, v[1].y / 4}};
    }
    case SectionShape::Circle:
    case SectionShape::Own:
        break;
    }
    return {};
}

double circleKernRadius(double D) { return D / 8; }

double trianglePrincipalAngle(double B, double H)
{
    const double Ix = B * H * H * H / 36, Iy = H * B * B * B / 36, Ixy = -B * B * H * H / 72;
    return 0.5 * std::atan2(-2 * Ixy, Ix - Iy);
}

namespace {

// The figure of a shape among one page's three (an own section has none of
// its own and takes the rectangle's).
struct FigureSet {
    ShapeFigure rectangle, triangle, circle;
};

const ShapeFigure& figureOf(const FigureSet& set, SectionShape shape)
{
    switch (shape) {
    case SectionShape::Triangle:
        return set.triangle;
    case SectionShape::Circle:
        return set.circle;
    case SectionShape::Rectangle:
    case SectionShape::Own:
        break;
    }
    return set.rectangle;
}

} // namespace

const ShapeFigure& inertiaFigure(SectionShape shape)
{
    static const FigureSet figures{
            {SectionShape::Rectangle, 2, 3, 1550, 1750, 700, 3100, 3550},
            {SectionShape::Triangle, 3, 6, 1350, 2450, 450, 3050, 4050},
            {SectionShape::Circle, 3, 3, 1850, 1750, 700, 3700, 3500}};
    return figureOf(figures, shape);
}

const ShapeFigure& kernFigure(SectionShape shape)
{
    static const FigureSet figures{
            {SectionShape::Rectangle, 2, 3, 1700, 2050, 800, 3400, 4150},
            {SectionShape::Triangle, 3, 6, 1300, 2650, 500, 3100, 4300},
            {SectionShape::Circle, 3, 3, 1800, 1700, 700, 3600, 3500}};
    return figureOf(figures, shape);
}

void drawInertiaFigure(DrawTarget& t, const ShapeFigure& f)
{
    begin(t);
    outline(t, f);
    axes(t, f, true);
    dimensions(t, f);
    if (f.shape == SectionShape::Triangle) {
        rightAngleMark(t, f);
        principalAxes(t, f);
    }
}

void drawKernFigure(DrawTarget& t, const ShapeFigure& f)
{
    begin(t);
    axes(t, f, false);
    if (f.shape == SectionShape::Circle) {
        outline(t, f);
        circleKern(t, f);
    } else {
        polygonKern(t, f); // the outline over its tangent lines
    }
}

} // namespace krivel
