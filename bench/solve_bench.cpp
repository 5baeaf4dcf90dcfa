// The solves alone, without any drawing: the beam of 30 loads (reactions,
// both walks over 7001 samples, the extremes) and a section of 25 forces.
#include "beam/beamsolver.h"
#include "benchproblems.h"
#include "section/sectionsolver.h"

#include <benchmark/benchmark.h>

namespace {

using namespace krivel;

void BM_BeamSolve(benchmark::State& state)
{
    const BeamProblem p = bench::thirtyLoads();
    if (!solveBeam(p).ok())
        state.SkipWithError("the beam was refused");
    for (auto _ : state)
        benchmark::DoNotOptimize(solveBeam(p));
}
BENCHMARK(BM_BeamSolve)->Unit(benchmark::kMillisecond);

void BM_SectionSolve(benchmark::State& state)
{
    SectionProblem p;
    p.B = 2;
    p.H = 4;
    p.ksText = "25";
    for (int i = 1; i <= 25; ++i)
        p.force(i) = {int16_t(10 * i), 0.04f * i, -0.03f * i, int16_t(i % 2)};
    for (auto _ : state) {
        SectionProblem q = p;
        benchmark::DoNotOptimize(solveSection(q));
    }
}
BENCHMARK(BM_SectionSolve)->Unit(benchmark::kMicrosecond);

} // namespace
