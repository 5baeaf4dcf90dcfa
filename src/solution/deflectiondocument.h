// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deflection step of the beam's worked solution: the universal equation
// of the method of initial parameters with the beam's own numbers, the
// initial parameters from the supports, EI*theta(z) and EI*v(z) segment by
// segment, their values at the characteristic points, the largest deflection
// and slope with their places, the two diagrams, and, when the student gives
// q, L, E and I (or the solution proposes a section), the deflection in mm
// and the stiffness check |v|max <= l/n.
#include "beam/beamdeflection.h"
#include "beam/beamproblem.h"
#include "solution/document.h"

#include <optional>
#include <string>
#include <vector>

namespace krivel {

// One term of the universal equation, active for z > at:
//     coefficient * (z - at)^power / power!
// Forces (power 3) are signed + upwards, the reactions among them; couples
// (power 2) carry -m for a counter-clockwise m; a uniform load q from c to d
// gives +q at c and -q at d (power 4).
struct UniversalTerm {
    enum class Kind { Force, Couple, LoadStart, LoadEnd };
    Kind kind = Kind::Force;
    double at = 0;
    double coefficient = 0;
    int power = 3;
};

// The terms of the universal equation of the problem's beam; nullopt when a
// distributed load runs backwards (l1 > l2), which the sheet counts in its
// own way and the equation cannot write.
std::optional<std::vector<UniversalTerm>> universalTerms(const BeamProblem& problem,
                                                         const BeamDeflection& d);
// EI*v(z) from the terms and the initial parameters.
double universalDeflection(const std::vector<UniversalTerm>& terms, const BeamDeflection& d,
                           double z);

// A rolled profile the strength step proposes: its caption («Двутавр № 20а»)
// and its moment of inertia about the axis of bending.
struct ProposedProfile {
    std::string caption;
    double IxCm4 = 0;
};

// The student's optional data.
struct DeflectionUnits {
    std::optional<double> q; // kN/m
    std::optional<double> L; // m
    double E = 200;          // GPa
    std::optional<double> I; // cm^4
    double n = 200;          // the stiffness limit l/n
    // The sections the strength step proposes, when it does (mm): a circle
    // of diameter d and a rectangle b x h.
    std::optional<int> circleMm, rectBMm, rectHMm;
    // And the I-beam and the channel chosen from the tables.
    std::vector<ProposedProfile> profiles;
};

// The number after the document's last numbered heading ("5. …" -> 6).
int nextStepNumber(const SolutionDocument& doc);

// Appends the step «N. Прогибы и углы поворота» (N = `step`).
void addDeflectionStep(SolutionDocument& doc, const BeamProblem& problem, int step,
                       const DeflectionUnits& units, char separator);
// The same with the deflections of `problem` solved already (solveDeflection),
// so that a document written again for other units solves nothing.
void addDeflectionStep(SolutionDocument& doc, const BeamProblem& problem,
                       const BeamDeflection& solved, int step, const DeflectionUnits& units,
                       char separator);

} // namespace krivel
