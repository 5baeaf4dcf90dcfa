// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpprint.h"

namespace krivel {

// Breaks a help page's plain text into lines and draws them on one sheet through a DrawTarget.
// printHelpPage draws the title, has wrapLines split the text at newlines and wrapParagraph break
// each paragraph at blanks, then places the lines by their index. Widths are counted in UTF-8
// characters but cuts are made at byte offsets, so a Cyrillic letter is not split in two.
const char* const kHelpPrintMore = "… (продолжение — в справке программы)";

namespace {
constexpr float kLeft = 700;
constexpr float kTitleTop = 700;
constexpr float kTextTop = 1400;
constexpr float kLineStep = 240;

// Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the other bytes counts
// characters.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Characters (code points) of a UTF-8 text.
std::size_t length(const std::string& s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        n += !isContinuation(c);
    return n;
}

// The byte offset after the first `count` characters.
std::size_t offsetOf(const std::string& s, std::size_t count)
{
    std::size_t i = 0;
    for (std::size_t n = 0; i < s.size(); ++i) {
        // Stops at the first byte after the counted characters: count 2 in "балка" gives 4. A
        // shorter text gives s.size().
        if (!isContinuation(static_cast<unsigned char>(s[i])) && n++ == count)
            break;
    }
    return i;
}

// Needs columns of at least 1, as each pass must take something off rest for the loop to end.
void wrapParagraph(std::string rest, std::size_t columns, std::vector<std::string>& out)
{
    while (length(rest) > columns) {
        const std::size_t limit = offsetOf(rest, columns);
        // The search includes limit itself, so a blank just after a full line is used: "abcde fg"
        // at 5 columns gives "abcde" and "fg".
        std::size_t cut = rest.rfind(' ', limit);
        if (cut == std::string::npos || cut == 0) {
            out.push_back(rest.substr(0, limit));
            rest.erase(0, limit);
        } else {
            out.push_back(rest.substr(0, cut));
            rest.erase(0, cut + 1);
        }
    }
    out.push_back(rest);
}
} // namespace

std::vector<std::string> wrapLines(const std::string& text, std::size_t columns)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        std::string para = text.substr(start, end == std::string::npos ? end : end - start);
        if (!para.empty() && para.back() == '\r')
            para.pop_back();
        // An empty paragraph still adds one empty line, which keeps the gaps between paragraphs.
        wrapParagraph(para, columns, out);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

void printHelpPage(DrawTarget& page, const std::string& title, const std::string& plainText)
{
    page.setForeColor(kBlack);
    page.setFontSize(14);
    page.setFontBold(true);
    page.text(Slot::Label1, kLeft, kTitleTop, title);
    page.setFontSize(10);
    page.setFontBold(false);
    std::vector<std::string> lines = wrapLines(plainText, kHelpPrintColumns);
    if (static_cast<int>(lines.size()) > kHelpPrintLines) {
        // Leaves 58 lines, so that the notice becomes the 59th and last.
        lines.resize(kHelpPrintLines - 1);
        lines.push_back(kHelpPrintMore);
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty())
            page.text(Slot::Label1, kLeft, kTextTop + kLineStep * static_cast<float>(i), lines[i]);
}

} // namespace krivel
