// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load glyphs of a beam sheet, drawn with lines in the target's current
// colour. Anchors are twips on the target. The screen and printer forms have
// the same geometry; only the hinge's pen width differs (2 on the screen, 5 on
// the printer), and after a hinge the width is 1 on either target.
//
// dir: 0 = downwards / clockwise, 1 = upwards / counter-clockwise; any other
// value draws nothing (a moment still draws its vertical stroke).
//
// Anchors and offsets are whole twips. They are 32-bit here so that a load that
// lies far off the page is drawn where it belongs (and clipped) instead of
// wrapping; every anchor the screen sheet passes is a 16-bit value.
#include "draw/drawtarget.h"

#include <cstdint>

namespace krivel {

// Hinged support whose apex is the beam point (x, y).
void sharn(DrawTarget& t, int32_t x, int32_t y);
void sharn1(DrawTarget& t, int32_t x, int32_t y);

// Force arrow whose tip is at (x, y); a downward force is drawn above the line.
void sila(DrawTarget& t, int32_t x, int32_t y, int32_t dir);
void sila1(DrawTarget& t, int32_t x, int32_t y, int32_t dir);

// Moment symbol centred on (x, y): a 1200-twip vertical stroke with two arms.
void moment(DrawTarget& t, int32_t x, int32_t y, int32_t dir);
void moment1(DrawTarget& t, int32_t x, int32_t y, int32_t dir);

// Distributed load from x1 to x2 standing on the line y: five ordinates at
// 0, 1/4, 1/2, 3/4 and 1 of the span (integer divisions truncating). The
// screen forms x2 - x1 and (x2 - x1)*3 in 16 bits: the beam's solve refuses a
// load where they do not fit.
void rasn(DrawTarget& t, int32_t x1, int32_t x2, int32_t y, int32_t dir);
void rasn1(DrawTarget& t, int32_t x1, int32_t x2, int32_t y, int32_t dir);

} // namespace krivel
