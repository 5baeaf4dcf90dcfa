// SPDX-License-Identifier: GPL-3.0-or-later
// The problem file: what is written comes back as the same entries and the
// same sheets; a bad file is refused with its own message and yields nothing.
#include "problemfile/problemfile.h"

#include "beam/beamsheet.h"
#include "beam/beamsolver.h"
#include "beam/beamtexts.h"
#include "draw/tableview.h"
#include "section/sectionsheet.h"
#include "section/sectionsolver.h"
#include "support/recordingtarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace krivel {
namespace {

// A table without a window. otchet() puts the report into it, and beamSheet() takes the text out
// again, both for the printed page and for the comparison.
class KeptTable : public TableView {
public:
    void showTable() override { }
    void setTableText(const std::string& t) override { text = t; }
    std::string tableText() const override { return text; }
    std::string text;
};

// A beam with every field away from its start value: texts as typed ("05"
// stays "05"), a slot beyond every count, negative values, a manual zoom,
// both check boxes.
BeamEntries everyBeamField()
{
    BeamEntries e;
    BeamProblem& p = e.problem;
    // The count texts are kept small on purpose: "2" forces and "1" moment are declared, while
    // slots 12 and 25 are filled as well. The file has to carry slots by their content, not by
    // these counts.
    p.lo = "10";
    p.ps = "05";
    p.vs = "10";
    p.ks = "2";
    p.km = "1";
    p.krn = "1";
    p.forces.at(1) = {5, 1, 0};
    p.forces.at(2) = {3, -2, 1};
    p.forces.at(12) = {7, 4, 1}; // beyond the count: kept for a raised count
    p.moments.at(1) = {4, 3, 1};
    // The last slot with both ends of the 16-bit range; reading through a narrower or unsigned
    // type would change these values.
    p.moments.at(25) = {-32768, 32767, 2};
    p.spanLoads.at(1) = {1, 4, 2, 0};
    p.zoom = 250;
    // The file has a "zoom" field but none for uv, so the reader must set this text from the zoom.
    // The two have to agree here, or the beam would not compare equal after reading.
    p.uv = "250";
    // The separator isn't stored in the file either: it comes from the reader's argument, and this
    // matches the default of readBeam().
    p.separator = '.';
    e.twoHinges = true;
    e.fixedEnd = true;
    return e;
}

SectionEntries everySectionField()
{
    SectionEntries e;
    SectionProblem& p = e.problem;
    p.comboText = "Прямоугольник";
    p.ksText = "3";
    // Whole numbers that have no text of their own in the file, unlike the box texts set at the
    // end.
    p.B = 2;
    p.H = 4;
    p.D = -7;
    p.Ix = 10.66667f; // a build's write-back, not what Text1 holds
    p.Iy = 2.6666667f;
    p.S = 0.1f; // kept when Text3 was refused and set back to "0"
    p.force(1) = {100, 1, 1, 1};
    p.force(2) = {-50, 0.1f, -1e-40f, 0}; // a subnormal coordinate
    // The largest finite float next to the smallest normal one, negated. Both are lost if the
    // writer prints too few digits or the reader rounds on the way.
    p.force(3) = {1, 3.4028235e38f, -1.1754944e-38f, 2};
    // Minus zero equals zero under ==, so a writer that looked for empty slots with a plain
    // comparison would drop this one and lose its sign.
    p.force(25) = {0, -0.0f, 0, 0}; // a negative zero is data too
    p.decimalSeparator = '.';
    e.ixText = "12";
    e.iyText = "0";
    e.sText = "0";
    return e;
}

// Compares with expectations that don't stop, so one run shows every field that differs. It also
// checks the scheme, uv and the separator, which the file doesn't hold and the reader has to
// restore.
void expectSameBeam(const BeamEntries& a, const BeamEntries& b)
{
    EXPECT_EQ(a.twoHinges, b.twoHinges);
    EXPECT_EQ(a.fixedEnd, b.fixedEnd);
    const BeamProblem &p = a.problem, &q = b.problem;
    EXPECT_EQ(p.lo, q.lo);
    EXPECT_EQ(p.ps, q.ps);
    EXPECT_EQ(p.vs, q.vs);
    EXPECT_EQ(p.ks, q.ks);
    EXPECT_EQ(p.km, q.km);
    EXPECT_EQ(p.krn, q.krn);
    EXPECT_EQ(p.scheme, q.scheme);
    EXPECT_EQ(p.zoom, q.zoom);
    EXPECT_EQ(p.uv, q.uv);
    EXPECT_EQ(p.separator, q.separator);
    // Slots count from one and are compared up to the last, whatever the counts say. A value that
    // landed in the wrong slot is thus found twice: missing in one place and unexpected in
    // another.
    for (int i = 1; i <= kLoadSlots; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(p.forces.at(i).pos, q.forces.at(i).pos);
        EXPECT_EQ(p.forces.at(i).value, q.forces.at(i).value);
        EXPECT_EQ(p.forces.at(i).dir, q.forces.at(i).dir);
        EXPECT_EQ(p.moments.at(i).pos, q.moments.at(i).pos);
        EXPECT_EQ(p.moments.at(i).value, q.moments.at(i).value);
        EXPECT_EQ(p.moments.at(i).dir, q.moments.at(i).dir);
        EXPECT_EQ(p.spanLoads.at(i).l1, q.spanLoads.at(i).l1);
        EXPECT_EQ(p.spanLoads.at(i).l2, q.spanLoads.at(i).l2);
        EXPECT_EQ(p.spanLoads.at(i).q, q.spanLoads.at(i).q);
        EXPECT_EQ(p.spanLoads.at(i).dir, q.spanLoads.at(i).dir);
    }
}

// Floats compared bit for bit: a negative zero or the last digit counts.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Texts and whole numbers are compared by value, floats through sameBits(). EXPECT_EQ would accept
// 0 for -0, and the fixture's slot 25 has just that value.
void expectSameSection(const SectionEntries& a, const SectionEntries& b)
{
    EXPECT_EQ(a.ixText, b.ixText);
    EXPECT_EQ(a.iyText, b.iyText);
    EXPECT_EQ(a.sText, b.sText);
    const SectionProblem &p = a.problem, &q = b.problem;
    EXPECT_EQ(p.comboText, q.comboText);
    EXPECT_EQ(p.ksText, q.ksText);
    EXPECT_EQ(p.B, q.B);
    EXPECT_EQ(p.H, q.H);
    EXPECT_EQ(p.D, q.D);
    // The values are printed by hand because a failed EXPECT_TRUE would say no more than "false".
    EXPECT_TRUE(sameBits(p.Ix, q.Ix)) << p.Ix << " " << q.Ix;
    EXPECT_TRUE(sameBits(p.Iy, q.Iy)) << p.Iy << " " << q.Iy;
    EXPECT_TRUE(sameBits(p.S, q.S)) << p.S << " " << q.S;
    EXPECT_EQ(p.decimalSeparator, q.decimalSeparator);
    for (int i = 1; i <= kSectionForceSlots; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(p.force(i).F, q.force(i).F);
        EXPECT_TRUE(sameBits(p.force(i).X, q.force(i).X)) << p.force(i).X << " " << q.force(i).X;
        EXPECT_TRUE(sameBits(p.force(i).Y, q.force(i).Y)) << p.force(i).Y << " " << q.force(i).Y;
        EXPECT_EQ(p.force(i).dir, q.force(i).dir);
    }
}

// Reads a text that is expected to be good. A refusal is recorded as a failure with its message,
// and default entries are returned, so callers can go on comparing without touching an empty
// optional.
BeamEntries readBeam(const std::string& text, char sep = '.')
{
    const ProblemRead r = readProblem(text, sep);
    EXPECT_EQ(r.error, "");
    // The optional is tested first, so the task isn't read from a refused file.
    EXPECT_TRUE(r.file && r.file->task == ProblemTask::Beam);
    return r.file ? r.file->beam : BeamEntries{};
}

// The same for sections, with the same fallback to default entries.
SectionEntries readSection(const std::string& text, char sep = '.')
{
    const ProblemRead r = readProblem(text, sep);
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.file && r.file->task == ProblemTask::Section);
    return r.file ? r.file->section : SectionEntries{};
}

