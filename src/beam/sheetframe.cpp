// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/sheetframe.h"

#include "beam/beamsheet.h"
#include "beam/beamtexts.h"

namespace krivel {

namespace {

const char* const kHeading = "О Т Ч Е Т";
const char* const kInfo = " I N F O";

// The clip's lower edge is also where " I N F O" is printed, and the report starts 500 twips below
// it; move these together.
constexpr float kDiagramsTop = 700;
constexpr float kDiagramsBottom = static_cast<float>(kSheetY0 + 6800);
constexpr float kReportLeft = 500;
constexpr float kReportTop = static_cast<float>(kSheetY0 + 7300);

} // namespace

// The heading at y = 200 is drawn before the clip is set, because the clip starts at 700 and would
// cut it off.
void openSheetPage(DrawTarget& t, int16_t lightPen)
{
    t.setFontSize(18);
    t.setFontBold(true);
    t.text(Slot::Label1, 5000, 200, kHeading);
    t.setFontSize(10);
    t.setFontBold(false);
    t.setDrawWidth(lightPen);
    t.setClip(0, kDiagramsTop, static_cast<float>(t.printableWidth()), kDiagramsBottom);
}

void closeSheetPage(DrawTarget& t, const std::string& report)
{
    // The clip goes first, since the report lies below its lower edge.
    t.clearClip();
    t.setFontSize(18);
    t.setFontBold(true);
    t.text(Slot::Label1, 5000, kDiagramsBottom, kInfo);
    t.setFontSize(10);
    t.setFontBold(false);
    // Only the left margin is taken off the width; the lines may run to the right edge of the
    // printable area.
    const double room = t.printableWidth() - kReportLeft;
    t.text(Slot::Label1, kReportLeft, kReportTop,
           wrapReport(report, room, [&t](const std::string& line) { return t.textWidth(line); }));
}

void fixedEndMark(DrawTarget& t, float x, float y, bool right)
{
    // The frame's outer side lies beyond the end, its open side over the span.
    const float outer = right ? x + 100 : x - 100;
    // For a left end at x = 700 the outer side is at 600 and the open side at 800; `right` swaps
    // the two.
    const float inner = right ? x - 100 : x + 100;
    t.line(inner, y - 50, outer, y - 50);
    t.line(outer, y - 50, outer, y + 50);
    t.line(outer, y + 50, inner, y + 50);
}

} // namespace krivel
