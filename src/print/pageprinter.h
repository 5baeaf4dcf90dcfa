// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer policy: QtPagePrinter opens a page on the default printer; with
// no printer at all the page goes to a PDF file in the user's documents folder
// (home when there is none), named with the date and time.
//
// Everything that talks to the print scheduler (the printer list, the default
// name, setting up the printer, handing the finished page to the queue, the
// queue's state) runs off the window's thread with a time limit; the page is
// drawn on the window's thread. When the scheduler does not answer in time the
// job is given up and the page goes to a dated PDF file instead.
#include "print/printhandover.h"
#include "print/printing.h"

#include <QString>

#include <chrono>
#include <functional>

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
    // `limit`: how long the scheduler is waited for, at each step.
    explicit QtPagePrinter(QString pdfPath = QString(),
                           std::chrono::milliseconds limit = kPrintTimeLimit);
    std::unique_ptr<PrintPage> open(std::string& whyNot) override;
    PrintOutcome handOver(std::unique_ptr<PrintPage> page) override;
    std::unique_ptr<PrintPage> openFile(std::string& whyNot) override;

    // Tests: runs before each step that talks to the scheduler, on the
    // step's thread (a slow scheduler).
    void setSchedulerDelay(std::function<void()> delay) { m_delay = std::move(delay); }

private:
    QString m_pdfPath;
    std::chrono::milliseconds m_limit;
    std::function<void()> m_delay;
    // The page open() or openFile() made last, and whether it is a file page
    // made because the printer did not answer.
    const PrintPage* m_page = nullptr;
    bool m_toFile = false;
    bool m_noAnswer = false;
    QString m_printerName;
};

} // namespace krivel
