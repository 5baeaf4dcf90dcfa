// SPDX-License-Identifier: GPL-3.0-or-later
// A help page on paper: wrapped lines, one page, the rest said to be in the
// help; printed through the printer road without ending the run.
#include "help/helpprint.h"
#include "support/recordingtarget.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

TEST(HelpPrint, LinesBreakAtBlanksWithinTheColumns)
{
    const struct {
        const char* name;
        std::string text;
        // The width is counted in letters. A Cyrillic letter takes two bytes in UTF-8, so "ааааа"
        // fills 5 columns with 10 bytes. A line may fill the width exactly, and the blank it
        // breaks at is dropped. CR LF counts as one break, and an empty text still gives one empty
        // line.
        std::size_t columns;
        std::vector<std::string> lines;
    } cases[] = {
            {"fits", "один два", 8, {"один два"}},
            {"breaks_at_the_last_blank", "один два три", 8, {"один два", "три"}},
            {"cyrillic_counts_letters_not_bytes", "ааааа ббббб", 5, {"ааааа", "ббббб"}},
            {"a_long_word_is_cut", "абвгдеж", 3, {"абв", "где", "ж"}},
            {"newlines_start_lines", "а\r\n\nб", 10, {"а", "", "б"}},
            {"empty", "", 10, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrapLines(c.text, c.columns), c.lines);
    }
}

TEST(HelpPrint, TitleThenTextLinesDownThePage)
{
    RecordingTarget page;
    printHelpPage(page, "Заголовок", "первая\n\nтретья");
    // Body lines start at 1400 and step by 240. The empty second line prints nothing but keeps its
    // place at 1640, so the third lands at 1880.
    const std::vector<std::string> expected = {
            "color 0",
            "fontsize 14",
            "fontbold 1",
            "text Label1 700 700 Заголовок",
            "fontsize 10",
            "fontbold 0",
            "text Label1 700 1400 первая",
            "text Label1 700 1880 третья",
    };
    EXPECT_EQ(page.strs(), expected);
}

TEST(HelpPrint, ALongPageEndsWithAPointerToTheHelp)
{
    std::string text;
    for (int i = 0; i < kHelpPrintLines + 20; ++i)
        text += "строка " + std::to_string(i) + "\n";
    RecordingTarget page;
    printHelpPage(page, "T", text);
    const std::vector<std::string> texts = page.strs(DrawOp::Kind::Text);
    // The title plus kHelpPrintLines texts: the pointer takes the last body place, so one line
    // fewer of the text itself is printed. Stopping here on a wrong count also keeps the indexing
    // below in range.
    ASSERT_EQ(texts.size(), 1u + kHelpPrintLines);
    EXPECT_EQ(texts[kHelpPrintLines - 1], "text Label1 700 15080 строка 57");
    EXPECT_EQ(texts.back(), std::string("text Label1 700 15320 ") + kHelpPrintMore);
}

} // namespace
} // namespace krivel
