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

// The student's optional data; each is absent until typed. With q, L and
// [σ] the section is chosen (a circle, a rectangle h = 2b, the smallest
// I-beam and channel of the standard tables); with q and L and E, n the
// deflection is found in mm for the given I or for each chosen section,
// and the stiffness check |v|max <= l/n made.
struct IndeterminateUnits {
    std::optional<double> q;     // kN/m
    std::optional<double> L;     // m
    std::optional<double> sigma; // [σ], MPa
    double E = 200;              // GPa
    std::optional<double> I;     // cm^4
    double n = 200;              // the stiffness limit l/n
};

SolutionDocument indeterminateDocument(const IndeterminateSolution& s,
                                       const IndeterminateUnits& units, char separator);

} // namespace krivel
