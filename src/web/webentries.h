// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page's forms need of the core besides the build: the section
// window's boxes put into its record, the field a problem file's refusal
// names, and the lists the composite task's rows choose from.
#include "problemfile/problemfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace krivel {

// The section window puts each typed Ix, Iy and S box's value (0 when it does
// not read) into the record, and a value that changes lets a handed-over
// outline go: the form's entries get the same.
void takeTypedBoxes(SectionEntries& entries, char separator);

// The field a reader's refusal names («Строка 3, поле «beam.lo»: …»,
// «Строка 3: нет поля «beam.ks».»), "" when it names none.
std::string refusedField(std::string_view refusal);

// The rows of the profile table a composite part of `shape` ("i-beam",
// "channel", "equal-angle", "unequal-angle", the problem file's names) takes,
// none for another shape.
std::vector<std::string> profileRows(std::string_view shape);

} // namespace krivel
