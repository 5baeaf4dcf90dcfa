// SPDX-License-Identifier: GPL-3.0-or-later
// The help's search: words, letter case, beginnings of words, title first.
#include "help/helpsearch.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

TEST(HelpSearch, WordsAreLowerCaseLettersAndDigits)
{
    // The sample covers several rules at once: Ё is folded to е, the hyphen and the slash split
    // words, and the Greek σ is dropped like punctuation.
    const std::vector<std::u32string> words = searchWords("Эпюра Qy: ЁЖ-42, σ=N/A");
    const std::vector<std::u32string> expected = {U"эпюра", U"qy", U"еж", U"42", U"n", U"a"};
    EXPECT_EQ(words, expected);
    EXPECT_TRUE(searchWords(" ,.;").empty());
    // A broken UTF-8 byte separates words and is never read past the end.
    const std::vector<std::u32string> broken = {U"ab", U"cd"};
    // 0xD0 opens a two-byte letter, but "c" cannot continue it, so "c" must survive as the start
    // of the next word. The literal is split because a hex escape takes every hex digit after it,
    // and "cd" would be read as part of it.
    EXPECT_EQ(searchWords("ab\xD0"
                          "cd"),
              broken);
    EXPECT_EQ(searchWords("ab\xFF"
                          "cd"),
              broken);
    // Here the opening byte is the last one, so its second byte does not exist.
    EXPECT_EQ(searchWords("ab\xD0"), std::vector<std::u32string>{U"ab"});
}

TEST(HelpSearch, FindsPagesHoldingEveryWord)
{
    // The order of the pages matters, since pages that rank equally are expected in this order.
    const std::vector<SearchablePage> pages = {
            {"bending", "Балка и опоры", "Реакции опор находят из уравнений равновесия."},
            {"sections", "Метод сечений", "Теорема Журавского: dQ/dz = q. Реакции тоже силы."},
            {"eccentric", "Сечение под силой", "Нейтральная линия и ядро сечения."},
            {"inertia", "Сечения: моменты инерции", "Ядро строят по моментам."},
            {"kern", "Ядро сечения", "Касательная к контуру."},
    };
    const struct {
        const char* name;
        const char* query;
        // The order of the ids is checked too. For "ядро сечения" kern has both words in its
        // title, inertia has one and eccentric has none, so inertia overtakes eccentric although
        // it is listed later. A page may hold one word in its title and another in its text. A
        // query without words finds nothing, not every page.
        std::vector<std::string> found;
    } cases[] = {
            {"one_word", "Журавского", {"sections"}},
            {"beginning_of_a_word", "реакц", {"bending", "sections"}},
            {"upper_case", "ЯДРО", {"kern", "eccentric", "inertia"}},
            {"most_title_words_first", "ядро сечения", {"kern", "inertia", "eccentric"}},
            {"every_word_needed", "реакции равновесия", {"bending"}},
            {"titles_in_their_order", "сечен", {"sections", "eccentric", "inertia", "kern"}},
            {"title_before_text", "сил", {"eccentric", "sections"}},
            {"middle_of_a_word_is_no_match", "акции", {}},
            {"nothing", "балалайка", {}},
            {"no_words", "  ?! ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(searchPages(pages, c.query), c.found);
    }
}

} // namespace
} // namespace krivel
