// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A composite plane section: up to kMaxCompositeParts parts, each a simple
// shape or a given part (a rolled profile from the tables), placed in the
// given axes x (to the right) and y (upwards). Plain data: the solver reads
// it and never changes it. Any consistent length unit (cm, mm, m).
//
// Each part is described in its own frame, then mirrored, then turned, then
// moved so that its reference point lies at (x, y):
//  - Mirroring (`mirrored`) flips the own frame's x: x -> -x, about the
//    vertical line through the reference point. It matters for the right
//    triangle and the given part (a channel or an angle opening the other way).
//  - Turning (`turn`) is counterclockwise about the reference point by 0, 90,
//    180 or 270 degrees.
//
// The reference point and the own frame of each kind:
//  - Rectangle b x h: the lower left corner; b along x, h along y.
//  - RightTriangle b x h: the vertex of the right angle; the leg b lies along
//    x and the leg h along y, running from that vertex into the quarter that
//    `corner` names: at LowerLeft the triangle is (0,0), (b,0), (0,h), at
//    LowerRight (0,0), (-b,0), (0,h), at UpperRight (0,0), (-b,0), (0,-h), at
//    UpperLeft (0,0), (b,0), (0,-h) (the right angle is at that corner of the
//    triangle's bounding box).
//  - Circle of diameter d: its centre.
//  - HalfCircle of diameter d: the middle of its flat side (the diameter);
//    `flatSide` says where the flat side lies, the arc bulging the other way
//    (Below: the half above the diameter).
//  - Given: the point the part's own data are measured from (for a profile,
//    the table's drawing origin); `given` carries the rest.
//
// A part marked `hole` is taken away: its area and moments count negative.
// Holes are meant to lie inside the solid parts and the solid parts not to
// overlap one another; the solver sums what it is given and does not check
// this (overlapping parts would count their common area twice).
#include <string>
#include <vector>

namespace krivel {

constexpr int kMaxCompositeParts = 10;

struct PlanePoint {
    double x = 0;
    double y = 0;
};

enum class PartKind { Rectangle, RightTriangle, Circle, HalfCircle, Given };

// Where the right angle of a right triangle lies, in its own frame.
enum class RightCorner { LowerLeft, LowerRight, UpperRight, UpperLeft };

// Where the flat side of a half circle lies, in its own frame.
enum class FlatSide { Below, Above, Left, Right };

// Counterclockwise, about the reference point.
enum class PartTurn { Deg0, Deg90, Deg180, Deg270 };

// A part known by its data, in its own frame, relative to its reference point.
struct GivenSection {
    std::string name;                // how the worked solution names it («Швеллер № 20»)
    double A = 0;                    // area
    double Ix = 0;                   // own central moments, about the axes through its
    double Iy = 0;                   // centroid parallel to its own frame's x and y;
    double Ixy = 0;                  // Ixy = integral of x*y dA
    PlanePoint centroid;             // from the reference point to the centroid
    std::vector<PlanePoint> outline; // the contour's vertices, in order
};

struct CompositePart {
    PartKind kind = PartKind::Rectangle;
    double b = 0; // Rectangle, RightTriangle: along the own frame's x
    double h = 0; // Rectangle, RightTriangle: along the own frame's y
    double d = 0; // Circle, HalfCircle: the diameter
    RightCorner corner = RightCorner::LowerLeft; // RightTriangle
    FlatSide flatSide = FlatSide::Below;         // HalfCircle
    GivenSection given;                          // Given
    PlanePoint at;                               // the reference point in the given axes
    PartTurn turn = PartTurn::Deg0;
    bool mirrored = false;
    bool hole = false;
};

struct CompositeProblem {
    std::vector<CompositePart> parts; // at most kMaxCompositeParts
};

} // namespace krivel