// Solved once; the screen sheet, the report and the printed page, as lines
// of text, as a build makes them.
std::vector<std::string> beamSheet(const BeamProblem& p)
{
    // Two targets, because the page is not independent of the screen: it is given the label slots
    // that drawing the screen produced, so the screen must be drawn first.
    RecordingTarget screen, page;
    KeptTable table;
    const BeamSolution solution = solveBeam(p);
    // A beam that can't be solved gives a single line. Two refused beams would compare equal, so
    // the caller also has to check that the sheet is long enough to be a real one.
    if (!solution.ok())
        return {"refused"};
    // The drawing is chosen by the problem's scheme, not by the check boxes in the entries; a
    // reader that restored the boxes but not the scheme would draw the wrong beam.
    const bool hinges = p.scheme == SupportScheme::TwoHinges;
    (hinges ? sharnir : zadelka)(screen, p, solution);
    // The report has to be made before the page, because its text is one of the page's arguments.
    otchet(table, p, solution.result);
    (hinges ? sharnir1 : zadelka1)(page, p, solution, screen.labelSlots(), table.text);
    // Screen, page and report are joined in a fixed order, so one comparison of two lists covers
    // the three of them.
    std::vector<std::string> all = screen.strs();
    for (const std::string& s : page.strs())
        all.push_back(s);
    all.push_back(table.text);
    return all;
}

