// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/printing.h"

#include "draw/textcatalogue.h"

namespace krivel {

const char* const kSavedToFileMessage = text(TextId::SavedToFile);
const char* const kNotPrintedMessage = text(TextId::NotPrinted);
const char* const kNoAnswerMessage = text(TextId::NoAnswerMessage);
const char* const kQueuePausedMessage = text(TextId::QueuePaused);
const char* const kPrintingNote = text(TextId::PrintingNote);

std::string withName(const char* text, const std::string& name)
{
    std::string s = text;
    const std::size_t at = s.find("%1");
    if (at != std::string::npos)
        s.replace(at, 2, name);
    return s;
}

PrintOutcome printThrough(PagePrinter& printer, const std::function<void(DrawTarget&)>& draw)
{
    std::string whyNot;
    std::unique_ptr<PrintPage> page = printer.open(whyNot);
    if (!page)
        return {PrintOutcome::Kind::Failed, whyNot};
    draw(*page);
    PrintOutcome outcome = printer.handOver(std::move(page));
    if (outcome.kind == PrintOutcome::Kind::NoAnswer) {
        // The job is given up; the page is kept as with no printer.
        page = printer.openFile(whyNot);
        if (!page)
            return {PrintOutcome::Kind::Failed, whyNot};
        draw(*page);
        outcome = printer.handOver(std::move(page));
        if (outcome.kind == PrintOutcome::Kind::SavedToFile)
            outcome.kind = PrintOutcome::Kind::SavedNoAnswer;
    }
    return outcome;
}

std::string outcomeMessage(const PrintOutcome& outcome)
{
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        return {};
    case PrintOutcome::Kind::Queued:
        return withName(kQueuePausedMessage, outcome.detail);
    case PrintOutcome::Kind::SavedToFile:
        return kSavedToFileMessage + outcome.detail;
    case PrintOutcome::Kind::SavedNoAnswer:
        return kNoAnswerMessage + outcome.detail;
    case PrintOutcome::Kind::NoAnswer: // a second time: `detail` says so
    case PrintOutcome::Kind::Failed:
        break;
    }
    return kNotPrintedMessage + outcome.detail;
}

bool reachedPaper(const PrintOutcome& outcome)
{
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
    case PrintOutcome::Kind::SavedToFile:
        return true;
    case PrintOutcome::Kind::Queued:
        // The page waits in the queue and prints when the queue is resumed:
        // it has reached the printer, so the run ends as after any print.
        return true;
    case PrintOutcome::Kind::SavedNoAnswer:
        // Nothing reached the printer: the student may try again later.
    case PrintOutcome::Kind::NoAnswer:
    case PrintOutcome::Kind::Failed:
        break;
    }
    return false;
}

bool printPage(PagePrinter& printer, Dialogs& dialogs, const std::function<void(DrawTarget&)>& draw)
{
    const PrintOutcome outcome = printThrough(printer, draw);
    const std::string message = outcomeMessage(outcome);
    if (!message.empty())
        dialogs.message(message);
    return reachedPaper(outcome);
}

} // namespace krivel
