// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the beam window's boxes and input boxes take, and what the window says
// of a text they do not: the length, the hinges and the three counts are
// checked at every keystroke, a load table's numbers and the zoom when their
// input box is answered. The window and the browser's form ask these same
// checks, so both refuse the same texts with the same words.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace krivel {

enum class BeamEntry {
    Length,    // lo: a whole number above 0 (a fraction rounded half to even)
    Hinge,     // ps, vs: from 0 to the length typed in lo
    Count,     // ks, km, krn: from 0 to kBeamMaxCount
    LoadValue, // a load's place, value or direction: any 16-bit whole number
    Zoom,      // from 0 (automatic) to kBeamZoomMax
};

// The most loads of one kind the window takes, and the largest zoom.
inline constexpr int kBeamMaxCount = 10;
inline constexpr int kBeamZoomMax = 1000;

// The value `text` gives `entry`, nullopt when the window refuses it. A hinge
// is checked against `lengthText`, the text lo holds; the others ignore it.
std::optional<int16_t> beamEntryValue(BeamEntry entry, std::string_view text, char separator,
                                      std::string_view lengthText = {});

// What the window says when it refuses a text of `entry`: its first line
// («Введите корректное значение !», the counts' own) and the line of what the
// entry takes with the decimal separator.
std::string beamEntryRefusal(BeamEntry entry, char separator);

} // namespace krivel
