// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/printing.h"

namespace krivel {

const char* const kSavedToFileMessage = "Принтер не найден. Лист сохранён в файл: ";
const char* const kNotPrintedMessage = "Лист не напечатан: ";
const char* const kNoAnswerMessage = "Принтер не отвечает. Лист сохранён в файл: ";
const char* const kQueuePausedMessage = "Принтер «%1» приостановлен: лист ждёт в очереди.";
const char* const kPrintingNote = "Печать…";

std::string withName(const char* text, const std::string& name)
{
    std::string s = text;
    const std::size_t at = s.find("%1");
    if (at != std::string::npos)
        s.replace(at, 2, name);
    return s;
}

bool printPage(PagePrinter& printer, Dialogs& dialogs, const std::function<void(DrawTarget&)>& draw)
{
    std::string whyNot;
    std::unique_ptr<PrintPage> page = printer.open(whyNot);
    if (!page) {
        dialogs.message(kNotPrintedMessage + whyNot);
        return false;
    }
    draw(*page);
    PrintOutcome outcome = printer.handOver(std::move(page));
    if (outcome.kind == PrintOutcome::Kind::NoAnswer) {
        // The job is given up; the page is kept as with no printer.
        page = printer.openFile(whyNot);
        if (!page) {
            dialogs.message(kNotPrintedMessage + whyNot);
            return false;
        }
        draw(*page);
        outcome = printer.handOver(std::move(page));
        if (outcome.kind == PrintOutcome::Kind::SavedToFile)
            outcome.kind = PrintOutcome::Kind::SavedNoAnswer;
    }
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        return true;
    case PrintOutcome::Kind::Queued:
        // The page waits in the queue and prints when the queue is resumed:
        // it has reached the printer, so the run ends as after any print.
        dialogs.message(withName(kQueuePausedMessage, outcome.detail));
        return true;
    case PrintOutcome::Kind::SavedToFile:
        dialogs.message(kSavedToFileMessage + outcome.detail);
        return true;
    case PrintOutcome::Kind::SavedNoAnswer:
        // Nothing reached the printer: the student may try again later.
        dialogs.message(kNoAnswerMessage + outcome.detail);
        return false;
    case PrintOutcome::Kind::NoAnswer: // a second time: `detail` says so
    case PrintOutcome::Kind::Failed:
        break;
    }
    dialogs.message(kNotPrintedMessage + outcome.detail);
    return false;
}

} // namespace krivel
