// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The task card of a variant: what a student is handed, the scheme and the
// given data, never an answer. Six cards to an A4 page, two across and
// three down.
//
// The card is drawn in twips on any DrawTarget (the page of a PDF, a
// recording in a test), with its top-left corner at (left, top): a frame,
// «Вариант N», the scheme drawn with the sheets' own glyphs (the beam with
// its hinges or fixed end, its forces, couples and distributed loads; the
// section's contour with its axes and the forces' points), the given data
// line by line, and what is to be found.
#include "draw/drawtarget.h"
#include "problemfile/problemfile.h"
#include "variants/csv.h"

#include <functional>

#include <string>
#include <vector>

namespace krivel {

// The printable area of this program's A4 PDF pages is 11180 × 16120 twips.
constexpr double kCardWidth = 5500;
constexpr double kCardHeight = 5250;
constexpr int kCardsPerPage = 6;

struct CardPlace {
    double left = 0, top = 0;
};
// Where card `index` (0-based) of a page stands on it.
CardPlace cardPlace(int index);

// The data lines of the card (also for tests), with `separator` in numbers.
std::vector<std::string> cardLines(const ProblemFile& variant, char separator);

void drawTaskCard(DrawTarget& target, const ProblemFile& variant, int number, CardPlace place,
                  char separator);

// The answer key for print: one block a variant, «Вариант N» and its answers
// as "name = value" lines (the units in the names), laid out on A4 pages of
// the printable area's width and height; `newPage` starts the next page.
// Returns the number of pages.
int drawAnswerKey(DrawTarget& target, const CsvTable& key, const std::function<bool()>& newPage);

} // namespace krivel
