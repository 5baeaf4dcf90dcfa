// SPDX-License-Identifier: GPL-3.0-or-later
// The worked solution of an indeterminate beam: its steps in the course's
// order with the beam's own numbers.
#include "beams.h"
#include "solution/indeterminatedocument.h"

#include <gtest/gtest.h>

#include <string>

namespace krivel {
namespace {

using test::Beam;
using test::fixed;
using test::hinge;

// The places of the texts in order; npos when one is missing or out of order.
std::size_t inOrder(const std::string& text, std::initializer_list<const char*> parts)
{
    // With an empty list the result is 0, so a caller tests against npos and never against zero.
    std::size_t at = 0;
    for (const char* p : parts) {
        // The search resumes at the start of the previous match, not past its end, so two
        // neighbouring parts may overlap, and a part listed twice in a row is satisfied by a
        // single occurrence.
        at = text.find(p, at);
        if (at == std::string::npos)
            return at;
    }
    return at;
}

// Two equal spans of 4 L under 3 q downwards: delta_11 = 2*(1/2*4*1)*(2/3),
// Delta_1P = 2 * 8 * 1/2 (the parabola of area 3*4^3/12 = 16 on each span),
// X_1 = -6 = -q*l^2/8, the middle reaction 5*q*l/4 = 15.
TEST(IndeterminateDocument, TwoSpansInTheCoursesOrder)
{
    // Each span alone carries 3*4 = 12, half to each end, hence RAP = 6 and RBP = 6 + 6 = 12. The
    // support moment of -6 takes 6/4 = 1.5 off each outer reaction, leaving 4.5, and Q = 4.5 - 3*z
    // vanishes at z0 = 1.5, where M = 4.5*1.5 - 3*1.5^2/2 = 3.375.
    const IndeterminateSolution s =
            solveIndeterminate(Beam(8, {hinge(0), hinge(4), hinge(8)}).uniform(0, 8, -3));
    // No units are given, so the expected numbers stay in multiples of q and L; the comma passed
    // here is the decimal separator in each of them.
    const std::string text = indeterminateDocument(s, {}, ',').plainText();
    // A heading found too early moves the search only forward, so the numbers listed under it must
    // follow it in the text. On failure the whole document is printed, since npos alone does not
    // tell which part was missing.
    EXPECT_NE(inOrder(text,
                      {"1. Расчётная схема",
                       "2. Степень статической неопределимости",
                       "n = 3·1 − 2 = 1",
                       "3. Основная и эквивалентная системы",
                       "над промежуточной опорой B врезан шарнир",
                       "X1 — опорный момент над опорой B (z = 4 L)",
                       "δ11·X1 + Δ1P = 0",
                       "4. Грузовая эпюра MP",
                       "RAP = 6 q·L",
                       "RBP = 12 q·L",
                       "2 (середина участка) | 6 | 6",
                       "5. Единичные эпюры mi",
                       "6. Коэффициенты канонических уравнений по правилу Верещагина",
                       "EI·δ11 = 2·0,6666667 + 2·0,6666667 = 2,666667",
                       "квадратная парабола | 16 | 2 | 0,5 | 8",
                       "EI·Δ1P = 16·0,5 + 16·0,5 = 16",
                       "7. Канонические уравнения и лишние неизвестные",
                       "2,666667·X1 + 16 = 0",
                       "X1 = −6 q·L2",
                       "8. Окончательные эпюры M и Q",
                       "M = MP + m1·X1",
                       "Q = 0 при z0 = 1,5 L:  M(z0) = 3,375 q·L2",
                       "9. Реакции опор",
                       "RB = 15 q·L, вверх",
                       "10. Статическая проверка",
                       "ΣY = (−24) + 4,5 + 15 + 4,5 = 0",
                       "11. Деформационная проверка",
                       "EI·Δ1 = ∫M·m1 dz = 0",
                       "12. Углы поворота и прогибы",
                       "Наибольший прогиб: EI·v = −4,159581 q·L4 при z = 1,686141 L, вниз"}),
              std::string::npos)
            << text;
}

// Both wall moments are -q*l^2/12 = -3*16/12 = -4, and the deflection at the middle is 3*4^4/384 =
// 2.
TEST(IndeterminateDocument, FixedEndsAndUnits)
{
    const IndeterminateSolution s =
            solveIndeterminate(Beam(4, {fixed(0), fixed(4)}).uniform(0, 4, -3));
    // With q = 10 and L = 2 the moment -4 q*L^2 becomes -4*10*4 = -160 kN*m and the reaction 6 q*L
    // becomes 6*10*2 = 120 kN. These values are expected after the ones in q and L, which stay in
    // the text.
    IndeterminateUnits u;
    u.q = 10;
    u.L = 2;
    const std::string text = indeterminateDocument(s, u, '.').plainText();
    EXPECT_NE(inOrder(text,
                      {"n = 2·2 − 2 = 2", "заделки A, B заменены шарнирными опорами",
                       "X1 — момент заделки A (z = 0 L)", "X2 — момент заделки B (z = 4 L)",
                       "EI·δ12 = 2·0.3333333 = 0.6666667", "X1 = −4 q·L2", "X2 = −4 q·L2",
                       "MA = 4 q·L2, против часовой стрелки", "MB = −4 q·L2, по часовой стрелке",
                       "EI·v = −2 q·L4 при z = 2 L, вниз", "X1 = −160 кН·м", "RA = 120 кН"}),
              std::string::npos)
            << text;
}

// |M|max = q*l^2/12 = 4 q*L^2 = 160 kN*m at q = 10 kN/m, L = 2 m; with
// [σ] = 160 MPa W = 1000 cm^3; EI*v = q*l^4/384 = 2 q*L^4 gives
// 10^5 * 2 * 10 * 16 / (200 * I) mm for each section.
TEST(IndeterminateDocument, SectionAndStiffness)
{
    const IndeterminateSolution s =
            solveIndeterminate(Beam(4, {fixed(0), fixed(4)}).uniform(0, 4, -3));
    IndeterminateUnits u;
    u.q = 10;
    u.L = 2;
    u.sigma = 160;
    // W = 1000 cm^3 gives d = (32*10^6/pi)^(1/3) = 216.8 mm, expected as 217. The rectangle with h
    // = 2b has W = 2*b^3/3, so b = 114.5 mm, expected as 115: sizes go up to the next millimetre,
    // because rounding down would exceed the stress.
    const std::string text = indeterminateDocument(s, u, '.').plainText();
    EXPECT_NE(inOrder(text,
                      {"Подбор сечения ([σ] = 160 МПа)", "= 1000 см3",
                       "Круг: d ≥ ∛(32·W/π) → d = 217 мм", "b = 115 мм, h = 230 мм",
                       "Двутавр № 45: Wx = 1231 см3 ≥ W"}),
              std::string::npos)
            << text;
    u.sigma.reset();
    u.I = 16000;
    const std::string stiff = indeterminateDocument(s, u, '.').plainText();
    EXPECT_NE(inOrder(stiff,
                      {"I = 16000 см4: |v|max = 10 мм при z = 4 м; [v] = l/200 = 40 мм: "
                       "условие жёсткости выполнено"}),
              std::string::npos)
            << stiff;
}

TEST(IndeterminateDocument, DeterminateAndRefused)
{
    // The force of 1 at an arm of 2 gives the wall moment 2. With n = 0 there are no unknowns to
    // find, so the final diagrams come as step 5 instead of step 8.
    const std::string cantilever =
            indeterminateDocument(solveIndeterminate(Beam(2, {fixed(0)}).force(2, -1)), {}, '.')
                    .plainText();
    EXPECT_NE(inOrder(cantilever,
                      {"n = 1·2 − 2 = 0", "статически определима", "Основная система — сама балка",
                       "MAP = 2 q·L2", "5. Окончательные эпюры M и Q"}),
              std::string::npos)
            << cantilever;
    // The deformation check needs a redundant unknown to multiply by, so its heading must be
    // absent from the whole text, not merely out of place.
    EXPECT_EQ(cantilever.find("Деформационная проверка"), std::string::npos);
    // The document is asked for even though the solution was refused: the refusal's message has to
    // stand in the text in place of the steps.
    const std::string refused =
            indeterminateDocument(solveIndeterminate(Beam(2, {hinge(1)})), {}, '.').plainText();
    EXPECT_NE(refused.find("Решения нет: Балка не закреплена"), std::string::npos);
}

} // namespace
} // namespace krivel
