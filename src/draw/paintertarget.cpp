// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/paintertarget.h"

#include "basic/qtext.h"

#include <QPen>

namespace krivel {

namespace {
QColor qcolor(Color c) { return QColor(colorRed(c), colorGreen(c), colorBlue(c)); }
} // namespace

PainterTarget::PainterTarget(QPainter& painter, double unitsPerTwip, QFont font)
    : m_p(painter), m_k(unitsPerTwip), m_font(std::move(font))
{
    // Without a brush circle() draws only an outline, and the pen is set here so that a line drawn
    // before any setter already has the default width and colour.
    m_p.setBrush(Qt::NoBrush);
    applyPen();
}

// Builds the whole pen from both fields, so the width and colour setters may come in any order.
void PainterTarget::applyPen()
{
    QPen pen(qcolor(m_color));
    // A window pixel is 15 twips at 96 dpi: the same thickness to the eye.
    pen.setWidthF(m_width * 15 * m_k);
    m_p.setPen(pen);
}

void PainterTarget::line(float x1, float y1, float x2, float y2)
{
    m_p.drawLine(QPointF(x1 * m_k, y1 * m_k), QPointF(x2 * m_k, y2 * m_k));
}

void PainterTarget::circle(float cx, float cy, float r)
{
    m_p.drawEllipse(QPointF(cx * m_k, cy * m_k), r * m_k, r * m_k);
}

void PainterTarget::setDrawWidth(int16_t width)
{
    m_width = width;
    applyPen();
}

void PainterTarget::setForeColor(Color color)
{
    m_color = color;
    applyPen();
}

void PainterTarget::text(Slot slot, float left, float top, const std::string& text)
{
    // Font and slot colour are put back by restore(), since nothing sets the pen again before the
    // next line or circle.
    m_p.save();
    m_p.setFont(m_font);
    m_p.setPen(qcolor(m_slotColors[static_cast<int>(slot)]));
    QString shown = toQ(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QPointF at(left * m_k, top * m_k);
    // The huge rectangle only anchors the top-left corner: no wrap flag is given, so lines break
    // at "\n" alone.
    m_p.drawText(QRectF(at, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop, shown);
    m_p.restore();
}

void PainterTarget::setSlotColor(Slot slot, Color color)
{
    m_slotColors[static_cast<int>(slot)] = color;
}

} // namespace krivel
