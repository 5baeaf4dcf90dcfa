// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ImageTarget: a DrawTarget that paints into a QImage, as the drawing window
// paints its sheet: 15 twips a pixel, lines with the pen width in pixels,
// texts of the label slots at their top-left corners in the window's label
// font and the slot's colour. The help shows the program's own drawings with
// it. `view` is the part of the sheet (twips) the image shows. The painting
// itself is the drawing seam's PainterTarget on the image.
#include "draw/drawtarget.h"
#include "draw/paintertarget.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <memory>

namespace krivel {

inline constexpr double kImageTwipsPerPixel = 15;

class ImageTarget : public DrawTarget {
public:
    explicit ImageTarget(const QRectF& view);
    ~ImageTarget() override;

    // Ends painting and hands the image over.
    QImage take();

    void line(float x1, float y1, float x2, float y2) override { m_target->line(x1, y1, x2, y2); }
    void circle(float cx, float cy, float r) override { m_target->circle(cx, cy, r); }
    void setDrawWidth(int16_t width) override { m_target->setDrawWidth(width); }
    void setForeColor(Color color) override { m_target->setForeColor(color); }
    void text(Slot slot, float left, float top, const std::string& text) override
    {
        m_target->text(slot, left, top, text);
    }
    void setSlotColor(Slot slot, Color color) override { m_target->setSlotColor(slot, color); }
    void setFontSize(float) override { }
    void setFontBold(bool) override { }

private:
    QImage m_image;
    QPainter m_painter;
    std::unique_ptr<PainterTarget> m_target;
};

} // namespace krivel
