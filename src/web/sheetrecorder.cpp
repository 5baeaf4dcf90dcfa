// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/sheetrecorder.h"

#include <cstdio>

namespace krivel {

// Turns each drawing call into one line of text at the end of m_ops, so the order of the calls is
// the order of the lines. Coordinates and sizes pass through join() and exactText(), whole numbers
// through std::to_string. text() and setSlotColor() also write to m_slots, where a caller finds
// the last caption, place and colour given to a slot.
std::string exactText(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.9G", v);
    return buf;
}

namespace {
// Puts a space before each number, the first too, so callers append the result straight to the
// operation's name: join({1, 2.5}) gives " 1 2.5".
std::string join(std::initializer_list<double> values)
{
    std::string s;
    for (double v : values)
        s += ' ' + exactText(v);
    return s;
}
} // namespace

void SheetRecorder::line(float x1, float y1, float x2, float y2)
{
    m_ops.push_back("line" + join({x1, y1, x2, y2}));
}

void SheetRecorder::circle(float cx, float cy, float r)
{
    m_ops.push_back("circle" + join({cx, cy, r}));
}

void SheetRecorder::setDrawWidth(int16_t width)
{
    m_ops.push_back("width " + std::to_string(width));
}

void SheetRecorder::setForeColor(Color color) { m_ops.push_back("color " + std::to_string(color)); }

void SheetRecorder::text(Slot slot, float left, float top, const std::string& text)
{
    m_ops.push_back(std::string("text ") + slotName(slot) + join({left, top}) + ' ' + text);
    LabelSlot& s = m_slots[slot];
    s.caption = text;
    s.left = left;
    s.top = top;
}

void SheetRecorder::setSlotColor(Slot slot, Color color)
{
    m_ops.push_back(std::string("slotcolor ") + slotName(slot) + ' ' + std::to_string(color));
    m_slots[slot].color = color;
}

void SheetRecorder::setFontSize(float points) { m_ops.push_back("fontsize" + join({points})); }

void SheetRecorder::setFontBold(bool bold) { m_ops.push_back(bold ? "fontbold 1" : "fontbold 0"); }

void SheetRecorder::setClip(float left, float top, float right, float bottom)
{
    m_ops.push_back("clip" + join({left, top, right, bottom}));
}

void SheetRecorder::clearClip() { m_ops.push_back("clearclip"); }

} // namespace krivel
