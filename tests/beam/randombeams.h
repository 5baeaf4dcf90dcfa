// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random beams of the bending task for the tests that sweep many problems:
// whole and fractional lengths, loads on the beam and a little beyond it.
#include "beam/beamproblem.h"
#include "beamfixture.h"

#include <cstdint>
#include <string>

namespace krivel::test {

// A small generator of its own (splitmix64), so that the problems below are
// the same on every library and every platform.
class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) { }
    uint64_t next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int between(int a, int b) { return a + static_cast<int>(next() % uint64_t(b - a + 1)); }

private:
    uint64_t m_state;
};

// A random beam of whole lengths up to 40 or, when `fraction`, of a length
// like 3.519 that rounds up (so that it stays on the sheet). Loads lie on the
// beam or a little beyond it, spans either way round, a few of another dir.
inline BeamProblem randomProblem(Random& rnd, bool fraction)
{
    const int whole = rnd.between(1, 40);
    BeamProblem p = rnd.between(0, 1) ? hinged("1", "0", "1") : cantilever("1");
    int reach = whole;
    if (fraction) {
        p.lo = std::to_string(whole) + "." + std::to_string(rnd.between(501, 999));
        reach = whole + 1;
    } else {
        p.lo = std::to_string(whole);
    }
    if (p.scheme == SupportScheme::TwoHinges) {
        // Now and then a hinge between whole places: "2.5", "7.25".
        const auto place = [&]() {
            const int at = rnd.between(0, reach);
            if (rnd.between(0, 3) != 0 || at == reach)
                return std::to_string(at);
            return std::to_string(at) + (rnd.between(0, 1) ? ".5" : ".25");
        };
        p.ps = place();
        do
            p.vs = place();
        while (p.vs == p.ps);
    }
    for (int k = rnd.between(0, 6); k > 0; --k)
        force(p, rnd.between(-2, reach + 2), rnd.between(1, 60),
              rnd.between(0, 8) == 0 ? 2 : rnd.between(0, 1));
    for (int k = rnd.between(0, 4); k > 0; --k)
        couple(p, rnd.between(-2, reach + 2), rnd.between(1, 60),
               rnd.between(0, 8) == 0 ? 2 : rnd.between(0, 1));
    for (int k = rnd.between(0, 4); k > 0; --k)
        spread(p, rnd.between(-2, reach + 2), rnd.between(-2, reach + 2), rnd.between(1, 20),
               rnd.between(0, 1));
    return p;
}

} // namespace krivel::test
