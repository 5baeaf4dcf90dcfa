// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SheetRecorder: a DrawTarget that writes every operation of a sheet as one
// line of text, in order, and keeps the label slots as the drawing window
// does (text() moves a slot and sets its caption, setSlotColor() colours it).
// Coordinates are written with nine significant digits, enough to give back
// every float: the text is the sheet, exactly, for any build of the core.
//
//   "line x1 y1 x2 y2", "circle cx cy r", "width w", "color c",
//   "text Label1 left top caption", "slotcolor Label4 c", "fontsize pt",
//   "fontbold 0|1", "clip l t r b", "clearclip"
#include "draw/drawtarget.h"

#include <string>
#include <vector>

namespace krivel {

// A float as the recorder writes it: %.9G, so that it reads back exactly.
std::string exactText(double v);

class SheetRecorder : public DrawTarget {
public:
    void line(float x1, float y1, float x2, float y2) override;
    void circle(float cx, float cy, float r) override;
    void setDrawWidth(int16_t width) override;
    void setForeColor(Color color) override;
    void text(Slot slot, float left, float top, const std::string& text) override;
    void setSlotColor(Slot slot, Color color) override;
    void setFontSize(float points) override;
    void setFontBold(bool bold) override;
    void setClip(float left, float top, float right, float bottom) override;
    void clearClip() override;

    const std::vector<std::string>& ops() const { return m_ops; }
    const LabelSlots& labelSlots() const { return m_slots; }

private:
    std::vector<std::string> m_ops;
    LabelSlots m_slots;
};

} // namespace krivel
