// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/cardpdf.h"

#include "print/pagetarget.h"
#include "variants/taskcard.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <memory>

namespace krivel {

std::string writeTaskCards(const std::vector<ProblemFile>& variants, const std::string& path,
                           char separator)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QString::fromUtf8("Карточки заданий"));
    printer->setFullPage(false);
    printer->setOutputFormat(QPrinter::PdfFormat);
    const QString file = QString::fromStdString(path);
    printer->setOutputFileName(file);
    const QMarginsF margins(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                                       QPageLayout::Point));
    PageTarget page(std::move(printer), file);
    if (!page.active())
        return "файл карточек не записывается.";
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const int onPage = static_cast<int>(i % kCardsPerPage);
        if (i > 0 && onPage == 0 && !page.newPage())
            return "файл карточек не записан.";
        drawTaskCard(page, variants[i], static_cast<int>(i + 1), cardPlace(onPage), separator);
    }
    const PrintOutcome outcome = page.finish();
    if (outcome.kind != PrintOutcome::Kind::SavedToFile &&
        outcome.kind != PrintOutcome::Kind::Printed)
        return outcome.detail.empty() ? "файл карточек не записан." : outcome.detail;
    return {};
}

} // namespace krivel
