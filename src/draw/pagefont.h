// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's font as a target without a font engine measures it: the advance
// widths of Liberation Serif, regular and bold, the font the desktop prints
// its pages in (draw/ui.h serifFont), so that a page drawn as SVG breaks its
// report's lines where the printed page does. The fonts' kerning is left out
// (a few hundredths of an em on a pair such as «Ту»); a character the table
// lacks counts half an em, a digit's width.
#include <string>

namespace krivel {

// The family a document names for the page's texts: the measured font first,
// then its metric twin.
inline constexpr const char* kPageFontFamily = "'Liberation Serif', 'Times New Roman', serif";

// The width in twips of a one-line UTF-8 text in the page's font of that size
// (points) and weight.
double pageTextWidth(const std::string& text, double points, bool bold);

} // namespace krivel
