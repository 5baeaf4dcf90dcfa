// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/compositedocument.h"

#include "solution/solutiontext.h"

namespace krivel {

SolutionDocument compositeDocument(const CompositeProblem& problem,
                                   const CompositeSolution& solution, char separator)
{
    SolutionDocument doc;
    doc.title = "Решение: геометрические характеристики сечения";
    if (!solution.ok()) {
        doc.text(std::string("Сечение не построено: ") + refusalMessage(solution.refusal));
        return doc;
    }
    const SolutionText t(separator);
    const CompositeResult& r = solution.result;
    (void)problem;
    doc.formula("A = " + t.num(r.A));
    doc.formula("I_{u} = " + t.num(r.Iu) + ",  I_{v} = " + t.num(r.Iv));
    return doc;
}

} // namespace krivel
