// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helppages.h"

namespace krivel {

namespace {
// Holds the fixed list of help pages and finds a page by its id. The list drives both the order of
// the contents and the test of which ids exist, so a page missing here cannot be opened by the
// help browser. The two group names are shared by the entries of each branch, which keeps their
// spelling the same.
const char* const kUsage = "Работа с программой";
const char* const kTheory = "Теория";
} // namespace

const std::vector<HelpPage>& helpPages()
{
    // Built at the first call and kept until the program ends, so pointers from findHelpPage stay
    // valid. An entry with a literal id also needs its resource file; the three with constants are
    // generated.
    static const std::vector<HelpPage> pages = {
            {"index", "Справка КРИВЕЛЬ", ""},
            {"menu", "Главное меню", kUsage},
            {"beam", "Окно «И З Г И Б»", kUsage},
            {"beamsheet", "Лист стержня", kUsage},
            {"table", "Таблица значений", kUsage},
            {"section", "Окно сечения", kUsage},
            {"sectionsheet", "Лист сечения", kUsage},
            {"composite", "Окно «Геометрические характеристики сечения»", kUsage},
            {"indeterminate", "Окно «Статически неопределимая балка»", kUsage},
            {"sheetmenu", "Меню «Лист»", kUsage},
            {"solution", "Окно «Решение»", kUsage},
            {"printing", "Печать и файл PDF", kUsage},
            {"files", "Файлы задач: меню «Файл»", kUsage},
            {"sketch", "Окно «Р А М А»", kUsage},
            {"variants", "Окно «Варианты»", kUsage},
            {"helpwindow", "Как пользоваться справкой", kUsage},
            {"bending", "Изгиб: балка, опоры, реакции", kTheory},
            {"sections", "Изгиб: метод сечений, Q и M", kTheory},
            {"stresses", "Изгиб: напряжения и условие прочности", kTheory},
            {"deflections", "Изгиб: прогибы и углы поворота", kTheory},
            {"indeterminacy", "Статически неопределимые балки: метод сил, уравнение трёх моментов",
             kTheory},
            {"inertia", "Сечения: моменты инерции", kTheory},
            {"eccentric", "Внецентренное растяжение – сжатие", kTheory},
            {"kern", "Ядро сечения", kTheory},
            {"geometry", "Геометрические характеристики", kTheory},
            {kProfilesPage, "Сортамент: профили проката", kTheory},
            {kMessagesPage, "Сообщения программы", ""},
            {kAboutPage, "О программе", ""},
    };
    return pages;
}

const HelpPage* findHelpPage(const std::string& id)
{
    // The comparison is by content and case-sensitive; with a duplicate id the earlier entry would
    // win.
    for (const HelpPage& p : helpPages())
        if (id == p.id)
            return &p;
    return nullptr;
}

} // namespace krivel
