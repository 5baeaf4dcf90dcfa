// SPDX-License-Identifier: GPL-3.0-or-later
// The beams the task refuses, each with its message naming the entry at fault.
#include "beams.h"
#include "indeterminate/indeterminatesolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace krivel {
namespace {

using test::Beam;
using test::fixed;
using test::hinge;
using R = IndeterminateRefusal;

// The entry counts from 1 within its own kind, in the order given to the beam, and is 0 when the
// refusal concerns the beam as a whole.
struct Case {
    const char* name;
    BeamModel beam;
    R refusal;
    int entry;
    const char* message;
};

TEST(IndeterminateRefusals, Table)
{
    // Some beams break more than one rule and so fix the order of the checks: the beam of length 0
    // has both hinges at one place, yet its length is refused. NAN compares false with everything,
    // so a plain test for a length of 0 or less would let it through. Of two supports at one place
    // the later is named, hence entry 3 for hinges at 1, 3 and 3. The length 1e200 is finite, but
    // its square, 1e400, exceeds the largest double, about 1.8e308.
    const Case cases[] = {
            {"zero_length", Beam(0, {hinge(0), hinge(0)}), R::LengthNotPositive, 0,
             "Длина балки l должна быть положительным числом !"},
            {"length_not_a_number", Beam(NAN, {hinge(0), hinge(1)}), R::LengthNotPositive, 0,
             "Длина балки l должна быть положительным числом !"},
            {"no_support", Beam(4, {}).uniform(0, 4, -1), R::Mechanism, 0,
             "Балка не закреплена: нужны две шарнирные опоры или заделка !"},
            {"one_hinge", Beam(4, {hinge(2)}), R::Mechanism, 0,
             "Балка не закреплена: нужны две шарнирные опоры или заделка !"},
            {"seven_hinges",
             Beam(7, {hinge(0), hinge(1), hinge(2), hinge(3), hinge(4), hinge(5), hinge(6)}),
             R::TooManyHinges, 0, "Шарнирных опор может быть не больше шести !"},
            {"fixed_inside", Beam(4, {hinge(0), fixed(2)}), R::FixedNotAtEnd, 2,
             "Опора 2: заделка может быть только на левом или правом конце балки !"},
            {"hinge_beyond_the_end", Beam(4, {hinge(0), hinge(4.5)}), R::SupportOffBeam, 2,
             "Опора 2 лежит вне балки: её место должно быть от 0 до l !"},
            {"hinge_left_of_the_beam", Beam(4, {hinge(-1), hinge(3)}), R::SupportOffBeam, 1,
             "Опора 1 лежит вне балки: её место должно быть от 0 до l !"},
            {"two_hinges_at_one_place", Beam(4, {hinge(1), hinge(3), hinge(3)}),
             R::SupportsCoincide, 3,
             "Опора 3 стоит в одной точке с другой опорой: задайте разные места опор !"},
            {"hinge_on_the_wall", Beam(4, {fixed(0), hinge(0)}), R::SupportsCoincide, 2,
             "Опора 2 стоит в одной точке с другой опорой: задайте разные места опор !"},
            {"force_beyond_the_end", Beam(4, {hinge(0), hinge(4)}).force(1, -1).force(5, -1),
             R::ForceOffBeam, 2, "Сила F2 лежит вне балки: её место должно быть от 0 до l !"},
            {"couple_left_of_the_beam", Beam(4, {fixed(4)}).couple(-0.5, 2), R::CoupleOffBeam, 1,
             "Момент m1 лежит вне балки: его место должно быть от 0 до l !"},
            {"load_past_the_end",
             Beam(4, {hinge(0), hinge(4)}).uniform(1, 2, -1).span(3, 6, -1, -2), R::SpanOffBeam, 2,
             "Нагрузка q2 выходит за балку: её начало и конец должны быть от 0 до l !"},
            {"force_not_a_number", Beam(4, {hinge(0), hinge(4)}).force(INFINITY, 1), R::NotFinite,
             0, "Положения и величины опор и нагрузок должны быть числами !"},
            {"length_beyond_the_arithmetic",
             Beam(1e200, {fixed(0), hinge(1e200)}).uniform(0, 1e200, -1), R::OutOfRange, 0,
             "Числа задачи слишком велики для расчёта: задайте длины и нагрузки в разумных "
             "пределах !"},
    };
    // The name is traced because the failures of every case come from the same lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IndeterminateSolution s = solveIndeterminate(c.beam);
        EXPECT_FALSE(s.ok());
        // The kind, the entry and the text are compared separately, so a wrong number in a message
        // can be told from a wrong reason.
        EXPECT_EQ(s.check.refusal, c.refusal);
        EXPECT_EQ(s.check.entry, c.entry);
        EXPECT_EQ(refusalMessage(s.check), c.message);
    }
}

// What lies at the edges is admitted: loads at the ends, a zero load
// beyond them, six hinges between two fixed ends (n = 8).
TEST(IndeterminateRefusals, EdgesAdmitted)
{
    // The force at 9 has no value and the load from 7 to 7 has no length, so neither acts on the
    // beam, and their places beyond its end at 4 must not cause a refusal. The other loads stand
    // exactly on the ends, which belong to the beam.
    const BeamModel edges = Beam(4, {hinge(0), hinge(4)})
                                    .force(0, -1)
                                    .force(4, -1)
                                    .force(9, 0)
                                    .couple(4, 1)
                                    .uniform(0, 4, -1)
                                    .uniform(7, 7, -3);
    EXPECT_TRUE(solveIndeterminate(edges).ok());
    // Six hinges are the most allowed, as seven are refused above. Each wall counts twice, so n =
    // 6 + 2*2 - 2 = 8, the highest degree these limits permit.
    const IndeterminateSolution most = solveIndeterminate(
            Beam(7,
                 {fixed(0), hinge(1), hinge(2), hinge(3), hinge(4), hinge(5), hinge(6), fixed(7)})
                    .uniform(0, 7, -1));
    // The degree is read only from an accepted solution, so a refusal stops the test here.
    ASSERT_TRUE(most.ok());
    EXPECT_EQ(most.degree, 8);
}

} // namespace
} // namespace krivel
