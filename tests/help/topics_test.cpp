// SPDX-License-Identifier: GPL-3.0-or-later
// F1 opens the page of what the student looks at: a window, an input box of a
// prompt series, a message box.
#include "help/helppages.h"
#include "help/helptopics.h"
#include "help/sourcescan.h"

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
            {"beam_zoom", "Введите увеличение (0 - Automatic)", "Form2", "", "beam.html#zoom"},
            // the same words ask for a section force in the section window
            {"section_force", "Введите величину силы 1", "Form6", "", "section.html#forces"},
            {"beam_force_same_words", "Введите величину силы 1", "Form2", "", "beam.html#forces"},
            {"section_size", "Введите D", "Form6", "", "section.html#sizes"},
            {"sketch", "Введите X первой точки: ", "Form8", "Line", "sketch.html"},
            {"unknown_prompt_owner_page", "Что-то", "Form6", "", "section.html"},
            {"no_owner_one_series", "Введите L силы 1", "", "", "beam.html#forces"},
            {"no_owner_both_windows_ask_it", "Введите величину силы 1", "", "", "index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pageForInput(c.prompt, c.owner, c.title), c.page);
    }
}

// Every question a task window asks, as its source spells it, has a series page.
TEST(HelpTopics, EveryPromptOfTheTaskWindowsHasASeriesPage)
{
    const struct {
        const char* file;
        const char* owner;
    } windows[] = {{"beam/beamwindow.cpp", "Form2"}, {"section/sectionwindow.cpp", "Form6"}};
    const std::map<std::string, std::string> everywhere = allStringConstants();
    for (const auto& w : windows) {
        int prompts = 0;
        for (const SourceFile& f : programSources(".cpp")) {
            if (f.path != w.file)
                continue;
            std::map<std::string, std::string> constants = stringConstants(f.text);
            for (const auto& [name, other] : constantAliases(f.text))
                if (everywhere.count(other))
                    constants.emplace(name, everywhere.at(other));
            for (const auto& [name, text] : constants) {
                if (text.rfind("Введите ", 0) != 0 || text.find('!') != std::string::npos)
                    continue; // not a question (a message or a caption)
                SCOPED_TRACE(std::string(w.file) + " " + name);
                ++prompts;
                const std::string page = pageForInput(text + "1", w.owner, "");
                EXPECT_NE(page.find('#'), std::string::npos) << page;
            }
        }
        EXPECT_GE(prompts, 7) << w.file; // the scan found the prompts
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
