// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page's forms need of the core besides the build: the value a
// section window's box puts into its record, the field a problem file's
// refusal names, and the lists the composite task's rows choose from.
#include "problemfile/problemfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace krivel {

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
