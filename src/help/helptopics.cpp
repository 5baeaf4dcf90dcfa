// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helptopics.h"

#include "help/helppages.h"
#include "help/messagecatalogue.h"

#include <cctype>

namespace krivel {

namespace {
// Maps what the user is looking at to the address of a help page, "<id>.html" with an optional
// "#anchor". Windows, input prompts and menus are looked up in fixed tables by exact text, and
// messages through messageAnchor. pageForInput falls back on pageForWindow, which in turn falls
// back on the first help page, so both give some page; pageForMenu returns an empty string for a
// title it does not know. A null anchor means the top of the page.
std::string page(const char* id, const char* anchor = nullptr)
{
    std::string s = std::string(id) + ".html";
    if (anchor)
        s += std::string("#") + anchor;
    return s;
}

// The prompt without the slot number the series appends.
std::string stem(std::string prompt)
{
    // Only digits at the very end go: "Введите L силы 3" becomes "Введите L силы " with its last
    // blank, as the table spells it. The 0 in "(0 - Automatic)" stays, since a bracket follows it.
    while (!prompt.empty() && std::isdigit(static_cast<unsigned char>(prompt.back())))
        prompt.pop_back();
    return prompt;
}
} // namespace

std::string pageForWindow(const std::string& objectName, const std::string& caption)
{
    static const struct {
        const char* name;
        const char* page;
    } windows[] = {
            {"Form1", "index"},
            {"Form5", "menu"},
            {"Form2", "beam"},
            {"Form6", "section"},
            {"Form4", "table"},
            {"Form8", "sketch"},
            {"Form9", "composite"},
            {"FormSolution", "solution"},
            {"HelpWindow", "helpwindow"},
    };
    // Form3 is settled before the table, as its name alone does not tell the page. A caption that
    // is neither of the two section ones gives the beam's sheet.
    if (objectName == "Form3") { // the shared sheet: its caption says whose it is
        if (caption == "СОСТАВНОЕ СЕЧЕНИЕ")
            return page("composite", "build");
        return page(caption == "СЕЧЕНИЕ" ? "sectionsheet" : "beamsheet");
    }
    for (const auto& w : windows)
        if (objectName == w.name)
            return page(w.page);
    return page(kFirstHelpPage);
}

std::string pageForInput(const std::string& prompt, const std::string& owner,
                         const std::string& title)
{
    static const struct {
        const char* owner;
        const char* stem;
        const char* page;
        const char* anchor;
    } series[] = {
            {"Form2", "Введите L силы ", "beam", "forces"},
            {"Form2", "Введите величину силы ", "beam", "forces"},
            {"Form2", "Введите направление силы ", "beam", "forces"},
            {"Form2", "Введите L момента ", "beam", "moments"},
            {"Form2", "Введите величину момента ", "beam", "moments"},
            {"Form2", "Введите направление момента ", "beam", "moments"},
            {"Form2", "Введите L1 нагрузки ", "beam", "loads"},
            {"Form2", "Введите L2 нагрузки ", "beam", "loads"},
            {"Form2", "Введите величину нагрузки ", "beam", "loads"},
            {"Form2", "Введите направление нагрузки ", "beam", "loads"},
            {"Form2", "Введите увеличение (0 - Automatic)", "beam", "zoom"},
            {"Form6", "Введите величину силы ", "section", "forces"},
            {"Form6", "Введите X силы ", "section", "forces"},
            {"Form6", "Введите Y силы ", "section", "forces"},
            {"Form6", "Введите направление силы ", "section", "forces"},
            {"Form6", "Введите B", "section", "sizes"},
            {"Form6", "Введите H", "section", "sizes"},
            {"Form6", "Введите D", "section", "sizes"},
    };
    // The title alone decides here, whatever the prompt or owner.
    if (title == "Line")
        return page("sketch");
    const std::string s = stem(prompt);
    // The owner must match as well, because "Введите величину силы " stands under both Form2 and
    // Form6 with different pages.
    for (const auto& row : series)
        if (owner == row.owner && s == row.stem)
            return page(row.page, row.anchor);
    // A box whose window is not known: a question only one series asks still
    // names its page.
    const char* onlyPage = nullptr;
    const char* onlyAnchor = nullptr;
    bool ambiguous = false;
    for (const auto& row : series)
        if (s == row.stem) {
            // The page names are compared as text, not as pointers. Rows that agree on the page do
            // not make the prompt ambiguous; "Введите направление силы ", with "beam" and
            // "section", does.
            ambiguous = ambiguous || (onlyPage && std::string(onlyPage) != row.page);
            onlyPage = row.page;
            onlyAnchor = row.anchor;
        }
    if (onlyPage && !ambiguous)
        return page(onlyPage, onlyAnchor);
    // The caption is not known here, so an owner of Form3 gets the beam's sheet page.
    return pageForWindow(owner, std::string());
}

std::string pageForMenu(const std::string& title)
{
    static const struct {
        const char* title;
        const char* page;
    } menus[] = {{"Лист", "sheetmenu"}, {"Файл", "files"}, {"Недавние задачи", "files"}};
    std::string shown;
    for (const char c : title)
        if (c != '&')
            shown += c;
    for (const auto& m : menus)
        if (shown == m.title)
            return page(m.page);
    return std::string();
}

std::string pageForMessage(const std::string& text)
{
    const std::string anchor = messageAnchor(text);
    // An empty anchor is passed as null, since page() would otherwise leave a bare "#" at the end.
    return page(kMessagesPage, anchor.empty() ? nullptr : anchor.c_str());
}

} // namespace krivel
