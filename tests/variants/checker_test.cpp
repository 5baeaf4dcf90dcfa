// SPDX-License-Identifier: GPL-3.0-or-later
// The checker and its CSV: exact answers pass, answers just over the
// tolerance fail and just within it pass, a missing or malformed answer is
// told cell by cell; the tables read as spreadsheets write them.
#include "variants/checker.h"

#include "variants/csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace krivel {
namespace {

// Each row pairs a writing with the number it must give. The accepted forms mix decimal point and
// comma, the typographic and the ASCII minus, and powers of ten as ·10^{n}, *10^n or e-notation.
// The refused ones show that the whole text must be one number: "1 000", "3 кН" and an unclosed
// brace give nothing, not a leading part.
TEST(AnswerNumberTest, ReadsTheKeysAndTheStudentsWritings)
{
    struct Case {
        const char* text;
        // Empty when the text must be refused.
        std::optional<double> value;
    };
    const Case cases[] = {
            {"2.5", 2.5},
            {"2,5", 2.5},
            {" −2,5 ", -2.5}, // the solution's minus sign
            {"-2.5", -2.5},
            {"+3", 3},
            {".5", 0.5},
            {"5.", 5},
            {"1.5·10^{−8}", 1.5e-8},
            {"1,5·10^{8}", 1.5e8},
            {"2*10^-3", 2e-3},
            {"2×10^3", 2e3},
            {"1E-05", 1e-5},
            {"1,2e3", 1.2e3},
            {"", std::nullopt},
            {"−", std::nullopt},
            {"abc", std::nullopt},
            {"2,5,1", std::nullopt},
            {"1 000", std::nullopt},
            {"1.5·10^{−8", std::nullopt},
            {"1.5·10", std::nullopt},
            {"1e", std::nullopt},
            {"3 кН", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = readAnswerNumber(c.text);
        // Fatal, so that past this line both optionals are set or both are empty; the dereference
        // of c.value below relies on it.
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.value);
        }
    }
}

// Parses a literal for the tests. A text that does not parse is recorded as a failure and gives an
// empty table, so the caller still runs on; a fatal assertion can't be used in a function that
// returns a value.
CsvTable table(const std::string& text)
{
    const CsvRead r = readCsv(text);
    EXPECT_TRUE(r.table) << r.error;
    return r.table.value_or(CsvTable{});
}

// The key shared by the tests below: three variants by three columns, with one cell left empty, so
// 3 + 3 + 2 = 8 cells are asked.
const char* const kKey = "Вариант,RA [q·L],|M|max [q·L²],z(|M|max) [L]\n"
                         "1,2,−0.5,0\n"
                         "2,100,1.5·10^{−8},4\n"
                         "3,7,,1\n";

TEST(CheckerTest, AnswersAreRightWithinTheToleranceAndWrongJustBeyond)
{
    // Columns in another order; 2 off by 0.99 % and by 1.01 %; 0 answered 0.
    const CsvTable answers = table("z(|M|max) [L];Вариант;RA [q·L];|M|max [q·L²]\n"
                                   "0;1;2,0198;-0,5\n"
                                   "4;2;101,01;1,5E-08\n"
                                   "1;3;7;\n");
    // With a 1 % tolerance, 2,0198 against 2 is 0.0198/2 = 0.99 % off and passes, while 101,01
    // against 100 is 1.01 % off and fails.
    const CheckReport r = checkAnswers(table(kKey), answers, 1);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.variants.size(), 3u);
    EXPECT_TRUE(r.variants[0].passed());
    EXPECT_EQ(r.variants[0].right, 3);
    EXPECT_FALSE(r.variants[1].passed());
    EXPECT_EQ(r.variants[1].wrong, 1);
    EXPECT_EQ(r.variants[1].right, 2);
    // The key leaves variant 3's |M|max empty: not asked.
    EXPECT_TRUE(r.variants[2].passed());
    EXPECT_EQ(r.variants[2].right, 2);
    ASSERT_EQ(r.cells.size(), 8u);
    // Cells follow the key's rows and columns, not the answers' order: variant 1 takes indices 0
    // to 2, so index 3 is variant 2's first key column, though the answers put that column third.
    const CellCheck& wrong = r.cells[3];
    EXPECT_EQ(wrong.variant, 2);
    EXPECT_EQ(wrong.column, "RA [q·L]");
    EXPECT_EQ(wrong.verdict, Verdict::Wrong);
    EXPECT_NEAR(wrong.deviationPercent, 1.01, 1e-9);
}

