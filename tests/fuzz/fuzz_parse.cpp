// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: text -> number in every form the program reads (text boxes,
// input boxes, the sketch's answers), with both decimal separators.
// Invariants: a parse never crashes; a 16-bit result is the rounded double
// result; whatever number text the program writes reads back as a number.
#include "basic/numbertext.h"
#include "basic/parse.h"
#include "basic/rounding.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (char sep : {'.', ','}) {
        const auto d = krivel::parseNumber(text, sep);
        const auto i = krivel::parseInt16(text, sep);
        const auto f = krivel::parseSingle(text, sep);
        if (i && (!d || krivel::roundToInt16(*d) != i))
            std::abort();
        if (f && !d)
            std::abort();
        if (d) {
            const auto back = krivel::parseNumber(krivel::doubleText(*d, sep), sep);
            if (!back || std::fabs(*back - *d) > std::fabs(*d) * 1e-14)
                std::abort();
        }
        if (f) {
            const auto back = krivel::parseSingle(krivel::singleText(*f, sep), sep);
            // %.7G may land on a neighbouring float, or beyond FLT_MAX for the largest ones.
            if (std::fabs(*f) < 3.4e38f && (!back || std::fabs(*back - *f) > std::fabs(*f) * 1e-6f))
                std::abort();
        }
    }
    return 0;
}
