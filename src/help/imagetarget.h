// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ImageTarget: a DrawTarget that paints into a QImage, as the drawing window
// paints its sheet: 15 twips a pixel, lines with the pen width in pixels,
// texts of the label slots at their top-left corners in the window's label
// font and the slot's colour. The help shows the program's own drawings with
// it. `view` is the part of the sheet (twips) the image shows.
#include "draw/drawtarget.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <array>

namespace krivel {

inline constexpr double kImageTwipsPerPixel = 15;

class ImageTarget : public DrawTarget {
public:
    explicit ImageTarget(const QRectF& view);
    ~ImageTarget() override;

    // Ends painting and hands the image over.
    QImage take();

    void line(float x1, float y1, float x2, float y2) override;
    void circle(float cx, float cy, float r) override;
    void setDrawWidth(int16_t width) override;
    void setForeColor(Color color) override;
    void text(Slot slot, float left, float top, const std::string& text) override;
    void setSlotColor(Slot slot, Color color) override;
    void setFontSize(float) override { }
    void setFontBold(bool) override { }

private:
    QPointF toImage(double x, double y) const;
    void applyPen();

    QRectF m_view;
    QImage m_image;
    QPainter m_painter;
    int16_t m_width = 1;
    Color m_color = kBlack;
    std::array<Color, kSlotCount> m_slotColors{};
};

} // namespace krivel
