// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helptopics.h"

#include "help/helppages.h"
#include "help/messagecatalogue.h"

#include "draw/textcatalogue.h"

#include <cctype>
#include <string>

namespace krivel {

namespace {
// A topic of the catalogue ("beam#zoom") as a page ("beam.html#zoom").
std::string page(const std::string& topic)
{
    const std::size_t hash = topic.find('#');
    if (hash == std::string::npos)
        return topic + ".html";
    return topic.substr(0, hash) + ".html" + topic.substr(hash);
}

bool isSlotNumber(const std::string& s, std::size_t from)
{
    if (from >= s.size())
        return false;
    for (std::size_t i = from; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i])))
            return false;
    return true;
}

// Whether an input box's prompt is the row's: its whole question, or its
// series' stem followed by the slot number.
bool asks(const TextRow& row, const std::string& prompt)
{
    if (row.kind == TextKind::Prompt)
        return prompt == row.text;
    if (row.kind != TextKind::Series)
        return false;
    const std::size_t n = std::char_traits<char>::length(row.text);
    return prompt.compare(0, n, row.text) == 0 && isSlotNumber(prompt, n);
}

// A title without the mark of its Alt letter.
std::string withoutMnemonic(const std::string& title)
{
    std::string shown;
    for (const char c : title)
        if (c != '&')
            shown += c;
    return shown;
}
} // namespace

std::string pageForWindow(const std::string& objectName, const std::string& caption)
{
    // A window of one caption is known by its name; the shared drawing window
    // by its caption too, which says whose sheet it shows (the first of its
    // captions when it shows none of them).
    const TextRow* first = nullptr;
    for (const TextRow& row : kTexts) {
        if (row.kind != TextKind::Caption || objectName != row.window)
            continue;
        if (caption == row.text)
            return page(row.help);
        if (!first)
            first = &row;
    }
    return first ? page(first->help) : page(kFirstHelpPage);
}

std::string pageForText(TextId id) { return page(textRow(id).help); }

std::string pageForInput(const std::string& prompt, const std::string& owner,
                         const std::string& title)
{
    if (title == text(TextId::LainTitle))
        return page(textRow(TextId::LainTitle).help);
    // The prompt of the window that asked it; without a known window a
    // question that only one window asks still names its page.
    const TextRow* only = nullptr;
    bool ambiguous = false;
    for (const TextRow& row : kTexts) {
        if (!asks(row, prompt))
            continue;
        if (owner == row.window)
            return page(row.help);
        ambiguous = ambiguous || (only && page(only->help) != page(row.help));
        only = &row;
    }
    if (only && !ambiguous)
        return page(only->help);
    return pageForWindow(owner, std::string());
}

std::string pageForMenu(const std::string& title)
{
    const std::string shown = withoutMnemonic(title);
    for (const TextRow& row : kTexts)
        if (row.kind == TextKind::Menu && shown == withoutMnemonic(row.text))
            return page(row.help);
    return std::string();
}

std::string pageForMessage(const std::string& text)
{
    const std::string anchor = messageAnchor(text);
    std::string out = std::string(kMessagesPage) + ".html";
    if (!anchor.empty())
        out += "#" + anchor;
    return out;
}

} // namespace krivel
