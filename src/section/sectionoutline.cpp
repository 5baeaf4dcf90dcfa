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
