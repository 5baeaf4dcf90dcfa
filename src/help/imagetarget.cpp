// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/imagetarget.h"

#include "basic/qtext.h"
#include "draw/ui.h"

#include <QPen>

#include <algorithm>

namespace krivel {

namespace {
QColor toColor(Color c) { return QColor(colorRed(c), colorGreen(c), colorBlue(c)); }
} // namespace

ImageTarget::ImageTarget(const QRectF& view)
    : m_view(view),
      m_image(std::max(1, qRound(view.width() / kImageTwipsPerPixel)),
              std::max(1, qRound(view.height() / kImageTwipsPerPixel)), QImage::Format_RGB32)
{
    m_image.fill(Qt::white);
    m_painter.begin(&m_image);
    applyPen();
}

ImageTarget::~ImageTarget()
{
    if (m_painter.isActive())
        m_painter.end();
}

QImage ImageTarget::take()
{
    if (m_painter.isActive())
        m_painter.end();
    return m_image;
}

QPointF ImageTarget::toImage(double x, double y) const
{
    return {(x - m_view.left()) / kImageTwipsPerPixel, (y - m_view.top()) / kImageTwipsPerPixel};
}

void ImageTarget::applyPen()
{
    QPen pen(toColor(m_color));
    pen.setWidth(std::max<int>(1, m_width));
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
}

void ImageTarget::line(float x1, float y1, float x2, float y2)
{
    m_painter.drawLine(toImage(x1, y1), toImage(x2, y2));
}

void ImageTarget::circle(float cx, float cy, float r)
{
    const double rr = r / kImageTwipsPerPixel;
    m_painter.drawEllipse(toImage(cx, cy), rr, rr);
}

void ImageTarget::setDrawWidth(int16_t width)
{
    m_width = width;
    applyPen();
}

void ImageTarget::setForeColor(Color color)
{
    m_color = color;
    applyPen();
}

void ImageTarget::text(Slot slot, float left, float top, const std::string& text)
{
    m_painter.save();
    m_painter.setPen(toColor(m_slotColors[static_cast<int>(slot)]));
    const QFont font = sansFont(8.25, false);
    m_painter.setFont(font);
    const QPointF at = toImage(left, top);
    m_painter.drawText(QRectF(at, QSizeF(m_image.width(), m_image.height())),
                       Qt::AlignLeft | Qt::AlignTop, toQ(text));
    m_painter.restore();
}

void ImageTarget::setSlotColor(Slot slot, Color color)
{
    m_slotColors[static_cast<int>(slot)] = color;
}

} // namespace krivel
