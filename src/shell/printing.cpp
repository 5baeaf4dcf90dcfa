#include "shell/printing.h"

namespace krivel {

const char* const kSavedToFileMessage = "Принтер не найден. Лист сохранён в файл: ";
const char* const kNotPrintedMessage = "Лист не напечатан: ";

bool printPage(PagePrinter& printer, Dialogs& dialogs, const std::function<void(DrawTarget&)>& draw)
{
    std::string whyNot;
    std::unique_ptr<PrintPage> page = printer.open(whyNot);
    if (!page) {
        dialogs.message(kNotPrintedMessage + whyNot);
        return false;
    }
    draw(*page);
    const PrintOutcome outcome = page->finish();
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        return true;
    case PrintOutcome::Kind::SavedToFile:
        dialogs.message(kSavedToFileMessage + outcome.detail);
        return true;
    case PrintOutcome::Kind::Failed:
        break;
    }
    dialogs.message(kNotPrintedMessage + outcome.detail);
    return false;
}

} // namespace krivel
