#pragma once
// The printer policy: QtPagePrinter opens a page on the default printer; with
// no printer at all the page goes to a PDF file in the user's documents folder
// (home when there is none), named with the date and time.
#include "shell/printing.h"

#include <QString>

namespace krivel {

// Where a page goes when there is no printer: the documents folder
// (QStandardPaths), home when there is none or it cannot be made.
QString fallbackPdfFolder();
// A new, empty file "krivel-yyyy-MM-dd-HHmmss.pdf" in `folder` (with "-2",
// "-3"... when that name is taken; an existing file is never overwritten).
// Empty when no file can be made there.
QString reserveDatedPdf(const QString& folder);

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
