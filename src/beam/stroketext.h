// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text drawn as strokes, for the sheet's values beyond the drawing window's
// eight label slots: the window keeps lines in its drawing, so a sheet with
// a value at every one of many supports writes them with lines, as the
// composite sheet writes its axes' letters. The characters of a value on a
// sheet are enough: digits, the separators, '-', '=', '*', '^', '(', ')',
// 'q', 'L', 'M', 'R', 'z' and the blank; any other character leaves a blank.
//
// Glyphs stand on a grid of kStrokeUnit twips, 6 units from the cap line to
// the base line ('q' and ',' reach 2 units below it); (left, top) is the top
// left of the first glyph's cell, as a label's corner is.
#include "draw/drawtarget.h"

#include <string>

namespace krivel {

inline constexpr double kStrokeUnit = 22; // twips: the cap height is 132, as 8 pt digits

// Draws `text` in the target's current pen and colour.
void strokeText(DrawTarget& t, double left, double top, const std::string& text);
// The width in twips the text takes.
double strokeTextWidth(const std::string& text);

} // namespace krivel
