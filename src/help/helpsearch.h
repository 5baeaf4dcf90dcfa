// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search of the help: pages found by their words. A query is split into
// words; a page is found when every query word begins one of the page's words
// (so "реакц" finds "реакции"), whatever the letter case, Russian or Latin,
// and «ё» counts as «е». Found pages come in the order given, those whose
// title holds more of the query words first.
#include <string>
#include <vector>

namespace krivel {

struct SearchablePage {
    std::string id;
    std::string title;
    std::string text; // plain text, UTF-8
};

// The ids of the pages found; none for a query without words.
std::vector<std::string> searchPages(const std::vector<SearchablePage>& pages,
                                     const std::string& query);

// The words of a UTF-8 text, in lower case (letters and digits; anything else
// separates words).
std::vector<std::u32string> searchWords(const std::string& text);

} // namespace krivel
