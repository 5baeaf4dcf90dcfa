// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A help page on paper, through the printer road of the sheets: one page, the
// title in 14 pt bold at the top, then the page's text in 10 pt, wrapped at
// kHelpPrintColumns characters, as many lines as the page holds. A longer
// text ends with a line that says the rest is in the help.
//
// Twips on the page: left 700, title at top 700, text from top 1400, one line
// every 240 twips down to 15600 (an A4 page less the printer's margins).
#include "draw/drawtarget.h"

#include <string>
#include <vector>

namespace krivel {

inline constexpr std::size_t kHelpPrintColumns = 90;
inline constexpr int kHelpPrintLines = 59;
extern const char* const kHelpPrintMore; // "… (продолжение — в справке программы)"

// The lines of a UTF-8 text broken at blanks so that none is longer than
// `columns` characters (a longer word is cut); every "\n" starts a new line.
std::vector<std::string> wrapLines(const std::string& text, std::size_t columns);

void printHelpPage(DrawTarget& page, const std::string& title, const std::string& plainText);

} // namespace krivel
