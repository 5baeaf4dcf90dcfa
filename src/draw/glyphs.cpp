// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/glyphs.h"

namespace krivel {

namespace {
using I = long long;

// Takes 64-bit coordinates so that an int32 anchor plus its offset cannot overflow; the narrowing
// to float comes last.
void seg(DrawTarget& t, I x1, I y1, I x2, I y2)
{
    t.line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
           static_cast<float>(y2));
}

// d = -1 for dir 0 (drawn above the line), +1 for dir 1 (below); 0 otherwise.
int side(int32_t dir) { return dir == 0 ? -1 : dir == 1 ? 1 : 0; }

// The base lies 200 twips below the apex and reaches 100 to either side.
void hinge(DrawTarget& t, I x, I y, int16_t width)
{
    t.setDrawWidth(width);
    seg(t, x, y, x - 100, y + 200);
    seg(t, x - 100, y + 200, x + 100, y + 200);
    seg(t, x + 100, y + 200, x, y);
    t.setDrawWidth(1);
}
} // namespace

void sharn(DrawTarget& t, int32_t x, int32_t y) { hinge(t, x, y, 2); }
void sharn1(DrawTarget& t, int32_t x, int32_t y) { hinge(t, x, y, 5); }

void sila(DrawTarget& t, int32_t x, int32_t y, int32_t dir)
{
    const I d = side(dir);
    if (d == 0)
        return;
    // With dir 0 and y = 3000 the shaft runs from the tip up to 2500 and both barbs end at 2900.
    seg(t, x, y, x, y + 500 * d);
    seg(t, x, y, I(x) - 100, y + 100 * d);
    seg(t, x, y, I(x) + 100, y + 100 * d);
}
void sila1(DrawTarget& t, int32_t x, int32_t y, int32_t dir) { sila(t, x, y, dir); }

void moment(DrawTarget& t, int32_t x, int32_t y, int32_t dir)
{
    // Drawn before dir is checked, so the stroke appears even when no arms follow.
    seg(t, x, I(y) - 600, x, I(y) + 600);
    // m mirrors every y offset: +1 for clockwise (top arm right), -1 for
    // counter-clockwise (bottom arm right).
    const I m = dir == 0 ? 1 : dir == 1 ? -1 : 0;
    if (m == 0)
        return;
    // At (1000, 2000) with m = 1 the top arm runs from (1000, 1400) to x = 1200 and the bottom one
    // from (1000, 2600) to x = 800; m = -1 swaps the two heights.
    const I X = x, Y = y;
    seg(t, X, Y - 600 * m, X + 200, Y - 600 * m);
    seg(t, X, Y + 600 * m, X - 200, Y + 600 * m);
    seg(t, X + 200, Y - 600 * m, X + 150, Y - 650 * m);
    seg(t, X + 200, Y - 600 * m, X + 150, Y - 550 * m);
    seg(t, X - 200, Y + 600 * m, X - 150, Y + 550 * m);
    seg(t, X - 200, Y + 600 * m, X - 150, Y + 650 * m);
}
void moment1(DrawTarget& t, int32_t x, int32_t y, int32_t dir) { moment(t, x, y, dir); }

void rasn(DrawTarget& t, int32_t x1, int32_t x2, int32_t y, int32_t dir)
{
    const I d = side(dir);
    if (d == 0)
        return;
    // Widened before the subtraction and the tripling below, which could overflow 32 bits.
    const I a = x1, b = x2, Y = y;
    const I xm = a + (b - a) / 2;
    const I xa = a + (b - a) / 4;
    // Multiplies before dividing to lose less: a span of 103 gives 77 here, while three truncated
    // quarters would give 75.
    const I xb = a + ((b - a) * 3) / 4;
    const I top = Y + 200 * d;
    seg(t, a, Y, a, top);
    seg(t, a, top, b, top);
    seg(t, b, top, b, Y);
    seg(t, xm, top, xm, Y);
    seg(t, xa, top, xa, Y);
    seg(t, xb, top, xb, Y);
    // Only the end and middle ordinates get arrowheads; the quarter ones stay plain.
    seg(t, a, Y, a - 50, Y + 50 * d);
    seg(t, a, Y, a + 50, Y + 50 * d);
    seg(t, b, Y, b - 50, Y + 50 * d);
    seg(t, b, Y, b + 50, Y + 50 * d);
    seg(t, xm, Y, xm - 50, Y + 50 * d);
    seg(t, xm, Y, xm + 50, Y + 50 * d);
}
void rasn1(DrawTarget& t, int32_t x1, int32_t x2, int32_t y, int32_t dir)
{
    rasn(t, x1, x2, y, dir);
}

} // namespace krivel
