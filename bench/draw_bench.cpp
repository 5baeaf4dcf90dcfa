// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing window under the load of a diagram sheet: 15 000 one-twip lines
// (a diagram traced sample by sample) and one repaint; and the resident memory
// over 1000 such sheets drawn one over the other, as the program does.
//
// This file also holds the main() of krivel_bench: widgets need one
// QApplication (offscreen when no platform is chosen).
#include "draw/drawingwindow.h"

#include <QApplication>
#include <QPointer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

using krivel::DrawingWindow;

constexpr int kLines = 15000;

// One sheet's diagram: kLines one-twip steps along x, y following a curve,
// over two rows of the window.
void drawSheet(DrawingWindow& w, int sheet)
{
    const double phase = sheet * 0.01;
    for (int i = 0; i < kLines; ++i) {
        const float x = 500 + (i % 7500);
        const float base = i < 7500 ? 3000 : 6500;
        const float y1 = base + 800 * std::sin(x / 600.0 + phase);
        const float y2 = base + 800 * std::sin((x + 1) / 600.0 + phase);
        w.line(x, y1, x + 1, y2);
    }
}

long residentKb()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

DrawingWindow* shownWindow()
{
    auto* w = new DrawingWindow;
    w->showSheet();
    QApplication::processEvents();
    return w;
}

void BM_Sheet15000LinesAndRepaint(benchmark::State& state)
{
    QPointer<DrawingWindow> w = shownWindow();
    int sheet = 0;
    for (auto _ : state) {
        drawSheet(*w, sheet++);
        w->repaint(); // paints now: the batch reaches the image, the image the window
    }
    state.counters["lines"] = kLines;
    delete w.data();
}
BENCHMARK(BM_Sheet15000LinesAndRepaint)->Unit(benchmark::kMillisecond);

void BM_MemoryOver1000Sheets(benchmark::State& state)
{
    QPointer<DrawingWindow> w = shownWindow();
    auto sheets = [&](int from, int to) {
        for (int sheet = from; sheet < to; ++sheet) {
            drawSheet(*w, sheet);
            w->text(krivel::Slot::maq, 300 + sheet % 100, 840, "Qmax = " + std::to_string(sheet));
            w->repaint();
            QApplication::processEvents();
        }
    };
    // The first sheets fill Qt's caches (glyphs of the label texts, the
    // backing store) once; growth after them would be a leak.
    const long start = residentKb();
    sheets(0, 50);
    long before = 0, after = 0;
    for (auto _ : state) {
        before = residentKb();
        sheets(50, 1050);
        after = residentKb();
    }
    state.counters["rss_start_kB"] = static_cast<double>(start);
    state.counters["rss_before_kB"] = static_cast<double>(before);
    state.counters["rss_after_kB"] = static_cast<double>(after);
    state.counters["rss_growth_kB"] = static_cast<double>(after - before);
    delete w.data();
}
BENCHMARK(BM_MemoryOver1000Sheets)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
