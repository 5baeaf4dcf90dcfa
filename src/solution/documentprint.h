// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer road of a text document (the worked solution), as the sheets
// take it: the default printer; with no printer at all a dated PDF in the
// documents folder; or, for tests, a given PDF file.
#include "shell/printing.h"

#include <QString>

class QTextDocument;

namespace krivel {

// Printed, SavedToFile (detail: the PDF's path) or Failed (detail: why, in
// Russian), as PrintPage::finish() reports a sheet.
PrintOutcome printDocument(QTextDocument& document, const QString& pdfPath = QString());

// Writes the document to the PDF file `path` (A4); false when it cannot.
bool writeDocumentPdf(QTextDocument& document, const QString& path);

} // namespace krivel
