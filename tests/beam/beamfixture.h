// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small builders of beam problems for the beam tests.
#include "beam/beamproblem.h"

#include <string>

namespace krivel::test {

// Builds beam problems for tests: hinged or cantilever makes the beam, then the load builders
// append to it in place and return the same object, so calls can be chained.
inline BeamProblem hinged(const char* lo, const char* ps, const char* vs)
{
    BeamProblem p;
    p.lo = lo;
    p.ps = ps;
    p.vs = vs;
    return p;
}

inline BeamProblem cantilever(const char* lo)
{
    BeamProblem p;
    p.lo = lo;
    p.scheme = SupportScheme::FixedLeft;
    return p;
}

// Loads are numbered from 1: a count of "0" becomes "1" and the first load lands at index 1,
// leaving slot 0 untouched. Text that std::stoi cannot parse throws.
inline int bump(std::string& count)
{
    const int n = count == "0" ? 1 : std::stoi(count) + 1;
    count = std::to_string(n);
    return n;
}

// dir 0 = down / clockwise, 1 = up / counter-clockwise.
inline BeamProblem& force(BeamProblem& p, int pos, int value, int dir = 0)
{
    p.forces.at(bump(p.ks)) = {int16_t(pos), int16_t(value), int16_t(dir)};
    return p;
}
inline BeamProblem& couple(BeamProblem& p, int pos, int value, int dir)
{
    p.moments.at(bump(p.km)) = {int16_t(pos), int16_t(value), int16_t(dir)};
    return p;
}
inline BeamProblem& spread(BeamProblem& p, int l1, int l2, int q, int dir = 0)
{
    p.spanLoads.at(bump(p.krn)) = {int16_t(l1), int16_t(l2), int16_t(q), int16_t(dir)};
    return p;
}
inline BeamProblem& manualZoom(BeamProblem& p, int zoom)
{
    // The number and its text form are set together so that they agree.
    p.zoom = int16_t(zoom);
    p.uv = std::to_string(zoom);
    return p;
}

} // namespace krivel::test
