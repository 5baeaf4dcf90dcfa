// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The section's worked solution as a document, in the order the course
// writes it: the properties, N, Mx and My force by force with the
// resultant's point, the stresses at the corners (or the circle's extreme
// points), the neutral line with its intercepts and fi, the kern, a small
// picture and, when the student gives [σ], the strength check.
#include "solution/document.h"
#include "solution/sectionsolution.h"

#include <optional>

namespace krivel {

struct SectionUnits {
    std::optional<double> sigma; // [σ], MPa
};

// `problem` is the one the sheet was built from (the picture redraws it).
SolutionDocument sectionDocument(const SectionWorked& s, const SectionProblem& problem,
                                 const SectionUnits& units, char separator);

} // namespace krivel
