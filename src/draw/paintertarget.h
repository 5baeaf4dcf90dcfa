// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PainterTarget: a DrawTarget on any QPainter (an image, an SVG or PDF
// generator), twips scaled by a factor to the painter's units. Texts are
// drawn with their top-left corner at the given place, in the label font of
// the drawing window, in the colour of their slot, so that a sheet replayed
// here reads like the window.
#include "draw/drawtarget.h"
#include "draw/labelslots.h"

#include <QFont>
#include <QPainter>

#include <array>

namespace krivel {

class PainterTarget : public DrawTarget {
public:
    // unitsPerTwip: the painter's units per twip (pixels per twip for an image).
    PainterTarget(QPainter& painter, double unitsPerTwip, QFont font = QFont());

    void line(float x1, float y1, float x2, float y2) override;
    void circle(float cx, float cy, float r) override;
    void setDrawWidth(int16_t width) override;
    void setForeColor(Color color) override;
    void text(Slot slot, float left, float top, const std::string& text) override;
    void setSlotColor(Slot slot, Color color) override;
    void setFontSize(float) override { }
    void setFontBold(bool) override { }

private:
    void applyPen();

    QPainter& m_p;
    double m_k;
    QFont m_font;
    int m_width = 1;
    Color m_color = kBlack;
    std::array<Color, kSlotCount> m_slotColors{};
};

} // namespace krivel