// Solved, applied and drawn on the screen and the page, as a build does.
std::vector<std::string> sectionSheet(SectionProblem p)
{
    // The problem was taken by value: applySolution() writes into it, and the caller's entries
    // must stay as they were written to the file.
    RecordingTarget screen, page;
    const SectionSolution solution = solveSection(p);
    if (!solution.ok())
        return {"refused"};
    // Applied before drawing, since both drawings take the changed problem.
    applySolution(p, solution);
    drawSectionScreen(p, solution, screen);
    // As with the beam, the page takes its label slots from the finished screen.
    drawSectionPage(p, solution, page, screen.labelSlots());
    std::vector<std::string> all = screen.strs();
    for (const std::string& s : page.strs())
        all.push_back(s);
    return all;
}

TEST(ProblemFileTest, BeamComesBackFieldByFieldAndDrawsTheSameSheet)
{
    // Both schemes, because different functions draw them. The fixture ticks both check boxes, so
    // the first pass also shows that two hinges win when both are set.
    for (const bool hinges : {true, false}) {
        SCOPED_TRACE(hinges ? "two hinges" : "fixed end");
        BeamEntries e = everyBeamField();
        e.twoHinges = hinges;
        // The scheme has no field in the file. It is set here to what the check boxes mean, and
        // the reader has to arrive at the same value from them alone.
        e.problem.scheme = hinges ? SupportScheme::TwoHinges : SupportScheme::FixedLeft;
        const std::string text = writeProblem(e);
        const BeamEntries back = readBeam(text);
        expectSameBeam(e, back);
        // Equal entries could still be written differently; this fixes that a file opened and
        // saved again keeps its bytes.
        EXPECT_EQ(writeProblem(back), text);
        const auto sheet = beamSheet(e.problem);
        // Rules out a refused beam, whose sheet would have one line and would equal another
        // refusal.
        EXPECT_GT(sheet.size(), 50u);
        EXPECT_EQ(beamSheet(back.problem), sheet);
    }
}

TEST(ProblemFileTest, SectionComesBackFieldByFieldBitForBitAndDrawsTheSameSheet)
{
    // The last text has a small letter and two trailing blanks. Whether or not a text is
    // recognised as a shape, it must come back exactly as typed, with neither the case nor the
    // blanks tidied up.
    for (const char* shape : {"Прямоугольник", "Пр. треугольник", "Круг", "Свой Ix", "круг  "}) {
        SCOPED_TRACE(shape);
        SectionEntries e = everySectionField();
        e.problem.comboText = shape;
        e.problem.D = 3;
        const std::string text = writeProblem(e);
        const SectionEntries back = readSection(text);
        expectSameSection(e, back);
        EXPECT_EQ(writeProblem(back), text);
        const auto sheet = sectionSheet(e.problem);
        // Two booleans are compared: a recognised shape must give a full sheet, and an
        // unrecognised one must not. This keeps a refusal of a good shape from passing as two
        // equal one-line sheets.
        EXPECT_EQ(sheet.size() > 20, e.problem.shape().has_value());
        EXPECT_EQ(sectionSheet(back.problem), sheet);
    }
}

TEST(ProblemFileTest, StartValuesComeBackAsStartValues)
{
    // The values of an untouched window must be readable even where a typed value would be judged
    // more strictly.
    expectSameBeam(readBeam(writeProblem(BeamEntries{})), BeamEntries{});
    // The area text starts as "0" and has to be accepted here, although "-1" is refused with a
    // message asking for a number above 0. A check of the range alone would make an untouched
    // window's file unreadable.
    expectSameSection(readSection(writeProblem(SectionEntries{})), SectionEntries{});
}

