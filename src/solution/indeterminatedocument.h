// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked solution of a statically indeterminate beam by the method of
// forces, in the course's order: the scheme; the degree of indeterminacy;
// the basic and the equivalent system (pictures) with the canonical
// equations in letters; the load diagram M_P with the basic system's
// reactions; the unit diagrams m_i; delta_ij and Delta_iP by Vereshchagin's
// rule, every term an area and an ordinate; the canonical equations with
// numbers and the redundants X_i; the final M and Q (pictures, values at the
// characteristic points, the points where Q = 0 with M there, the extremes);
// the reactions; the static check; the deformation check; the deflections
// with their extreme; and, when the student gives q and L, the values in kN.
#include "indeterminate/indeterminatesolver.h"
#include "solution/document.h"

#include <optional>

namespace krivel {

// The student's optional data; each is absent until typed.
struct IndeterminateUnits {
    std::optional<double> q; // kN/m
    std::optional<double> L; // m
};

SolutionDocument indeterminateDocument(const IndeterminateSolution& s,
                                       const IndeterminateUnits& units, char separator);

} // namespace krivel
