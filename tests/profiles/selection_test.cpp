// SPDX-License-Identifier: GPL-3.0-or-later
#include "profiles/profiletables.h"
#include "profiles/selection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace krivel {
namespace {

// Between two rows the larger is taken, at a row that row, for every row of
// both tables; so the choice never skips a number nor takes a weaker one.
template <class Row>
void expectEachRowChosenFromBelow(const std::vector<Row>& rows, Selection<Row> (*select)(double))
{
    double below = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.number));
        for (double W : {(below + r.Wx) / 2, r.Wx, std::nextafter(below, r.Wx)}) {
            const Selection<Row> s = select(W);
            ASSERT_EQ(s.outcome, SelectionOutcome::Found) << W;
            EXPECT_EQ(s.row, &r) << W;
        }
        below = r.Wx;
    }
}

TEST(Selection, TakesTheNextLargerRowOrTheRowItself)
{
    expectEachRowChosenFromBelow(iBeamTable(), smallestIBeam);
    expectEachRowChosenFromBelow(channelTable(), smallestChannel);
}

TEST(Selection, KnownChoices)
{
    // W = 100 cm³: № 16 (Wx 109) over № 14 (81.7); 16аУ (103) over 16У (93.4).
    EXPECT_EQ(smallestIBeam(100).row->number, "16");
    EXPECT_EQ(smallestChannel(100).row->number, "16аУ");
    // Exactly № 20's 184 stays № 20; a little more takes 20а (203).
    EXPECT_EQ(smallestIBeam(184).row->number, "20");
    EXPECT_EQ(smallestIBeam(184.01).row->number, "20а");
    EXPECT_EQ(smallestChannel(152).row->number, "20У");
}

TEST(Selection, BeyondTheLargestIsNone)
{
    EXPECT_EQ(smallestIBeam(2560).row->number, "60");
    const Selection<IBeam> beam = smallestIBeam(2560.5);
    EXPECT_EQ(beam.outcome, SelectionOutcome::BeyondTable);
    EXPECT_EQ(beam.row, nullptr);
    EXPECT_EQ(smallestChannel(761).row->number, "40У");
    const Selection<Channel> channel = smallestChannel(761.5);
    EXPECT_EQ(channel.outcome, SelectionOutcome::BeyondTable);
    EXPECT_EQ(channel.row, nullptr);
}

TEST(Selection, RefusesANonPositiveOrNonFiniteModulus)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double W : {0.0, -0.0, -1.0, -inf, inf, std::nan("")}) {
        SCOPED_TRACE(W);
        const Selection<IBeam> beam = smallestIBeam(W);
        EXPECT_EQ(beam.outcome, SelectionOutcome::InvalidModulus);
        EXPECT_EQ(beam.row, nullptr);
        const Selection<Channel> channel = smallestChannel(W);
        EXPECT_EQ(channel.outcome, SelectionOutcome::InvalidModulus);
        EXPECT_EQ(channel.row, nullptr);
    }
}

// The rule holds for a table out of order too: the least sufficient Wx, the
// first of equal ones.
TEST(Selection, LeastSufficientModulusFirstOfEqual)
{
    struct Row {
        std::string_view number;
        double Wx;
    };
    const std::vector<Row> rows = {{"a", 50}, {"b", 30}, {"c", 30}, {"d", 40}};
    EXPECT_EQ(smallestByModulus(rows, 20).row->number, "b");
    EXPECT_EQ(smallestByModulus(rows, 30).row->number, "b");
    EXPECT_EQ(smallestByModulus(rows, 35).row->number, "d");
    EXPECT_EQ(smallestByModulus(rows, 45).row->number, "a");
    EXPECT_EQ(smallestByModulus(rows, 51).outcome, SelectionOutcome::BeyondTable);
}

} // namespace
} // namespace krivel
