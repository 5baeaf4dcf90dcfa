// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the five answers of the frame sketch's "line" command, typed
// as any text. The command either draws one line with finite whole-twip ends
// or nothing; it never asks more than five questions.
#include "support/scripteddialogs.h"
#include "sketch/lain.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>

using namespace krivel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    ScriptedDialogs dialogs;
    for (int i = 0; i < 5; ++i) {
        if (in.ConsumeIntegralInRange<int>(0, 15) == 0)
            dialogs.cancel();
        else
            dialogs.answer(in.ConsumeRandomLengthString(16));
    }
    const char sep = in.ConsumeBool() ? '.' : ',';
    const auto line = lain(dialogs, sep);
    if (dialogs.prompts().size() > 5)
        std::abort();
    if (line) {
        for (double v : {line->from.x, line->from.y, line->to.x, line->to.y})
            if (!std::isfinite(v) || v != std::floor(v))
                std::abort();
    }
    return 0;
}
