// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shortest text that reads back as the same float, as the problem file
// writes its singles: std::to_chars's plain form (the fewest digits that
// read back, the nearest of them to the value; fixed or scientific, whichever
// is shorter, fixed on a tie; a whole number beyond the digits written out
// exactly), in a form every C++ library has (the WebAssembly build's has no
// floating-point std::to_chars).
#include <string>

namespace krivel {

std::string shortestFloatText(float v);

// The same for a double: the fewest digits that read back as the same double.
std::string shortestDoubleText(double v);

} // namespace krivel
