// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a section problem as a student can state it — the combo text,
// the count box, the own values typed, the answers to the dimension and force
// prompts — solved and drawn on the screen and on the page. Every problem must
// end in a sheet or a refusal, with finite coordinates only.
#include "basic/parse.h"
#include "fuzzsupport.h"
#include "section/sectionsheet.h"
#include "section/sectiontable.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace krivel;

namespace {
std::string text(FuzzedDataProvider& in) { return fuzz::typedText(in, 30); }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    static const char* const combos[] = {"Прямоугольник", "Пр. треугольник", "Круг",
                                         "Свой Ix",       "прямоугольник",   ""};
    SectionProblem p;
    p.decimalSeparator = in.ConsumeBool() ? '.' : ',';
    const char sep = p.decimalSeparator;
    p.comboText = combos[in.ConsumeIntegralInRange<int>(0, 5)];
    p.ksText = text(in);
    if (auto v = parseInt16(text(in), sep))
        p.B = *v;
    if (auto v = parseInt16(text(in), sep))
        p.H = *v;
    if (auto v = parseInt16(text(in), sep))
        p.D = *v;
    if (auto v = parseSingle(text(in), sep))
        p.Ix = *v;
    if (auto v = parseSingle(text(in), sep))
        p.Iy = *v;
    if (auto v = parseSingle(text(in), sep))
        p.S = *v;
    for (int i = 1; i <= 25; ++i) {
        SectionForce& f = p.force(i);
        if (auto v = parseInt16(text(in), sep))
            f.F = *v;
        if (auto v = parseSingle(text(in), sep))
            f.X = *v;
        if (auto v = parseSingle(text(in), sep))
            f.Y = *v;
        if (auto v = parseInt16(text(in), sep))
            f.dir = *v;
    }

    (void)sectionTableText(p);
    const auto shape = p.shape();
    if (!shape)
        return 0;
    RecordingTarget screen;
    const SectionSolution solution = solveSection(p);
    const SectionRefusal r = drawSectionScreen(p, solution, screen);
    fuzz::requireFinite(screen);
    if (r != SectionRefusal::None) {
        if (!screen.ops().empty()) // a refusal draws nothing
            std::abort();
        return 0;
    }
    RecordingTarget page;
    if (drawSectionPage(p, solution, page, screen.labelSlots()) != SectionRefusal::None)
        std::abort();
    fuzz::requireFinite(page);
    return 0;
}
