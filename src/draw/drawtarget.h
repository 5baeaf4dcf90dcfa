// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DrawTarget: the surface every sheet draws on, the drawing window or the
// printer page. Coordinates are twips (1/1440 inch) from the top-left corner,
// x to the right, y downwards. The pen state (width in device pixels, colour,
// and on the page the font size and bold flag) is kept between operations
// until it is changed.
#include "draw/colors.h"
#include "draw/labelslots.h"

#include <cstdint>
#include <string>

namespace krivel {

// Twips per inch: 1440 (a twip is 1/20 point).
inline constexpr double kTwipsPerInch = 1440;

class DrawTarget {
public:
    virtual ~DrawTarget() = default;

    virtual void line(float x1, float y1, float x2, float y2) = 0;
    virtual void circle(float cx, float cy, float r) = 0;
    virtual void setDrawWidth(int16_t width) = 0;
    virtual void setForeColor(Color color) = 0;

    // Text at a point. On the window: label slot `slot` moves its top-left
    // corner to (left, top) and shows `text`. On the page: CurrentX = left,
    // CurrentY = top, then the text is printed in the current font and colour
    // (lines separated by "\r\n" each start at `left`); the slot is ignored.
    virtual void text(Slot slot, float left, float top, const std::string& text) = 0;

    // Window only (the page ignores it): the text colour of a label slot.
    virtual void setSlotColor(Slot slot, Color color) = 0;

    // Page only (the window ignores them): the print font.
    virtual void setFontSize(float points) = 0;
    virtual void setFontBold(bool bold) = 0;

    // Page only, so that a sheet can keep its parts apart. The width in twips
    // a one-line text takes in the current font, and the printable width
    // from x = 0; a target that prints no text lines answers 0 to both (the
    // window's labels size themselves).
    virtual double textWidth(const std::string&) const { return 0; }
    virtual double printableWidth() const { return 0; }
    // What is drawn and printed after setClip() stays inside the rectangle
    // (twips), until clearClip().
    virtual void setClip(float /*left*/, float /*top*/, float /*right*/, float /*bottom*/) { }
    virtual void clearClip() { }
};

} // namespace krivel
