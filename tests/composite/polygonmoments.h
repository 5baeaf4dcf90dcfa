// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A second way to the moments of a section, for the tests only: Green's
// theorem over polygon outlines, with no knowledge of the solver's formulas.
// With c_k = x_k*y_(k+1) - x_(k+1)*y_k over the edges of a closed polygon:
//     A          = 1/2  * sum c_k
//     int x dA   = 1/6  * sum (x_k + x_(k+1)) c_k
//     int y dA   = 1/6  * sum (y_k + y_(k+1)) c_k
//     int x^2 dA = 1/12 * sum (x_k^2 + x_k*x_(k+1) + x_(k+1)^2) c_k
//     int y^2 dA = 1/12 * sum (y_k^2 + y_k*y_(k+1) + y_(k+1)^2) c_k
//     int xy dA  = 1/24 * sum (x_k*y_(k+1) + 2*x_k*y_k + 2*x_(k+1)*y_(k+1)
//                              + x_(k+1)*y_k) c_k
// Each polygon counts with `weight` (+1 solid, -1 hole) whichever way round
// its vertices run.
#include "composite/compositeproblem.h"

#include <cmath>
#include <vector>

namespace krivel::test {

struct WeightedPolygon {
    std::vector<PlanePoint> vertices;
    double weight = 1;
};

struct PolygonMoments {
    double A = 0, Sx = 0, Sy = 0;     // Sx = int y dA, Sy = int x dA
    double Jxx = 0, Jyy = 0, Jxy = 0; // int y^2, int x^2, int xy dA
};

// The moments of the polygons about the origin of their coordinates.
inline PolygonMoments integrate(const std::vector<WeightedPolygon>& polygons)
{
    PolygonMoments total;
    for (const WeightedPolygon& p : polygons) {
        PolygonMoments m;
        const size_t n = p.vertices.size();
        for (size_t k = 0; k < n; ++k) {
            const PlanePoint a = p.vertices[k];
            const PlanePoint b = p.vertices[(k + 1) % n];
            const double c = a.x * b.y - b.x * a.y;
            m.A += c / 2;
            m.Sy += (a.x + b.x) * c / 6;
            m.Sx += (a.y + b.y) * c / 6;
            m.Jyy += (a.x * a.x + a.x * b.x + b.x * b.x) * c / 12;
            m.Jxx += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
            m.Jxy += (a.x * b.y + 2 * a.x * a.y + 2 * b.x * b.y + b.x * a.y) * c / 24;
        }
        const double w = m.A < 0 ? -p.weight : p.weight;
        total.A += w * m.A;
        total.Sx += w * m.Sx;
        total.Sy += w * m.Sy;
        total.Jxx += w * m.Jxx;
        total.Jyy += w * m.Jyy;
        total.Jxy += w * m.Jxy;
    }
    return total;
}

// The polygons in the frame of axes through `origin` turned by `angle`
// (radians, counterclockwise): a point's coordinates along and across them.
inline std::vector<WeightedPolygon> inFrame(std::vector<WeightedPolygon> polygons,
                                            PlanePoint origin, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    for (WeightedPolygon& p : polygons) {
        for (PlanePoint& v : p.vertices) {
            const double dx = v.x - origin.x, dy = v.y - origin.y;
            v = {c * dx + s * dy, -s * dx + c * dy};
        }
    }
    return polygons;
}

// A point of a part's own frame in the given axes, straight from the
// placement rule (compositeproblem.h): mirrored x -> -x, turned
// (x, y) -> (-y, x) a quarter at a time, moved to the reference point.
inline PlanePoint placeOwnPoint(PlanePoint p, const CompositePart& part)
{
    if (part.mirrored)
        p.x = -p.x;
    for (int k = 0; k < static_cast<int>(part.turn); ++k)
        p = {-p.y, p.x};
    return {p.x + part.at.x, p.y + part.at.y};
}

// The polygon of a rectangle, right triangle or given part in the given axes.
inline std::vector<PlanePoint> partPolygon(const CompositePart& part)
{
    std::vector<PlanePoint> v;
    switch (part.kind) {
    case PartKind::Rectangle:
        v = {{0, 0}, {part.b, 0}, {part.b, part.h}, {0, part.h}};
        break;
    case PartKind::RightTriangle: {
        const bool left =
                part.corner == RightCorner::LowerLeft || part.corner == RightCorner::UpperLeft;
        const bool lower =
                part.corner == RightCorner::LowerLeft || part.corner == RightCorner::LowerRight;
        v = {{0, 0}, {left ? part.b : -part.b, 0}, {0, lower ? part.h : -part.h}};
        break;
    }
    case PartKind::Given:
        v = part.given.outline;
        break;
    case PartKind::Circle:
    case PartKind::HalfCircle:
        return {};
    }
    for (PlanePoint& p : v)
        p = placeOwnPoint(p, part);
    return v;
}

} // namespace krivel::test
