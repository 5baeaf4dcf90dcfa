// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window opens so that it covers nothing the student needs next:
// beside the window it belongs to, never over it, and always within the
// screen's available area. Plain geometry in pixels, y downwards; a rect
// here is a window's outer frame.

#include <vector>

namespace krivel {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }  // one past the last column
    int bottom() const { return top + height; } // one past the last row
};

// The area two rects share (0 when they do not meet).
long long overlap(const Rect& a, const Rect& b);

// `r` moved (not resized, unless larger than the area) to lie within `area`.
Rect inside(const Rect& r, const Rect& area);

// Where a window of `width` x `height` goes. The spots tried, in order: to
// the right of `anchor`, to its left, below, above (top or left edges lined
// up with the anchor's), then the same beside each of `others`. The first
// spot that lies in `area` and covers neither the anchor nor any of `others`
// wins; when none is free, the spot (moved into the area) that covers the
// least of them, the anchor counting first.
Rect besideOf(const Rect& anchor, int width, int height, const std::vector<Rect>& others,
              const Rect& area);

// The smallest outer size a window may be given to open beside its anchor.
struct MinSize {
    int width = 0, height = 0;
};

// As above, for a window that may be made smaller (one that scrolls), down to
// `least`. When no spot of the full size is free, the spots are cut to the
// area (each keeps the side it shares with the window it stands by) and
// those that keep at least `least` are weighed: the largest that covers
// nothing, if it keeps half the window's area; else the largest that covers
// not the anchor; else as above. A least size of the full size is the plain
// placement above. The result always lies within `area`, and is never larger
// than width x height.
Rect besideOf(const Rect& anchor, int width, int height, const std::vector<Rect>& others,
              const Rect& area, MinSize least);

} // namespace krivel
