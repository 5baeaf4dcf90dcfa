// SPDX-License-Identifier: GPL-3.0-or-later
// The window's entries read into the beam model: the separator of the
// running program, the rows that take part, the directions' signs, a
// uniform and a trapezoidal load, the supports in the order the refusals
// count them; and a propped cantilever typed as a student types it solved
// to its textbook values (R = 3qL/8 at the prop, qL²/8 at the wall).
#include "indeterminate/indeterminateentries.h"
#include "indeterminate/indeterminatesolver.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

TEST(IndeterminateEntries, TheTextsMakeTheModelOnce)
{
    IndeterminateEntries e;
    e.length = " 6,5 ";
    e.fixedRight = true;
    e.hinges = {"", "1,5", "", "0", "", "  "};
    e.forces[2] = {"2", "4", false}; // down
    e.forces[5] = {"3", "-1", true}; // up, turned round by its sign
    e.couples[0] = {"1", "2,5", true};
    e.couples[1] = {"2", "1", false};
    e.spans[0] = {"0", "6,5", "2", "", false}; // uniform: q2 empty
    e.spans[3] = {"1", "3", "1", "1", true};   // uniform: q2 = q1
    e.spans[9] = {"4", "2", "0", "3", false};  // a trapezoid, its ends as typed
    const IndeterminateBuild b = indeterminateModel(e, ',');
    ASSERT_TRUE(b.ok()) << b.error;
    const BeamModel& m = *b.model;
    EXPECT_EQ(m.length, 6.5);
    ASSERT_EQ(m.supports.size(), 3u); // the fixed end first, then the boxes in order
    EXPECT_EQ(m.supports[0].kind, SupportKind::Fixed);
    EXPECT_EQ(m.supports[0].at, 6.5);
    EXPECT_EQ(m.supports[1].at, 1.5);
    EXPECT_EQ(m.supports[2].at, 0);
    ASSERT_EQ(m.forces.size(), 2u);
    EXPECT_EQ(m.forces[0].index, 3);
    EXPECT_EQ(m.forces[0].value, -4);
    EXPECT_EQ(m.forces[1].index, 6);
    EXPECT_EQ(m.forces[1].value, -1);
    ASSERT_EQ(m.couples.size(), 2u);
    EXPECT_EQ(m.couples[0].value, 2.5); // counter-clockwise +
    EXPECT_EQ(m.couples[1].value, -1);
    ASSERT_EQ(m.spans.size(), 3u);
    EXPECT_EQ(m.spans[0].q1, -2);
    EXPECT_EQ(m.spans[0].q2, -2);
    EXPECT_EQ(m.spans[1].index, 4);
    EXPECT_EQ(m.spans[1].q1, 1);
    EXPECT_EQ(m.spans[1].q2, 1);
    EXPECT_EQ(m.spans[2].index, 10);
    EXPECT_EQ(m.spans[2].l1, 4);
    EXPECT_EQ(m.spans[2].l2, 2);
    EXPECT_EQ(m.spans[2].q1, 0);
    EXPECT_EQ(m.spans[2].q2, -3);
}

TEST(IndeterminateEntries, TheOtherSeparatorIsNoNumber)
{
    IndeterminateEntries e;
    e.length = "2.5";
    e.fixedLeft = true;
    const IndeterminateBuild b = indeterminateModel(e, ',');
    EXPECT_FALSE(b.ok());
    EXPECT_EQ(b.fault.field, EntryField::Length);
    EXPECT_NE(b.error.find("«,»"), std::string::npos);
    EXPECT_TRUE(indeterminateModel(e, '.').ok());
}

TEST(IndeterminateEntries, AProppedCantileverAsTypedHasItsTextbookValues)
{
    // L = 2, q = 3 downwards over the whole span, the wall on the left.
    IndeterminateEntries e;
    e.length = "2";
    e.fixedLeft = true;
    e.hinges[0] = "2";
    e.spans[0] = {"0", "2", "3", "", false};
    const IndeterminateBuild b = indeterminateModel(e, '.');
    ASSERT_TRUE(b.ok()) << b.error;
    const IndeterminateSolution s = solveIndeterminate(*b.model);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.degree, 1);
    const double q = 3, L = 2;
    ASSERT_EQ(s.supports.size(), 2u);
    EXPECT_NEAR(s.supports[1].reaction, 3 * q * L / 8, 1e-12);
    EXPECT_NEAR(s.supports[0].reaction, 5 * q * L / 8, 1e-12);
    // Hogging at the wall: M = -qL²/8; the wall turns clockwise against it.
    EXPECT_NEAR(s.momentAt(0), -q * L * L / 8, 1e-12);
    EXPECT_NEAR(s.momentAt(5 * L / 8), 9 * q * L * L / 128, 1e-12);
}

} // namespace
} // namespace krivel
