// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every beam sheet draws the same way, whichever beam it shows: the
// printed page's frame (the heading and the diagrams' own part of the page
// before the sheet; " I N F O" and the report wrapped to the printable width
// after it) and the mark of a fixed end. The bending sheets and the sheet of
// a beam on any supports both call these, so their pages and walls cannot
// drift apart.
#include "draw/drawtarget.h"

#include <cstdint>
#include <string>

namespace krivel {

// The page before the sheet: "О Т Ч Е Т" in 18 pt bold, the 10 pt font and
// the light pen back, and the clip to the diagrams' part (below the
// heading's line, above " I N F O", across the printable width).
void openSheetPage(DrawTarget& page, int16_t lightPen);
// The page after the sheet: the clip cleared, " I N F O", the report below
// it, its listing lines wrapped to the printable width (wrapReport).
void closeSheetPage(DrawTarget& page, const std::string& report);

// The mark of a fixed end at the beam's end x on the row y: a 200 x 100
// twip frame open towards the span; `right` mirrors it for the right end.
void fixedEndMark(DrawTarget& t, float x, float y, bool right);

} // namespace krivel
