// SPDX-License-Identifier: GPL-3.0-or-later
// The statically indeterminate beam in problem files: written as version 2,
// the hinges on one line and one line per load row that holds anything,
// read back byte for byte; a version 1 file of another task still opens;
// every bad field refused with its line and its name.
#include "problemfile/problemfile.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

// Entries shared by the tests below. The array indexes are deliberately sparse: index 1 among the
// forces, 9 among the couples, 0 and 4 among the spans. The file counts rows from one, so these
// must appear as rows 2, 10, 1 and 5, and a writer that numbered the filled rows in sequence would
// be caught.
IndeterminateEntries twoSpans()
{
    IndeterminateEntries e;
    e.length = "6,5";
    // A hinge keeps its box by position. The three blanks between "3" and "6,5" must stay, or the
    // last support would move from box six to box three.
    e.hinges = {"0", "3", "", "", "", "6,5"};
    e.fixedLeft = true;
    e.forces[1] = {"1,5", "2", false};
    // Index 9 is the last row a file may name, row 10, so this entry also covers the upper end of
    // the range.
    e.couples[9] = {"4", "", true}; // kept as typed, however incomplete
    e.spans[0] = {"0", "3", "1", "", false};
    e.spans[4] = {"3", "6,5", "0", "2,5", true};
    return e;
}

TEST(IndeterminateFileTest, WrittenAsDocumentedAndReadBack)
{
    // The expected text is compared whole, so indentation, field order, the blanks inside a row
    // and the final newline are part of the format. Rows holding nothing are left out.
    const std::string text = writeProblem(twoSpans());
    EXPECT_EQ(text, R"({
  "format": "krivel-problem",
  "version": 2,
  "task": "indeterminate",
  "indeterminate": {
    "length": "6,5",
    "hinges": ["0", "3", "", "", "", "6,5"],
    "fixedLeft": true,
    "fixedRight": false,
    "forces": [
      {"row": 2, "at": "1,5", "value": "2", "up": false}
    ],
    "couples": [
      {"row": 10, "at": "4", "value": "", "counterClockwise": true}
    ],
    "spans": [
      {"row": 1, "l1": "0", "l2": "3", "q1": "1", "q2": "", "up": false},
      {"row": 5, "l1": "3", "l2": "6,5", "q1": "0", "q2": "2,5", "up": true}
    ]
  }
}
)");
    const ProblemRead back = readProblem(text, ',');
    // An assertion that ends the test, because the following lines dereference the optional; on
    // failure it prints the reader's own message.
    ASSERT_TRUE(back.file) << back.error;
    EXPECT_EQ(back.file->task, ProblemTask::Indeterminate);
    EXPECT_TRUE(back.file->indeterminate == twoSpans());
    // Writing the entries just read must give the same bytes, so opening and saving an untouched
    // file changes nothing in it.
    EXPECT_EQ(writeProblem(back.file->indeterminate), text);
    // The window as made: every list empty, and it reads back as made.
    const std::string fresh = writeProblem(IndeterminateEntries{});
    // Default entries have no row to list, which checks that the reader takes empty lists as well
    // as filled ones.
    const ProblemRead made = readProblem(fresh, '.');
    ASSERT_TRUE(made.file) << made.error;
    EXPECT_TRUE(made.file->indeterminate == IndeterminateEntries{});
}

// Gives back a copy with the first occurrence of a fragment replaced. Where a fragment could match
// in several places, the caller has to make it long enough to hit the right one, as the missing
// "up" case does by running on to the "couples" key.
std::string edited(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    // If the writer's layout changes and the fragment is gone, this reports it, and the text goes
    // on unedited.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(IndeterminateFileTest, FilesOfVersionOneStillOpen)
{
    const std::string beam = writeProblem(BeamEntries{});
    // Guards the premise: if beams were written as version 2, the rest would pass without testing
    // an old file at all.
    ASSERT_NE(beam.find("\"version\": 1,"), std::string::npos);
    const ProblemRead r = readProblem(beam, '.');
    ASSERT_TRUE(r.file) << r.error;
    EXPECT_EQ(r.file->task, ProblemTask::Beam);
    // A file may list fewer hinge boxes than the window has: the rest are empty.
    const std::string few =
            edited(writeProblem(twoSpans()), R"(["0", "3", "", "", "", "6,5"])", R"(["1"])");
    const ProblemRead f = readProblem(few, ',');
    ASSERT_TRUE(f.file) << f.error;
    // The list ["1"] fills box 0. The five boxes it doesn't mention must read as empty texts, not
    // make the file invalid.
    EXPECT_EQ(f.file->indeterminate.hinges[0], "1");
    EXPECT_EQ(f.file->indeterminate.hinges[5], "");
}

TEST(IndeterminateFileTest, BadFieldsAreRefusedByName)
{
    // One valid text is the base of the whole table, so a refusal can come from nothing but the
    // single edit made to it.
    const std::string good = writeProblem(twoSpans());
    // Paths in the messages count list items from zero in file order, while "row" counts from one.
    // The span in row 5 is the second one listed, so its faults are reported under spans[1], not
    // spans[4]. A missing field has no place of its own, so its message gives the line where the
    // enclosing row begins.
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
            {"in_a_version_one_file", edited(good, "\"version\": 2", "\"version\": 1"),
             "Неизвестная задача «indeterminate» в файле: ожидается «beam» (изгиб), «section» "
             "(сечение), «composite» (составное сечение) или «indeterminate» (статически "
             "неопределимая балка), две последние — в файлах версии 2."},
            {"length_a_number", edited(good, "\"length\": \"6,5\"", "\"length\": 6.5"),
             "Строка 6, поле «indeterminate.length»: должно быть строкой."},
            {"seven_hinges", edited(good, "\"6,5\"]", "\"6,5\", \"7\"]"),
             "Строка 7, поле «indeterminate.hinges»: шарнирных опор может быть не больше 6."},
            {"hinge_a_number", edited(good, "[\"0\", \"3\"", "[0, \"3\""),
             "Строка 7, поле «indeterminate.hinges[0]»: место опоры должно быть строкой."},
            {"fixed_end_as_text", edited(good, "\"fixedLeft\": true", "\"fixedLeft\": \"да\""),
             "Строка 8, поле «indeterminate.fixedLeft»: должно быть true или false."},
            {"row_beyond_ten", edited(good, "\"row\": 10", "\"row\": 11"),
             "Строка 14, поле «indeterminate.couples[0].row»: нужно целое число от 1 до 10, а "
             "не 11."},
            {"row_twice", edited(good, "\"row\": 5", "\"row\": 1"),
             "Строка 18, поле «indeterminate.spans[1].row»: строка 1 уже была выше."},
            {"field_missing",
             edited(good, ", \"up\": false}\n    ],\n    \"couples\"",
                    "}\n    ],\n    \"couples\""),
             "Строка 11: нет поля «indeterminate.forces[0].up»."},
            {"field_unknown", edited(good, "\"q2\": \"2,5\"", "\"q2\": \"2,5\", \"q3\": \"1\""),
             "Строка 18, поле «indeterminate.spans[1].q3»: такого поля в строке нет."},
            {"body_field_unknown", edited(good, "\"fixedRight\": false", "\"fixedMiddle\": false"),
             "Строка 9, поле «indeterminate.fixedMiddle»: такого поля в файле задачи нет."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProblemRead r = readProblem(c.text, ',');
        // A refused file yields no entries at all, not even the fields read before the bad one.
        EXPECT_FALSE(r.file);
        EXPECT_EQ(r.error, c.error);
    }
}

} // namespace
} // namespace krivel
