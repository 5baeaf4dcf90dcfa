#pragma once
// The printer page. QtPagePrinter opens a page on the default printer; with no
// printer at all the page goes to a PDF file in the user's documents folder
// (home when there is none), named with the date and time.
//
// Page coordinates are twips from the top-left corner of the printable area.
// DrawWidth is in printer pixels taken at a nominal 600 dpi, so the sheet looks
// the same at any resolution. Text is printed with its top-left corner at
// (CurrentX, CurrentY); a text with "\r\n" is printed as lines that each start
// at the same CurrentX.
#include "draw/printing.h"

#include <QString>

namespace krivel {

class QtPagePrinter : public PagePrinter {
public:
    // pdfPath empty: the default printer (PDF fallback when there is none).
    // pdfPath set: Qt's own PDF output into that file (tests).
    explicit QtPagePrinter(QString pdfPath = QString());
    std::unique_ptr<PrintPage> open(std::string& whyNot) override;

private:
    QString m_pdfPath;
};

} // namespace krivel
