// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/picture.h"

#include <algorithm>

namespace krivel {

// Records drawing calls as a list of operations and plays them back onto another target. Width,
// colour and font changes sit in the same list as the shapes, so its order decides how each shape
// looks. textBox estimates a text's extent from its longest line and its line count: "ab\r\nc" at
// (100, 200) reaches to (370, 740), and an empty text still takes one line's height.
// keepTextsInside uses that estimate to rewrite recorded positions, so it affects only texts
// already recorded and only later replays.
TextBox textBox(const PictureOp& op)
{
    std::size_t widest = 0, chars = 0, lines = 1;
    for (std::size_t i = 0; i < op.text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(op.text[i]);
        if (c == '\r')
            continue;
        if (c == '\n') {
            widest = std::max(widest, chars);
            chars = 0;
            ++lines;
        } else if ((c & 0xC0) != 0x80) {
            ++chars; // the first byte of a code point
        }
    }
    widest = std::max(widest, chars);
    return {op.a, op.b, op.a + widest * kPictureCharTwips, op.b + lines * kPictureLineTwips};
}

void Picture::keepTextsInside(double left, double top, double right, double bottom)
{
    for (PictureOp& op : m_ops) {
        if (op.kind != PictureOp::Kind::Text)
            continue;
        const TextBox b = textBox(op);
        double x = op.a, y = op.b;
        // The right and bottom edges are corrected first and the left and top limits applied last,
        // so a text too big for the rectangle keeps its beginning visible. With right = 8600, a
        // box ending at 8870 moves left by 270.
        if (b.right > right)
            x -= b.right - right;
        if (b.bottom > bottom)
            y -= b.bottom - bottom;
        op.a = static_cast<float>(std::max(x, left));
        op.b = static_cast<float>(std::max(y, top));
    }
}

namespace {
// Fields not passed keep their defaults; the callers fill in value, size, slot or text where the
// kind needs them.
PictureOp op(PictureOp::Kind kind, float a = 0, float b = 0, float c = 0, float d = 0)
{
    PictureOp o;
    o.kind = kind;
    o.a = a, o.b = b, o.c = c, o.d = d;
    return o;
}
} // namespace

void Picture::line(float x1, float y1, float x2, float y2)
{
    m_ops.push_back(op(PictureOp::Kind::Line, x1, y1, x2, y2));
}

void Picture::circle(float cx, float cy, float r)
{
    m_ops.push_back(op(PictureOp::Kind::Circle, cx, cy, r));
}

void Picture::setDrawWidth(int16_t width)
{
    PictureOp o = op(PictureOp::Kind::Width);
    o.value = width;
    m_ops.push_back(o);
}

void Picture::setForeColor(Color color)
{
    PictureOp o = op(PictureOp::Kind::Color);
    o.value = static_cast<long long>(color);
    m_ops.push_back(o);
}

void Picture::text(Slot slot, float left, float top, const std::string& text)
{
    PictureOp o = op(PictureOp::Kind::Text, left, top);
    o.slot = slot;
    o.text = text;
    m_ops.push_back(o);
}

void Picture::setSlotColor(Slot slot, Color color)
{
    PictureOp o = op(PictureOp::Kind::SlotColor);
    o.slot = slot;
    o.value = static_cast<long long>(color);
    m_ops.push_back(o);
}

void Picture::setFontSize(float points)
{
    PictureOp o = op(PictureOp::Kind::FontSize);
    o.size = points;
    m_ops.push_back(o);
}

void Picture::setFontBold(bool bold)
{
    PictureOp o = op(PictureOp::Kind::FontBold);
    o.value = bold ? 1 : 0;
    m_ops.push_back(o);
}

// Leaves the list unchanged, so one picture can be replayed many times. The target must not be
// this picture, since recording would grow m_ops while it is being walked. Nothing is reset at the
// end: the target keeps the last width, colours and font set.
void Picture::replay(DrawTarget& t) const
{
    for (const PictureOp& op : m_ops) {
        switch (op.kind) {
        case PictureOp::Kind::Line:
            t.line(op.a, op.b, op.c, op.d);
            break;
        case PictureOp::Kind::Circle:
            t.circle(op.a, op.b, op.c);
            break;
        case PictureOp::Kind::Width:
            t.setDrawWidth(static_cast<int16_t>(op.value));
            break;
        case PictureOp::Kind::Color:
            t.setForeColor(static_cast<Color>(op.value));
            break;
        case PictureOp::Kind::Text:
            t.text(op.slot, op.a, op.b, op.text);
            break;
        case PictureOp::Kind::SlotColor:
            t.setSlotColor(op.slot, static_cast<Color>(op.value));
            break;
        case PictureOp::Kind::FontSize:
            t.setFontSize(op.size);
            break;
        case PictureOp::Kind::FontBold:
            t.setFontBold(op.value != 0);
            break;
        }
    }
}

} // namespace krivel
