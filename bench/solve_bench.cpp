// SPDX-License-Identifier: GPL-3.0-or-later
// The solves alone, without any drawing: the beam of 30 loads (reactions,
// the walk over 7001 samples, the extremes) beside its lower bound, the same
// beam right after code that leaves the vector registers' upper halves in use
// (as some of Qt's does: twice as slow if the walk did not clear them), the
// beam's deflections, the whole of what «Решение» solves for it (the sheet's
// walk, the beam's pieces once, the deflections from them), and a section of
// 25 forces.
//
// The lower bound is the least any walk with the program's arithmetic must
// do: the lever arm z of every sample once, then for each load, over the
// samples where it counts and those only, its term in double added to the
// sample's sum and the sum rounded to float, the loads in the order the sums
// take them. It must give the solve's samples to the bit; the ratio of the
// two times is what the solve spends beyond its sums (reading the texts, the
// reactions, the extremes, the vectors it returns).
#include "basic/vectorstate.h"
#include "beam/beamdeflection.h"
#include "beam/beamsolver.h"
#include "benchproblems.h"
#include "section/sectionsolver.h"
#include "solution/builtsheet.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using namespace krivel;

// The two-hinge sums of a solved beam, load by load over each one's samples.
class LowerBound {
public:
    explicit LowerBound(const BeamResult& r) : m_length(r.length), m_scale(r.scale), m_n(r.samples)
    {
        const auto down = [](int v, int dir) { return dir == 0 ? double(v) : -double(v); };
        // Sample c lies s = length - c twips right of the left end; a load at
        // `at` twips counts from the first sample with s <= at (or s < at).
        const auto from = [this](double at, bool strict) {
            int c = 0;
            while (c <= m_n && !(strict ? m_length - c < at : m_length - c <= at))
                ++c;
            return c;
        };
        for (const ForceTerm& f : r.forces)
            m_forces.push_back(
                    {from(f.at, false), double(f.load.pos), down(f.load.value, f.load.dir)});
        for (const MomentTerm& m : r.moments)
            if (m.load.dir == 0 || m.load.dir == 1)
                m_couples.push_back({from(m.at, false), -down(m.load.value, m.load.dir)});
        for (const SpanTerm& d : r.spans)
            m_spans.push_back({from(d.at2, true), from(d.at1, false), double(d.load.l2),
                               down(d.load.q, d.load.dir), down(d.w, d.load.dir), d.centre});
        m_hinges.push_back({from(r.ps * r.scale, false), r.ps, r.R1});
        m_hinges.push_back({from(r.vs * r.scale, false), r.vs, r.R2});
    }

    int samples() const { return m_n + 1; }

    // shear, moment and z hold samples() values each.
    void walk(float* shear, float* moment, double* z) const
    {
        const auto add = [](float& sum, double term) { sum = float(double(sum) + term); };
        const int end = m_n + 1;
        clearUpperVectorState(); // as the solve does before its walk
        for (int c = 0; c < end; ++c)
            z[c] = (m_length - c) / m_scale;
        std::memset(shear, 0, sizeof(float) * size_t(end));
        std::memset(moment, 0, sizeof(float) * size_t(end));
        for (const Force& f : m_forces)
            for (int c = f.from; c < end; ++c) {
                add(shear[c], f.value);
                add(moment[c], (f.pos - z[c]) * -f.value);
            }
        for (const Couple& k : m_couples)
            for (int c = k.from; c < end; ++c)
                add(moment[c], k.value);
        for (const Span& d : m_spans) {
            for (int c = d.partFrom; c < d.wholeFrom; ++c) {
                add(shear[c], (d.l2 - z[c]) * d.q);
                add(moment[c], (d.l2 - z[c]) * (d.l2 - z[c]) * -d.q / 2);
            }
            for (int c = d.wholeFrom; c < end; ++c) {
                add(shear[c], d.w);
                add(moment[c], (d.centre - z[c]) * -d.w);
            }
        }
        for (const Hinge& h : m_hinges)
            for (int c = h.from; c < end; ++c) {
                add(shear[c], h.R);
                add(moment[c], -(h.at - z[c]) * h.R);
            }
    }

private:
    struct Force {
        int from;
        double pos, value; // value signed: + downwards
    };
    struct Couple {
        int from;
        double value; // + counter-clockwise
    };
    struct Span {
        int partFrom, wholeFrom; // cut by the section, then wholly right of it
        double l2, q, w, centre; // q, w signed: + downwards
    };
    struct Hinge {
        int from;
        double at;
        float R;
    };
    double m_length, m_scale;
    int m_n;
    std::vector<Force> m_forces;
    std::vector<Couple> m_couples;
    std::vector<Span> m_spans;
    std::vector<Hinge> m_hinges;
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
    const size_t n = size_t(bound.samples());
    std::vector<float> shear(n), moment(n);
    std::vector<double> z(n);
    bound.walk(shear.data(), moment.data(), z.data());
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
        bound.walk(shear.data(), moment.data(), z.data());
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

// The slopes and deflections of the same beam, from its problem and reactions.
void BM_BeamDeflection(benchmark::State& state)
{
    const BeamProblem p = bench::thirtyLoads();
    if (!solveDeflection(p).ok())
        state.SkipWithError("the deflections were refused");
    for (auto _ : state)
        benchmark::DoNotOptimize(solveDeflection(p));
}
BENCHMARK(BM_BeamDeflection)->Unit(benchmark::kMicrosecond);

// What the solution window solves once per sheet: the sheet's walk (for the
// figures the sheet shows), the worked solution's pieces and the deflections
// read from the same pieces.
void BM_BeamSolvedSheet(benchmark::State& state)
{
    const BuiltSheet sheet = BuiltSheet::ofBeam(bench::thirtyLoads());
    if (!solveSheet(sheet).deflection.ok())
        state.SkipWithError("the deflections were refused");
    for (auto _ : state)
        benchmark::DoNotOptimize(solveSheet(sheet));
}
BENCHMARK(BM_BeamSolvedSheet)->Unit(benchmark::kMillisecond);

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
