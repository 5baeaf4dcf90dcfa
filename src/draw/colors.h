// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour numbers as the sheets use them: 32 bits, red in the low byte.
#include <cstdint>

namespace krivel {

using Color = int32_t;
constexpr Color kBlack = 0;
constexpr Color kRed = 255;     // RGB 255, 0, 0
constexpr Color kDarkRed = 192; // RGB 192, 0, 0 (hint labels)

constexpr int colorRed(Color c) { return c & 0xFF; }
constexpr int colorGreen(Color c) { return (c >> 8) & 0xFF; }
constexpr int colorBlue(Color c) { return (c >> 16) & 0xFF; }

} // namespace krivel
