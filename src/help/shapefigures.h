// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the theory pages about sections: each shape the section task
// knows with its central axes and dimensions (the right triangle with its
// principal axes u, v as well), and the kern of each shape with its
// construction: one tangent line per side (blue, numbered), the point of the
// resultant that puts the neutral line there (red, the same number), and the
// points joined (red).
//
// They are drawn through DrawTarget as the sheets draw: twips from the
// picture's top-left corner, y downwards, outlines with pen width 2. The
// shapes' own coordinates are metres from the centroid, x to the right, y
// upwards, as on the sheet of a section. Texts go to three label slots, one
// per colour (black, blue, red), many to a slot: the figures are pictures,
// where every text stays, not a window whose slots show one caption each.
#include "draw/drawtarget.h"
#include "section/sectionproblem.h"

#include <vector>

namespace krivel {

struct ShapePoint {
    double x = 0, y = 0;
};

// The outline of a rectangle B × H or of the right triangle with legs B along
// x and H along y, its right angle at the lower left (so that its centroid
// lies B/3 and H/3 from the legs), counter-clockwise from the lower left
// corner. A circle has no vertices.
std::vector<ShapePoint> shapeOutline(SectionShape shape, double B, double H);

// The kern's vertices in closed form, one per side of the outline: vertex i
// belongs to the side from outline[i] to outline[i + 1]. A rectangle's kern
// is the rhombus with diagonals B/3 and H/3; a right triangle's is the
// triangle itself scaled by 1/4 about the centroid. A circle's kern is a
// circle of radius D/8 (circleKernRadius).
std::vector<ShapePoint> kernPoints(SectionShape shape, double B, double H);
double circleKernRadius(double D);

// The right triangle's principal axis u, radians counter-clockwise from x:
// tg 2α₀ = −2·Ixy/(Ix − Iy), with Ix = B·H³/36, Iy = H·B³/36 and
// Ixy = −B²·H²/72 (the right angle at the lower left). Ix about u is the
// largest moment of inertia.
double trianglePrincipalAngle(double B, double H);

// A figure: the shape it shows (the circle's D in B and H), where its centroid
// stands (twips), the twips a metre, and the picture's box from (0, 0).
struct ShapeFigure {
    SectionShape shape;
    double B, H;
    double cx, cy, k;
    double width, height;

    double twipsX(double x) const { return cx + k * x; }
    double twipsY(double y) const { return cy - k * y; }
};

// The figures of the rectangle, the triangle and the circle (not the own section).
const ShapeFigure& inertiaFigure(SectionShape shape);
const ShapeFigure& kernFigure(SectionShape shape);

// The shape with its axes x and y through the centroid C and its dimensions.
void drawInertiaFigure(DrawTarget& t, const ShapeFigure& f);
// The shape, its axes, the tangent lines and the kern.
void drawKernFigure(DrawTarget& t, const ShapeFigure& f);

// The colours of the construction.
inline constexpr Color kFigureBlue = 0xC00000; // RGB 0, 0, 192
inline constexpr Color kFigureRed = kRed;

} // namespace krivel
