// SPDX-License-Identifier: GPL-3.0-or-later
// printPage: what the student is told, and whether the run may end, for each
// outcome of a page.
#include "print/printing.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

// Runs printPage against scripted printers and checks, for each outcome, the returned permission
// to end the run, the exact list of messages and how many times the page was drawn. The cases sit
// in tables, and each builds a new printer and new dialogs, so nothing carries over from one to
// the next. RecordingPrinter supplies the outcome and records the strokes; SilentQueuePrinter
// builds on it to steer the hand-over and the file page that may follow. The last test covers the
// helper that puts a printer's name into a message.
TEST(PrintPage, OutcomesAndMessages)
{
    struct Case {
        const char* name;
        bool refuseOpen;
        PrintOutcome outcome;
        bool mayEnd;
        std::vector<std::string> messages;
        // Also the expected number of finished pages: a page that was drawn must be handed over,
        // and one that was not drawn must not be.
        int drawn;
    };
    // The last case has the outcome Printed and still expects false: a refused open ends the
    // attempt before a page exists, so the outcome has no effect.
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
        // After a refused open no stroke was made, so there is no recorded page to compare.
        if (c.drawn) {
            EXPECT_EQ(printer.page.strs(), std::vector<std::string>{"line 0 0 100 100"});
        }
    }
}

// A printer whose queue may not answer: the hand-over of a printer page gives
// `handedOutcome` (NoAnswer: the job was given up), and the file page asked
// for then finishes with `fileOutcome`, or cannot be made.
class SilentQueuePrinter : public RecordingPrinter {
public:
    // The table overwrites this default for each case, while fileOutcome keeps its own; that is
    // why the message after a successful second attempt names krivel-2.pdf.
    PrintOutcome handedOutcome{PrintOutcome::Kind::NoAnswer, "принтер не отвечает"};
    PrintOutcome fileOutcome{PrintOutcome::Kind::SavedToFile, "/home/u/Документы/krivel-2.pdf"};
    bool fileRefused = false;
    int handed = 0;
    int files = 0;

    PrintOutcome handOver(std::unique_ptr<PrintPage> page) override
    {
        ++handed;
        // Only the first call gives the scripted result. With NoAnswer the calls run: handed is 1
        // and the job is given up, openFile() makes a new page, handed is 2 and that page is
        // finished.
        if (handed == 1)
            return handedOutcome; // the page is dropped unfinished, as a given-up job
        // Has to come before finish(), whose result goes back to the caller as the outcome of the
        // file page.
        outcome = fileOutcome;
        return page->finish();
    }
    std::unique_ptr<PrintPage> openFile(std::string& whyNot) override
    {
        // Counted before the refusal, so a file that was asked for but could not be made still
        // gives files == 1.
        ++files;
        if (fileRefused) {
            whyNot = "не удалось создать файл в папке /home/u";
            return nullptr;
        }
        // The file page is an ordinary recorded page, so its strokes can be checked in the same
        // way as those of a printer page.
        return open(whyNot);
    }
};

TEST(PrintPage, QueueThatDoesNotAnswerOrIsPaused)
{
    using Kind = PrintOutcome::Kind;
    struct Case {
        const char* name;
        PrintOutcome handed;
        bool fileRefused;
        bool mayEnd;
        std::vector<std::string> messages;
        int drawn; // the page is drawn again into the file after no answer
        int files;
    };
    // Only the paused queue lets the run end, since the page is already waiting there.
    // SavedNoAnswer comes with a finished file, so it must not lead to a second drawing or an
    // openFile() call; plain NoAnswer needs both, unless the file is refused.
    const Case cases[] = {
            {"paused_queue_is_told_and_ends_the_run",
             {Kind::Queued, "PDF"},
             false,
             true,
             {"Принтер «PDF» приостановлен: лист ждёт в очереди."},
             1,
             0},
            {"no_answer_saves_the_page_again_and_goes_on",
             {Kind::NoAnswer, "принтер не отвечает"},
             false,
             false,
             {"Принтер не отвечает. Лист сохранён в файл: /home/u/Документы/krivel-2.pdf"},
             2,
             1},
            {"no_answer_and_no_file_is_not_printed",
             {Kind::NoAnswer, "принтер не отвечает"},
             true,
             false,
             {"Лист не напечатан: не удалось создать файл в папке /home/u"},
             1,
             1},
            {"no_answer_at_open_saved_already_goes_on",
             {Kind::SavedNoAnswer, "/tmp/krivel-3.pdf"},
             false,
             false,
             {"Принтер не отвечает. Лист сохранён в файл: /tmp/krivel-3.pdf"},
             1,
             0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SilentQueuePrinter printer;
        printer.handedOutcome = c.handed;
        printer.fileRefused = c.fileRefused;
        ScriptedDialogs dialogs;
        int drawn = 0;
        const bool mayEnd = printPage(printer, dialogs, [&](DrawTarget& t) {
            ++drawn;
            t.line(0, 0, 100, 100);
        });
        EXPECT_EQ(mayEnd, c.mayEnd);
        EXPECT_EQ(dialogs.messages(), c.messages);
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(printer.files, c.files);
        // One line is expected even where drawn is 2: the record must hold the last page alone,
        // not both drawings joined.
        EXPECT_EQ(printer.page.strs(), std::vector<std::string>{"line 0 0 100 100"});
    }
}

TEST(PrintPage, PrinterNameFillsItsPlace)
{
    EXPECT_EQ(withName(kQueuePausedMessage, "Каб. 214"),
              "Принтер «Каб. 214» приостановлен: лист ждёт в очереди.");
    // A text with no place for a name comes back unchanged.
    EXPECT_EQ(withName("без имени", "x"), "без имени");
}

} // namespace
} // namespace krivel
