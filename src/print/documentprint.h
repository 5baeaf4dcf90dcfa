// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text documents (the worked solution, a help page) on paper and in PDF
// files. A printout takes the one print road of the sheets (printPage): the
// scheduler off the window's thread under «Печать…», its time limit, the PDF
// kept when the printer does not answer, the same messages. The document is
// drawn as Qt's document printing draws it: laid out on the page, 2 cm around
// the text, as many pages as it needs, each numbered at its foot; formats,
// exponents, tables and pictures as shown. A printout that goes to a file
// (no printer, no answer) has the page of the saved PDF: A4, 15 mm margins.
#include "print/printing.h"

#include <QString>

#include <string>

class QTextDocument;

namespace krivel {

// Draws `document` on one printout. A page that is no printer page (a test's
// recording) gets the document's plain text as one text.
void drawDocument(const QTextDocument& document, DrawTarget& page);

// Prints the document through printPage; returns what it returns.
bool printDocument(PagePrinter& printer, Dialogs& dialogs, const QTextDocument& document);

// Writes the document to the PDF file `path` (A4, 15 mm margins), whole or
// not at all (writeWhole), with `title` as the file's title. False, with
// `whyNot` in Russian and the old file untouched, when it cannot.
bool writeDocumentPdf(const QTextDocument& document, const QString& path, const QString& title,
                      std::string& whyNot);

} // namespace krivel
