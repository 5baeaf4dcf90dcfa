// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// placePart: one part of a composite section in the given axes — its area,
// its own centroid, its own central moments and its outline — from its kind's
// formula, mirrored and turned as compositeproblem.h describes.
//
// Own central moments, in the own frame (r = d/2; Ixy = integral of x*y dA
// about the part's centroid):
//     Rectangle      A = b*h       Ix = b*h^3/12   Iy = h*b^3/12   Ixy = 0
//     RightTriangle  A = b*h/2     Ix = b*h^3/36   Iy = h*b^3/36
//                    Ixy = -b^2*h^2/72 with the right angle at the lower left
//                    or upper right, +b^2*h^2/72 at the lower right or upper
//                    left; the centroid b/3 and h/3 from the right angle
//     Circle         A = pi*d^2/4  Ix = Iy = pi*d^4/64                  Ixy = 0
//     HalfCircle     A = pi*r^2/2, the centroid 4r/(3*pi) from the diameter;
//                    about the central axis parallel to the diameter
//                    (pi/8 - 8/(9*pi))*r^4 = 0.1098*r^4, about the axis of
//                    symmetry pi*r^4/8; Ixy = 0
//     Given          the part's own data
// Mirroring flips the sign of Ixy; each quarter turn swaps Ix and Iy and
// flips the sign of Ixy (a half turn changes nothing). pi is the true pi.
// The values are those of the solid shape: a hole's signs are the solver's.
#include "composite/compositeproblem.h"

#include <optional>
#include <vector>

namespace krivel {

// A circular arc of the outline: from angle `start` counterclockwise through
// `sweep` (radians from the x axis; 2*pi for a whole circle, pi for a half).
struct PartArc {
    PlanePoint centre;
    double radius = 0;
    double start = 0;
    double sweep = 0;
};

struct PlacedPart {
    double A = 0;        // the area, positive
    PlanePoint centroid; // in the given axes
    double Ix = 0;       // about the axes through the part's centroid
    double Iy = 0;       // parallel to the given x and y
    double Ixy = 0;
    // The outline in the given axes: the vertices of a polygon (for a half
    // circle the two ends of its diameter, for a circle none) and the arc of
    // a circle or a half circle.
    std::vector<PlanePoint> polygon;
    std::optional<PartArc> arc;
};

PlacedPart placePart(const CompositePart& part);

// How far the outline reaches across a line: the least and the greatest of
// the signed distance n.(P - origin) over every point P of the outline (the
// polygon's vertices, every point of the arc), with the points where they
// are reached. n must be a unit vector.
struct OutlineExtent {
    double low = 0;
    double high = 0;
    PlanePoint lowAt;
    PlanePoint highAt;
};

OutlineExtent outlineExtent(const PlacedPart& part, PlanePoint origin, PlanePoint normal);

} // namespace krivel
