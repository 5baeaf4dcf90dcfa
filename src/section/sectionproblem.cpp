// SPDX-License-Identifier: GPL-3.0-or-later
#include "section/sectionproblem.h"

#include "basic/parse.h"

namespace krivel {

namespace {
constexpr const char* kShapeTexts[] = {"Прямоугольник", "Пр. треугольник", "Круг", "Свой Ix"};
constexpr SectionShape kShapes[] = {SectionShape::Rectangle, SectionShape::Triangle,
                                    SectionShape::Circle, SectionShape::Own};
// One text per kind, in the enum's order (shapeText reads it by the value).
static_assert(sizeof kShapeTexts / sizeof kShapeTexts[0] == sizeof kShapes / sizeof kShapes[0]);
static_assert(sizeof kShapes / sizeof kShapes[0] == static_cast<size_t>(SectionShape::Own) + 1);

} // namespace

const char* shapeText(SectionShape shape) { return kShapeTexts[static_cast<int>(shape)]; }

std::optional<SectionShape> shapeFromText(const std::string& comboText)
{
    // Compared in the order Rectangle, Triangle, Circle, Own; the first match wins.
    for (SectionShape s : kShapes)
        if (comboText == shapeText(s))
            return s;
    return std::nullopt;
}

std::optional<int> forceCount(const SectionProblem& problem)
{
    return slotCount(problem.ksText, problem.decimalSeparator);
}

} // namespace krivel
