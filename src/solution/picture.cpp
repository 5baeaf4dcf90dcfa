// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/picture.h"

namespace krivel {

void Picture::line(float x1, float y1, float x2, float y2)
{
    m_ops.push_back({PictureOp::Kind::Line, x1, y1, x2, y2});
}

void Picture::circle(float cx, float cy, float r)
{
    m_ops.push_back({PictureOp::Kind::Circle, cx, cy, r});
}

void Picture::setDrawWidth(int16_t width)
{
    PictureOp op{PictureOp::Kind::Width};
    op.value = width;
    m_ops.push_back(op);
}

void Picture::setForeColor(Color color)
{
    PictureOp op{PictureOp::Kind::Color};
    op.value = static_cast<long long>(color);
    m_ops.push_back(op);
}

void Picture::text(Slot slot, float left, float top, const std::string& text)
{
    PictureOp op{PictureOp::Kind::Text, left, top};
    op.slot = slot;
    op.text = text;
    m_ops.push_back(op);
}

void Picture::setSlotColor(Slot slot, Color color)
{
    PictureOp op{PictureOp::Kind::SlotColor};
    op.slot = slot;
    op.value = static_cast<long long>(color);
    m_ops.push_back(op);
}

void Picture::setFontSize(float points)
{
    PictureOp op{PictureOp::Kind::FontSize};
    op.size = points;
    m_ops.push_back(op);
}

void Picture::setFontBold(bool bold)
{
    PictureOp op{PictureOp::Kind::FontBold};
    op.value = bold ? 1 : 0;
    m_ops.push_back(op);
}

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
