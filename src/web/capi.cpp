// SPDX-License-Identifier: GPL-3.0-or-later
// The core's C interface, for the browser (the WebAssembly module exports
// these) and for any other caller that speaks C.
#include "web/capi.h"

#include "help/helppictures.h"
#include "problemfile/problemfile.h"
#include "web/webbuild.h"

#include <cmath>
#include <optional>
#include <string>

namespace {
std::optional<double> given(double v)
{
    if (std::isnan(v))
        return std::nullopt;
    return v;
}
} // namespace

extern "C" const char* krivel_build(const char* problemText, int separator, double q, double L,
                                    double sigma, double E, double I, double n)
{
    // The text stays valid until the next call: one caller at a time.
    static std::string result;
    krivel::SolutionInputs inputs;
    inputs.q = given(q);
    inputs.L = given(L);
    inputs.sigma = given(sigma);
    inputs.E = given(E);
    inputs.I = given(I);
    inputs.n = given(n);
    result = krivel::webBuild(problemText ? problemText : "", static_cast<char>(separator), inputs);
    return result.c_str();
}

extern "C" const char* krivel_example(int index)
{
    static std::string text;
    using namespace krivel;
    const BeamProblem beams[] = {exampleHingedBeam(), exampleCantilever(), exampleDeflectedBeam()};
    constexpr int kBeams = sizeof beams / sizeof *beams;
    text.clear();
    if (index >= 0 && index < kBeams) {
        BeamEntries e;
        e.problem = beams[index];
        e.twoHinges = e.problem.scheme == SupportScheme::TwoHinges;
        e.fixedEnd = !e.twoHinges;
        text = writeProblem(e);
    } else if (index == kBeams) {
        SectionEntries e;
        e.problem = exampleSection();
        text = writeProblem(e);
    }
    return text.c_str();
}
