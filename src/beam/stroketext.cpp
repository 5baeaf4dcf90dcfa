// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/stroketext.h"

namespace krivel {

namespace {

// A glyph: polylines in grid units (x 0..4 right, y 0..6 down, -1 ends a
// polyline, -2 the glyph), and its advance.
struct Glyph {
    char c;
    int advance;
    // Coordinates are never negative, which frees -1 and -2 to serve as marks. The type is signed
    // char because plain char may be unsigned.
    const signed char* path;
};

constexpr signed char k0[] = {0, 0, 4, 0, 4, 6, 0, 6, 0, 0, -2};
constexpr signed char k1[] = {1, 1, 2, 0, 2, 6, -1, 1, 6, 3, 6, -2};
constexpr signed char k2[] = {0, 0, 4, 0, 4, 3, 0, 3, 0, 6, 4, 6, -2};
constexpr signed char k3[] = {0, 0, 4, 0, 4, 6, 0, 6, -1, 1, 3, 4, 3, -2};
constexpr signed char k4[] = {0, 0, 0, 3, 4, 3, -1, 4, 0, 4, 6, -2};
constexpr signed char k5[] = {4, 0, 0, 0, 0, 3, 4, 3, 4, 6, 0, 6, -2};
constexpr signed char k6[] = {4, 0, 0, 0, 0, 6, 4, 6, 4, 3, 0, 3, -2};
constexpr signed char k7[] = {0, 0, 4, 0, 1, 6, -2};
constexpr signed char k8[] = {0, 0, 4, 0, 4, 6, 0, 6, 0, 0, -1, 0, 3, 4, 3, -2};
constexpr signed char k9[] = {4, 3, 0, 3, 0, 0, 4, 0, 4, 6, 0, 6, -2};
constexpr signed char kComma[] = {1, 5, 1, 6, 0, 8, -2};
constexpr signed char kDot[] = {1, 5, 1, 6, -2};
constexpr signed char kMinus[] = {0, 3, 3, 3, -2};
constexpr signed char kEquals[] = {0, 2, 3, 2, -1, 0, 4, 3, 4, -2};
constexpr signed char kStar[] = {2, 1, 2, 5, -1, 0, 2, 4, 4, -1, 0, 4, 4, 2, -2};
constexpr signed char kCaret[] = {0, 2, 2, 0, 4, 2, -2};
constexpr signed char kOpen[] = {2, 0, 1, 2, 1, 4, 2, 6, -2};
constexpr signed char kClose[] = {0, 0, 1, 2, 1, 4, 0, 6, -2};
constexpr signed char kQ[] = {3, 2, 0, 2, 0, 5, 3, 5, -1, 3, 2, 3, 8, -2};
constexpr signed char kL[] = {0, 0, 0, 6, 4, 6, -2};
constexpr signed char kM[] = {0, 6, 0, 0, 2, 3, 4, 0, 4, 6, -2};
constexpr signed char kR[] = {0, 6, 0, 0, 4, 0, 4, 3, 0, 3, 4, 6, -2};
constexpr signed char kZ[] = {0, 2, 3, 2, 0, 6, 3, 6, -2};
// The end mark alone: strokeText draws nothing for it and only moves on by the advance.
constexpr signed char kBlank[] = {-2};

constexpr Glyph kGlyphs[] = {
        {'0', 6, k0},     {'1', 6, k1},    {'2', 6, k2},     {'3', 6, k3},      {'4', 6, k4},
        {'5', 6, k5},     {'6', 6, k6},    {'7', 6, k7},     {'8', 6, k8},      {'9', 6, k9},
        {',', 3, kComma}, {'.', 3, kDot},  {'-', 5, kMinus}, {'=', 5, kEquals}, {'*', 6, kStar},
        {'^', 6, kCaret}, {'(', 4, kOpen}, {')', 3, kClose}, {'q', 5, kQ},      {'L', 6, kL},
        {'M', 6, kM},     {'R', 6, kR},    {'z', 5, kZ},
};

// Characters are compared byte by byte, so a letter of several bytes in UTF-8 gives one blank for
// each byte. The reference stays valid, as both the table and the blank are static.
const Glyph& glyphOf(char c)
{
    static constexpr Glyph blank{' ', 4, kBlank};
    for (const Glyph& g : kGlyphs)
        if (g.c == c)
            return g;
    return blank;
}

} // namespace

void strokeText(DrawTarget& t, double left, double top, const std::string& text)
{
    double x = left;
    for (char c : text) {
        const Glyph& g = glyphOf(c);
        const signed char* p = g.path;
        // p stands at the first point of a polyline on each pass, or on the glyph's end mark.
        while (*p != -2) {
            // One polyline: its points until -1 or the glyph's end.
            const signed char* q = p;
            // q is the current point and q[2], q[3] the next one. Marks are looked for only where
            // an x would stand, so a path must hold whole pairs. For '1' this draws (1,1)-(2,0)
            // and (2,0)-(2,6), then meets -1.
            while (q[2] != -1 && q[2] != -2) {
                t.line(static_cast<float>(x + q[0] * kStrokeUnit),
                       static_cast<float>(top + q[1] * kStrokeUnit),
                       static_cast<float>(x + q[2] * kStrokeUnit),
                       static_cast<float>(top + q[3] * kStrokeUnit));
                q += 2;
            }
            // A -1 is stepped over to reach the next polyline, while a -2 is left under p so that
            // the outer loop ends.
            p = q[2] == -1 ? q + 3 : q + 2;
        }
        x += g.advance * kStrokeUnit;
    }
}

// Adds up the same advances strokeText moves by, so the gap after the last glyph is included:
// "0,5" takes 6 + 3 + 6 = 15 units, or 330 twips. Change both together.
double strokeTextWidth(const std::string& text)
{
    double w = 0;
    for (char c : text)
        w += glyphOf(c).advance * kStrokeUnit;
    return w;
}

} // namespace krivel
