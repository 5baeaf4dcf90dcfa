// SPDX-License-Identifier: GPL-3.0-or-later
// The solves alone, without any drawing: the beam of 30 loads (reactions,
// the walk over 7001 samples, the extremes) beside its lower bound, the same
// beam right after code that leaves the vector registers' upper halves in use
// (as some of Qt's does: twice as slow if the walk did not clear them), and a
// section of 25 forces.
//
// The lower bound is the least a walk with the program's arithmetic can do:
// per sample, each term in double and each partial sum rounded to float, the
// two sums stored, nothing else. It must give the solve's samples to the bit;
// the ratio of the two times is what the solve spends beyond its sums.
#include "basic/vectorstate.h"
#include "beam/beamsolver.h"
#include "benchproblems.h"
#include "section/sectionsolver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using namespace krivel;

// The two-hinge walk of a solved beam, written out plainly.
struct LowerBound {
    struct Force {
        int at;
        double pos, value; // value signed: + downwards
    };
    struct Couple {
        int at;
        double value; // + counter-clockwise
    };
    struct Span {
        double at1, at2, l2, q, w, centre; // q, w signed: + downwards
    };
    std::vector<Force> forces;
    std::vector<Couple> couples;
    std::vector<Span> spans;
    double length, scale, ps, vs;
    float R1, R2;
    int n;

    explicit LowerBound(const BeamResult& r)
        : length(r.length), scale(r.scale), ps(r.ps), vs(r.vs), R1(r.R1), R2(r.R2), n(r.samples)
    {
        const auto down = [](int v, int dir) { return dir == 0 ? double(v) : -double(v); };
        for (const ForceTerm& f : r.forces)
            forces.push_back({f.at, double(f.load.pos), down(f.load.value, f.load.dir)});
        for (const MomentTerm& m : r.moments)
            if (m.load.dir == 0 || m.load.dir == 1)
                couples.push_back({m.at, -down(m.load.value, m.load.dir)});
        for (const SpanTerm& d : r.spans)
            spans.push_back({double(d.at1), double(d.at2), double(d.load.l2),
                             down(d.load.q, d.load.dir), down(d.w, d.load.dir), d.centre});
    }

    void walk(float* shear, float* moment) const
    {
        const auto add = [](float& sum, double term) { sum = float(double(sum) + term); };
        clearUpperVectorState(); // as the solve does before its walk
        for (int c = 0; c <= n; ++c) {
            const double s = length - c;
            const double sInt = (s + 6755399441055744.0) - 6755399441055744.0; // half to even
            const double z = s / scale;
            float q = 0, m = 0;
            for (const Force& f : forces)
                if (f.at >= sInt)
                    add(q, f.value);
            for (const Span& d : spans)
                if (s <= d.at1)
                    add(q, d.w);
                else if (s < d.at2)
                    add(q, (d.l2 - z) * d.q);
            if (s <= ps * scale)
                add(q, R1);
            if (s <= vs * scale)
                add(q, R2);
            for (const Force& f : forces)
                if (f.at >= sInt)
                    add(m, (f.pos - z) * -f.value);
            for (const Couple& k : couples)
                if (k.at >= sInt)
                    add(m, k.value);
            for (const Span& d : spans)
                if (s <= d.at1)
                    add(m, (d.centre - z) * -d.w);
                else if (s < d.at2)
                    add(m, (d.l2 - z) * (d.l2 - z) * -d.q / 2);
            if (s <= ps * scale)
                add(m, -(ps - z) * R1);
            if (s <= vs * scale)
                add(m, -(vs - z) * R2);
            shear[c] = q;
            moment[c] = m;
        }
    }
};

bool sameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

void BM_BeamSolve(benchmark::State& state)
{
    const BeamProblem p = bench::thirtyLoads();
    if (!solveBeam(p).ok())
        state.SkipWithError("the beam was refused");
    for (auto _ : state)
        benchmark::DoNotOptimize(solveBeam(p));
}
BENCHMARK(BM_BeamSolve)->Unit(benchmark::kMillisecond);

#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
// What some library routines leave behind: the upper halves of the vector
// registers in use. Written in assembly, since a compiled function clears
// them on its way out.
asm(".text\n"
    ".type krivelLeaveUpperHalvesInUse, @function\n"
    "krivelLeaveUpperHalvesInUse:\n"
    "    vpcmpeqd %ymm8, %ymm8, %ymm8\n"
    "    ret\n"
    ".size krivelLeaveUpperHalvesInUse, .-krivelLeaveUpperHalvesInUse\n");
extern "C" void krivelLeaveUpperHalvesInUse();
bool canLeaveUpperHalvesInUse() { return __builtin_cpu_supports("avx"); }
#else
void krivelLeaveUpperHalvesInUse() { }
bool canLeaveUpperHalvesInUse() { return false; }
#endif

// The solve right after such a routine: as fast as the solve alone.
void BM_BeamSolveAfterWideVectors(benchmark::State& state)
{
    if (!canLeaveUpperHalvesInUse()) {
        state.SkipWithError("no 256-bit vectors on this processor");
        return;
    }
    const BeamProblem p = bench::thirtyLoads();
    for (auto _ : state) {
        krivelLeaveUpperHalvesInUse();
        benchmark::DoNotOptimize(solveBeam(p));
    }
}
BENCHMARK(BM_BeamSolveAfterWideVectors)->Unit(benchmark::kMillisecond);

// Both in one run, alternating, so that the ratio is taken under the same
// conditions: solve_ms, bound_ms and ratio = solve / bound.
void BM_BeamSolveAgainstItsLowerBound(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const BeamProblem p = bench::thirtyLoads();
    const BeamSolution reference = solveBeam(p);
    const LowerBound bound(reference.result);
    std::vector<float> shear(reference.result.shear.size()), moment(shear.size());
    bound.walk(shear.data(), moment.data());
    if (!reference.ok() || !sameBits(shear, reference.result.shear) ||
        !sameBits(moment, reference.result.moment)) {
        state.SkipWithError("the lower bound differs from the solve");
        return;
    }
    double solveSeconds = 0, boundSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(solveBeam(p));
        const auto t1 = Clock::now();
        bound.walk(shear.data(), moment.data());
        benchmark::DoNotOptimize(shear.data());
        benchmark::DoNotOptimize(moment.data());
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        solveSeconds += std::chrono::duration<double>(t1 - t0).count();
        boundSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["solve_ms"] = 1e3 * solveSeconds / runs;
    state.counters["bound_ms"] = 1e3 * boundSeconds / runs;
    state.counters["ratio"] = solveSeconds / boundSeconds;
}
BENCHMARK(BM_BeamSolveAgainstItsLowerBound)->Unit(benchmark::kMillisecond);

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
