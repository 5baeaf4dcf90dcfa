// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a problem file, read with both decimal
// separators. Invariants: the reader never crashes; it yields entries or a
// message, never both and never neither; entries it yields write out as a
// file that reads back to the same text (nothing the reader lets through is
// lost or changed on the next save).
#include "problemfile/problemfile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (char sep : {'.', ','}) {
        const krivel::ProblemRead r = krivel::readProblem(text, sep);
        if (r.file.has_value() == !r.error.empty())
            std::abort();
        if (!r.file)
            continue;
        const std::string written = r.file->task == krivel::ProblemTask::Beam
                ? krivel::writeProblem(r.file->beam)
                : krivel::writeProblem(r.file->section);
        const krivel::ProblemRead again = krivel::readProblem(written, sep);
        if (!again.file || again.file->task != r.file->task)
            std::abort();
        const std::string rewritten = again.file->task == krivel::ProblemTask::Beam
                ? krivel::writeProblem(again.file->beam)
                : krivel::writeProblem(again.file->section);
        if (rewritten != written)
            std::abort();
    }
    return 0;
}