TEST(ProblemFileTest, TextsAreCheckedWithTheRunningSeparatorAndTheProblemTakesIt)
{
    BeamEntries e;
    e.problem.lo = "10,4"; // typed in a Russian locale: reads as 10
    e.problem.ks = "2,5";  // halves to even: 2
    e.problem.separator = ',';
    // The same bytes are read twice. With a comma "10,4" is a number, and the text is kept as
    // typed, not replaced by the 10 it stands for.
    const BeamEntries back = readBeam(writeProblem(e), ',');
    EXPECT_EQ(back.problem.lo, "10,4");
    EXPECT_EQ(back.problem.separator, ',');
    // With a point "10,4" is no number, so the file is refused at its first such text, the length;
    // "2,5" further down is never reported.
    const ProblemRead dot = readProblem(writeProblem(e), '.');
    EXPECT_FALSE(dot.file);
    EXPECT_EQ(dot.error,
              "Строка 6, поле «beam.lo»: длина должна быть целым числом больше 0, "
              "а не «10,4».");
    // Written from a default section and read with a comma: the separator of the result is the one
    // passed in.
    EXPECT_EQ(readSection(writeProblem(SectionEntries{}), ',').problem.decimalSeparator, ',');
}

TEST(ProblemFileTest, ExampleBeamIsWrittenAsDocumented)
{
    // The fields left alone show how start values are written: counts as the text "0", zoom as a
    // plain number.
    BeamEntries e;
    e.problem.lo = "10";
    e.problem.vs = "10";
    e.problem.ks = "1";
    e.problem.forces.at(1) = {5, 1, 0};
    // The layout is fixed byte for byte, final newline included. Empty load lists stay on one line
    // as [], and a filled one takes a line per slot, which is what lets a message point at a slot
    // by its line.
    EXPECT_EQ(writeProblem(e), R"({
  "format": "krivel-problem",
  "version": 1,
  "task": "beam",
  "beam": {
    "lo": "10",
    "ps": "0",
    "vs": "10",
    "twoHinges": true,
    "fixedEnd": false,
    "ks": "1",
    "km": "0",
    "krn": "0",
    "zoom": 0,
    "forces": [
      {"slot": 1, "pos": 5, "value": 1, "dir": 0}
    ],
    "moments": [],
    "spanLoads": []
  }
}
)");
}

TEST(ProblemFileTest, ExampleSectionIsWrittenAsDocumented)
{
    SectionEntries e;
    e.problem.B = 2;
    e.problem.H = 4;
    e.problem.ksText = "1";
    // One coordinate has a fraction and the other doesn't, to show that floats are written without
    // padding: 1.5 and 1, not 1.500000.
    e.problem.force(1) = {100, 1, 1.5f, 1};
    // Box texts are quoted and numbers are not, so "ixText" and "Ix" stand side by side: the first
    // is what was typed, the second is the value in the problem.
    EXPECT_EQ(writeProblem(e), R"({
  "format": "krivel-problem",
  "version": 1,
  "task": "section",
  "section": {
    "shape": "Прямоугольник",
    "ks": "1",
    "ixText": "0",
    "iyText": "0",
    "sText": "0",
    "B": 2,
    "H": 4,
    "D": 0,
    "Ix": 0,
    "Iy": 0,
    "S": 0,
    "forces": [
      {"slot": 1, "F": 100, "X": 1, "Y": 1.5, "dir": 1}
    ]
  }
}
)");
}

