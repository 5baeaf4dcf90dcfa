// SPDX-License-Identifier: GPL-3.0-or-later
// The composite section in problem files: written as version 2 with one
// line per row that holds anything, read back to the same entries, the
// files of version 1 still read, and every bad field refused by name.
#include "problemfile/problemfile.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

// Checks the written form of a composite section to the letter, then reads it back, and checks the
// error for each kind of bad field. The entries built here serve both purposes: they give the
// expected text, and they are the good text that edited() spoils in one place per case. The rows
// and line numbers named in the errors follow from these three entries, so changing them means
// changing the expected texts too. Entries count from 0 and rows in the file from 1: parts[0],
// parts[2] and parts[9] become rows 1, 3 and 10.
CompositeEntries example()
{
    CompositeEntries e;
    PartEntry& flange = e.parts[0];
    flange.shape = EntryShape::Rectangle;
    flange.b = "12";
    flange.h = "2";
    flange.x = "-6";
    flange.y = "10";
    PartEntry& channel = e.parts[2];
    channel.shape = EntryShape::Channel;
    channel.profile = "20У";
    channel.turn = PartTurn::Deg270;
    channel.mirrored = true;
    PartEntry& hole = e.parts[9];
    hole.shape = EntryShape::HalfCircle;
    hole.flatSide = FlatSide::Left;
    hole.d = "1,5";
    hole.hole = true;
    return e;
}

TEST(CompositeFileTest, WrittenAsDocumentedAndReadBack)
{
    const std::string text = writeProblem(example());
    // The comparison is exact, so key order, spacing and defaults such as "x": "0" are part of the
    // format. Rows 2 and 4 to 9 hold nothing and are left out.
    EXPECT_EQ(text, R"({
  "format": "krivel-problem",
  "version": 2,
  "task": "composite",
  "composite": {
    "parts": [
      {"row": 1, "shape": "rectangle", "corner": "lower-left", "flat": "below", "profile": "", "b": "12", "h": "2", "d": "", "x": "-6", "y": "10", "turn": 0, "mirrored": false, "hole": false},
      {"row": 3, "shape": "channel", "corner": "lower-left", "flat": "below", "profile": "20У", "b": "", "h": "", "d": "", "x": "0", "y": "0", "turn": 270, "mirrored": true, "hole": false},
      {"row": 10, "shape": "half-circle", "corner": "lower-left", "flat": "left", "profile": "", "b": "", "h": "", "d": "1,5", "x": "0", "y": "0", "turn": 0, "mirrored": false, "hole": true}
    ]
  }
}
)");
    // The comma matches the decimal sign in the typed "1,5".
    const ProblemRead back = readProblem(text, ',');
    ASSERT_TRUE(back.file) << back.error;
    EXPECT_EQ(back.file->task, ProblemTask::Composite);
    // Writing the entries again and comparing the texts covers all written fields without
    // comparing the structures one by one.
    EXPECT_EQ(writeProblem(back.file->composite), text);
    // With no filled row the list is still written, as an empty one.
    EXPECT_NE(writeProblem(CompositeEntries{}).find("\"parts\": []"), std::string::npos);
}

TEST(CompositeFileTest, OtherTasksStillWriteAndReadVersionOne)
{
    const std::string beam = writeProblem(BeamEntries{});
    EXPECT_NE(beam.find("\"version\": 1,"), std::string::npos);
    EXPECT_TRUE(readProblem(beam, '.').file);
    // A version 2 reader reads a beam of version 2 as well.
    std::string two = beam;
    // 12 is the length of "version": 1 with its quotes, so the comma after it stays in place.
    two.replace(two.find("\"version\": 1"), 12, "\"version\": 2");
    EXPECT_TRUE(readProblem(two, '.').file);
}

// Replaces the first match only, so the fragment must be long enough to hit the intended row. A
// fragment that is not found fails the test and returns the text unchanged; replacing at npos
// would throw instead.
std::string edited(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(CompositeFileTest, BadFieldsAreRefusedByName)
{
    const std::string good = writeProblem(example());
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
            {"in_a_version_one_file", edited(good, "\"version\": 2", "\"version\": 1"),
             "Неизвестная задача «composite» в файле: ожидается «beam» (изгиб), «section» "
             "(сечение), «composite» (составное сечение) или «indeterminate» (статически "
             "неопределимая балка), две последние — в файлах версии 2."},
            {"unknown_shape", edited(good, "\"rectangle\"", "\"square\""),
             "Строка 7, поле «composite.parts[0].shape»: ожидается одно из «none», "
             "«rectangle», «right-triangle», «circle», «half-circle», «i-beam», «channel», "
             "«equal-angle», «unequal-angle», а не «square»."},
            {"turn_not_a_quarter", edited(good, "\"turn\": 270", "\"turn\": 45"),
             "Строка 8, поле «composite.parts[1].turn»: поворот бывает 0, 90, 180 или 270, "
             "а не 45."},
            {"no_such_profile", edited(good, "\"20У\"", "\"21У\""),
             "Строка 8, поле «composite.parts[1].profile»: такого номера в таблице профилей "
             "нет: «21У»."},
            {"number_on_a_rectangle",
             edited(good, "\"profile\": \"\", \"b\": \"12\"", "\"profile\": \"20\", \"b\": \"12\""),
             "Строка 7, поле «composite.parts[0].profile»: номер профиля бывает только у "
             "профиля."},
            {"row_twice", edited(good, "\"row\": 3", "\"row\": 1"),
             "Строка 8, поле «composite.parts[1].row»: строка 1 уже была выше."},
            {"row_beyond_ten", edited(good, "\"row\": 10", "\"row\": 11"),
             "Строка 9, поле «composite.parts[2].row»: нужно целое число от 1 до 10, а не 11."},
            {"field_missing", edited(good, ", \"hole\": true}", "}"),
             "Строка 9: нет поля «composite.parts[2].hole»."},
            {"field_unknown", edited(good, "\"hole\": true}", "\"hole\": true, \"hatch\": 1}"),
             "Строка 9, поле «composite.parts[2].hatch»: такого поля в файле задачи нет."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProblemRead r = readProblem(c.text, ',');
        // A single bad field refuses the whole file; no partly read entries come back.
        EXPECT_FALSE(r.file);
        EXPECT_EQ(r.error, c.error);
    }
}

} // namespace
} // namespace krivel
