// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solution document as rich text: headings, sentences, formulas with
// their sub- and superscripts, tables, and every picture painted into an
// image that the text document holds as a resource.
#include "solution/document.h"

#include <QImage>
#include <QString>

class QTextDocument;

namespace krivel {

// The HTML of `doc`; its pictures are added to `into` as image resources
// ("picture:1", "picture:2"...), and the HTML is set as its content.
void fillTextDocument(QTextDocument& into, const SolutionDocument& doc);

// A picture block painted at 96 dpi (15 twips a pixel), white behind.
QImage pictureImage(const Block& block);

} // namespace krivel
