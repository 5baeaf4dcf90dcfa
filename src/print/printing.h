// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one print road of the program: a PagePrinter opens one page (a
// DrawTarget); handOver() gives it to the printer (or, with no printer, to a
// PDF file) and says what became of it, as one PrintOutcome; outcomeMessage()
// is the one place that turns an outcome into what the student is told. The
// sheet's page, the worked solution and a help page all take it (printPage).
// The program points the printer at the default printer; tests point it at a
// recording or a PDF file.
#include "draw/drawtarget.h"
#include "print/printmessages.h"
#include "shell/dialogs.h"

#include <functional>
#include <memory>
#include <string>

namespace krivel {

struct PrintOutcome {
    enum class Kind {
        Printed,      // the job reached the printer
        SavedToFile,  // no printer: the page was written to `detail`, a PDF path
        Failed,       // nothing was printed; `detail` says why, in Russian
        Queued,       // the job waits in a paused queue; `detail` names the printer
        NoAnswer,     // the printer did not answer in time and the job was given up:
                      // nothing was printed, the page is to be drawn again into a file
        SavedNoAnswer // the printer did not answer in time: the page was written to
                      // `detail`, a PDF path, and the job was given up
    };
    Kind kind = Kind::Failed;
    std::string detail;
};

class PrintPage : public DrawTarget {
public:
    virtual PrintOutcome finish() = 0;
};

class PagePrinter {
public:
    virtual ~PagePrinter() = default;
    // A fresh page, or nullptr with `whyNot` set (in Russian).
    virtual std::unique_ptr<PrintPage> open(std::string& whyNot) = 0;
    // Gives a drawn page to the printer and says what became of it. A printer
    // that may not answer waits for it only so long (NoAnswer).
    virtual PrintOutcome handOver(std::unique_ptr<PrintPage> page) { return page->finish(); }
    // A page that goes to a PDF file, as when there is no printer: asked when
    // the printer did not answer. nullptr with `whyNot` set when there is none.
    virtual std::unique_ptr<PrintPage> openFile(std::string& whyNot)
    {
        whyNot = kNoAnswer;
        return nullptr;
    }
};

// Draws one printout with `draw` (a page; a text document draws as many
// pages as it needs on one printout), hands it over and tells the student
// what became of it when it did not simply print. Returns true when the page reached the
// printer (or its queue) or a file, so the run may end; false when nothing was
// printed, or the printer did not answer, and the program must go on with
// every entry. When the printer does not answer, the page is drawn once more
// into a PDF file: `draw` must draw the same page each time it is called.
bool printPage(PagePrinter& printer, Dialogs& dialogs,
               const std::function<void(DrawTarget&)>& draw);

// The whole road without the message: the outcome of the printout (after the
// second drawing into a file when the printer did not answer).
PrintOutcome printThrough(PagePrinter& printer, const std::function<void(DrawTarget&)>& draw);

// What the student is told of an outcome; empty when nothing is to be said
// (the page printed).
std::string outcomeMessage(const PrintOutcome& outcome);

// True when the printout reached the printer (or its queue) or a file, so a
// run that ends with its printout may end; false when nothing was printed or
// the printer did not answer and the student may try again.
bool reachedPaper(const PrintOutcome& outcome);

// The texts of those messages.
extern const char* const kSavedToFileMessage; // "Принтер не найден. Лист сохранён в файл: "
extern const char* const kNotPrintedMessage; // "Лист не напечатан: "
extern const char* const kNoAnswerMessage; // "Принтер не отвечает. Лист сохранён в файл: "
// "Принтер «%1» приостановлен: лист ждёт в очереди.", %1 the printer's name
extern const char* const kQueuePausedMessage;
// The note shown while the page is handed over: "Печать…"
extern const char* const kPrintingNote;

// `text` with its %1 replaced by `name`.
std::string withName(const char* text, const std::string& name);

} // namespace krivel
