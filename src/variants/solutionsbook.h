// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked solutions of a group's variants as one document: for each
// variant in turn the heading «Вариант N. <its solution's title>» and the
// blocks of its worked solution («Решение», as the solution window shows
// it with nothing typed above it).
#include "problemfile/problemfile.h"
#include "solution/document.h"

#include <string>
#include <vector>

namespace krivel {

// The heading that opens variant `number`'s solution in the book.
std::string variantSolutionHeading(int number, const std::string& solutionTitle);

struct SolutionsBook {
    SolutionDocument document;
    // The headings that open the variants, variant 1 first (each one block
    // of the document, of kind Heading).
    std::vector<std::string> headings;
};

// Every variant must build (buildRefusal() empty).
SolutionsBook solutionsBook(const std::vector<ProblemFile>& variants, char separator);

} // namespace krivel
