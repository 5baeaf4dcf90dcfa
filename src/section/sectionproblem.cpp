#include "section/sectionproblem.h"

#include "basic/parse.h"

#include <stdexcept>

namespace krivel {

namespace {
constexpr const char* kShapeTexts[] = {"Прямоугольник", "Пр. треугольник", "Круг", "Свой Ix"};
constexpr SectionShape kShapes[] = {SectionShape::Rectangle, SectionShape::Triangle,
                                    SectionShape::Circle, SectionShape::Own};

size_t slotIndex(int i)
{
    if (i < 1 || i > kSectionForceSlots)
        throw std::out_of_range("section force slot " + std::to_string(i) + " is not in 1..25");
    return static_cast<size_t>(i - 1);
}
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

SectionForce& SectionProblem::force(int i) { return m_forces[slotIndex(i)]; }
const SectionForce& SectionProblem::force(int i) const { return m_forces[slotIndex(i)]; }

std::optional<int> forceCount(const SectionProblem& problem)
{
    if (problem.ksText == "0")
        return 0;
    const auto n = parseInt16(problem.ksText, problem.decimalSeparator);
    if (!n || *n < 0 || *n > kSectionForceSlots)
        return std::nullopt;
    return *n;
}

} // namespace krivel
