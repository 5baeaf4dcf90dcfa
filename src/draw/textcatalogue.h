// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue of the interface texts: every window caption, prompt, message,
// menu title and entry the student reads, each under an id, with the window
// that shows it and the help topic it belongs to. The windows show a text by
// its id (`text(TextId::BeamAskZoom)`), F1 finds the page and anchor of a
// caption, a prompt or a menu by its row, the help's messages page takes each
// message's text and anchor from its row, and the tests walk the rows. A text
// is written here once, so what a window shows and what the help says of it
// cannot drift apart.
//
// A new text is one line of KRIVEL_TEXTS below:
//   X(Id, Kind, "window", "text", "help")
// Id names it in the code (TextId::Id); Kind is a TextKind; window is the
// object name of the window that shows it ("" for boxes any window may show);
// help is the topic: "page" or "page#anchor" ("messages#anchor" for a message
// box: its entry on the messages page), "" for none.

#include <cstddef>

namespace krivel {

enum class TextKind {
    Caption, // a window's caption: its help topic is the window's page
    Label,   // a label's or a button's text shown by more than one window
    Prompt,  // an input box's whole question
    Series,  // the stem of a prompt series: the box shows it with the slot number after it
    Message, // a message box (or its fixed beginning when something follows)
    Reason,  // what follows "Лист не напечатан: " (%1, %2 filled in)
    Menu,    // a menu's title ("&" before its Alt letter)
    Entry,   // an entry of a menu
    Item,    // an entry of a combo box's list
};

// clang-format off
#define KRIVEL_TEXTS(X)                                                                            \
    /* Window captions: F1 over a window opens its page. */                                        \
    X(AppTitle, Caption, "Form5", "КРИВЕЛЬ", "menu")                                               \
    X(SplashCaption, Caption, "Form1", "КРИВЕЛЬ", "index")                                         \
    X(BeamWindowCaption, Caption, "Form2", "Расчет на изгиб стат. опр. стержня", "beam")           \
    X(SectionWindowCaption, Caption, "Form6", "Внецентренное растяжение - сжатие", "section")      \
    /* The shared drawing window: its caption says whose sheet it shows. */                        \
    X(BeamSheetCaption, Caption, "Form3", "СТЕРЖЕНЬ", "beamsheet")                                 \
    X(SectionSheetCaption, Caption, "Form3", "СЕЧЕНИЕ", "sectionsheet")                            \
    X(CompositeSheetCaption, Caption, "Form3", "СОСТАВНОЕ СЕЧЕНИЕ", "composite#build")             \
    X(CompositeWindowCaption, Caption, "Form9", "Геометрические характеристики сечения", "composite") \
    X(IndeterminateSheetCaption, Caption, "Form3", "СТАТИЧЕСКИ НЕОПРЕДЕЛИМАЯ БАЛКА",                \
      "indeterminate#build")                                                                       \
    X(IndeterminateWindowCaption, Caption, "Form10", "Статически неопределимая балка",               \
      "indeterminate")                                                                             \
    X(TableCaption, Caption, "Form4", "Таблица значений ", "table")                                \
    X(SketchTitle, Caption, "Form8", "Р А М А", "sketch")                                          \
    X(SolutionCaption, Caption, "FormSolution", "Решение", "solution")                             \
    X(HelpWindowTitle, Caption, "HelpWindow", "HELP и Теория", "helpwindow")                       \
    X(AboutCaption, Caption, "AboutDialog", "О программе", "index")                                \
    /* The note shown while the printer takes a page. */                                           \
    X(PrintingNote, Caption, "printingNote", "Печать…", "index")                                   \
    /* Labels and buttons: of more than one window, or quoted by the help. */                      \
    X(BendingTitle, Label, "", "И З Г И Б", "")                                                    \
    X(ExitCaption, Label, "", "ВЫХОД", "")                                                         \
    X(DirectionCaption, Label, "", "Направление", "")                                              \
    X(ForceCountLabel, Label, "", "Введите количество сил: ", "")                                  \
    X(MomentCountLabel, Label, "Form2", "Введите количество моментов:", "")                        \
    X(LoadCountLabel, Label, "Form2", "Введите количесво распределенных нагрузок: ", "")           \
    /* The beam window's prompt series and its zoom. */                                            \
    X(BeamAskForcePlace, Series, "Form2", "Введите L силы ", "beam#forces")                        \
    X(BeamAskForceValue, Series, "Form2", "Введите величину силы ", "beam#forces")                 \
    X(BeamAskForceDirection, Series, "Form2", "Введите направление силы ", "beam#forces")          \
    X(BeamAskMomentPlace, Series, "Form2", "Введите L момента ", "beam#moments")                   \
    X(BeamAskMomentValue, Series, "Form2", "Введите величину момента ", "beam#moments")            \
    X(BeamAskMomentDirection, Series, "Form2", "Введите направление момента ", "beam#moments")     \
    X(BeamAskLoadStart, Series, "Form2", "Введите L1 нагрузки ", "beam#loads")                     \
    X(BeamAskLoadEnd, Series, "Form2", "Введите L2 нагрузки ", "beam#loads")                       \
    X(BeamAskLoadValue, Series, "Form2", "Введите величину нагрузки ", "beam#loads")               \
    X(BeamAskLoadDirection, Series, "Form2", "Введите направление нагрузки ", "beam#loads")        \
    X(BeamAskZoom, Prompt, "Form2", "Увеличение, от 0 до 1000 (0 - Automatic):", "beam#zoom")      \
    /* The section window's prompts (the force's value and direction in the beam's words). */      \
    X(SectionAskForceValue, Series, "Form6", "Введите величину силы ", "section#forces")           \
    X(SectionAskForceX, Series, "Form6", "Введите X силы ", "section#forces")                      \
    X(SectionAskForceY, Series, "Form6", "Введите Y силы ", "section#forces")                      \
    X(SectionAskForceDirection, Series, "Form6", "Введите направление силы ", "section#forces")    \
    X(SectionAskB, Prompt, "Form6", "Введите B", "section#sizes")                                  \
    X(SectionAskH, Prompt, "Form6", "Введите H", "section#sizes")                                  \
    X(SectionAskD, Prompt, "Form6", "Введите D", "section#sizes")                                  \
    /* The section kinds of the section window's list. */                                          \
    X(ShapeRectangle, Item, "Form6", "Прямоугольник", "section")                                   \
    X(ShapeTriangle, Item, "Form6", "Пр. треугольник", "section")                                  \
    X(ShapeCircle, Item, "Form6", "Круг", "section")                                               \
    X(ShapeOwn, Item, "Form6", "Свой Ix", "section")                                               \
    /* The frame sketch's line command: its boxes carry the title "Line". */                       \
    X(LainTitle, Caption, "Form8", "Line", "sketch")                                               \
    X(LainAskX1, Prompt, "Form8", "Введите X первой точки: ", "sketch")                            \
    X(LainAskY1, Prompt, "Form8", "Введите Y первой точки: ", "sketch")                            \
    X(LainAskX2, Prompt, "Form8", "Введите X второй точки или длину (при угле): ", "sketch")       \
    X(LainAskAngleMark, Prompt, "Form8", "Введите , или знак угла <: ", "sketch")                  \
    X(LainAskY2, Prompt, "Form8", "Введите Y второй точки или угол(гр.): ", "sketch")              \
    /* Message boxes, each with its entry on the messages page. */                                 \
    X(WrongValue, Message, "", "Введите корректное значение !", "messages#wrong-value")            \
    X(WrongCount, Message, "Form2", "Введите корректное значение меньше 10 !",                     \
      "messages#wrong-count")                                                                      \
    X(EmptyBeam, Message, "Form2", "СТЕРЖЕНЬ НЕ НАГРУЖЕН !!!\r\nВведите хотя бы одну силу !!!",    \
      "messages#empty-beam")                                                                       \
    X(RestoreQuestion, Message, "", "Восстановить последнюю задачу?", "messages#restore-problem")  \
    X(NotOpened, Message, "", "Задача не открыта: ", "messages#not-opened")                        \
    X(NotSaved, Message, "", "Задача не сохранена: ", "messages#not-saved")                        \
    X(SaveChangesQuestion, Message, "", "Сохранить изменения в задаче?", "messages#save-changes")  \
    X(RecoveryNotKept, Message, "", "Задача не сохранена для восстановления: ",                    \
      "messages#recovery-not-kept")                                                                \
    X(PrintQuestion, Message, "", "Распечатать ?", "messages#ask-print")                           \
    X(SavedToFile, Message, "", "Принтер не найден. Лист сохранён в файл: ",                       \
      "messages#saved-to-file")                                                                    \
    X(NotPrinted, Message, "", "Лист не напечатан: ", "messages#not-printed")                      \
    X(NoAnswerMessage, Message, "", "Принтер не отвечает. Лист сохранён в файл: ",                 \
      "messages#no-answer")                                                                        \
    X(QueuePaused, Message, "", "Принтер «%1» приостановлен: лист ждёт в очереди.",                \
      "messages#queue-paused")                                                                     \
    X(FileNotSaved, Message, "", "Файл не сохранён: ", "messages#solution-not-saved")              \
    /* What follows "Лист не напечатан: ". */                                                      \
    X(RefusedAtStart, Reason, "", "принтер «%1» не принял задание", "messages#not-printed")        \
    X(RefusedAtEnd, Reason, "", "принтер не принял лист", "messages#not-printed")                  \
    X(QueueRefused, Reason, "", "принтер «%1» не принял лист (%2)", "messages#not-printed")        \
    X(NoFileMade, Reason, "", "не удалось создать файл в папке %1", "messages#not-printed")        \
    X(FileNotWritten, Reason, "", "не удалось записать файл %1", "messages#not-printed")           \
    X(NoAnswer, Reason, "", "принтер не отвечает", "messages#not-printed")                         \
    /* The teacher's variants: the window «Варианты», its boxes and messages. */                 \
    X(VariantsWindowCaption, Caption, "Form11", "Варианты", "variants")                            \
    X(CheckReportCaption, Caption, "FormCheck", "Итоги проверки", "variants#group")                \
    X(VariantsTemplateLabel, Label, "Form11", "Шаблон — файл задачи с правилами «variants»:",      \
      "variants#template")                                                                         \
    X(VariantsCountLabel, Label, "Form11", "Число вариантов (1…300):", "variants#count")           \
    X(VariantsSeedLabel, Label, "Form11", "Зерно (начальное число):", "variants#seed")                     \
    X(VariantsFolderLabel, Label, "Form11", "Папка для файлов вариантов:", "variants#folder")      \
    X(VariantsSolutionsBox, Label, "Form11", "Также решения всех вариантов одним PDF",             \
      "variants#solutions")                                                                        \
    X(VariantsKeyLabel, Label, "Form11", "Ключ ответов (key.csv):", "variants#key")                \
    X(VariantsToleranceLabel, Label, "Form11", "Допуск, %:", "variants#tolerance")                 \
    X(VariantsNumberLabel, Label, "Form11", "Вариант №:", "variants#form")                         \
    X(VariantsGroupLabel, Label, "Form11", "Ответы группы (CSV):", "variants#group")               \
    X(VariantsNotMade, Message, "Form11", "Варианты не созданы: ", "messages#variants-not-made")   \
    X(AnswersNotChecked, Message, "Form11", "Ответы не проверены: ",                               \
      "messages#answers-not-checked")                                                              \
    /* Menus: F1 in an open menu opens its page. */                                                \
    X(SheetMenu, Menu, "Form3", "&Лист", "sheetmenu")                                              \
    X(SheetSolution, Entry, "Form3", "&Решение…", "sheetmenu")                                     \
    X(SheetSavePicture, Entry, "Form3", "&Сохранить рисунок…", "sheetmenu")                        \
    X(SheetCopyPicture, Entry, "Form3", "&Копировать рисунок", "sheetmenu")                        \
    X(FileMenu, Menu, "", "&Файл", "files")                                                        \
    X(FileNew, Entry, "", "&Новая задача", "files")                                                \
    X(FileOpen, Entry, "", "&Открыть…", "files")                                                   \
    X(RecentMenu, Menu, "", "Н&едавние задачи", "files")                                           \
    X(FileSave, Entry, "", "&Сохранить", "files")                                                  \
    X(FileSaveAs, Entry, "", "Сохранить &как…", "files")                                           \
    X(FileCloseWindow, Entry, "", "&Закрыть окно", "files")                                        \
    X(FileExit, Entry, "", "&Выход", "files")
// clang-format on

enum class TextId {
#define KRIVEL_TEXT_ID(id, kind, window, text, help) id,
    KRIVEL_TEXTS(KRIVEL_TEXT_ID)
#undef KRIVEL_TEXT_ID
};

struct TextRow {
    TextId id;
    TextKind kind;
    const char* window; // the object name of the window that shows it; "": any
    const char* text;   // exactly as shown ("\r\n" for a line break)
    const char* help;   // "page", "page#anchor", or "": no topic
};

inline constexpr TextRow kTexts[] = {
#define KRIVEL_TEXT_ROW(id, kind, window, text, help)                                              \
    {TextId::id, TextKind::kind, window, text, help},
        KRIVEL_TEXTS(KRIVEL_TEXT_ROW)
#undef KRIVEL_TEXT_ROW
};

inline constexpr std::size_t kTextCount = sizeof kTexts / sizeof kTexts[0];

// A control that carries a row's id under this property (an int) opens that
// row's topic on F1 while it has the focus, as a box asked by its prompt's id
// does.
inline constexpr const char* kTextIdProperty = "krivelTextId";

// The row of an id (the rows stand in the ids' order).
constexpr const TextRow& textRow(TextId id) { return kTexts[static_cast<std::size_t>(id)]; }
// The text of an id, as the window shows it.
constexpr const char* text(TextId id) { return textRow(id).text; }

} // namespace krivel
