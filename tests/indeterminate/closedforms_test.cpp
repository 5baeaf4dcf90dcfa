// SPDX-License-Identifier: GPL-3.0-or-later
// The textbook closed forms of statically indeterminate beams, one table:
// span L = 4, a uniform load q = 3 downwards, a force P = 5 downwards.
#include "beams.h"
#include "indeterminate/indeterminatesolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace krivel {
namespace {

using test::Beam;
using test::fixed;
using test::hinge;

constexpr double L = 4, q = 3, P = 5;

enum class What {
    Reaction,    // vertical reaction of support `where` (sorted), + upwards
    WallMoment,  // the reaction moment of support `where`, + counter-clockwise
    X,           // the redundant number `where` (0-based)
    Moment,      // M at `where`
    Deflection,  // EI*v at `where`
    SpanMaximum, // the place where Q = 0 inside a span (`where`), M there (`value`)
};

struct Expect {
    What what;
    double where;
    double value;
};

struct Case {
    const char* name;
    BeamModel beam;
    int degree;
    std::vector<Expect> expect;
};

std::vector<Case> cases()
{
    using W = What;
    return {
            {"propped_cantilever_uniform",
             Beam(L, {fixed(0), hinge(L)}).uniform(0, L, -q),
             1,
             {{W::Reaction, 1, 3 * q * L / 8},
              {W::Reaction, 0, 5 * q * L / 8},
              {W::Moment, 0, -q * L * L / 8},
              {W::WallMoment, 0, q * L * L / 8},
              {W::X, 0, -q * L * L / 8},
              {W::SpanMaximum, 5 * L / 8, 9 * q * L * L / 128}}},
            {"propped_cantilever_central_force",
             Beam(L, {fixed(0), hinge(L)}).force(L / 2, -P),
             1,
             {{W::Reaction, 1, 5 * P / 16},
              {W::Moment, 0, -3 * P * L / 16},
              {W::Moment, L / 2, 5 * P * L / 32}}},
            {"propped_cantilever_wall_at_right",
             Beam(L, {hinge(0), fixed(L)}).uniform(0, L, -q),
             1,
             {{W::Reaction, 0, 3 * q * L / 8},
              {W::Moment, L, -q * L * L / 8},
              {W::WallMoment, 1, -q * L * L / 8},
              {W::SpanMaximum, 3 * L / 8, 9 * q * L * L / 128}}},
            {"fixed_fixed_uniform",
             Beam(L, {fixed(0), fixed(L)}).uniform(0, L, -q),
             2,
             {{W::Moment, 0, -q * L * L / 12},
              {W::Moment, L, -q * L * L / 12},
              {W::Moment, L / 2, q * L * L / 24},
              {W::Reaction, 0, q * L / 2},
              {W::Deflection, L / 2, -q * L * L * L * L / 384}}},
            {"fixed_fixed_central_force",
             Beam(L, {fixed(0), fixed(L)}).force(L / 2, -P),
             2,
             {{W::Moment, 0, -P * L / 8},
              {W::Moment, L / 2, P * L / 8},
              {W::Reaction, 1, P / 2},
              {W::Deflection, L / 2, -P * L * L * L / 192}}},
            {"fixed_fixed_triangular_load",
             Beam(L, {fixed(0), fixed(L)}).span(0, L, 0, -q),
             2,
             {{W::Moment, 0, -q * L * L / 30},
              {W::Moment, L, -q * L * L / 20},
              {W::Reaction, 0, 3 * q * L / 20},
              {W::Reaction, 1, 7 * q * L / 20}}},
            {"two_equal_spans_uniform",
             Beam(2 * L, {hinge(0), hinge(L), hinge(2 * L)}).uniform(0, 2 * L, -q),
             1,
             {{W::Reaction, 1, 5 * q * L / 4},
              {W::Reaction, 0, 3 * q * L / 8},
              {W::X, 0, -q * L * L / 8},
              {W::Moment, L, -q * L * L / 8}}},
            {"three_equal_spans_uniform",
             Beam(3 * L, {hinge(0), hinge(L), hinge(2 * L), hinge(3 * L)}).uniform(0, 3 * L, -q),
             2,
             {{W::X, 0, -q * L * L / 10},
              {W::X, 1, -q * L * L / 10},
              {W::Reaction, 0, 0.4 * q * L},
              {W::Reaction, 1, 1.1 * q * L}}},
            // The overhang's moment -P*a at the end support, and by the
            // three-moment equation 4*M_B*L + M_C*L = 0 over the middle one.
            {"two_spans_with_overhang",
             Beam(2 * L + 1, {hinge(0), hinge(L), hinge(2 * L)}).force(2 * L + 1, -P),
             1,
             {{W::Moment, 2 * L, -P * 1},
              {W::X, 0, P * 1 / 4.0},
              {W::Reaction, 2, P + P * 1 / L + P / (4 * L)}}},
            // M_B = -q*(l1^3 + l2^3) / (8*(l1 + l2)) over spans 4 and 6.
            {"unequal_spans_uniform",
             Beam(10, {hinge(0), hinge(4), hinge(10)}).uniform(0, 10, -q),
             1,
             {{W::X, 0, -q * (64.0 + 216.0) / (8 * 10)},
              {W::Reaction, 0, q * 4 / 2 - q * (64.0 + 216.0) / (8 * 10) / 4}}},
    };
}

double actual(const IndeterminateSolution& s, const Expect& e)
{
    const auto index = std::size_t(e.where);
    switch (e.what) {
    case What::Reaction:
        return s.supports.at(index).reaction;
    case What::WallMoment:
        return s.supports.at(index).moment;
    case What::X:
        return s.X.at(index);
    case What::Moment:
        return s.momentAt(e.where);
    case What::Deflection:
        return s.deflectionAt(e.where);
    case What::SpanMaximum:
        for (const ShearZero& z : s.shearZeros)
            if (std::abs(z.at - e.where) < 1e-9)
                return z.moment;
        ADD_FAILURE() << "no Q = 0 at " << e.where;
        return NAN;
    }
    return NAN;
}

TEST(IndeterminateClosedForms, MatchTheTextbook)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const IndeterminateSolution s = solveIndeterminate(c.beam);
        ASSERT_TRUE(s.ok()) << refusalMessage(s.check);
        EXPECT_EQ(s.degree, c.degree);
        EXPECT_EQ(s.X.size(), std::size_t(c.degree));
        for (const Expect& e : c.expect)
            EXPECT_NEAR(actual(s, e), e.value, 1e-12 * 64)
                    << "row of kind " << int(e.what) << " at " << e.where;
        // Every one balances, and the deformation check closes.
        EXPECT_NEAR(s.residualY, 0, 1e-12 * s.staticMagnitude);
        EXPECT_NEAR(s.residualM, 0, 1e-12 * s.staticMagnitude);
        for (std::size_t i = 0; i < s.deformation.size(); ++i)
            EXPECT_NEAR(s.deformation[i], 0, 1e-12 * s.deformationMagnitude[i]);
    }
}

