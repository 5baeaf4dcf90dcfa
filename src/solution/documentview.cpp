// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/documentview.h"

#include "basic/qtext.h"
#include "draw/paintertarget.h"

#include <QPainter>
#include <QTextDocument>
#include <QUrl>

namespace krivel {

namespace {

// Renders a SolutionDocument as HTML inside a QTextDocument. fillTextDocument() walks the blocks
// once, appending to one HTML string; runs() turns the text of headings, paragraphs and cells into
// escaped HTML, and pictureImage() paints each drawing into an image registered with the target
// document. The HTML is set only at the end, when the images it names are already there.
QString runs(const RichText& text)
{
    QString out;
    for (const TextRun& r : text) {
        // Escaping happens before the tags are added, so a "<" in a formula stays a character
        // while <sub> and <sup> remain markup.
        const QString t = toQ(r.text).toHtmlEscaped();
        switch (r.kind) {
        case TextRun::Kind::Plain:
            out += t;
            break;
        case TextRun::Kind::Sub:
            out += QStringLiteral("<sub>") + t + QStringLiteral("</sub>");
            break;
        case TextRun::Kind::Sup:
            out += QStringLiteral("<sup>") + t + QStringLiteral("</sup>");
            break;
        }
    }
    return out;
}

constexpr double kPxPerTwip = 1.0 / 15;

} // namespace

QImage pictureImage(const Block& b)
{
    // The size is cut to whole pixels: 9000 by 3010 twips give 600 by 200.
    QImage image(QSize(int(b.width * kPxPerTwip), int(b.height * kPxPerTwip)),
                 QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before painting.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Shifts the block's (left, top) corner to the image origin; the shift is in pixels, hence the
    // same factor as the target's.
    p.translate(-b.left * kPxPerTwip, -b.top * kPxPerTwip);
    PainterTarget target(p, kPxPerTwip);
    b.picture.replay(target);
    return image;
}

void fillTextDocument(QTextDocument& into, const SolutionDocument& doc)
{
    QString html = QStringLiteral("<html><body><h2>") + toQ(doc.title).toHtmlEscaped() +
            QStringLiteral("</h2>");
    int pictures = 0;
    for (const Block& b : doc.blocks) {
        switch (b.kind) {
        case Block::Kind::Heading:
            html += QStringLiteral("<h3>") + runs(b.text) + QStringLiteral("</h3>");
            break;
        case Block::Kind::Text:
            html += QStringLiteral("<p>") + runs(b.text) + QStringLiteral("</p>");
            break;
        case Block::Kind::Formula:
            html += QStringLiteral("<p style=\"margin-left:24px\">") + runs(b.text) +
                    QStringLiteral("</p>");
            break;
        case Block::Kind::Table: {
            html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                   "style=\"margin-left:24px; border-collapse:collapse\">");
            // The first row gets th cells and the flag drops after it, so a table of one row is
            // all header.
            bool header = true;
            for (const auto& row : b.rows) {
                html += QStringLiteral("<tr>");
                for (const RichText& cell : row)
                    html += (header ? QStringLiteral("<th>") : QStringLiteral("<td>")) +
                            runs(cell) +
                            (header ? QStringLiteral("</th>") : QStringLiteral("</td>"));
                html += QStringLiteral("</tr>");
                header = false;
            }
            html += QStringLiteral("</table>");
            break;
        }
        case Block::Kind::Picture: {
            // The counter rises before use, so names start at picture:1. The resource URL and the
            // img source must be the same string, or the image is not found.
            const QString name = QStringLiteral("picture:%1").arg(++pictures);
            into.addResource(QTextDocument::ImageResource, QUrl(name), pictureImage(b));
            html += QStringLiteral("<p><img src=\"") + name + QStringLiteral("\"></p>");
            break;
        }
        }
    }
    html += QStringLiteral("</body></html>");
    into.setHtml(html);
}

} // namespace krivel
