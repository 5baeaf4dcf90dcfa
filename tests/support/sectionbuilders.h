// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small section problems for the tests: a kind with its dimensions, and
// forces added one after another into the next slot (the ks text follows).
#include "section/sectionproblem.h"

#include <string>

namespace krivel::test {

inline SectionProblem sectionProblem(const char* combo, int16_t B, int16_t H, int16_t D = 0)
{
    SectionProblem p;
    p.comboText = combo;
    p.B = B, p.H = H, p.D = D;
    return p;
}

inline SectionProblem rectangle(int16_t B, int16_t H)
{
    return sectionProblem("Прямоугольник", B, H);
}

// The force into the next free slot; the count grows by one.
inline void addForce(SectionProblem& p, int16_t F, float X, float Y, int16_t dir)
{
    const int n = forceCount(p).value_or(0) + 1;
    p.forces.at(n) = {F, X, Y, dir};
    p.ksText = std::to_string(n);
}

} // namespace krivel::test
