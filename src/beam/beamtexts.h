// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the beam task: the nine-line load listing of the table window
// and the result lines of the printed report. Lines are joined by "\r\n",
// with no break after the last one; numbers are written as number text.
#include "beam/beamproblem.h"
#include "beam/beamsolver.h"
#include "draw/tableview.h"

#include <functional>
#include <string>

namespace krivel {

// Nine lines: positions, magnitudes, directions of the forces, the couples
// and the distributed loads, each a heading and one item " i) value" per
// counted slot. A count text of exactly "0", or one that is no count, lists
// nothing.
std::string loadListing(const BeamProblem& problem);

// What the report appends to the listing: "\r\n\r\n", then the two reaction
// lines of the scheme and the two extremes with their positions in whole L:
// the sample's nearest whole twip from the left end, \ scale truncating.
std::string reportLines(const BeamProblem& problem, const BeamResult& result);

// The report as a page of `room` twips per line prints it: a line wider than
// that (as `width` measures it) breaks at the blank between two of its items
// " i) ..." onto a further line, which starts with blanks about as wide as
// the text before its first item, so that it stands under that item. Lines
// that fit, and every word, stay as they are; an item wider than the room
// stays whole. room <= 0 leaves the text as it is.
std::string wrapReport(const std::string& text, double room,
                       const std::function<double(const std::string&)>& width);

// The report: writes the listing and the result lines into the table
// window's text without showing the window; the page prints it from there.
void otchet(TableView& table, const BeamProblem& problem, const BeamResult& result);

} // namespace krivel