// The three-moment equation of two equal spans under a uniform load, term by
// term: delta_11 = 2 * (1/2 * L * 1 * 2/3) = 2L/3, and Delta_1P from the two
// parabolic segments of area q*L^3/12, each over an ordinate of 1/2.
TEST(IndeterminateClosedForms, VereshchaginTermsOfTwoSpans)
{
    const IndeterminateSolution s = solveIndeterminate(
            Beam(2 * L, {hinge(0), hinge(L), hinge(2 * L)}).uniform(0, 2 * L, -q));
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.deltaTerms.size(), 1u);
    const auto& d11 = s.deltaTerms[0][0];
    ASSERT_EQ(d11.size(), 2u);
    for (const VereshchaginTerm& t : d11) {
        EXPECT_DOUBLE_EQ(t.area, L / 2);
        EXPECT_DOUBLE_EQ(t.ordinate, 2.0 / 3);
    }
    EXPECT_DOUBLE_EQ(s.delta[0][0], 2 * L / 3);
    ASSERT_EQ(s.deltaPTerms[0].size(), 2u);
    for (const VereshchaginTerm& t : s.deltaPTerms[0]) {
        EXPECT_EQ(t.figure, FigureKind::Parabola);
        EXPECT_DOUBLE_EQ(t.area, q * L * L * L / 12); // the sagging parabolas of the two spans
        EXPECT_DOUBLE_EQ(t.ordinate, 0.5);
    }
    EXPECT_DOUBLE_EQ(s.deltaP[0], q * L * L * L / 12);
    EXPECT_EQ(s.basic.redundants[0].kind, RedundantKind::SupportMoment);
}

} // namespace
} // namespace krivel
