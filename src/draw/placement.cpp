// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/placement.h"

#include <algorithm>
#include <cstddef>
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

// The spot `s`, the `k`th of spotsBeside round `a`, cut to the area: the side
// it shares with `a` stays, the other axis moves into the area; empty
// (width 0) when nothing of it is left.
Rect cutToArea(const Rect& s, const Rect& a, int k, const Rect& area)
{
    Rect r = s;
    const bool sideways = k % 4 < 2; // right or left of `a`
    if (sideways) {
        r.height = std::min(s.height, area.height);
        r.top = std::clamp(s.top, area.top, area.bottom() - r.height);
        if (k % 4 == 0) { // right: the left edge stays at a's right
            r.width = std::min(s.width, area.right() - a.right());
            r.left = a.right();
        } else { // left: the right edge stays at a's left
            r.width = std::min(s.width, a.left - area.left);
            r.left = a.left - r.width;
        }
    } else {
        r.width = std::min(s.width, area.width);
        r.left = std::clamp(s.left, area.left, area.right() - r.width);
        if (k % 4 == 2) { // below
            r.height = std::min(s.height, area.bottom() - a.bottom());
            r.top = a.bottom();
        } else { // above
            r.height = std::min(s.height, a.top - area.top);
            r.top = a.top - r.height;
        }
    }
    if (r.width <= 0 || r.height <= 0 || !within(r, area))
        return Rect{};
    return r;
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

Rect besideOf(const Rect& anchor, int width, int height, const std::vector<Rect>& others,
              const Rect& area, MinSize least)
{
    if (least.width >= width && least.height >= height)
        return besideOf(anchor, width, height, others, area); // it may not be made smaller
    std::vector<Rect> spots;
    spotsBeside(anchor, width, height, spots);
    for (const Rect& o : others)
        spotsBeside(o, width, height, spots);
    const auto coversOthers = [&](const Rect& r) {
        for (const Rect& o : others)
            if (overlap(r, o) > 0)
                return true;
        return false;
    };
    for (const Rect& s : spots)
        if (within(s, area) && overlap(s, anchor) == 0 && !coversOthers(s))
            return s;

    // Cut to the area, each spot beside the rect it was made round.
    std::vector<Rect> cut;
    for (std::size_t k = 0; k < spots.size(); ++k) {
        const Rect& round = k < 4 ? anchor : others[k / 4 - 1];
        const Rect r = cutToArea(spots[k], round, static_cast<int>(k), area);
        if (r.width >= std::min(least.width, width) && r.height >= std::min(least.height, height))
            cut.push_back(r);
    }
    // The largest spot clear of everything, when it keeps half the window;
    // else the largest clear of the anchor, over the others if need be (the
    // window opened is what the student reads next).
    const auto area2 = [](const Rect& r) { return 1LL * r.width * r.height; };
    const Rect* clear = nullptr;
    for (const Rect& r : cut)
        if (overlap(r, anchor) == 0 && !coversOthers(r) && (!clear || area2(r) > area2(*clear)))
            clear = &r;
    if (clear && 2 * area2(*clear) >= 1LL * width * height)
        return *clear;
    const Rect* largest = nullptr;
    for (const Rect& r : cut)
        if (overlap(r, anchor) == 0 && (!largest || area2(r) > area2(*largest)))
            largest = &r;
    if (largest)
        return *largest;
    return besideOf(anchor, width, height, others, area);
}

} // namespace krivel
