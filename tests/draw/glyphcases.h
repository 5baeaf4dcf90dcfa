// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every glyph in both directions, with the lines it must draw written out by
// hand (twips, from the anchor). The recording, window and page tests all walk
// this one table.
#include "draw/drawtarget.h"
#include "draw/glyphs.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace krivel::test {

struct Seg {
    int x1, y1, x2, y2;
};

struct GlyphCase {
    const char* name;
    void (*screen)(DrawTarget&);  // the screen form
    void (*printer)(DrawTarget&); // the printer form
    std::vector<Seg> lines;
    const char* mirror; // the case in the other direction, for "nothing there" checks
};

// Anchors well inside the window (8580 twips) and the page.
inline const std::vector<GlyphCase>& glyphCases()
{
    static const std::vector<GlyphCase> cases = {
            {"sharn",
             [](DrawTarget& t) { sharn(t, 2000, 2000); },
             [](DrawTarget& t) { sharn1(t, 2000, 2000); },
             {{2000, 2000, 1900, 2200}, {1900, 2200, 2100, 2200}, {2100, 2200, 2000, 2000}},
             nullptr},
            {"sila_down",
             [](DrawTarget& t) { sila(t, 2000, 3000, 0); },
             [](DrawTarget& t) { sila1(t, 2000, 3000, 0); },
             {{2000, 3000, 2000, 2500}, {2000, 3000, 1900, 2900}, {2000, 3000, 2100, 2900}},
             "sila_up"},
            {"sila_up",
             [](DrawTarget& t) { sila(t, 2000, 3000, 1); },
             [](DrawTarget& t) { sila1(t, 2000, 3000, 1); },
             {{2000, 3000, 2000, 3500}, {2000, 3000, 1900, 3100}, {2000, 3000, 2100, 3100}},
             "sila_down"},
            {"moment_clockwise",
             [](DrawTarget& t) { moment(t, 3000, 3000, 0); },
             [](DrawTarget& t) { moment1(t, 3000, 3000, 0); },
             {{3000, 2400, 3000, 3600},
              {3000, 2400, 3200, 2400},
              {3000, 3600, 2800, 3600},
              {3200, 2400, 3150, 2350},
              {3200, 2400, 3150, 2450},
              {2800, 3600, 2850, 3550},
              {2800, 3600, 2850, 3650}},
             "moment_counterclockwise"},
            {"moment_counterclockwise",
             [](DrawTarget& t) { moment(t, 3000, 3000, 1); },
             [](DrawTarget& t) { moment1(t, 3000, 3000, 1); },
             {{3000, 2400, 3000, 3600},
              {3000, 3600, 3200, 3600},
              {3000, 2400, 2800, 2400},
              {3200, 3600, 3150, 3650},
              {3200, 3600, 3150, 3550},
              {2800, 2400, 2850, 2450},
              {2800, 2400, 2850, 2350}},
             "moment_clockwise"},
            {"rasn_down",
             [](DrawTarget& t) { rasn(t, 2000, 4000, 5000, 0); },
             [](DrawTarget& t) { rasn1(t, 2000, 4000, 5000, 0); },
             {{2000, 5000, 2000, 4800},
              {2000, 4800, 4000, 4800},
              {4000, 4800, 4000, 5000},
              {3000, 4800, 3000, 5000},
              {2500, 4800, 2500, 5000},
              {3500, 4800, 3500, 5000},
              {2000, 5000, 1950, 4950},
              {2000, 5000, 2050, 4950},
              {4000, 5000, 3950, 4950},
              {4000, 5000, 4050, 4950},
              {3000, 5000, 2950, 4950},
              {3000, 5000, 3050, 4950}},
             "rasn_up"},
            {"rasn_up",
             [](DrawTarget& t) { rasn(t, 2000, 4000, 5000, 1); },
             [](DrawTarget& t) { rasn1(t, 2000, 4000, 5000, 1); },
             {{2000, 5000, 2000, 5200},
              {2000, 5200, 4000, 5200},
              {4000, 5200, 4000, 5000},
              {3000, 5200, 3000, 5000},
              {2500, 5200, 2500, 5000},
              {3500, 5200, 3500, 5000},
              {2000, 5000, 1950, 5050},
              {2000, 5000, 2050, 5050},
              {4000, 5000, 3950, 5050},
              {4000, 5000, 4050, 5050},
              {3000, 5000, 2950, 5050},
              {3000, 5000, 3050, 5050}},
             "rasn_down"},
    };
    return cases;
}

inline const GlyphCase* glyphCase(const char* name)
{
    for (const GlyphCase& c : glyphCases())
        if (std::string(c.name) == name)
            return &c;
    return nullptr;
}

// Distance in twips from (x, y) to a segment.
inline double distanceToSeg(double x, double y, const Seg& s)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((x - s.x1) * dx + (y - s.y1) * dy) / len2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy));
}

// Points (twips) that must be ink: a quarter, half and three quarters along
// every line. Points that must stay blank: the same points on the lines of the
// glyph in the other direction, and eight points around the glyph 150 twips
// outside its box; each kept only where it lies `clearance` twips or more from
// every line of this glyph.
struct Probe {
    double x, y;
};

inline std::vector<Probe> inkProbes(const GlyphCase& c)
{
    std::vector<Probe> p;
    for (const Seg& s : c.lines)
        for (double t : {0.25, 0.5, 0.75})
            p.push_back({s.x1 + t * (s.x2 - s.x1), s.y1 + t * (s.y2 - s.y1)});
    return p;
}

inline std::vector<Probe> blankProbes(const GlyphCase& c, double clearance)
{
    std::vector<Probe> candidates;
    if (const GlyphCase* other = c.mirror ? glyphCase(c.mirror) : nullptr)
        candidates = inkProbes(*other);
    int x0 = c.lines[0].x1, x1 = x0, y0 = c.lines[0].y1, y1 = y0;
    for (const Seg& s : c.lines) {
        x0 = std::min({x0, s.x1, s.x2});
        x1 = std::max({x1, s.x1, s.x2});
        y0 = std::min({y0, s.y1, s.y2});
        y1 = std::max({y1, s.y1, s.y2});
    }
    const double l = x0 - 150, r = x1 + 150, t = y0 - 150, b = y1 + 150;
    const double mx = (l + r) / 2, my = (t + b) / 2;
    for (Probe q : {Probe{l, t}, Probe{mx, t}, Probe{r, t}, Probe{l, my}, Probe{r, my}, Probe{l, b},
                    Probe{mx, b}, Probe{r, b}})
        candidates.push_back(q);
    std::vector<Probe> p;
    for (const Probe& q : candidates) {
        bool near = false;
        for (const Seg& s : c.lines)
            near = near || distanceToSeg(q.x, q.y, s) < clearance;
        if (!near)
            p.push_back(q);
    }
    return p;
}

} // namespace krivel::test
