// SPDX-License-Identifier: GPL-3.0-or-later
// F1 opens the page of what the student looks at: a window, an input box of a
// prompt series, a message box.
#include "help/helpbrowser.h"
#include "help/helppages.h"
#include "help/helptopics.h"

#include "draw/textcatalogue.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

TEST(HelpTopics, EveryWindowHasItsPage)
{
    const struct {
        const char* name;
        const char* caption;
        const char* page;
    } cases[] = {
            {"Form1", "КРИВЕЛЬ", "index.html"},
            {"Form5", "КРИВЕЛЬ", "menu.html"},
            {"Form2", "Расчет на изгиб стат. опр. стержня", "beam.html"},
            {"Form6", "Внецентренное растяжение - сжатие", "section.html"},
            {"Form3", "СТЕРЖЕНЬ", "beamsheet.html"},
            {"Form3", "СЕЧЕНИЕ", "sectionsheet.html"},
            {"Form4", "Таблица значений ", "table.html"},
            {"Form8", "Р А М А", "sketch.html"},
            {"Form9", "Геометрические характеристики сечения", "composite.html"},
            {"Form3", "СОСТАВНОЕ СЕЧЕНИЕ", "composite.html#build"},
            {"Form10", "Статически неопределимая балка", "indeterminate.html"},
            {"Form3", "СТАТИЧЕСКИ НЕОПРЕДЕЛИМАЯ БАЛКА", "indeterminate.html#build"},
            {"FormSolution", "Решение", "solution.html"},
            {"HelpWindow", "", "helpwindow.html"},
            {"", "", "index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.caption);
        EXPECT_EQ(pageForWindow(c.name, c.caption), c.page);
    }
}

TEST(HelpTopics, AnInputBoxOpensThePageOfItsSeries)
{
    const struct {
        const char* name;
        const char* prompt;
        const char* owner;
        const char* title;
        const char* page;
    } cases[] = {
            {"beam_force", "Введите L силы 3", "Form2", "", "beam.html#forces"},
            {"beam_moment", "Введите направление момента 10", "Form2", "", "beam.html#moments"},
            {"beam_load_end", "Введите L2 нагрузки 1", "Form2", "", "beam.html#loads"},
            {"beam_zoom", "Увеличение, от 0 до 1000 (0 - Automatic):", "Form2", "",
             "beam.html#zoom"},
            // the same words ask for a section force in the section window
            {"section_force", "Введите величину силы 1", "Form6", "", "section.html#forces"},
            {"beam_force_same_words", "Введите величину силы 1", "Form2", "", "beam.html#forces"},
            {"section_size", "Введите D", "Form6", "", "section.html#sizes"},
            {"sketch", "Введите X первой точки: ", "Form8", "Line", "sketch.html"},
            // a series' stem without its slot number, or with more after it, is not it
            {"stem_without_its_number", "Введите L силы ", "Form6", "", "section.html"},
            {"stem_with_more_after_it", "Введите L силы 1a", "", "", "index.html"},
            {"unknown_prompt_owner_page", "Что-то", "Form6", "", "section.html"},
            {"no_owner_one_series", "Введите L силы 1", "", "", "beam.html#forces"},
            {"no_owner_both_windows_ask_it", "Введите величину силы 1", "", "", "index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pageForInput(c.prompt, c.owner, c.title), c.page);
    }
}

// A catalogue topic ("beam#zoom") as the page F1 opens ("beam.html#zoom").
std::string topicPage(const TextRow& row)
{
    std::string topic = row.help;
    const std::size_t hash = topic.find('#');
    return hash == std::string::npos ? topic + ".html" : topic.insert(hash, ".html");
}

// What an input box of the row shows: a series' stem with a slot number.
std::string shownPrompt(const TextRow& row)
{
    return row.kind == TextKind::Series ? std::string(row.text) + "12" : std::string(row.text);
}

// Every caption, prompt and menu of the catalogue opens its own topic, and the
// topic is a page of the help with the anchor on it.
TEST(HelpTopics, EveryCaptionPromptAndMenuOpensItsOwnTopic)
{
    int prompts = 0;
    for (const TextRow& row : kTexts) {
        SCOPED_TRACE(row.text);
        std::string opened;
        switch (row.kind) {
        case TextKind::Caption:
            opened = row.id == TextId::LainTitle ? pageForInput("?", row.window, row.text)
                                                 : pageForWindow(row.window, row.text);
            break;
        case TextKind::Prompt:
        case TextKind::Series:
            ++prompts;
            opened = pageForInput(shownPrompt(row), row.window, "");
            break;
        case TextKind::Menu:
            opened = pageForMenu(row.text);
            break;
        case TextKind::Label:
        case TextKind::Message:
        case TextKind::Reason:
        case TextKind::Entry:
        case TextKind::Item:
            continue; // the messages page's, or none of F1's
        }
        EXPECT_EQ(opened, topicPage(row));
        const std::string topic = row.help;
        const std::string id = topic.substr(0, topic.find('#'));
        ASSERT_NE(findHelpPage(id), nullptr) << id;
        if (topic.find('#') != std::string::npos) {
            const std::string anchor = topic.substr(topic.find('#') + 1);
            EXPECT_TRUE(helpPageHtml(QString::fromStdString(id))
                                .contains(QString::fromStdString("name=\"" + anchor + "\"")))
                    << "no anchor " << anchor << " on " << id;
        }
    }
    EXPECT_GE(prompts, 18); // the two task windows' and the sketch's prompts
}

// A prompt that only one window asks finds its topic from any window; one that
// two windows ask in the same words opens the asking window's page.
TEST(HelpTopics, APromptOfOneWindowFindsItsTopicWithoutItsWindow)
{
    for (const TextRow& row : kTexts) {
        if (row.kind != TextKind::Prompt && row.kind != TextKind::Series)
            continue;
        SCOPED_TRACE(row.text);
        bool shared = false;
        for (const TextRow& other : kTexts)
            shared = shared ||
                    (&other != &row && std::string(other.text) == row.text &&
                     std::string(other.window) != row.window);
        if (shared)
            EXPECT_EQ(pageForInput(shownPrompt(row), "", ""), "index.html");
        else
            EXPECT_EQ(pageForInput(shownPrompt(row), "", ""), topicPage(row));
    }
}

TEST(HelpTopics, AnOpenMenuOpensItsPage)
{
    const struct {
        const char* name;
        const char* title;
        const char* page;
    } cases[] = {
            {"sheet_menu_with_its_mnemonic", "&Лист", "sheetmenu.html"},
            {"file_menu", "Файл", "files.html"},
            {"recent_files", "Недавние задачи", "files.html"},
            {"unknown_menu_leaves_it_to_the_owner", "Правка", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pageForMenu(c.title), c.page);
    }
}

TEST(HelpTopics, AMessageBoxOpensItsEntry)
{
    EXPECT_EQ(pageForMessage("Распечатать ?"), "messages.html#ask-print");
    EXPECT_EQ(pageForMessage("Что-то другое"), "messages.html");
}

} // namespace
} // namespace krivel
