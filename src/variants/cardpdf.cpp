// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/cardpdf.h"

#include "print/pagetarget.h"
#include "variants/taskcard.h"
#include "variants/variantgroup.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <memory>

namespace krivel {

namespace {

// Prints a group's task cards and its answer key as two A4 portrait PDFs through Qt's printer.
// Both writers take the same path: pdfPage sets a page target up on the output path, active() is
// asked before anything is drawn, and finished() ends the print and turns its outcome into text.
// An empty string means success at each step, so writeGroupPdfs can pass a failure up with only
// the file's name put before it.
std::unique_ptr<PageTarget> pdfPage(const std::string& path, const char* title)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QString::fromUtf8(title));
    printer->setFullPage(false);
    printer->setOutputFormat(QPrinter::PdfFormat);
    const QString file = QString::fromStdString(path);
    printer->setOutputFileName(file);
    const QMarginsF margins(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                                       QPageLayout::Point));
    return std::make_unique<PageTarget>(std::move(printer), file);
}

std::string finished(PageTarget& page, const char* what)
{
    const PrintOutcome outcome = page.finish();
    // The page's own detail wins; without one the text is built from `what`, as in "файл ключа не
    // записан."
    if (outcome.kind != PrintOutcome::Kind::SavedToFile &&
        outcome.kind != PrintOutcome::Kind::Printed)
        return outcome.detail.empty() ? std::string(what) + " не записан." : outcome.detail;
    return {};
}

} // namespace

std::string writeTaskCards(const std::vector<ProblemFile>& variants, const std::string& path,
                           char separator)
{
    const std::unique_ptr<PageTarget> page = pdfPage(path, "Карточки заданий");
    if (!page->active())
        return "файл карточек не записывается.";
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const int onPage = static_cast<int>(i % kCardsPerPage);
        // The target starts on its first page, so i = 0 asks for none; with six cards a page the
        // seventh variant (i = 6) gives onPage 0 and opens page two.
        if (i > 0 && onPage == 0 && !page->newPage())
            return "файл карточек не записан.";
        drawTaskCard(*page, variants[i], static_cast<int>(i + 1), cardPlace(onPage), separator);
    }
    return finished(*page, "файл карточек");
}

std::string writeAnswerKeyPdf(const CsvTable& key, const std::string& path)
{
    const std::unique_ptr<PageTarget> page = pdfPage(path, "Ключ ответов");
    if (!page->active())
        return "файл ключа не записывается.";
    drawAnswerKey(*page, key, [&page] { return page->newPage(); });
    return finished(*page, "файл ключа");
}

std::string writeGroupPdfs(const std::vector<ProblemFile>& variants, const CsvTable& key,
                           const std::string& folder, char separator)
{
    const std::string cards = folder + "/" + kCardsPdfName, keyPdf = folder + "/" + kKeyPdfName;
    std::string why = writeTaskCards(variants, cards, separator);
    if (!why.empty())
        return cards + ": " + why;
    // Reached only once the cards are written; if the key then fails, the cards' file stays in the
    // folder.
    why = writeAnswerKeyPdf(key, keyPdf);
    return why.empty() ? why : keyPdf + ": " + why;
}

} // namespace krivel