TEST(CheckerTest, AnAnswerExactlyAtTheToleranceIsRight)
{
    // A zero key allows no relative deviation; there the limit for a tolerance of 5 is 0.05 in
    // absolute terms. Against 100 the limit is 95, and both limits themselves still count as
    // right.
    const CsvTable key = table("Вариант,a,b,c\n1,2,0,100\n");
    const CheckReport at = checkAnswers(key, table("Вариант,a,b,c\n1,2.02,0.05,95\n"), 5);
    ASSERT_TRUE(at.ok());
    for (const CellCheck& c : at.cells)
        EXPECT_EQ(c.verdict, Verdict::Right) << c.column;
    // Each answer is just past its limit: 2.1001 is 5.005 % off 2, 0.0501 exceeds 0.05, and 94.99
    // is 5.01 % off 100.
    const CheckReport beyond =
            checkAnswers(key, table("Вариант,a,b,c\n1,2.1001,0.0501,94.99\n"), 5);
    for (const CellCheck& c : beyond.cells)
        EXPECT_EQ(c.verdict, Verdict::Wrong) << c.column;
}

TEST(CheckerTest, MissingAndMalformedAnswersAreToldCellByCell)
{
    // Variant 1: a cell empty, a cell no number; variant 2: no column for
    // |M|max's place at all; variant 3: no row. Rows and columns the key
    // does not know are noted, not checked.
    const CsvTable answers = table("Вариант,RA [q·L],|M|max [q·L²],лишний\n"
                                   "1,,два,x\n"
                                   "2,100,1.5e-8,\n"
                                   "9,1,1,\n"
                                   "1,2,-0.5,\n");
    // The column absent from these answers is z(|M|max) [L], so it is missing for variants 1 and 2
    // although both have rows.
    const CheckReport r = checkAnswers(table(kKey), answers, 1);
    ASSERT_TRUE(r.ok()) << r.error;
    // The empty RA and the absent z column. The later second row for variant 1 fills RA in, but
    // the first row stands.
    EXPECT_EQ(r.variants[0].missing, 2);
    EXPECT_EQ(r.variants[0].malformed, 1);
    EXPECT_EQ(r.variants[1].missing, 1);
    EXPECT_EQ(r.variants[1].right, 2);
    // Two and not three, because the key asks nothing for this variant's |M|max.
    EXPECT_EQ(r.variants[2].missing, 2);
    EXPECT_EQ(r.cells[1].verdict, Verdict::Malformed);
    EXPECT_EQ(r.cells[1].answer, "два");
    EXPECT_EQ(reportText(r, 1, ','),
              "Проверка ответов, допуск 1,00 %\n"
              "\n"
              "Вариант  Верно  Неверно  Нет ответа  Не число  Итог\n"
              "1        0      0        2           1         не зачтено\n"
              "2        2      0        1           0         не зачтено\n"
              "3        0      0        2           0         не зачтено\n"
              "\n"
              "Зачтено вариантов: 0 из 3\n"
              "\n"
              "Ответы с ошибками:\n"
              "Вариант 1, RA [q·L]: нет ответа (по ключу «2»)\n"
              "Вариант 1, |M|max [q·L²]: «два» — не число\n"
              "Вариант 1, z(|M|max) [L]: нет ответа (по ключу «0»)\n"
              "Вариант 2, z(|M|max) [L]: нет ответа (по ключу «4»)\n"
              "Вариант 3, RA [q·L]: нет ответа (по ключу «7»)\n"
              "Вариант 3, z(|M|max) [L]: нет ответа (по ключу «1»)\n"
              "\n"
              "Замечания:\n"
              "Строка 5 ответов: вариант 1 уже был выше; строка не проверена.\n"
              "Столбца «лишний» в ключе нет; он не проверен.\n"
              "Строка 4 ответов: варианта 9 в ключе нет; строка не проверена.\n");
}

