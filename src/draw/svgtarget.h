// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SvgTarget: a DrawTarget that writes the sheet as an SVG document, twips as
// its user units (1440 an inch), so that a browser or a vector file shows
// the same lines, circles, pen widths, colours and texts as the window.
//
// Texts follow one of three media. Labels (the drawing window): a text moves
// its label slot and sets its caption, and the document shows each slot
// once, where the last text put it, in its slot colour and the window's
// label font (8.25 points), as the window's labels stand after a build;
// a slot never written shows nothing. Pictures (the solution's drawings):
// every text is drawn where it is given, in its slot's colour and the label
// font. Printed (the page): every text where it is given, in the current
// colour, font size and weight of the page's serif font (draw/pagefont.h),
// measured in that font, so that a page given its printable width wraps its
// report where the printed page does. A pen is `width` window pixels wide, 15
// twips each.
#include "draw/drawtarget.h"
#include "draw/labelslots.h"

#include <array>
#include <string>

namespace krivel {

class SvgTarget : public DrawTarget {
public:
    enum class Texts { Labels, Pictures, Printed };
    explicit SvgTarget(Texts texts = Texts::Labels) : m_texts(texts) { }
    // A page (Printed) that may print across `printableWidth` twips from
    // x = 0, as a printer's page does; without it a sheet wraps no text.
    SvgTarget(Texts texts, double printableWidth) : m_texts(texts), m_printable(printableWidth) { }

    void line(float x1, float y1, float x2, float y2) override;
    void circle(float cx, float cy, float r) override;
    void setDrawWidth(int16_t width) override;
    void setForeColor(Color color) override;
    void text(Slot slot, float left, float top, const std::string& text) override;
    void setSlotColor(Slot slot, Color color) override;
    void setFontSize(float points) override { m_points = points; }
    void setFontBold(bool bold) override { m_bold = bold; }
    void setClip(float left, float top, float right, float bottom) override;
    void clearClip() override;
    // The page's measures (Printed only; 0 for the other media, whose texts
    // are labels that size themselves).
    double textWidth(const std::string& text) const override;
    double printableWidth() const override;

    // A document of exactly the area `width` x `height` twips from (left,
    // top): a picture's frame, whatever is drawn beyond it cut.
    std::string document(double left, double top, double width, double height) const;

    // The whole document: at least `width` x `height` twips from the
    // origin, more where the drawing reaches farther right or down, up to
    // twice each (the drawing window's sheet grows so far and no farther).
    std::string document(double width, double height) const;

private:
    // A copy with the last path written, the clip closed and the labels shown.
    SvgTarget finished() const;
    void flushPath();
    void grow(double x, double y);
    std::string stroke() const;
    void printText(double left, double top, const std::string& text, Color color, double points,
                   bool bold);

    Texts m_texts;
    double m_printable = 0;
    std::string m_body;
    std::string m_path; // the lines of one pen, not yet written
    double m_endX = 0, m_endY = 0;
    int m_width = 1;
    Color m_color = kBlack;
    float m_points = 8.25f;
    bool m_bold = false;
    int m_clips = 0;
    bool m_clipped = false;
    double m_right = 0, m_bottom = 0;
    LabelSlots m_slots;
    std::array<bool, kSlotCount> m_written{};
};

// The colour as SVG writes it: "#rrggbb".
std::string svgColor(Color color);

// A text for XML or HTML: & < > " written as entities, nothing else changed.
std::string markupEscaped(const std::string& text);

} // namespace krivel
