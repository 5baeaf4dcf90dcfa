// printPage: what the student is told, and whether the run may end, for each
// outcome of a page.
#include "shell/printing.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

// A row fixes what the printer does, through a refused open or a set outcome, then lists what
// printPage must return, say and draw. The callback counts its own runs, so the test can tell a
// page that was drawn and then refused from one that was never begun.
TEST(PrintPage, OutcomesAndMessages)
{
    struct Case {
        const char* name;
        bool refuseOpen;
        PrintOutcome outcome;
        // Follows whether the sheet ended up somewhere: true for Printed and for SavedToFile,
        // false when the page failed or the printer would not open.
        bool mayEnd;
        std::vector<std::string> messages;
        // 0 only when the open is refused; a failure reported at the end still leaves 1, because
        // the drawing came first.
        int drawn;
    };
    const Case cases[] = {
            {"printed_quietly", false, {PrintOutcome::Kind::Printed, {}}, true, {}, 1},
            {"saved_to_file_names_the_path",
             false,
             {PrintOutcome::Kind::SavedToFile, "/home/u/Документы/krivel-1.pdf"},
             true,
             {"Принтер не найден. Лист сохранён в файл: /home/u/Документы/krivel-1.pdf"},
             1},
            {"refused_at_the_end_goes_on",
             false,
             {PrintOutcome::Kind::Failed, "принтер не принял лист"},
             false,
             {"Лист не напечатан: принтер не принял лист"},
             1},
            {"refused_at_the_start_draws_nothing",
             true,
             {PrintOutcome::Kind::Printed, {}},
             false,
             {"Лист не напечатан: принтер недоступен"},
             0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrinter printer;
        printer.refuseOpen = c.refuseOpen;
        printer.outcome = c.outcome;
        ScriptedDialogs dialogs;
        int drawn = 0;
        const bool mayEnd = printPage(printer, dialogs, [&](DrawTarget& t) {
            ++drawn;
            t.line(0, 0, 100, 100);
        });
        EXPECT_EQ(mayEnd, c.mayEnd);
        EXPECT_EQ(dialogs.messages(), c.messages);
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(printer.finished, c.drawn); // every drawn page is handed over once
        // With a refused open no line was recorded, so there is no page content to compare.
        if (c.drawn) {
            EXPECT_EQ(printer.page.strs(), std::vector<std::string>{"line 0 0 100 100"});
        }
    }
}

} // namespace
} // namespace krivel
