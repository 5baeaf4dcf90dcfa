// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the fuzz targets that draw: the texts a student may type, and the
// check that no recorded operation carries a coordinate that is not a finite
// number (a silent division by zero or an overflow into infinity).
#include "support/faketable.h"
#include "support/recordingtarget.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace krivel::fuzz {

// A text as typed into a box or answered to a prompt: a number across and
// beyond the 16-bit range, a small count up to `smallUpTo`, or any bytes.
inline std::string typedText(FuzzedDataProvider& in, int smallUpTo)
{
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return std::to_string(in.ConsumeIntegralInRange<int>(-40000, 40000));
    case 1:
        return std::to_string(in.ConsumeIntegralInRange<int>(0, smallUpTo));
    default:
        return in.ConsumeRandomLengthString(14);
    }
}

inline void requireFinite(const RecordingTarget& t)
{
    for (const DrawOp& op : t.ops())
        if (!std::isfinite(op.a) || !std::isfinite(op.b) || !std::isfinite(op.c) ||
            !std::isfinite(op.d))
            std::abort();
}

} // namespace krivel::fuzz
