// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked solutions of a group as one PDF: the solutions book
// (solutionsbook.h) made into rich text as the solution window shows a
// solution, each variant from a new page, and written by the solution
// window's own PDF writer (print/documentprint.h).
#include "problemfile/problemfile.h"
#include "variants/variantgroup.h" // kSolutionsPdfName

#include <string>
#include <vector>

namespace krivel {

// Writes `path`; empty on success, else why not (in Russian).
std::string writeSolutionsPdf(const std::vector<ProblemFile>& variants, const std::string& path,
                              char separator);

} // namespace krivel
