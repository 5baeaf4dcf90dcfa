// SPDX-License-Identifier: GPL-3.0-or-later
// The core's C interface, for the browser (the WebAssembly module exports
// these) and for any other caller that speaks C.
#include "web/capi.h"

#include "help/helppictures.h"
#include "problemfile/problemfile.h"
#include "web/webbuild.h"
#include "web/webentries.h"

#include <string>

namespace {
// Lets C callers reach the core through plain strings and integers. Arguments are copied into C++
// strings, with NULL read as empty, and passed to the core; the answer is kept in a static string
// whose characters are returned. Each function has its own such string, so a call replaces only
// that function's earlier answer. The caller must not free the pointer and should copy the text if
// it is needed longer.
std::string text(const char* s) { return s ? s : ""; }

} // namespace

extern "C" const char* krivel_build(const char* problemText, int separator, const char* q,
                                    const char* L, const char* sigma, const char* E, const char* I,
                                    const char* n)
{
    // The text stays valid until the next call: one caller at a time.
    static std::string result;
    result = krivel::webBuild(text(problemText), static_cast<char>(separator),
                              {text(q), text(L), text(sigma), text(E), text(I), text(n)});
    return result.c_str();
}

extern "C" const char* krivel_entry_refusal(const char* field, const char* typed, int separator,
                                            const char* lengthText)
{
    static std::string message;
    message = krivel::entryRefusal(text(field), text(typed), static_cast<char>(separator),
                                   text(lengthText));
    return message.c_str();
}

extern "C" const char* krivel_entry_value(const char* field, const char* typed, int separator,
                                          const char* lengthText)
{
    static std::string value;
    value = krivel::entryValue(text(field), text(typed), static_cast<char>(separator),
                               text(lengthText));
    return value.c_str();
}

extern "C" const char* krivel_typed_value(const char* typed, int separator)
{
    static std::string value;
    value = krivel::typedBoxValue(text(typed), static_cast<char>(separator));
    return value.c_str();
}

extern "C" const char* krivel_profiles(const char* shape)
{
    static std::string rows;
    // The string outlives the call and rows are appended to it, so without this a second call
    // would return both tables.
    rows.clear();
    for (const std::string& row : krivel::profileRows(text(shape)))
        rows += row + '\n';
    return rows.c_str();
}

extern "C" const char* krivel_example(int index)
{
    static std::string text;
    using namespace krivel;
    const BeamProblem beams[] = {exampleHingedBeam(), exampleCantilever(), exampleDeflectedBeam()};
    constexpr int kBeams = sizeof beams / sizeof *beams;
    // Emptied first, so an index outside the examples gives "" and not the previous answer.
    text.clear();
    // Indices 0 to 2 are the beams, 3 the section and 4 the two-span beam. The last two are
    // counted from kBeams, so another beam in the array would shift them.
    if (index >= 0 && index < kBeams) {
        BeamEntries e;
        e.problem = beams[index];
        // The two support flags are kept opposite, both derived from the problem's scheme.
        e.twoHinges = e.problem.scheme == SupportScheme::TwoHinges;
        e.fixedEnd = !e.twoHinges;
        text = writeProblem(e);
    } else if (index == kBeams) {
        SectionEntries e;
        e.problem = exampleSection();
        text = writeProblem(e);
    } else if (index == kBeams + 1) {
        // The theory's worked example as the window's entries: two spans of
        // 1 L on hinges at 0, 1 and 2 under q = 1 downwards.
        IndeterminateEntries e;
        e.length = "2";
        e.hinges = {"0", "1", "2"};
        e.spans[0] = {"0", "2", "1", "", false};
        text = writeProblem(e);
    }
    return text.c_str();
}
