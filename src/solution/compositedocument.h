// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked solution of a composite section as a document, in the order
// the course writes it: the table of parts with their own properties, the
// centroid from the static moments, the table of distances and
// parallel-axis terms, the central moments, the principal axes with the
// rule that picks the axis of the maximum, the principal moments, the
// radii of gyration and the moduli, the two checks, and the picture.
#include "composite/compositeproblem.h"
#include "composite/compositesolver.h"
#include "solution/document.h"

namespace krivel {

// `solution` is solveComposite(problem); a refused solution gives a document
// that says why. `separator` is the locale's decimal separator.
SolutionDocument compositeDocument(const CompositeProblem& problem,
                                   const CompositeSolution& solution, char separator);

} // namespace krivel
