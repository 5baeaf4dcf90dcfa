// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/placement.h"

#include <algorithm>
#include <limits>

namespace krivel {

long long overlap(const Rect& a, const Rect& b)
{
    const long long w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const long long h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

Rect inside(const Rect& r, const Rect& area)
{
    Rect out = r;
    out.width = std::min(r.width, area.width);
    out.height = std::min(r.height, area.height);
    out.left = std::clamp(r.left, area.left, area.right() - out.width);
    out.top = std::clamp(r.top, area.top, area.bottom() - out.height);
    return out;
}

namespace {
// The four spots beside `a`: right, left, below, above.
void spotsBeside(const Rect& a, int w, int h, std::vector<Rect>& out)
{
    out.push_back({a.right(), a.top, w, h});
    out.push_back({a.left - w, a.top, w, h});
    out.push_back({a.left, a.bottom(), w, h});
    out.push_back({a.left, a.top - h, w, h});
}

bool within(const Rect& r, const Rect& area)
{
    return r.left >= area.left && r.top >= area.top && r.right() <= area.right() &&
            r.bottom() <= area.bottom();
}
} // namespace

Rect besideOf(const Rect& anchor, int width, int height, const std::vector<Rect>& others,
              const Rect& area)
{
    std::vector<Rect> spots;
    spotsBeside(anchor, width, height, spots);
    for (const Rect& o : others)
        spotsBeside(o, width, height, spots);

    // Covering the anchor weighs more than covering any other window.
    const auto cost = [&](const Rect& r) {
        long long c = overlap(r, anchor) * 4;
        for (const Rect& o : others)
            c += overlap(r, o);
        return c;
    };
    for (const Rect& s : spots)
        if (within(s, area) && cost(s) == 0)
            return s;
    Rect best = inside(spots.front(), area);
    long long bestCost = std::numeric_limits<long long>::max();
    for (const Rect& s : spots) {
        const Rect r = inside(s, area);
        const long long c = cost(r);
        if (c < bestCost) {
            best = r;
            bestCost = c;
        }
    }
    return best;
}

} // namespace krivel
