// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the section window's boxes and input boxes take, and what the window
// says of a text they do not: ks and the own Ix, Iy and S are checked at
// every keystroke, the forces and the dimensions when their input box is
// answered. The window and the browser's form ask these same checks.
#include <string>
#include <string_view>

namespace krivel {

enum class SectionEntry {
    Count,  // ks: a whole number from 0 to kSectionForceSlots
    OwnI,   // Text1, Text2 (own Ix, Iy): checked as a whole number of at least
            // 0, kept as typed
    OwnS,   // Text3 (own S): the same, above 0
    Whole,  // a force's F or direction, B, H, D: any 16-bit whole number
    Number, // a force's X or Y: any number
};

// Whether the window takes `text` for `entry`.
bool sectionEntryTakes(SectionEntry entry, std::string_view text, char separator);

// What the window says when it refuses a text of `entry`: «Введите
// корректное значение !» and the line of what the entry takes.
std::string sectionEntryRefusal(SectionEntry entry, char separator);

} // namespace krivel
