// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The beam's worked solution as a document, in the order the course writes
// it: the sign rule, the scheme, the resultants of the distributed loads, the
// reactions from the equilibrium equations with their check, Q(z) and M(z)
// segment by segment, the zero-shear points, the extremes and, when the
// student gives q, L and [σ], the values in kN and the section sizes: a
// circle, a rectangle h = 2b and the smallest I-beam and channel of the
// standard tables.
#include "profiles/selection.h"
#include "solution/beamsolution.h"
#include "solution/document.h"

#include <optional>

namespace krivel {

// The student's optional data; each is absent until typed.
struct BeamUnits {
    std::optional<double> q;     // kN/m
    std::optional<double> L;     // m
    std::optional<double> sigma; // [σ], MPa
};

// Sizes that carry |M|max at [σ].
struct BeamDesign {
    double Wcm3 = 0;  // required section modulus, cm^3
    int circleMm = 0; // smallest diameter, whole mm
    int rectBMm = 0;  // smallest width b of a rectangle h = 2b, whole mm
    int rectHMm = 0;  // its height h = 2b
    // The smallest rolled profiles with Wx >= W (Found, BeyondTable, or
    // InvalidModulus when |M|max is zero and no profile is asked for).
    Selection<IBeam> iBeam{SelectionOutcome::InvalidModulus, nullptr};
    Selection<Channel> channel{SelectionOutcome::InvalidModulus, nullptr};
};
// nullopt unless q, L and [σ] are all given and positive.
std::optional<BeamDesign> beamDesign(const BeamWorked& s, const BeamUnits& units);

SolutionDocument beamDocument(const BeamWorked& s, const BeamUnits& units, char separator);

} // namespace krivel
