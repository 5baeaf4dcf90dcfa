// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outline of an own section, handed over from the task that computed
// its properties (the composite section), so that the eccentric task can
// give the stresses at its corners, draw it and build its kern.
//
// Coordinates are metres from the section's centroid along its principal
// central axes: x along u (the axis of I_max), y along v (of I_min). With
// these axes the product of inertia is 0, so the own kind's formula
// sigma = N/A + Mx*y/Ix + My*x/Iy holds with Ix = I_u and Iy = I_v, and the
// forces are measured in u and v from the centroid.
//
// A contour is a closed polygon (its last vertex joins its first). An arc
// comes as a polygon of points on it: those points are no corners
// (`corner` false), only the places where straight edges meet are.
#include <vector>

namespace krivel {

struct OutlinePoint {
    double x = 0; // along u, m
    double y = 0; // along v, m
    bool corner = true;
};

struct OutlineContour {
    std::vector<OutlinePoint> points;
    bool hole = false; // a hole inside the solid: drawn, but it reaches no farther
};

struct SectionOutline {
    std::vector<OutlineContour> contours;
};

// A section handed over to the own kind: its area (m^2), its principal
// moments I_u >= I_v (m^4) and its outline.
struct OwnSection {
    double A = 0;
    double Iu = 0;
    double Iv = 0;
    SectionOutline outline;
};

// The convex hull of the solid contours' points, counterclockwise, starting
// from the point of the largest x + y (the upper right), with no three
// points on a line. Fewer than 3 points when the solid has no area.
std::vector<OutlinePoint> convexHull(const SectionOutline& outline);

// The corners of the outline, each once, in the contours' order: the corner
// points of the solid contours where the boundary of the solid (the solid
// contours less the holes) turns. A point where two parts meet along one
// straight line, or one inside the solid, is no corner of the section.
std::vector<OutlinePoint> outlineCorners(const SectionOutline& outline);

// The largest |x| or |y| of the solid contours' points (0 for none).
double outlineReach(const SectionOutline& outline);

} // namespace krivel
