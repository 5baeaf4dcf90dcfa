// SPDX-License-Identifier: GPL-3.0-or-later
// wasmsolve RUNS: the bending task's solve of the beam of 30 loads (its walk
// over 7001 samples included), timed RUNS times after a warm-up, as the
// WebAssembly core runs it under Node. Prints one line:
//   <milliseconds a solve> <runs> <the result's fingerprint>
// The native benchmark (wasm_bench.cpp) starts it and compares.
#include "../benchproblems.h"
#include "../solvefingerprint.h"
#include "beam/beamsolver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
// Where each solve's result goes, so that none is left out as unused.
volatile std::size_t g_sink;
} // namespace

int main(int argc, char** argv)
{
    using namespace krivel;
    using Clock = std::chrono::steady_clock;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 2000;
    const BeamProblem p = bench::thirtyLoads();
    const BeamSolution first = solveBeam(p);
    if (!first.ok() || runs < 1)
        return 1;
    for (int i = 0; i < runs / 10 + 1; ++i) // the engine's optimising tier
        g_sink = solveBeam(p).result.shear.size();
    const auto t0 = Clock::now();
    for (int i = 0; i < runs; ++i)
        g_sink = solveBeam(p).result.shear.size();
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    std::printf("%.6f %d %016llx\n", 1e3 * seconds / runs, runs,
                static_cast<unsigned long long>(bench::solveFingerprint(first.result)));
    return 0;
}
