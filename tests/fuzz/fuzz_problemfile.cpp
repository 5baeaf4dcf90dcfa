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

namespace {
std::string written(const krivel::ProblemFile& f)
{
    switch (f.task) {
    case krivel::ProblemTask::Beam:
        return krivel::writeProblem(f.beam);
    case krivel::ProblemTask::Section:
        return krivel::writeProblem(f.section);
    case krivel::ProblemTask::Composite:
        return krivel::writeProblem(f.composite);
    case krivel::ProblemTask::Indeterminate:
        return krivel::writeProblem(f.indeterminate);
    }
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (char sep : {'.', ','}) {
        const krivel::ProblemRead r = krivel::readProblem(text, sep);
        if (r.file.has_value() == !r.error.empty())
            std::abort();
        if (!r.file)
            continue;
        const std::string text1 = written(*r.file);
        const krivel::ProblemRead again = krivel::readProblem(text1, sep);
        if (!again.file || again.file->task != r.file->task)
            std::abort();
        if (written(*again.file) != text1)
            std::abort();
    }
    return 0;
}
