// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/documentprint.h"

#include "basic/qtext.h"
#include "shell/pageprinter.h"
#include "shell/printmessages.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace krivel {

namespace {
// Sends a text document to the default printer or into an A4 PDF with 15 mm margins.
// printDocument() settles the target first, then prints once and reads the printer's state to
// choose the outcome; writeDocumentPdf() knows only the file road. Both share pdfPage(), which
// must run before print().
QString ru(const char* text) { return QString::fromUtf8(text); }

void pdfPage(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}
} // namespace

PrintOutcome printDocument(QTextDocument& document, const QString& pdfPath)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("krivel"));
    QString savedTo;
    if (!pdfPath.isEmpty()) {
        // A given path wins over any printer, and since savedTo stays empty the outcome is
        // Printed, not SavedToFile.
        pdfPage(printer, pdfPath);
    } else if (QPrinterInfo::availablePrinterNames().isEmpty() ||
               QPrinterInfo::defaultPrinterName().isEmpty()) {
        // No printer to use: the solution is kept as a PDF to print later.
        const QString folder = fallbackPdfFolder();
        savedTo = reserveDatedPdf(folder);
        if (savedTo.isEmpty())
            return {PrintOutcome::Kind::Failed,
                    fromQ(ru(kNoFileMade).arg(QDir::toNativeSeparators(folder)))};
        pdfPage(printer, savedTo);
    } else {
        printer.setPrinterName(QPrinterInfo::defaultPrinterName());
    }
    document.print(&printer);
    // The state is read only after print(), because a refusal can show up while the pages are
    // being written.
    if (printer.printerState() == QPrinter::Error)
        return {PrintOutcome::Kind::Failed, kRefusedAtEnd};
    if (!savedTo.isEmpty())
        return {PrintOutcome::Kind::SavedToFile, fromQ(QDir::toNativeSeparators(savedTo))};
    return {PrintOutcome::Kind::Printed, {}};
}

bool writeDocumentPdf(QTextDocument& document, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    pdfPage(printer, path);
    document.print(&printer);
    // A missing file has size 0 in QFileInfo, so the size test also catches a PDF that was never
    // created.
    return printer.printerState() != QPrinter::Error && QFileInfo(path).size() > 0;
}

} // namespace krivel
