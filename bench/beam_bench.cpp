// SPDX-License-Identifier: GPL-3.0-or-later
// One full beam build as "Построить стержень" makes it on the drawing window:
// 10 forces, 10 couples and 10 distributed loads on two hinges (solve, both
// walks, both beam rows, both diagrams, labels), then a repaint; and the
// printed page of the same beam written into a PDF by Qt. The QApplication of
// the benchmarks lives in draw_bench.cpp.
#include "beam/beamsheet.h"
#include "beam/beamtexts.h"
#include "benchproblems.h"
#include "draw/drawingwindow.h"
#include "print/pageprinter.h"
#include "print/pagetarget.h"
#include "support/scripteddialogs.h"

#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

using namespace krivel;
using bench::thirtyLoads;

class NoTable : public TableView {
public:
    void showTable() override { }
    void setTableText(const std::string& t) override { text = t; }
    std::string tableText() const override { return text; }
    std::string text;
};

void BM_BeamBuildOnTheDrawingWindow(benchmark::State& state)
{
    DrawingWindow w;
    w.show();
    const BeamProblem p = thirtyLoads();
    if (!solveBeam(p).ok())
        state.SkipWithError("the beam was refused");
    for (auto _ : state) {
        w.clearDrawing();
        sharnir(w, p, solveBeam(p));
        benchmark::DoNotOptimize(w.image().constBits());
        w.repaint();
    }
}
BENCHMARK(BM_BeamBuildOnTheDrawingWindow)->Unit(benchmark::kMillisecond);

void BM_BeamPageIntoPdf(benchmark::State& state)
{
    DrawingWindow w;
    const BeamProblem p = thirtyLoads();
    const BeamSolution s = solveBeam(p);
    sharnir(w, p, s);
    const QString path = QDir::temp().filePath(QStringLiteral("krivel-beam-bench.pdf"));
    ScriptedDialogs dialogs;
    NoTable table;
    for (auto _ : state) {
        QtPagePrinter printer(path);
        printPage(printer, dialogs, [&](DrawTarget& page) {
            otchet(table, p, s.result);
            sharnir1(page, p, s, w.labelSlots(), table.text);
        });
    }
    state.counters["pdf_kb"] = QFileInfo(path).size() / 1024.0;
}
BENCHMARK(BM_BeamPageIntoPdf)->Unit(benchmark::kMillisecond);

} // namespace
