// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The problems the benchmarks measure: a beam of 30 loads on two hinges
// (10 forces, 10 couples, 10 distributed loads, both directions).
#include "beam/beamproblem.h"

namespace krivel::bench {

inline BeamProblem thirtyLoads()
{
    BeamProblem p;
    p.lo = "20";
    p.ps = "2";
    p.vs = "17";
    p.ks = p.km = p.krn = "10";
    for (int i = 1; i <= 10; ++i) {
        p.forces.at(i) = {int16_t(2 * i - 1), int16_t(i), int16_t(i % 2)};
        p.moments.at(i) = {int16_t(2 * i), int16_t(3 * i), int16_t(i % 2)};
        p.spanLoads.at(i) = {int16_t(i - 1), int16_t(i + 5), int16_t(1 + i % 3),
                             int16_t((i + 1) % 2)};
    }
    return p;
}

} // namespace krivel::bench
