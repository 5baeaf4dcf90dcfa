#include "shell/pageprinter.h"

#include "basic/qtext.h"
#include "draw/pagetarget.h"
#include "shell/printmessages.h"
#include "shell/queuestatus.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace krivel {

namespace {
QString ru(const char* text) { return QString::fromUtf8(text); }

// The page of our own PDF files: fixed, so a sheet lands at the same place on
// every machine.
void setUpPdf(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const QMarginsF margins(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                                      QPageLayout::Point));
}

std::unique_ptr<QPrinter> newPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("krivel"));
    printer->setFullPage(false); // origin at the printable area's top-left
    return printer;
}
} // namespace

QString fallbackPdfFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!folder.isEmpty() && QDir().mkpath(folder))
        return folder;
    return QDir::homePath();
}

QString reserveDatedPdf(const QString& folder)
{
    const QString stamp =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QDir dir(folder);
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? QStringLiteral("krivel-%1.pdf").arg(stamp)
                                    : QStringLiteral("krivel-%1-%2.pdf").arg(stamp).arg(n);
        QFile file(dir.filePath(name));
        // NewOnly: the name is taken atomically, so no existing file is touched.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QFileInfo(file).absoluteFilePath();
        if (!file.exists())
            return QString(); // not a clash: the folder cannot take files
    }
    return QString();
}

QtPagePrinter::QtPagePrinter(QString pdfPath) : m_pdfPath(std::move(pdfPath)) { }

std::unique_ptr<PrintPage> QtPagePrinter::open(std::string& whyNot)
{
    std::unique_ptr<QPrinter> printer = newPrinter();
    QString savedTo;
    QString printerName;
    if (!m_pdfPath.isEmpty()) {
        setUpPdf(*printer, m_pdfPath);
    } else if (QPrinterInfo::availablePrinterNames().isEmpty() ||
               QPrinterInfo::defaultPrinterName().isEmpty()) {
        // No printer to use (no scheduler reachable, or no default queue):
        // the page is kept as a PDF the student can print later.
        const QString folder = fallbackPdfFolder();
        savedTo = reserveDatedPdf(folder);
        if (savedTo.isEmpty()) {
            whyNot = fromQ(ru(kNoFileMade).arg(QDir::toNativeSeparators(folder)));
            return nullptr;
        }
        setUpPdf(*printer, savedTo);
    } else {
        printerName = QPrinterInfo::defaultPrinterName();
        printer->setPrinterName(printerName);
    }

    auto page = std::make_unique<PageTarget>(std::move(printer), savedTo, lastQueueRefusal);
    if (!page->active()) {
        if (!savedTo.isEmpty()) {
            QFile::remove(savedTo); // the empty file we reserved
            whyNot = fromQ(ru(kFileNotWritten).arg(QDir::toNativeSeparators(savedTo)));
        } else if (!m_pdfPath.isEmpty()) {
            whyNot = fromQ(ru(kFileNotWritten).arg(QDir::toNativeSeparators(m_pdfPath)));
        } else {
            whyNot = fromQ(ru(kRefusedAtStart).arg(printerName));
        }
        return nullptr;
    }
    return page;
}

} // namespace krivel
