// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/pageprinter.h"

#include "basic/qtext.h"
#include "print/pagetarget.h"
#include "print/printmessages.h"
#include "print/queuestatus.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <memory>

namespace krivel {

namespace {
QString ru(const char* text) { return QString::fromUtf8(text); }

const QString kDocName = QStringLiteral("krivel");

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

// Making a QPrinter asks the scheduler for its default printer.
std::unique_ptr<QPrinter> newPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(kDocName);
    printer->setFullPage(false); // origin at the printable area's top-left
    return printer;
}

// A printer set up but not yet painted on: what the scheduler side of open()
// makes, off the window's thread.
struct PreparedPrinter {
    std::unique_ptr<QPrinter> printer;
    QString savedTo;     // the dated PDF reserved because there is no printer
    QString printerName; // the default printer's name
    std::string whyNot;  // nothing could be set up
};

void prepare(PreparedPrinter& out, const QString& pdfPath)
{
    out.printer = newPrinter();
    if (!pdfPath.isEmpty()) {
        setUpPdf(*out.printer, pdfPath);
    } else if (QPrinterInfo::availablePrinterNames().isEmpty() ||
               QPrinterInfo::defaultPrinterName().isEmpty()) {
        // No printer to use (no scheduler reachable, or no default queue):
        // the page is kept as a PDF the student can print later.
        const QString folder = fallbackPdfFolder();
        out.savedTo = reserveDatedPdf(folder);
        if (out.savedTo.isEmpty()) {
            out.whyNot = fromQ(ru(kNoFileMade).arg(QDir::toNativeSeparators(folder)));
            out.printer.reset();
            return;
        }
        setUpPdf(*out.printer, out.savedTo);
    } else {
        out.printerName = QPrinterInfo::defaultPrinterName();
        out.printer->setPrinterName(out.printerName);
    }
}

// What a given-up step leaves behind, undone on the step's own thread.
void discard(PreparedPrinter& p)
{
    p.printer.reset(); // never painted on: nothing reaches the queue
    if (!p.savedTo.isEmpty())
        QFile::remove(p.savedTo); // the empty file we reserved
}

// The page on a prepared printer; begins painting, on the window's thread.
std::unique_ptr<PageTarget> pageOn(PreparedPrinter& p, const QString& pdfPath, std::string& whyNot)
{
    const QString savedTo = p.savedTo;
    auto page = std::make_unique<PageTarget>(std::move(p.printer), savedTo, lastQueueRefusal);
    if (page->active())
        return page;
    if (!savedTo.isEmpty()) {
        QFile::remove(savedTo);
        whyNot = fromQ(ru(kFileNotWritten).arg(QDir::toNativeSeparators(savedTo)));
    } else if (!pdfPath.isEmpty()) {
        whyNot = fromQ(ru(kFileNotWritten).arg(QDir::toNativeSeparators(pdfPath)));
    } else {
        whyNot = fromQ(ru(kRefusedAtStart).arg(p.printerName));
    }
    return nullptr;
}

// A job handed over off the window's thread: the page, and what became of it.
struct Submission {
    std::unique_ptr<PrintPage> page;
    PrintOutcome outcome;
    bool paused = false;
};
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

QtPagePrinter::QtPagePrinter(QString pdfPath, std::chrono::milliseconds limit)
    : m_pdfPath(std::move(pdfPath)), m_limit(limit)
{
}

std::unique_ptr<PrintPage> QtPagePrinter::open(std::string& whyNot)
{
    m_page = nullptr;
    auto prepared = std::make_shared<PreparedPrinter>();
    const QString pdfPath = m_pdfPath;
    const std::function<void()> delay = m_delay;
    const bool inTime = handOverWithin(
            [prepared, pdfPath, delay] {
                if (delay)
                    delay();
                prepare(*prepared, pdfPath);
            },
            [prepared] { discard(*prepared); }, m_limit);
    if (!inTime)
        return openFile(whyNot);
    if (!prepared->printer) {
        whyNot = prepared->whyNot;
        return nullptr;
    }
    m_printerName = prepared->printerName;
    std::unique_ptr<PageTarget> page = pageOn(*prepared, m_pdfPath, whyNot);
    m_page = page.get();
    m_toFile = !prepared->savedTo.isEmpty() || !m_pdfPath.isEmpty();
    m_noAnswer = false;
    return page;
}

std::unique_ptr<PrintPage> QtPagePrinter::openFile(std::string& whyNot)
{
    m_page = nullptr;
    PreparedPrinter prepared;
    const QString folder = fallbackPdfFolder();
    prepared.savedTo = reserveDatedPdf(folder);
    if (prepared.savedTo.isEmpty()) {
        whyNot = fromQ(ru(kNoFileMade).arg(QDir::toNativeSeparators(folder)));
        return nullptr;
    }
    // The scheduler has just not answered: the PDF printer is made without
    // asking it again.
    withoutScheduler([&prepared] { prepared.printer = newPrinter(); });
    setUpPdf(*prepared.printer, prepared.savedTo);
    std::unique_ptr<PageTarget> page = pageOn(prepared, QString(), whyNot);
    m_page = page.get();
    m_toFile = true;
    m_noAnswer = true;
    return page;
}

PrintOutcome QtPagePrinter::handOver(std::unique_ptr<PrintPage> page)
{
    if (page.get() != m_page || m_toFile) {
        // A file page (or one this printer did not make): nothing to wait for.
        m_page = nullptr;
        PrintOutcome outcome = page->finish();
        if (m_toFile && m_noAnswer && outcome.kind == PrintOutcome::Kind::SavedToFile)
            outcome.kind = PrintOutcome::Kind::SavedNoAnswer;
        return outcome;
    }
    m_page = nullptr;
    auto job = std::make_shared<Submission>();
    job->page = std::move(page);
    const QString printer = m_printerName;
    const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
    const std::function<void()> delay = m_delay;
    const bool inTime = handOverWithin(
            [job, printer, delay] {
                if (delay)
                    delay();
                // The page's end hands the job to the queue and reads the
                // queue's answer, both on this thread.
                job->outcome = job->page->finish();
                if (job->outcome.kind == PrintOutcome::Kind::Printed)
                    job->paused = queuePaused(printer);
            },
            [job, printer, since] {
                // The scheduler took the job after the program gave it up and
                // saved the page to a file: the job is cancelled, so the page
                // does not print later by surprise.
                if (job->outcome.kind == PrintOutcome::Kind::Printed)
                    cancelJobsSince(printer, kDocName, since);
                job->page.reset();
            },
            m_limit);
    if (!inTime)
        return {PrintOutcome::Kind::NoAnswer, fromQ(ru(kNoAnswer))};
    if (job->paused)
        return {PrintOutcome::Kind::Queued, fromQ(printer)};
    return job->outcome;
}

} // namespace krivel