TEST(CheckerTest, TablesWithoutTheVariantColumnOrWithABadKeyAreRefused)
{
    EXPECT_EQ(checkAnswers(table("a,b\n1,2\n"), table(kKey), 1).error,
              "В ключе нет столбца «Вариант».");
    EXPECT_EQ(checkAnswers(table(kKey), table("a,b\n1,2\n"), 1).error,
              "В ответах нет столбца «Вариант» (первая строка файла — названия столбцов, как в "
              "ключе).");
    EXPECT_EQ(checkAnswers(table("Вариант,a\n1,x\n"), table("Вариант,a\n1,1\n"), 1).error,
              "Строка 2 ключа, столбец «a»: «x» — не число.");
    EXPECT_EQ(checkAnswers(table("Вариант,a\nпервый,1\n"), table("Вариант,a\n1,1\n"), 1).error,
              "Строка 2 ключа: номер варианта «первый» — не номер.");
}

TEST(CsvTest, WritesAndReadsAsSpreadsheetsDo)
{
    // Cells that need care: both separators, a quote, a line break and empty cells at a row's end.
    // "2,5" needs quoting only under the comma, "a;b" only under the semicolon.
    const CsvTable t{{{"Вариант", "a;b", "q\"uote"}, {"1", "2,5", "line\nbreak"}, {"2", "", ""}}};
    for (const char sep : {';', ','}) {
        SCOPED_TRACE(sep);
        const std::string text = writeCsv(t, sep);
        const CsvRead back = readCsv(text);
        ASSERT_TRUE(back.table) << back.error;
        EXPECT_EQ(back.table->rows, t.rows);
    }
    // Rows end in CR LF while a line break inside a cell stays as it was; an inner quote is
    // doubled.
    EXPECT_EQ(writeCsv(t, ';'),
              "Вариант;\"a;b\";\"q\"\"uote\"\r\n1;2,5;\"line\nbreak\"\r\n2;;\r\n");
    // A decimal comma moves the field separator to the semicolon, so numbers need no quotes.
    EXPECT_EQ(csvFieldSeparator(','), ';');
    EXPECT_EQ(csvFieldSeparator('.'), ',');

    // A byte order mark, tabs, blank lines and no final line break.
    const CsvRead tabs = readCsv("\xEF\xBB\xBFВариант\ta\r\n\r\n1\t2,5");
    ASSERT_TRUE(tabs.table);
    // The mark is not part of the first name, the blank line makes no row, and with tabs between
    // fields "2,5" stays one cell.
    EXPECT_EQ(tabs.table->rows, (std::vector<CsvRow>{{"Вариант", "a"}, {"1", "2,5"}}));
}

TEST(CsvTest, ABrokenQuoteIsRefusedWithItsLine)
{
    // The unclosed quote swallows the rest of the text, yet the line told is the one where it
    // opens.
    EXPECT_EQ(readCsv("a,b\n1,\"2\n").error, "Строка 2: кавычка открыта и не закрыта.");
    EXPECT_EQ(readCsv("a,b\n1,2\"3\n").error,
              "Строка 2: кавычка внутри ячейки, не взятой в кавычки целиком.");
    EXPECT_EQ(readCsv("a,b\n1,\"2\"3\n").error,
              "Строка 2: после закрывающей кавычки в ячейке есть ещё знаки.");
}

} // namespace
} // namespace krivel
