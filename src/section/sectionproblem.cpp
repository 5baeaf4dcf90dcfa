// SPDX-License-Identifier: GPL-3.0-or-later
#include "section/sectionproblem.h"

#include "basic/parse.h"

namespace krivel {

static_assert(sizeof kSectionShapes / sizeof kSectionShapes[0] ==
              static_cast<size_t>(SectionShape::Own) + 1);

const char* shapeText(SectionShape shape) { return text(shapeTextId(shape)); }

std::optional<SectionShape> shapeFromText(const std::string& comboText)
{
    // Compared in the order Rectangle, Triangle, Circle, Own; the first match wins.
    for (SectionShape s : kSectionShapes)
        if (comboText == shapeText(s))
            return s;
    return std::nullopt;
}

std::optional<int> forceCount(const SectionProblem& problem)
{
    return slotCount(problem.ksText, problem.decimalSeparator);
}

} // namespace krivel
