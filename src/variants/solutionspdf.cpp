// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/solutionspdf.h"

#include "basic/qtext.h"
#include "print/documentprint.h"
#include "solution/document.h"
#include "solution/documentview.h"
#include "variants/solutionsbook.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace krivel {

std::string writeSolutionsPdf(const std::vector<ProblemFile>& variants, const std::string& path,
                              char separator)
{
    const SolutionsBook book = solutionsBook(variants, separator);
    QTextDocument document;
    fillTextDocument(document, book.document);
    // Every variant after the first begins a page: its opening heading is
    // found by its exact text, in the book's order.
    std::size_t next = 1;
    for (QTextBlock b = document.begin(); b.isValid() && next < book.headings.size();
         b = b.next()) {
        if (b.text() != toQ(plain(markup(book.headings[next]))))
            continue;
        QTextBlockFormat format = b.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(b).setBlockFormat(format);
        ++next;
    }
    std::string whyNot;
    if (!writeDocumentPdf(document, toQ(path), toQ(book.document.title), whyNot))
        return whyNot.empty() ? "файл решений не записан." : whyNot;
    return {};
}

} // namespace krivel
