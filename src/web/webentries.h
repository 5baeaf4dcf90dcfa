// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page's forms need of the core besides the build: the windows'
// checks of what is typed, the value a section window's box puts into its
// record, the field a problem file's refusal names, and the lists the
// composite task's rows choose from.
#include "problemfile/problemfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace krivel {

// What the window says of `text` typed into the box the page names by its
// problem file field, "" when the window takes it: "beam.lo", "beam.ps",
// "beam.vs" (checked against `lengthText`, the text of lo), "beam.ks",
// "beam.km", "beam.krn", "beam.zoom", a load table's "beam.forces.pos"
// (.value, .dir), "beam.moments.pos" (.value, .dir), "beam.spanLoads.l1"
// (.l2, .q, .dir); "section.ks", "section.ixText", "section.iyText",
// "section.sText", "section.B" (.H, .D), "section.forces.F" (.X, .Y, .dir).
// Any other field takes every text (the build refuses what it must).
std::string entryRefusal(std::string_view field, std::string_view text, char separator,
                         std::string_view lengthText = {});

// What the window keeps of `text` typed into the box of `field` (the names
// of entryRefusal), "" when it refuses the text: the text itself for a box
// that keeps what is typed (lo, ps, vs, the counts, the own Ix, Iy, S), the
// number its input box stores for the others (a load's "1,5" is 2, rounded
// half to even; a force's X as the window shows a single, with `separator`).
std::string entryValue(std::string_view field, std::string_view text, char separator,
                       std::string_view lengthText = {});

// The section window puts the value of a text typed into its box Ix, Iy or S
// (0 when it does not read) into the record, which keeps it beside the text:
// the number as the problem file writes it. (A value that changes lets a
// handed-over outline go.)
std::string typedBoxValue(std::string_view text, char separator);

// The field a reader's refusal names («Строка 3, поле «beam.lo»: …»,
// «Строка 3: нет поля «beam.ks».»), "" when it names none.
std::string refusedField(std::string_view refusal);

// The rows of the profile table a composite part of `shape` ("i-beam",
// "channel", "equal-angle", "unequal-angle", the problem file's names) takes,
// none for another shape.
std::vector<std::string> profileRows(std::string_view shape);

} // namespace krivel
