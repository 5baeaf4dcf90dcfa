// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number text: how every number is shown on screen and on paper.
//   single  -> C's %.7G   (0.5, 10.66667, 1.234568E+07, 1E-05)
//   double  -> C's %.15G  (100.000001490116, -77)
//   integer -> plain decimal with a leading '-' when negative
// Negative zero is written "0"; the '.' is replaced by the given decimal
// separator (',' in a Russian locale).
#include <string>

namespace krivel {

std::string singleText(float v, char decimalSeparator = '.');
std::string doubleText(double v, char decimalSeparator = '.');
// A double to 7 significant digits as %.7G, rounded once from the double
// (not through a single): the worked solution's exact values.
std::string sevenDigitText(double v, char decimalSeparator = '.');
std::string intText(long long v);

} // namespace krivel
