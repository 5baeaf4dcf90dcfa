// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet of a solved statically indeterminate beam as the beam's sheet
// routines read it (beam/modelsheet.h): filled once per build from the
// solution, so that drawing, printing and the report never solve.
#include "beam/modelsheet.h"
#include "indeterminate/indeterminatesolver.h"

namespace krivel {

// The samples the sheet's diagrams are drawn from, both ends included.
constexpr int kSheetSamples = 7001;

// `model` is the beam as entered; `solved` its solution (ok()). The supports
// left to right with their reactions and the walls' moments, the support
// moments (the redundants X_i: the bending moments at the intermediate
// supports and the fixed ends), Q and M sampled, their extremes, the degree.
// The sheet writes its numbers with `separator`, the running program's.
ModelSheet indeterminateSheet(const BeamModel& model, const IndeterminateSolution& solved,
                              char separator);

} // namespace krivel
