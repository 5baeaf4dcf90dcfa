// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RecordingTarget: a DrawTarget that keeps every operation in order, so a test
// can assert the exact lines, widths, colours and texts of a sheet. It also
// keeps the pen state and, like the drawing window, a set of label slots that
// text() and setSlotColor() update.
#include "draw/drawtarget.h"

#include <string>
#include <vector>

namespace krivel {

struct DrawOp {
    enum class Kind { Line, Circle, Width, Color, Text, SlotColor, FontSize, FontBold };
    Kind kind = Kind::Line;
    float a = 0, b = 0, c = 0, d = 0; // line: x1 y1 x2 y2; circle: cx cy r; text: left top
    long long value = 0;              // width, colour, bold
    Slot slot = Slot::Label1;
    std::string text;

    // One line of text, e.g. "line 1000 1450 1000 950", "circle 4000 4000 100",
    // "width 2", "color 255", "text Label1 750 3150 0.5q*L", "slotcolor Label4 255",
    // "fontsize 18", "fontbold 1".
    std::string str() const;
};

class RecordingTarget : public DrawTarget {
public:
    void line(float x1, float y1, float x2, float y2) override;
    void circle(float cx, float cy, float r) override;
    void setDrawWidth(int16_t width) override;
    void setForeColor(Color color) override;
    void text(Slot slot, float left, float top, const std::string& text) override;
    void setSlotColor(Slot slot, Color color) override;
    void setFontSize(float points) override;
    void setFontBold(bool bold) override;

    const std::vector<DrawOp>& ops() const { return m_ops; }
    std::vector<std::string> strs() const;                  // every op as str()
    std::vector<std::string> strs(DrawOp::Kind kind) const; // ops of one kind
    void clear() { m_ops.clear(); }

    int16_t drawWidth() const { return m_width; }
    Color foreColor() const { return m_color; }
    LabelSlots& labelSlots() { return m_slots; }
    const LabelSlots& labelSlots() const { return m_slots; }

private:
    std::vector<DrawOp> m_ops;
    int16_t m_width = 1;
    Color m_color = kBlack;
    LabelSlots m_slots;
};

} // namespace krivel
