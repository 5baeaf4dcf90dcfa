// SPDX-License-Identifier: GPL-3.0-or-later
#include "composite/compositehatch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace krivel {

namespace {
double cross(PlanePoint a, PlanePoint b) { return a.x * b.y - a.y * b.x; }
double dot(PlanePoint a, PlanePoint b) { return a.x * b.x + a.y * b.y; }
PlanePoint minus(PlanePoint a, PlanePoint b) { return {a.x - b.x, a.y - b.y}; }

// The chord of the circle (c, r) on the line, or none.
bool chord(PlanePoint c, double r, PlanePoint p0, PlanePoint dir, double& t0, double& t1)
{
    const PlanePoint w = minus(p0, c);
    const double b = dot(w, dir), q = dot(w, w) - r * r;
    const double disc = b * b - q;
    if (disc <= 0)
        return false;
    const double s = std::sqrt(disc);
    t0 = -b - s;
    t1 = -b + s;
    return true;
}

std::vector<Stretch> polygonStretches(const std::vector<PlanePoint>& poly, PlanePoint p0,
                                      PlanePoint dir)
{
    // A crossing where the edge's ends lie on the two sides of the line; a
    // vertex on the line counts with the side above it (half-open), so a
    // line through a vertex is crossed once or not at all.
    std::vector<double> ts;
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PlanePoint a = poly[i], b = poly[(i + 1) % n];
        const double sa = cross(dir, minus(a, p0)), sb = cross(dir, minus(b, p0));
        if ((sa > 0) == (sb > 0))
            continue;
        const double f = sa / (sa - sb);
        const PlanePoint at{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
        ts.push_back(dot(minus(at, p0), dir));
    }
    std::sort(ts.begin(), ts.end());
    std::vector<Stretch> out;
    for (std::size_t i = 0; i + 1 < ts.size(); i += 2)
        if (ts[i + 1] > ts[i])
            out.push_back({ts[i], ts[i + 1]});
    return out;
}

// The union of stretches, in order.
std::vector<Stretch> merged(std::vector<Stretch> s)
{
    std::sort(s.begin(), s.end(), [](const Stretch& a, const Stretch& b) { return a.t0 < b.t0; });
    std::vector<Stretch> out;
    for (const Stretch& x : s) {
        if (!out.empty() && x.t0 <= out.back().t1)
            out.back().t1 = std::max(out.back().t1, x.t1);
        else
            out.push_back(x);
    }
    return out;
}

// `solid` less `holes`, both merged.
std::vector<Stretch> without(const std::vector<Stretch>& solid, const std::vector<Stretch>& holes)
{
    std::vector<Stretch> out;
    for (Stretch s : solid) {
        double from = s.t0;
        for (const Stretch& h : holes) {
            if (h.t1 <= from || h.t0 >= s.t1)
                continue;
            if (h.t0 > from)
                out.push_back({from, h.t0});
            from = std::max(from, h.t1);
        }
        if (from < s.t1)
            out.push_back({from, s.t1});
    }
    return out;
}
} // namespace

std::vector<Stretch> insideStretches(const PlacedPart& part, PlanePoint p0, PlanePoint dir)
{
    if (!part.arc)
        return polygonStretches(part.polygon, p0, dir);
    const PartArc& arc = *part.arc;
    double t0 = 0, t1 = 0;
    if (!chord(arc.centre, arc.radius, p0, dir, t0, t1))
        return {};
    if (arc.sweep >= 2 * M_PI - 1e-12)
        return {{t0, t1}};
    // A half circle: the disk on the side of the arc's middle.
    const double mid = arc.start + arc.sweep / 2;
    const PlanePoint n{std::cos(mid), std::sin(mid)};
    const double at0 = dot(minus(p0, arc.centre), n), rate = dot(dir, n);
    // n.(P0 + t*dir - c) >= 0
    if (rate == 0)
        return at0 >= 0 ? std::vector<Stretch>{{t0, t1}} : std::vector<Stretch>{};
    const double edge = -at0 / rate;
    if (rate > 0)
        t0 = std::max(t0, edge);
    else
        t1 = std::min(t1, edge);
    if (t1 <= t0)
        return {};
    return {{t0, t1}};
}

std::vector<HatchSegment> hatchSection(const std::vector<PlacedPart>& parts,
                                       const std::vector<bool>& hole, double spacing)
{
    std::vector<HatchSegment> out;
    if (parts.empty() || !(spacing > 0))
        return out;
    const double r2 = std::sqrt(0.5);
    const PlanePoint dir{r2, r2}, across{-r2, r2};
    // The lines' offsets across the section, from the solid outlines' reach.
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const OutlineExtent e = outlineExtent(parts[i], {0, 0}, across);
        low = std::min(low, e.low);
        high = std::max(high, e.high);
    }
    if (!(high > low) || (high - low) / spacing > 1e5)
        return out;
    // The lines at whole multiples of the spacing from the origin, so a part
    // moved by the spacing keeps its lines.
    for (double o = std::ceil(low / spacing) * spacing; o <= high; o += spacing) {
        const PlanePoint p0{across.x * o, across.y * o};
        std::vector<Stretch> solid, holes;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            std::vector<Stretch> s = insideStretches(parts[i], p0, dir);
            auto& into = i < hole.size() && hole[i] ? holes : solid;
            into.insert(into.end(), s.begin(), s.end());
        }
        for (const Stretch& s : without(merged(solid), merged(holes)))
            out.push_back({{p0.x + s.t0 * dir.x, p0.y + s.t0 * dir.y},
                           {p0.x + s.t1 * dir.x, p0.y + s.t1 * dir.y}});
    }
    return out;
}

} // namespace krivel
