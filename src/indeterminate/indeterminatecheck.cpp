// SPDX-License-Identifier: GPL-3.0-or-later
#include "indeterminate/indeterminatecheck.h"

#include <cmath>

namespace krivel {

// Finds the first reason a beam cannot be solved and words a reason as a Russian message. The
// check goes from the length to finiteness, supports and then loads, and stops at the first
// failure, so each stage relies on those before it. The entry passed between the two functions is
// a support's 1-based place in the model's list or a load's own index, and 0 where the message
// names no item.
std::string refusalMessage(IndeterminateRefusal refusal, int entry)
{
    const std::string n = std::to_string(entry);
    switch (refusal) {
    case IndeterminateRefusal::None:
        return "";
    case IndeterminateRefusal::LengthNotPositive:
        return "Длина балки l должна быть положительным числом !";
    case IndeterminateRefusal::NotFinite:
        return "Положения и величины опор и нагрузок должны быть числами !";
    case IndeterminateRefusal::Mechanism:
        return "Балка не закреплена: нужны две шарнирные опоры или заделка !";
    case IndeterminateRefusal::TooManyHinges:
        return "Шарнирных опор может быть не больше шести !";
    case IndeterminateRefusal::FixedNotAtEnd:
        return "Опора " + n + ": заделка может быть только на левом или правом конце балки !";
    case IndeterminateRefusal::SupportOffBeam:
        return "Опора " + n + " лежит вне балки: её место должно быть от 0 до l !";
    case IndeterminateRefusal::SupportsCoincide:
        return "Опора " + n + " стоит в одной точке с другой опорой: задайте разные места опор !";
    case IndeterminateRefusal::ForceOffBeam:
        return "Сила F" + n + " лежит вне балки: её место должно быть от 0 до l !";
    case IndeterminateRefusal::CoupleOffBeam:
        return "Момент m" + n + " лежит вне балки: его место должно быть от 0 до l !";
    case IndeterminateRefusal::SpanOffBeam:
        return "Нагрузка q" + n + " выходит за балку: её начало и конец должны быть от 0 до l !";
    case IndeterminateRefusal::OutOfRange:
        return "Числа задачи слишком велики для расчёта: задайте длины и нагрузки в разумных "
               "пределах !";
    }
    return "";
}

IndeterminateCheck checkIndeterminateBeam(const BeamModel& beam)
{
    using R = IndeterminateRefusal;
    const double l = beam.length;
    if (!std::isfinite(l) || !(l > 0))
        return {R::LengthNotPositive, 0};
    const auto finite = [](double a, double b) { return std::isfinite(a) && std::isfinite(b); };
    // Finiteness comes before every range test because comparisons with NaN are false: a NaN place
    // would pass both at < 0 and at > l. Loads of zero value are tested here too, although the
    // range tests below skip them.
    for (const BeamSupport& s : beam.supports)
        if (!std::isfinite(s.at))
            return {R::NotFinite, 0};
    for (const BeamForce& f : beam.forces)
        if (!finite(f.at, f.value))
            return {R::NotFinite, 0};
    for (const BeamCouple& c : beam.couples)
        if (!finite(c.at, c.value))
            return {R::NotFinite, 0};
    for (const BeamSpan& d : beam.spans)
        if (!finite(d.l1, d.l2) || !finite(d.q1, d.q2))
            return {R::NotFinite, 0};

    int hinges = 0, fixed = 0;
    for (std::size_t i = 0; i < beam.supports.size(); ++i) {
        const BeamSupport& s = beam.supports[i];
        const int number = int(i) + 1;
        if (s.kind == SupportKind::Fixed) {
            // The comparison is exact: with l = 6 a wall at 5.999 is refused. It also covers walls
            // off the beam, so only hinges need the range test below.
            if (s.at != 0 && s.at != l)
                return {R::FixedNotAtEnd, number};
            ++fixed;
        } else {
            if (s.at < 0 || s.at > l)
                return {R::SupportOffBeam, number};
            ++hinges;
        }
    }
    if (hinges > kMaxHinges)
        return {R::TooManyHinges, 0};
    // The model lists the supports left to right; a place that does not
    // grow names the second of the two.
    for (std::size_t i = 1; i < beam.supports.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (beam.supports[j].at == beam.supports[i].at)
                return {R::SupportsCoincide, int(i) + 1};
    // One wall is enough by itself, while a lone hinge is not. Coinciding supports are already
    // refused, so two hinges counted here stand at different places.
    if (fixed == 0 && hinges < 2)
        return {R::Mechanism, 0};

    const auto on = [l](double z) { return z >= 0 && z <= l; };
    // A zero force passes wherever it stands, since indeterminateBeam drops it; the same holds for
    // zero couples.
    for (const BeamForce& f : beam.forces)
        if (f.value != 0 && !on(f.at))
            return {R::ForceOffBeam, f.index};
    for (const BeamCouple& c : beam.couples)
        if (c.value != 0 && !on(c.at))
            return {R::CoupleOffBeam, c.index};
    // The ends may come in either order, so each is tested separately. With l = 6, a load from 4
    // to 9 is refused if q1 = 0 and q2 = 2, but passes if both are 0.
    for (const BeamSpan& d : beam.spans)
        if ((d.q1 != 0 || d.q2 != 0) && d.l1 != d.l2 && (!on(d.l1) || !on(d.l2)))
            return {R::SpanOffBeam, d.index};
    return {};
}

} // namespace krivel
