// SPDX-License-Identifier: GPL-3.0-or-later
// The statically indeterminate beam: six supports (n = 4) and 30 loads
// (10 forces, 10 couples, 10 distributed loads, half of them varying
// linearly), solved by the method of forces and sampled at 7001 places (Q
// and M), beside the bending task's solve of its beam of 30 loads (its walk
// over 7001 samples included). Both in one run, alternating, so that the
// ratio is taken under the same conditions: indeterminate_ms, bending_ms and
// ratio = indeterminate / bending. The samples go into vectors kept from one
// run to the next, as a sheet drawn again keeps them: three fresh vectors of
// 7001 doubles each time would measure the allocator's page faults.
#include "beam/beamsolver.h"
#include "benchproblems.h"
#include "indeterminate/indeterminatesolver.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace krivel;

BeamModel sixSupportsThirtyLoads()
{
    BeamModel m;
    m.length = 20;
    for (int i = 0; i <= 5; ++i)
        m.supports.push_back({SupportKind::Hinge, 4.0 * i});
    for (int i = 1; i <= 10; ++i) {
        const double sign = i % 2 ? 1 : -1;
        m.forces.push_back({i, 2.0 * i - 1, sign * i});
        m.couples.push_back({i, 2.0 * i, sign * 3 * i});
        const double q = -sign * (1 + i % 3);
        m.spans.push_back({i, i - 1.0, i + 5.0, q, i % 2 ? q : 2 * q});
    }
    return m;
}

constexpr int kSamples = 7001;

void BM_IndeterminateSolveAndSample(benchmark::State& state)
{
    const BeamModel m = sixSupportsThirtyLoads();
    if (!solveIndeterminate(m).ok())
        state.SkipWithError("the beam was refused");
    DiagramSamples samples;
    for (auto _ : state) {
        const IndeterminateSolution s = solveIndeterminate(m);
        sampleDiagrams(s, kSamples, samples);
        benchmark::DoNotOptimize(samples.moment.data());
    }
}
BENCHMARK(BM_IndeterminateSolveAndSample)->Unit(benchmark::kMicrosecond);

// The solve alone, and the sampling alone of a solved beam.
void BM_IndeterminateSolve(benchmark::State& state)
{
    const BeamModel m = sixSupportsThirtyLoads();
    for (auto _ : state)
        benchmark::DoNotOptimize(solveIndeterminate(m));
}
BENCHMARK(BM_IndeterminateSolve)->Unit(benchmark::kMicrosecond);

void BM_IndeterminateSample(benchmark::State& state)
{
    const IndeterminateSolution s = solveIndeterminate(sixSupportsThirtyLoads());
    DiagramSamples samples;
    for (auto _ : state) {
        sampleDiagrams(s, kSamples, samples);
        benchmark::DoNotOptimize(samples.moment.data());
    }
}
BENCHMARK(BM_IndeterminateSample)->Unit(benchmark::kMicrosecond);

void BM_IndeterminateAgainstTheBendingSolve(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const BeamModel m = sixSupportsThirtyLoads();
    const BeamProblem p = bench::thirtyLoads();
    if (!solveIndeterminate(m).ok() || !solveBeam(p).ok()) {
        state.SkipWithError("a beam was refused");
        return;
    }
    double indeterminateSeconds = 0, bendingSeconds = 0;
    DiagramSamples samples;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            const IndeterminateSolution s = solveIndeterminate(m);
            sampleDiagrams(s, kSamples, samples);
            benchmark::DoNotOptimize(samples.moment.data());
        }
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(solveBeam(p));
        const auto t2 = Clock::now();
        indeterminateSeconds += std::chrono::duration<double>(t1 - t0).count();
        bendingSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["indeterminate_ms"] = 1e3 * indeterminateSeconds / runs;
    state.counters["bending_ms"] = 1e3 * bendingSeconds / runs;
    state.counters["ratio"] = indeterminateSeconds / bendingSeconds;
}
BENCHMARK(BM_IndeterminateAgainstTheBendingSolve)->Unit(benchmark::kMillisecond);

} // namespace
