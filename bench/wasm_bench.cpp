// SPDX-License-Identifier: GPL-3.0-or-later
// The bending task's solve of the beam of 30 loads (its walk over 7001
// samples included) in the WebAssembly core under Node against the native
// core, on the same machine in one run: native_ms and wasm_ms a solve, and
// ratio = wasm / native. The WebAssembly side is web/wasmsolve.cpp, built by
// the site's build (emcmake cmake -S web -B build-web) as
// build-web/bench/krivel_wasm_solve.js, or where KRIVEL_WASM_SOLVE says; it
// times its own solves (after a warm-up, so the engine's optimised code is
// measured, not its start) and must give the native solve's result to the bit.
#include "beam/beamsolver.h"
#include "benchproblems.h"
#include "solvefingerprint.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace krivel;

struct WasmRun {
    bool ok = false;
    std::string why;
    double ms = 0;
    unsigned long long fingerprint = 0;
};

// Node starts once per benchmark process; its figure is kept.
const WasmRun& wasmRun()
{
    static const WasmRun run = [] {
        WasmRun r;
        const char* given = std::getenv("KRIVEL_WASM_SOLVE");
        const std::string js = given && *given ? given : KRIVEL_WASM_SOLVE_JS;
        const std::string command = "node '" + js + "' 3000 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            r.why = "node cannot be started";
            return r;
        }
        char line[256] = {};
        const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
        const int status = pclose(pipe);
        int runs = 0;
        if (!read || status != 0 ||
            std::sscanf(line, "%lf %d %llx", &r.ms, &runs, &r.fingerprint) != 3) {
            r.why = "no figure from " + js + " (build it: cmake --build build-web)";
            return r;
        }
        r.ok = true;
        return r;
    }();
    return run;
}

void BM_BeamSolveWasmAgainstNative(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const BeamProblem p = bench::thirtyLoads();
    const BeamSolution reference = solveBeam(p);
    const WasmRun& wasm = wasmRun();
    if (!wasm.ok) {
        state.SkipWithError(wasm.why.c_str());
        return;
    }
    if (!reference.ok() || wasm.fingerprint != bench::solveFingerprint(reference.result)) {
        state.SkipWithError("the WebAssembly solve differs from the native one");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(solveBeam(p));
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const double native = 1e3 * seconds / static_cast<double>(state.iterations());
    state.counters["native_ms"] = native;
    state.counters["wasm_ms"] = wasm.ms;
    state.counters["ratio"] = wasm.ms / native;
}
BENCHMARK(BM_BeamSolveWasmAgainstNative)->Unit(benchmark::kMillisecond);

} // namespace
