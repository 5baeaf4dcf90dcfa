// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/numbertext.h"

#include <cstdio>

namespace krivel {

namespace {
std::string formatG(double v, int digits, char sep)
{
    if (v == 0.0)
        v = 0.0; // turns -0 into +0
    // At 15 digits the longest text, such as -1.23456789012345E-308, takes 22 characters, so the
    // buffer never cuts a number short.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    std::string s(buf);
    for (char& c : s)
        if (c == '.')
            c = sep;
    return s;
}
} // namespace

// Widening to double is exact, so the seven digits are still rounded once, from the float's own
// value.
std::string singleText(float v, char sep) { return formatG(static_cast<double>(v), 7, sep); }
std::string doubleText(double v, char sep) { return formatG(v, 15, sep); }
std::string sevenDigitText(double v, char sep) { return formatG(v, 7, sep); }
std::string intText(long long v) { return std::to_string(v); }

} // namespace krivel
