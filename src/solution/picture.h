// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture: a DrawTarget that keeps what is drawn on it as a list of
// operations, so that a drawing made once (by the program's own sheet and
// glyph routines) can be replayed later onto any other target: the solution
// window's image, a vector file, the printer.
#include "draw/drawtarget.h"

#include <string>
#include <vector>

namespace krivel {

struct PictureOp {
    enum class Kind { Line, Circle, Width, Color, Text, SlotColor, FontSize, FontBold };
    Kind kind = Kind::Line;
    float a = 0, b = 0, c = 0, d = 0; // line x1 y1 x2 y2; circle cx cy r; text left top
    long long value = 0;              // width, colour, bold
    float size = 0;                   // font size
    Slot slot = Slot::Label1;
    std::string text;
};

// The room a text takes in a solution picture, in twips: a generous bound
// for the picture's font (the application's sans of 9 to 10 points, drawn at
// 15 twips a pixel): 9 pixels a character and 18 pixels a line.
constexpr double kPictureCharTwips = 135;
constexpr double kPictureLineTwips = 270;
struct TextBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};
// The box of a Text operation (its lines split at "\r\n"; a character is
// a UTF-8 code point).
TextBox textBox(const PictureOp& text);

class Picture : public DrawTarget {
public:
    void line(float x1, float y1, float x2, float y2) override;
    void circle(float cx, float cy, float r) override;
    void setDrawWidth(int16_t width) override;
    void setForeColor(Color color) override;
    void text(Slot slot, float left, float top, const std::string& text) override;
    void setSlotColor(Slot slot, Color color) override;
    void setFontSize(float points) override;
    void setFontBold(bool bold) override;

    // Every operation again, in order, onto `target`.
    void replay(DrawTarget& target) const;

    // Moves every text whose box reaches beyond the rectangle back inside it
    // (a text wider than the rectangle starts at its left edge), so that no
    // label is cut off where the picture is shown.
    void keepTextsInside(double left, double top, double right, double bottom);

    const std::vector<PictureOp>& ops() const { return m_ops; }
    bool empty() const { return m_ops.empty(); }

private:
    std::vector<PictureOp> m_ops;
};

} // namespace krivel
