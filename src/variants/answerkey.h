// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answers of a problem, as its worked solution («Решение») gives them,
// and the answer key of a group's variants as one CSV table.
//
// The beam: the reactions (signed, + upwards; a support moment
// + counter-clockwise), |Q|max and |M|max with their places z from the left
// end, in q·L, q·L² and L, with the solution's scale of noise. The section:
// N, Mx and My, σ (Pa, + compression) at each named point of the contour,
// and the neutral line's angle fi (degrees, exact) when it leans against
// both axes. The composite section: A, the centroid x_C, y_C in the given
// axes, Ix, Iy, Ixy about the central axes, α0 (degrees, as the solution
// writes it: two decimals) and the principal moments I_u, I_v. The statically
// indeterminate beam: every support's reaction RA, RB, … (left to right) and
// a wall's moment MA …, the support moments X1, X2 … (the redundants, as
// the worked solution numbers them), |Q|max and |M|max with their places.
// Every text is the solution's own number text (solutiontext.h),
// a value within 10^-12 of its sum's scale written 0 (the solution's table
// of stresses shows such a rounding residue as it is).
#include "problemfile/problemfile.h"
#include "solution/builtsheet.h"
#include "variants/checker.h"
#include "variants/csv.h"

#include <string>
#include <vector>

namespace krivel {

struct Answer {
    std::string name; // the key's column: "RA [q·L]", "σ верхний правый угол [Па]"
    std::string text; // the solution's number text
    double value = 0; // the exact value the text shows
    int group = 0;    // the columns' order: the groups in turn, first seen first within one
};

struct Answers {
    std::vector<Answer> answers;
    std::string error; // why the task window would not build it (then no answers)
};

// The sheet the task window hands to «Решение» when it builds the problem
// (buildRefusal() must be empty); a composite section's texts are read with
// `separator`.
BuiltSheet builtSheetOf(const ProblemFile& file, char separator = '.');

Answers problemAnswers(const ProblemFile& file, char separator);

// One row a variant, numbered from 1 in the first column; a column for
// every answer some variant has, empty where a variant has none. Every
// variant must build.
CsvTable answerKey(const std::vector<ProblemFile>& variants, char separator);

} // namespace krivel