TEST(ProblemFileTest, TheLongestTextsABoxHoldsAreWrittenAndReadBack)
{
    // A line edit holds 32767 UTF-16 units; blanks around a number are read.
    const std::string number = std::string(3 * 32767 - 2, ' ') + "10";
    // A UTF-16 unit takes at most three bytes in UTF-8, so 3 * 32767 = 98301 bytes is the most a
    // box can need. The number is padded to exactly that, which is also the longest text the
    // reader accepts.
    BeamEntries b;
    for (std::string* t : {&b.problem.lo, &b.problem.ps, &b.problem.vs, &b.problem.ks,
                           &b.problem.km, &b.problem.krn})
        *t = number;
    const std::string beam = writeProblem(b);
    // Six such texts make 589806 bytes before the rest of the file. If the size limit were lowered
    // below that, the program could write a beam it would then refuse to open.
    EXPECT_LE(beam.size(), kMaxProblemFileBytes);
    expectSameBeam(readBeam(beam), b);
    SectionEntries e;
    // The shape starts with a name in it, which would push the text over the limit.
    e.problem.comboText.clear();
    // This sign is one UTF-16 unit and three bytes, so 32767 of them reach the 98301 bytes with
    // real characters instead of blanks.
    for (int i = 0; i < 32767; ++i)
        e.problem.comboText += "⊥";
    for (std::string* t : {&e.problem.ksText, &e.ixText, &e.iyText, &e.sText})
        *t = number;
    expectSameSection(readSection(writeProblem(e)), e);
}

TEST(ProblemFileTest, TextsWithQuotesAndLettersAreEscapedAndComeBack)
{
    SectionEntries e;
    // Quotes, a backslash and a tab can't stand raw in a JSON string and have to be escaped. The
    // letter 𝛑 lies beyond the first 65536 code points, so it takes four bytes in UTF-8 and a
    // surrogate pair in UTF-16.
    e.problem.comboText = "мой \"квадрат\" \\ ⊥ 𝛑\tтаб";
    const SectionEntries back = readSection(writeProblem(e));
    EXPECT_EQ(back.problem.comboText, e.problem.comboText);
}

