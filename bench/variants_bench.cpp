// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's group at its largest: 300 variants of a template, their
// answer key as CSV and their task cards drawn, for a beam template of
// every kind of load (drawn entry by entry: too many combinations to try)
// and a section template of three kinds (every combination tried).
#include "support/recordingtarget.h"
#include "variants/answerkey.h"
#include "variants/generation.h"
#include "variants/taskcard.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace krivel;

// Bounds may name other entries, so a pick depends on earlier ones: with lo = 6 the range of vs is
// 3 to 6, with lo = 20 it is 17 to 20. l1 stops at lo-2 and l2 starts at l1+1, so l2 still has two
// values to choose from (lo-1 and lo) at the far end, and the load keeps a length above zero.
const char* const kBeam = R"({"format": "krivel-problem", "version": 1, "task": "beam",
"beam": {"lo": "12", "ps": "0", "vs": "12", "twoHinges": true, "fixedEnd": true,
 "ks": "2", "km": "1", "krn": "1", "zoom": 0,
 "forces": [{"slot": 1, "pos": 3, "value": 2, "dir": 0}, {"slot": 2, "pos": 8, "value": 3, "dir": 1}],
 "moments": [{"slot": 1, "pos": 5, "value": 4, "dir": 1}],
 "spanLoads": [{"slot": 1, "l1": 0, "l2": 4, "q": 1, "dir": 0}]},
"variants": {"twoHinges": {"choice": [true, false]}, "lo": {"from": 6, "to": 20},
 "ps": {"from": 0, "to": 3}, "vs": {"from": "lo-3", "to": "lo"},
 "forces[1].pos": {"from": 0, "to": "lo"}, "forces[1].value": {"from": 1, "to": 9},
 "forces[2].pos": {"from": 0, "to": "lo"}, "forces[2].dir": {"choice": [0, 1]},
 "moments[1].pos": {"from": 0, "to": "lo"},
 "spanLoads[1].l1": {"from": 0, "to": "lo-2"},
 "spanLoads[1].l2": {"from": "spanLoads[1].l1+1", "to": "lo"}}})";

// The two stepped ranges give five values each (X: -0.5, -0.25, 0, 0.25, 0.5), which with the
// three values of F makes 75 combinations before shape and sizes multiply them.
const char* const kSection = R"({"format": "krivel-problem", "version": 1, "task": "section",
"section": {"shape": "Прямоугольник", "ks": "2", "ixText": "0", "iyText": "0", "sText": "0",
 "B": 2, "H": 3, "D": 2, "Ix": 0, "Iy": 0, "S": 0,
 "forces": [{"slot": 1, "F": 100, "X": 0.5, "Y": 0.5, "dir": 1},
            {"slot": 2, "F": 50, "X": -0.25, "Y": 1, "dir": 0}]},
"variants": {"shape": {"choice": ["Прямоугольник", "Пр. треугольник", "Круг"]},
 "B": {"from": 1, "to": 4}, "H": {"from": 2, "to": 5}, "D": {"from": 1, "to": 4},
 "forces[1].F": {"choice": [100, 200, 400]},
 "forces[1].X": {"from": -0.5, "to": 0.5, "step": 0.25},
 "forces[2].Y": {"from": -1, "to": 1, "step": 0.5}}})";

// Both benchmarks share this body, so their times differ by the template alone.
void group(benchmark::State& state, const char* text)
{
    // Read once, outside the timed loop: parsing the JSON is not part of the figure.
    const TemplateRead t = readTemplate(text, ',');
    // SkipWithError does not leave the function, so the return is what keeps the loop from
    // dereferencing an empty value.
    if (!t.value) {
        state.SkipWithError(t.error.c_str());
        return;
    }
    for (auto _ : state) {
        // The arguments are the same on every pass, so the passes repeat one task.
        const Variants v = generateVariants(*t.value, kMaxVariants, 7);
        const std::string csv = writeCsv(answerKey(v.variants, ','), ';');
        RecordingTarget cards;
        // Cards are numbered from 1, places from 0: i = kCardsPerPage draws card kCardsPerPage + 1
        // at place 0 again.
        for (std::size_t i = 0; i < v.variants.size(); ++i)
            drawTaskCard(cards, v.variants[i], static_cast<int>(i + 1),
                         cardPlace(static_cast<int>(i) % kCardsPerPage), ',');
        // Keeps the optimiser from dropping the text and the recorded drawing, which nothing else
        // reads.
        benchmark::DoNotOptimize(csv.data());
        benchmark::DoNotOptimize(cards.ops().data());
    }
}

void BM_ThreeHundredBeamVariantsKeyAndCards(benchmark::State& state) { group(state, kBeam); }
void BM_ThreeHundredSectionVariantsKeyAndCards(benchmark::State& state) { group(state, kSection); }

BENCHMARK(BM_ThreeHundredBeamVariantsKeyAndCards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreeHundredSectionVariantsKeyAndCards)->Unit(benchmark::kMillisecond);

} // namespace
