// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/documentprint.h"

#include "basic/qtext.h"
#include "print/pagetarget.h"
#include "print/savedfile.h"
#include "shell/apptitle.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include <memory>

namespace krivel {

namespace {
// The text's distance from the printable area's edges, as Qt's document
// printing leaves it.
constexpr double kMarginCm = 2;
constexpr int kPdfDpi = 1200;
// The page of a document's PDF file: A4, 15 mm margins.
QPageLayout documentLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

// The dots per inch of the document's own measures (a frame's margins, an
// image's size): the screen's, as the text layout scales them to a printer.
double layoutDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
}

// A copy of `source` laid out on `device` in pages of `page` device pixels.
// The copy takes the pictures along: those the document holds and those a
// browser loaded for it (which a copy would otherwise not find).
std::unique_ptr<QTextDocument> laidOut(const QTextDocument& source, QPaintDevice& device,
                                       const QSizeF& page)
{
    std::unique_ptr<QTextDocument> doc(source.clone());
    for (QTextBlock from = source.begin(), to = doc->begin(); from.isValid() && to.isValid();
         from = from.next(), to = to.next())
        to.layout()->setFormats(from.layout()->formats());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl name(format.toImageFormat().name());
            const QVariant image = source.resource(QTextDocument::ImageResource, name);
            if (image.isValid()) {
                doc->addResource(QTextDocument::ImageResource, name, image);
                doc->addResource(QTextDocument::ImageResource, doc->baseUrl().resolved(name),
                                 image);
            }
        }
    doc->documentLayout()->setPaintDevice(&device);
    const int margin = int(kMarginCm / 2.54 * layoutDpi());
    QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    frame.setLeftMargin(margin);
    frame.setRightMargin(margin);
    frame.setTopMargin(margin);
    frame.setBottomMargin(margin);
    doc->rootFrame()->setFrameFormat(frame);
    doc->setPageSize(page);
    return doc;
}

// Draws the document's pages within `area` (device pixels of `device`).
void paintPages(const QTextDocument& source, QPainter& painter, QPaintDevice& device,
                const QRectF& area, const std::function<bool()>& newPage)
{
    const QSizeF body = area.size();
    const std::unique_ptr<QTextDocument> doc = laidOut(source, device, body);
    const double dpi = layoutDpi();
    const int margin = int(kMarginCm / 2.54 * dpi);
    const double scaleX = device.logicalDpiX() / dpi;
    const double scaleY = device.logicalDpiY() / dpi;
    const QFont numberFont = doc->defaultFont();
    const QPointF numberAt(body.width() - margin * scaleX,
                           body.height() - margin * scaleY +
                                   QFontMetrics(numberFont, &device).ascent() +
                                   5 * device.logicalDpiY() / 72.0);
    const int pages = doc->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !newPage())
            return;
        painter.save();
        const QRectF view(0, i * body.height(), body.width(), body.height());
        painter.translate(area.left(), area.top() - view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black); // not the desktop's text colour
        doc->documentLayout()->draw(&painter, context);
        painter.setClipping(false);
        painter.setFont(numberFont);
        painter.setPen(Qt::black);
        const QString number = QString::number(i + 1);
        painter.drawText(
                QPointF(qRound(numberAt.x() - painter.fontMetrics().horizontalAdvance(number)),
                        qRound(numberAt.y() + view.top())),
                number);
        painter.restore();
    }
}
} // namespace

void drawDocument(const QTextDocument& document, DrawTarget& page)
{
    auto* paper = dynamic_cast<PageTarget*>(&page);
    if (!paper) {
        page.text(Slot::Label1, 0, 0, fromQ(document.toPlainText()));
        return;
    }
    if (!paper->active())
        return;
    QPrinter& printer = paper->printer();
    QRectF area(0, 0, printer.width(), printer.height());
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // A file page has the sheets' narrow margins; a document keeps in
        // its files the page of the saved PDF (rounded as Qt rounds it).
        const int dpi = printer.resolution();
        const QPageLayout has = printer.pageLayout();
        const QPageLayout want = documentLayout();
        if (has.pageSize().isEquivalentTo(want.pageSize())) {
            const QRect from = has.paintRectPixels(dpi), to = want.paintRectPixels(dpi);
            area = QRectF(to.translated(-from.topLeft())).intersected(area);
        }
    }
    paintPages(document, paper->painter(), printer, area, [paper] { return paper->newPage(); });
}

bool printDocument(PagePrinter& printer, Dialogs& dialogs, const QTextDocument& document)
{
    return printPage(printer, dialogs, [&](DrawTarget& page) { drawDocument(document, page); });
}

bool writeDocumentPdf(const QTextDocument& document, const QString& path, const QString& title,
                      std::string& whyNot)
{
    return writeWhole(
            path,
            [&](QIODevice& file) {
                QPdfWriter writer(&file);
                writer.setResolution(kPdfDpi);
                writer.setTitle(title);
                writer.setCreator(QString::fromUtf8(kAppTitle));
                writer.setPageLayout(documentLayout());
                QPainter painter;
                if (!painter.begin(&writer))
                    return false;
                paintPages(document, painter, writer, QRectF(0, 0, writer.width(), writer.height()),
                           [&writer] { return writer.newPage(); });
                return painter.end();
            },
            whyNot);
}

} // namespace krivel
