// SPDX-License-Identifier: GPL-3.0-or-later
// The window's entries into a problem: empty rows skipped, the texts read
// with the separator, profiles from their tables, mirroring only where it
// changes the part, and every refusal naming its row.
#include "composite/compositeentries.h"
#include "composite/compositesolver.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

// Sizes and coordinates stay text, as typed into a row, so that a case can pass an empty or
// malformed one. The position defaults to the origin, leaving b and h as the only fields a case
// must give.
PartEntry rectangle(std::string b, std::string h, std::string x = "0", std::string y = "0")
{
    PartEntry e;
    e.shape = EntryShape::Rectangle;
    e.b = std::move(b);
    e.h = std::move(h);
    e.x = std::move(x);
    e.y = std::move(y);
    return e;
}

TEST(CompositeEntries, RowsIntoParts)
{
    CompositeEntries entries;
    // The array counts from 0 and the rows from 1, so index 1 is row 2 and index 4 below is row 5.
    entries.parts[1] = rectangle("12", "2", "-6", "10");
    entries.parts[1].mirrored = true; // a rectangle is its own mirror image
    entries.parts[4].shape = EntryShape::Channel;
    entries.parts[4].profile = "20У";
    entries.parts[4].x = "1,5";
    entries.parts[4].mirrored = true;
    entries.parts[4].turn = PartTurn::Deg90;
    entries.parts[4].hole = true;
    const CompositeBuild b = compositeProblem(entries, ',');
    // Must stop the test here on failure, since the lines below dereference the problem.
    ASSERT_TRUE(b.problem) << b.error;
    ASSERT_EQ(b.problem->parts.size(), 2u);
    // The parts are packed without the empty rows; rowOfPart leads from a part's index back to its
    // row.
    EXPECT_EQ(b.rowOfPart[0], 2);
    EXPECT_EQ(b.rowOfPart[1], 5);
    const CompositePart& r = b.problem->parts[0];
    EXPECT_EQ(r.kind, PartKind::Rectangle);
    EXPECT_EQ(r.b, 12);
    EXPECT_EQ(r.at.x, -6);
    EXPECT_FALSE(r.mirrored);
    const CompositePart& c = b.problem->parts[1];
    // A profile row arrives as a Given part, with its data taken from the table. Unlike the
    // rectangle, the channel keeps its mirroring.
    EXPECT_EQ(c.kind, PartKind::Given);
    EXPECT_EQ(c.given.name, "Швеллер № 20У");
    EXPECT_EQ(c.at.x, 1.5);
    EXPECT_TRUE(c.mirrored);
    EXPECT_TRUE(c.hole);
    EXPECT_EQ(c.turn, PartTurn::Deg90);
}

TEST(CompositeEntries, RefusalsNameTheRow)
{
    struct Case {
        const char* name;
        PartEntry entry;
        const char* message;
    };
    PartEntry circle;
    circle.shape = EntryShape::Circle;
    circle.d = "0";
    PartEntry profile;
    profile.shape = EntryShape::IBeam;
    profile.profile = "21";
    // Each entry breaks one field only, so the message can be about nothing else. Zero is refused
    // like a negative size, and "1.5" is not a number while the separator is a comma.
    const Case cases[] = {
            {"b_empty", rectangle("", "2"),
             "Часть 3: ширина b должна быть положительным числом (см)."},
            {"h_negative", rectangle("2", "-1"),
             "Часть 3: высота h должна быть положительным числом (см)."},
            {"d_zero", circle, "Часть 3: диаметр d должен быть положительным числом (см)."},
            {"no_such_profile", profile, "Часть 3: выберите номер профиля из списка."},
            {"x_text", rectangle("1", "1", "a"),
             "Часть 3: координата x опорной точки должна быть числом (см)."},
            {"y_point_not_comma", rectangle("1", "1", "0", "1.5"),
             "Часть 3: координата y опорной точки должна быть числом (см)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompositeEntries entries;
        // Row 1 is good and row 2 stays empty, so the bad entry would be the second part but is in
        // row 3: the message must count rows, not parts.
        entries.parts[0] = rectangle("1", "1");
        entries.parts[2] = c.entry;
        const CompositeBuild b = compositeProblem(entries, ',');
        EXPECT_FALSE(b.problem);
        EXPECT_EQ(b.row, 3);
        EXPECT_EQ(b.error, c.message);
    }
}

// The hole of 4 by 4 outweighs the solid of 2 by 2: 4 - 16 = -12, which the entries accept and
// only the solver refuses.
TEST(CompositeEntries, SolverRefusalsNameTheRowOfThePart)
{
    CompositeEntries entries;
    entries.parts[3] = rectangle("2", "2");
    entries.parts[6] = rectangle("4", "4");
    entries.parts[6].hole = true;
    const CompositeBuild b = compositeProblem(entries, '.');
    ASSERT_TRUE(b.problem);
    const CompositeSolution s = solveComposite(*b.problem);
    EXPECT_EQ(s.refusal, CompositeRefusal::AreaNotPositive);
    // A refusal of the section as a whole gets no row prefix.
    EXPECT_EQ(refusalMessage(b, s.refusal, s.refusedPart),
              refusalMessage(CompositeRefusal::AreaNotPositive));
    // BadDimension is passed by hand, to see a refusal that belongs to one part: part 1 came from
    // index 6, hence row 7.
    EXPECT_EQ(refusalMessage(b, CompositeRefusal::BadDimension, 1),
              std::string("Часть 7: ") + refusalMessage(CompositeRefusal::BadDimension));
    // No row at all: the solver's own word.
    const CompositeBuild none = compositeProblem(CompositeEntries{}, '.');
    // Entries with no filled row still build a problem, one without parts.
    ASSERT_TRUE(none.problem);
    EXPECT_EQ(solveComposite(*none.problem).refusal, CompositeRefusal::NoParts);
}

} // namespace
} // namespace krivel
