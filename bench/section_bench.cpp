// SPDX-License-Identifier: GPL-3.0-or-later
// One full section build as "Построить сечение" makes it on the drawing
// window: the worked rectangle with 25 forces (solve, outline, marks, couples,
// neutral line, labels), then a repaint. The window's main() lives in
// draw_bench.cpp.
#include "draw/drawingwindow.h"
#include "section/sectionsheet.h"

#include <benchmark/benchmark.h>

namespace {

krivel::SectionProblem twentyFiveForces()
{
    krivel::SectionProblem p;
    p.B = 2;
    p.H = 4;
    p.ksText = "25";
    for (int i = 1; i <= 25; ++i)
        p.force(i) = {static_cast<int16_t>(10 * i), -1 + (i % 5) * 0.5f, -2 + (i / 5) * 1.0f,
                      static_cast<int16_t>(i % 2)};
    return p;
}

void BM_SectionBuildOnTheDrawingWindow(benchmark::State& state)
{
    krivel::DrawingWindow w;
    w.show();
    krivel::SectionProblem p = twentyFiveForces();
    for (auto _ : state) {
        w.clearDrawing();
        krivel::pryam(p, krivel::solveSection(p), w);
        benchmark::DoNotOptimize(w.image().constBits());
        w.repaint();
    }
}
BENCHMARK(BM_SectionBuildOnTheDrawingWindow)->Unit(benchmark::kMillisecond);

} // namespace
