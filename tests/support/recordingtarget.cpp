// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recordingtarget.h"

#include <cstdio>

namespace krivel {

namespace {
// Nine significant digits tell any two floats apart, and %g drops trailing zeros: 1000 prints as
// "1000", while 0.1f prints as "0.100000001".
std::string num(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}
} // namespace

std::string DrawOp::str() const
{
    switch (kind) {
    case Kind::Line:
        return "line " + num(a) + " " + num(b) + " " + num(c) + " " + num(d);
    case Kind::Circle:
        return "circle " + num(a) + " " + num(b) + " " + num(c);
    case Kind::Width:
        return "width " + std::to_string(value);
    case Kind::Color:
        return "color " + std::to_string(value);
    case Kind::Text:
        return std::string("text ") + slotName(slot) + " " + num(a) + " " + num(b) + " " + text;
    case Kind::SlotColor:
        return std::string("slotcolor ") + slotName(slot) + " " + std::to_string(value);
    case Kind::FontSize:
        return "fontsize " + num(a);
    case Kind::FontBold:
        return "fontbold " + std::to_string(value);
    }
    // The switch names every Kind, so only a value outside the enum gets here.
    return {};
}

void RecordingTarget::line(float x1, float y1, float x2, float y2)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.a = x1, op.b = y1, op.c = x2, op.d = y2;
    m_ops.push_back(op);
}

void RecordingTarget::circle(float cx, float cy, float r)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Circle;
    op.a = cx, op.b = cy, op.c = r;
    m_ops.push_back(op);
}

void RecordingTarget::setDrawWidth(int16_t width)
{
    // Kept apart from the list because clear() empties only the operations: drawWidth() still
    // returns the last width after it.
    m_width = width;
    DrawOp op;
    op.kind = DrawOp::Kind::Width;
    op.value = width;
    m_ops.push_back(op);
}

void RecordingTarget::setForeColor(Color color)
{
    m_color = color;
    DrawOp op;
    op.kind = DrawOp::Kind::Color;
    op.value = color;
    m_ops.push_back(op);
}

void RecordingTarget::text(Slot slot, float left, float top, const std::string& text)
{
    // The slot holds only its latest text, while the list keeps each call: two texts into one slot
    // leave two operations and one caption. The slot's colour stays as it was.
    m_slots[slot].left = left;
    m_slots[slot].top = top;
    m_slots[slot].caption = text;
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.slot = slot, op.a = left, op.b = top, op.text = text;
    m_ops.push_back(op);
}

void RecordingTarget::setSlotColor(Slot slot, Color color)
{
    // Touches this slot alone; the pen colour that foreColor() returns does not change.
    m_slots[slot].color = color;
    DrawOp op;
    op.kind = DrawOp::Kind::SlotColor;
    op.slot = slot, op.value = color;
    m_ops.push_back(op);
}

void RecordingTarget::setFontSize(float points)
{
    DrawOp op;
    op.kind = DrawOp::Kind::FontSize;
    op.a = points;
    m_ops.push_back(op);
}

void RecordingTarget::setFontBold(bool bold)
{
    DrawOp op;
    op.kind = DrawOp::Kind::FontBold;
    // Stored as a number so that str() gives "fontbold 1" or "fontbold 0".
    op.value = bold ? 1 : 0;
    m_ops.push_back(op);
}

std::vector<std::string> RecordingTarget::strs() const
{
    std::vector<std::string> out;
    out.reserve(m_ops.size());
    for (const auto& op : m_ops)
        out.push_back(op.str());
    return out;
}

// Keeps the drawing order within the kind but loses what stood between: lines picked this way no
// longer show which width or colour applied to them.
std::vector<std::string> RecordingTarget::strs(DrawOp::Kind kind) const
{
    std::vector<std::string> out;
    for (const auto& op : m_ops)
        if (op.kind == kind)
            out.push_back(op.str());
    return out;
}

} // namespace krivel