// Replaces the one occurrence of `from` in `text` by `to`.
std::string edited(std::string text, const std::string& from, const std::string& to)
{
    // If nothing is found, the position is npos, and npos + 1 wraps to 0. The second search then
    // starts from the beginning, finds nothing either, and only the first check fails.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // The fragment must be unique, because the messages below name a line: an edit that hit an
    // earlier match would put the fault elsewhere.
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(ProblemFileTest, BadFilesAreRefusedWithTheirOwnMessage)
{
    // The two bases of the table. Their fixtures fill several slots, so there are second items,
    // such as forces[1] and moments[1], for the messages to name.
    const std::string beam = writeProblem(everyBeamField());
    const std::string section = writeProblem(everySectionField());
    struct Case {
        const char* name;
        // Mostly a good file with one edit. An edit that removes a field leaves its line break in
        // place, so the lines after it keep their numbers.
        std::string text;
        // Compared whole. Broken JSON is reported with line and column, as NaN at column 34 of the
        // first force's line; a wrong field with its line and full path. Long values are cut and
        // end in an ellipsis, so a message stays readable whatever the file holds.
        const char* message;
        // Set for version 3 alone. Versions 0 and 1.5 are unknown too, but they are no sign of a
        // newer program, so the flag stays false for them.
        bool newer;
    };
    const Case cases[] = {
            {"empty", "", "Файл задачи обрывается (строка 1): он записан не до конца.", false},
            {"not_json", "lo=10\nps=0\n",
             "Это не файл задачи: строка 1, столбец 1: ожидалось значение: число, строка, true, "
             "false, null, [ или {.",
             false},
            {"truncated", beam.substr(0, beam.size() / 2),
             "Файл задачи обрывается (строка 17): он записан не до конца.", false},
            {"trailing_comma", edited(beam, "\"spanLoads\": [\n", "\"spanLoads\": [,\n"),
             "Это не файл задачи: строка 24, столбец 19: ожидалось значение: число, строка, true, "
             "false, null, [ или {.",
             false},
            {"text_after_the_end", beam + "{}",
             "Это не файл задачи: строка 29, столбец 1: после конца данных идёт лишний текст.",
             false},
            {"not_utf8", edited(beam, "\"lo\": \"10\"", "\"lo\": \"1\xff\""),
             "Это не файл задачи: строка 6, столбец 13: текст не в кодировке UTF-8.", false},
            {"duplicate_key", edited(beam, "\"ps\": \"05\",", "\"lo\": \"05\","),
             "Это не файл задачи: строка 7, столбец 5: поле «lo» повторяется.", false},
            {"deep", std::string(100, '[') + std::string(100, ']'),
             "Это не файл задачи: строка 1, столбец 17: слишком глубокая вложенность.", false},
            {"array_on_top", "[1, 2]",
             "Это не файл задачи: в нём нет поля «format» со значением «krivel-problem».", false},
            {"other_format", edited(beam, "krivel-problem", "something-else"),
             "Это не файл задачи: в нём нет поля «format» со значением «krivel-problem».", false},
            {"newer_version", edited(beam, "\"version\": 1", "\"version\": 3"),
             "Файл записан более новой версией программы (версия формата 3), а эта открывает "
             "только версии 1 и 2. Обновите программу.",
             true},
            {"version_zero", edited(beam, "\"version\": 1", "\"version\": 0"),
             "Неизвестная версия формата файла задачи: 0.", false},
            {"version_fraction", edited(beam, "\"version\": 1", "\"version\": 1.5"),
             "Неизвестная версия формата файла задачи: 1.5.", false},
            {"version_as_text", edited(beam, "\"version\": 1", "\"version\": \"1\""),
             "Строка 3, поле «version»: должно быть числом.", false},
            {"no_version", edited(beam, "\"version\": 1,", ""), "Строка 1: нет поля «version».",
             false},
            {"unknown_task", edited(beam, "\"task\": \"beam\"", "\"task\": \"frame\""),
             "Неизвестная задача «frame» в файле: ожидается «beam» (изгиб), «section» "
             "(сечение), «composite» (составное сечение) или «indeterminate» (статически "
             "неопределимая балка), две последние — в файлах версии 2.",
             false},
            {"task_and_body_differ", edited(beam, "\"task\": \"beam\"", "\"task\": \"section\""),
             "Строка 5, поле «beam»: такого поля в файле задачи нет.", false},
            {"missing_field", edited(beam, "\"ps\": \"05\",", ""), "Строка 5: нет поля «beam.ps».",
             false},
            {"misspelt_field", edited(beam, "\"zoom\"", "\"Zoom\""),
             "Строка 14, поле «beam.Zoom»: такого поля в файле задачи нет.", false},
            {"text_as_number", edited(beam, "\"lo\": \"10\"", "\"lo\": 10"),
             "Строка 6, поле «beam.lo»: должно быть строкой.", false},
            {"check_as_number", edited(beam, "\"fixedEnd\": true", "\"fixedEnd\": 1"),
             "Строка 10, поле «beam.fixedEnd»: должно быть true или false.", false},
            {"length_zero_is_the_start_text", edited(beam, "\"lo\": \"10\"", "\"lo\": \"-3\""),
             "Строка 6, поле «beam.lo»: длина должна быть целым числом больше 0, а не «-3».",
             false},
            {"hinge_text_not_a_number", edited(beam, "\"ps\": \"05\"", "\"ps\": \"abc\""),
             "Строка 7, поле «beam.ps»: значение должно быть целым числом не меньше 0, а не "
             "«abc».",
             false},
            {"count_above_the_window", edited(beam, "\"ks\": \"2\"", "\"ks\": \"11\""),
             "Строка 11, поле «beam.ks»: количество должно быть целым от 0 до 10, а не «11».",
             false},
            {"section_count_above_the_slots", edited(section, "\"ks\": \"3\"", "\"ks\": \"26\""),
             "Строка 7, поле «section.ks»: количество должно быть целым от 0 до 25, а не «26».",
             false},
            {"area_text", edited(section, "\"sText\": \"0\"", "\"sText\": \"-1\""),
             "Строка 10, поле «section.sText»: площадь должна быть числом больше 0, а не «-1».",
             false},
            {"control_in_a_number_text", edited(beam, "\"vs\": \"10\"", "\"vs\": \"1\\n0\""),
             "Строка 8, поле «beam.vs»: значение должно быть целым числом не меньше 0, а не "
             "«1\n0».",
             false},
            {"long_text",
             edited(section, "\"shape\": \"Прямоугольник\"",
                    "\"shape\": \"" + std::string(3 * 32767 + 1, 'x') + "\""),
             "Строка 6, поле «section.shape»: текст длиннее 98301 байт.", false},
            {"long_text_shown_short",
             edited(beam, "\"ks\": \"2\"", "\"ks\": \"" + std::string(50, '7') + "\""),
             "Строка 11, поле «beam.ks»: количество должно быть целым от 0 до 10, а не "
             "«7777777777777777777777777777777777777777…».",
             false},
            {"long_number_shown_short",
             edited(beam, "\"zoom\": 250", "\"zoom\": " + std::string(60, '9')),
             "Строка 14, поле «beam.zoom»: нужно целое число от 0 до 1000, а не "
             "9999999999999999999999999999999999999999….",
             false},
            {"zoom_out_of_range", edited(beam, "\"zoom\": 250", "\"zoom\": 1001"),
             "Строка 14, поле «beam.zoom»: нужно целое число от 0 до 1000, а не 1001.", false},
            {"slot_zero", edited(beam, "{\"slot\": 1, \"pos\": 5", "{\"slot\": 0, \"pos\": 5"),
             "Строка 16, поле «beam.forces[0].slot»: нужно целое число от 1 до 25, а не 0.", false},
            {"slot_26", edited(beam, "{\"slot\": 25, \"pos\"", "{\"slot\": 26, \"pos\""),
             "Строка 22, поле «beam.moments[1].slot»: нужно целое число от 1 до 25, а не 26.",
             false},
            {"slot_twice", edited(beam, "{\"slot\": 2, \"pos\"", "{\"slot\": 1, \"pos\""),
             "Строка 17, поле «beam.forces[1].slot»: ячейка 1 уже была выше.", false},
            {"slot_field_missing", edited(beam, "\"pos\": 5, \"value\": 1, ", ""),
             "Строка 16: нет поля «beam.forces[0].pos».", false},
            {"slot_field_unknown",
             edited(beam, "\"pos\": 5, \"value\": 1, ", "\"pos\": 5, \"v\": 1, "),
             "Строка 16, поле «beam.forces[0].v»: такого поля в ячейке нет.", false},
            {"slot_not_an_object",
             edited(beam, "{\"slot\": 1, \"pos\": 5, \"value\": 1, \"dir\": 0}", "5"),
             "Строка 16, поле «beam.forces[0]»: ячейка должна быть объектом { ... }.", false},
            {"slots_not_a_list",
             edited(writeProblem(BeamEntries{}), "\"moments\": []", "\"moments\": {}"),
             "Строка 16, поле «beam.moments»: должно быть списком ячеек [ ... ].", false},
            {"value_beyond_16_bits", edited(beam, "\"value\": -2", "\"value\": 40000"),
             "Строка 17, поле «beam.forces[1].value»: нужно целое число от -32768 до 32767, а не "
             "40000.",
             false},
            {"whole_number_with_fraction", edited(beam, "\"value\": -2", "\"value\": 2.5"),
             "Строка 17, поле «beam.forces[1].value»: нужно целое число от -32768 до 32767, а не "
             "2.5.",
             false},
            {"coordinate_beyond_float", edited(section, "\"X\": 1,", "\"X\": 1e39,"),
             "Строка 18, поле «section.forces[0].X»: число 1e39 не умещается в число одинарной "
             "точности.",
             false},
            {"coordinate_infinite", edited(section, "\"X\": 1,", "\"X\": 1e999,"),
             "Строка 18, поле «section.forces[0].X»: число 1e999 не умещается в число одинарной "
             "точности.",
             false},
            {"coordinate_nan_word", edited(section, "\"X\": 1,", "\"X\": NaN,"),
             "Это не файл задачи: строка 18, столбец 34: ожидалось значение: число, строка, true, "
             "false, null, [ или {.",
             false},
            {"moment_of_inertia_as_null", edited(section, "\"Iy\": 2.6666667", "\"Iy\": null"),
             "Строка 15, поле «section.Iy»: должно быть числом.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read with a point, as the fixtures are written; a comma would bring in errors of its
        // own.
        const ProblemRead r = readProblem(c.text, '.');
        EXPECT_FALSE(r.file);
        EXPECT_EQ(r.error, c.message);
        EXPECT_EQ(r.newerVersion, c.newer);
    }
}

// Gives a test a folder of its own for files that must really exist: links, directories and files
// of a given size can't be tested through readProblem().
class ProblemFileOnDiskTest : public ::testing::Test {
protected:
    ProblemFileOnDiskTest()
    {
        // The process number keeps test programs running at the same time out of each other's
        // folder. Tests within one process share the name, but the folder is removed after one and
        // made anew for the next.
        dir = std::filesystem::temp_directory_path() /
                ("krivel-problemfile-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    // Removes links as links, without following them, so the circles made below don't hinder it.
    ~ProblemFileOnDiskTest() override { std::filesystem::remove_all(dir); }
    std::string write(const char* name, const std::string& text)
    {
        const std::string path = (dir / name).string();
        // A temporary stream in binary mode: it is closed when the statement ends, so the path
        // returned can be read at once and holds exactly the bytes of the text.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::filesystem::path dir;
};

TEST_F(ProblemFileOnDiskTest, AFileOnDiskReadsAsItsText)
{
    const std::string path = write("a.krivel", writeProblem(everyBeamField()));
    // The path version has to give the same result as reading the text directly; what it adds are
    // the checks made before reading.
    const ProblemRead r = readProblemFile(path, '.');
    ASSERT_TRUE(r.file);
    expectSameBeam(r.file->beam, everyBeamField());
}

TEST_F(ProblemFileOnDiskTest, AHundredMegabyteFileIsRefusedUnread)
{
    // A sparse file: its size is known without a byte being read.
    const std::string path = write("big.krivel", "");
    // The size is 100 * 1024 * 1024 = 104857600 bytes, while the file takes hardly any room on a
    // file system with sparse files.
    std::filesystem::resize_file(path, 100u * 1024 * 1024);
    const ProblemRead r = readProblemFile(path, '.');
    EXPECT_FALSE(r.file);
    EXPECT_EQ(r.error, "Файл слишком велик для файла задачи (больше 1 МБ).");
    // One byte beyond the limit is refused as well; the limit itself is read.
    std::string padded = writeProblem(BeamEntries{});
    // Blanks after the closing brace are valid JSON, so the padded text stays a good problem of
    // exactly the largest allowed size. One more blank changes nothing but the length, so the
    // refusal below can come from the size alone.
    padded.resize(kMaxProblemFileBytes, ' ');
    EXPECT_TRUE(readProblemFile(write("limit.krivel", padded), '.').file);
    EXPECT_FALSE(readProblemFile(write("over.krivel", padded + " "), '.').file);
}

TEST_F(ProblemFileOnDiskTest, WhatIsNoRegularFileIsRefused)
{
    // Never created in this folder, so the path leads to nothing.
    EXPECT_EQ(readProblemFile((dir / "none.krivel").string(), '.').error, "Файл не найден.");
    // A folder can be opened on some systems, so it is told apart by its kind and gets a different
    // message from a missing file.
    EXPECT_EQ(readProblemFile(dir.string(), '.').error, "Это не файл задачи: это не обычный файл.");
    // This device never ends and has no useful size, so a size check would let it through; the
    // kind of file must be settled before reading starts.
    EXPECT_EQ(readProblemFile("/dev/zero", '.').error, "Это не файл задачи: это не обычный файл.");
}

TEST_F(ProblemFileOnDiskTest, LinksAreFollowedAndACircleOfThemIsToldAsOne)
{
    const std::string text = writeProblem(everyBeamField());
    write("target.krivel", text);
    // The target is a bare name, which is resolved from the folder of the link and not from the
    // working directory.
    std::filesystem::create_symlink("target.krivel", dir / "link.krivel");
    std::filesystem::create_symlink("link.krivel", dir / "link2.krivel");
    // Passes through two links in a row, so following a single step would not be enough.
    ASSERT_TRUE(readProblemFile((dir / "link2.krivel").string(), '.').file);
    // Two links leading to each other, and one leading to itself.
    std::filesystem::create_symlink("b.krivel", dir / "a.krivel");
    // The first link was made while its target didn't exist yet, which is allowed; this one closes
    // the circle.
    std::filesystem::create_symlink("a.krivel", dir / "b.krivel");
    std::filesystem::create_symlink("self.krivel", dir / "self.krivel");
    // The system reports both circles as too many links. That must not be passed on as "not
    // found", because the links themselves do exist.
    for (const char* name : {"a.krivel", "self.krivel"}) {
        SCOPED_TRACE(name);
        const ProblemRead r = readProblemFile((dir / name).string(), '.');
        EXPECT_FALSE(r.file);
        EXPECT_EQ(r.error, "Файл не открывается: ссылки на файл замкнуты в круг.");
    }
    // A link to nothing is a file not found.
    std::filesystem::create_symlink("gone.krivel", dir / "dangling.krivel");
    // The link is there but its target isn't. Such a file gets the same message as a path that
    // doesn't exist, which keeps it apart from the circles above.
    EXPECT_EQ(readProblemFile((dir / "dangling.krivel").string(), '.').error, "Файл не найден.");
}

} // namespace
} // namespace krivel
