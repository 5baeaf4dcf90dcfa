#include "draw/pagetarget.h"

// Placeholder until the printer page lands: nothing can be printed yet.
namespace krivel {

QtPagePrinter::QtPagePrinter(QString pdfPath) : m_pdfPath(std::move(pdfPath)) {}

std::unique_ptr<PrintPage> QtPagePrinter::open(std::string& whyNot)
{
    whyNot = "печать ещё не подключена";
    return nullptr;
}

} // namespace krivel
