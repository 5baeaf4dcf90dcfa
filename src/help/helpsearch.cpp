// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpsearch.h"

#include <algorithm>
#include <set>

namespace krivel {

namespace {

// Decodes UTF-8; a malformed byte stands for itself as a separator.
std::u32string decode(const std::string& s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow: 110xxxxx one, 1110xxxx two, 11110xxx three. A
        // stray continuation byte gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The sign is tested first, as a negative extra must not enter the unsigned sum. The
        // second test catches a character cut off by the end of the text.
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(U' ');
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. For "р" (D1 80) that is D1 & 1F = 11, and the
        // next byte makes it 440 (hex).
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : U' ');
        // After a broken sequence only its lead byte is skipped, so that the byte which broke it
        // is read again as a possible start.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

char32_t fold(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    // Capitals lie 32 below their small letters in this range too. Ё and ё lie outside it and are
    // folded on their own below.
    if (c >= U'А' && c <= U'Я')
        return c + 32;
    if (c == U'Ё' || c == U'ё')
        return U'е';
    return c;
}

bool isWordChar(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || (c >= U'а' && c <= U'я') ||
            c == U'ё';
}

bool beginsAWord(const std::set<std::u32string>& words, const std::u32string& w)
{
    auto it = words.lower_bound(w);
    // Words that begin with w sort together, directly from w on, so the first word not less than w
    // decides for the whole set: "реакц" lands on "реакции". A word shorter than w compares
    // unequal.
    return it != words.end() && it->compare(0, w.size(), w) == 0;
}

} // namespace

std::vector<std::u32string> searchWords(const std::string& text)
{
    std::vector<std::u32string> words;
    std::u32string cur;
    for (char32_t c : decode(text)) {
        c = fold(c);
        if (isWordChar(c)) {
            cur.push_back(c);
        } else if (!cur.empty()) {
            words.push_back(cur);
            cur.clear();
        }
    }
    // The last word has no separator after it when the text ends in a letter or digit.
    if (!cur.empty())
        words.push_back(cur);
    return words;
}

std::vector<std::string> searchPages(const std::vector<SearchablePage>& pages,
                                     const std::string& query)
{
    const std::vector<std::u32string> wanted = searchWords(query);
    if (wanted.empty())
        return {};
    // Pages by how many query words their title holds, most first; in the
    // order given among equals.
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const SearchablePage& p : pages) {
        const auto titleWords = searchWords(p.title);
        // Title words count as words of the page, so a query may be met partly by the title and
        // partly by the text.
        std::set<std::u32string> words(titleWords.begin(), titleWords.end());
        for (auto& w : searchWords(p.text))
            words.insert(std::move(w));
        if (!std::all_of(wanted.begin(), wanted.end(),
                         [&](const std::u32string& w) { return beginsAWord(words, w); }))
            continue;
        const std::set<std::u32string> title(titleWords.begin(), titleWords.end());
        // Counts query words, not title words: a word typed twice counts twice.
        const auto titled =
                std::count_if(wanted.begin(), wanted.end(),
                              [&](const std::u32string& w) { return beginsAWord(title, w); });
        found.emplace_back(static_cast<std::size_t>(titled), p.id);
    }
    // The sort must be stable, or pages with equal counts would lose the order they were given in.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> ids;
    for (auto& f : found)
        ids.push_back(std::move(f.second));
    return ids;
}

} // namespace krivel
