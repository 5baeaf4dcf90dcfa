// SPDX-License-Identifier: GPL-3.0-or-later
#include "section/sectionoutline.h"

#include <algorithm>
#include <cmath>

namespace krivel {

namespace {
double cross(const OutlinePoint& o, const OutlinePoint& a, const OutlinePoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
} // namespace

std::vector<OutlinePoint> convexHull(const SectionOutline& outline)
{
    std::vector<OutlinePoint> points;
    double reach = 0;
    for (const OutlineContour& c : outline.contours)
        if (!c.hole)
            for (const OutlinePoint& p : c.points)
                if (std::isfinite(p.x) && std::isfinite(p.y)) {
                    points.push_back(p);
                    reach = std::max({reach, std::abs(p.x), std::abs(p.y)});
                }
    std::sort(points.begin(), points.end(), [](const OutlinePoint& a, const OutlinePoint& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    // Points that meet, or turns within rounding of a straight line, are one.
    const double noise = 1E-12 * reach * reach;
    points.erase(std::unique(points.begin(), points.end(),
                             [](const OutlinePoint& a, const OutlinePoint& b) {
                                 return a.x == b.x && a.y == b.y;
                             }),
                 points.end());
    if (points.size() < 3)
        return {};
    // Andrew's monotone chain: the lower hull left to right, then the upper.
    std::vector<OutlinePoint> hull(2 * points.size());
    std::size_t k = 0;
    for (const OutlinePoint& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= noise)
            --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= noise)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1); // the last point is the first again
    if (hull.size() < 3)
        return {};
    const auto start = std::max_element(
            hull.begin(), hull.end(),
            [](const OutlinePoint& a, const OutlinePoint& b) { return a.x + a.y < b.x + b.y; });
    std::rotate(hull.begin(), start, hull.end());
    return hull;
}

namespace {
constexpr double kPi = 3.14159265358979323846;

// Whether q lies inside the contour (the crossing number of a ray to +x).
bool contains(const OutlineContour& c, double x, double y)
{
    bool in = false;
    const std::size_t n = c.points.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const OutlinePoint &a = c.points[i], &b = c.points[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

bool inSolid(const SectionOutline& o, double x, double y)
{
    bool solid = false;
    for (const OutlineContour& c : o.contours)
        if (!c.hole && contains(c, x, y))
            solid = true;
    for (const OutlineContour& c : o.contours)
        if (c.hole && contains(c, x, y))
            return false;
    return solid;
}

// Whether the solid's boundary turns at p: the directions of every edge
// from p (or through it) cut the round of p into sectors, each wholly in
// the solid or out of it; a corner is neither all in, nor all out, nor two
// halves in and out across one straight line.
bool turnsAt(const SectionOutline& o, const OutlinePoint& p, double reach)
{
    const double noise = 1E-12 * reach;
    std::vector<double> angles;
    const auto from = [&](const OutlinePoint& q) {
        angles.push_back(std::atan2(q.y - p.y, q.x - p.x));
    };
    for (const OutlineContour& c : o.contours) {
        const std::size_t n = c.points.size();
        for (std::size_t i = 0; n > 1 && i < n; ++i) {
            const OutlinePoint &a = c.points[i], &b = c.points[(i + 1) % n];
            const bool atA = std::hypot(a.x - p.x, a.y - p.y) <= noise;
            const bool atB = std::hypot(b.x - p.x, b.y - p.y) <= noise;
            if (atA && !atB)
                from(b);
            else if (atB && !atA)
                from(a);
            else if (!atA && !atB) {
                const double len = std::hypot(b.x - a.x, b.y - a.y);
                const double off = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len;
                const double along = ((b.x - a.x) * (p.x - a.x) + (b.y - a.y) * (p.y - a.y)) / len;
                if (std::abs(off) <= noise && along > 0 && along < len)
                    from(a), from(b); // p in the middle of the edge
            }
        }
    }
    // Edges along one direction (two parts along one line) are one direction.
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end(),
                             [](double a, double b) { return b - a <= 1E-12; }),
                 angles.end());
    if (angles.size() > 1 && angles.back() - angles.front() >= 2 * kPi - 1E-12)
        angles.pop_back();
    if (angles.empty())
        return false;
    // The sectors between neighbouring directions, each tested at its middle.
    const double step = 1E-6 * reach;
    std::vector<bool> in;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double a = angles[i];
        const double b = i + 1 < angles.size() ? angles[i + 1] : angles[0] + 2 * kPi;
        const double mid = (a + b) / 2;
        in.push_back(inSolid(o, p.x + step * std::cos(mid), p.y + step * std::sin(mid)));
    }
    // The directions where the solid begins or ends.
    std::vector<double> changes;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const std::size_t next = (i + 1) % in.size();
        if (in[i] != in[next])
            changes.push_back(angles[next]);
    }
    if (changes.empty())
        return false; // all in (inside the solid) or all out
    if (changes.size() == 2) {
        const double turn = std::abs(std::remainder(changes[1] - changes[0], 2 * kPi));
        if (std::abs(turn - kPi) <= 1E-9)
            return false; // a straight line
    }
    return true;
}
} // namespace

std::vector<OutlinePoint> outlineCorners(const SectionOutline& outline)
{
    const double reach = outlineReach(outline);
    std::vector<OutlinePoint> corners;
    for (const OutlineContour& c : outline.contours) {
        if (c.hole)
            continue;
        for (const OutlinePoint& p : c.points) {
            if (!p.corner ||
                std::any_of(corners.begin(), corners.end(),
                            [&p](const OutlinePoint& q) { return q.x == p.x && q.y == p.y; }))
                continue;
            if (turnsAt(outline, p, reach))
                corners.push_back(p);
        }
    }
    return corners;
}

double outlineReach(const SectionOutline& outline)
{
    double reach = 0;
    for (const OutlineContour& c : outline.contours)
        if (!c.hole)
            for (const OutlinePoint& p : c.points)
                reach = std::max({reach, std::abs(p.x), std::abs(p.y)});
    return reach;
}

} // namespace krivel
