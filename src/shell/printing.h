#pragma once
// Printing seen from the sheets: a PagePrinter opens one page (a DrawTarget);
// finish() hands it to the printer (or, with no printer, to a PDF file) and
// says what became of it. The program points the printer at the default
// printer; tests point it at a recording or a PDF file.
#include "shell/dialogs.h"
#include "draw/drawtarget.h"

#include <functional>
#include <memory>
#include <string>

namespace krivel {

struct PrintOutcome {
    enum class Kind {
        Printed,     // the job reached the printer
        SavedToFile, // no printer: the page was written to `detail`, a PDF path
        Failed       // nothing was printed; `detail` says why, in Russian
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
};

// Draws one page with `draw`, hands it over and tells the student what became
// of it when it did not simply print. Returns true when the page reached the
// printer or a file, so the run may end; false when nothing was printed and
// the program must go on with every entry.
bool printPage(PagePrinter& printer, Dialogs& dialogs,
               const std::function<void(DrawTarget&)>& draw);

// The texts of those messages.
extern const char* const kSavedToFileMessage; // "Принтер не найден. Лист сохранён в файл: "
extern const char* const kNotPrintedMessage; // "Лист не напечатан: "

} // namespace krivel
