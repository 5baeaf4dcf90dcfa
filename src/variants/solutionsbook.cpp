// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/solutionsbook.h"

#include "solution/builtsheet.h"
#include "variants/answerkey.h"

namespace krivel {

// Joins the worked solutions of several variants into one document. For each variant in turn,
// solutionsBook builds its solution, adds a numbered heading made here, and appends the solution's
// blocks; the same headings are also listed apart, in document order.
std::string variantSolutionHeading(int number, const std::string& solutionTitle)
{
    return "Вариант " + std::to_string(number) + ". " + solutionTitle;
}

SolutionsBook solutionsBook(const std::vector<ProblemFile>& variants, char separator)
{
    SolutionsBook book;
    book.document.title = "Решения вариантов";
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const SolutionDocument one = solutionDocument(builtSheetOf(variants[i], separator), {});
        // Numbers start at 1, so variants[0] becomes "Вариант 1".
        const std::string heading = variantSolutionHeading(static_cast<int>(i + 1), one.title);
        book.document.heading(heading);
        book.headings.push_back(heading);
        book.document.blocks.insert(book.document.blocks.end(), one.blocks.begin(),
                                    one.blocks.end());
    }
    return book;
}

} // namespace krivel
