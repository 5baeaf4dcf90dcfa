// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/pagetarget.h"

#include "basic/qtext.h"
#include "draw/ui.h"
#include "print/printmessages.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QRegularExpression>

namespace krivel {

namespace {
// Scales page coordinates in twips to the printer's pixels and paints them through one QPainter,
// which the constructor begins and finish() ends. Drawing calls do nothing while that painter is
// inactive, but width, colour and font are still kept in fields. A new width or colour reaches an
// active painter at once through applyPen(), a new font only at the next text(). finish() then
// judges the result in order: the painter's end, the printer's state, the PDF's tail, the queue's
// answer.
constexpr double kNominalPenDpi = 600;

QString ru(const char* text) { return QString::fromUtf8(text); }

QColor qcolor(Color c) { return QColor(colorRed(c), colorGreen(c), colorBlue(c)); }

// A PDF file written to its end: Qt's writer ends every file with its
// end-of-file mark, so a file without it was cut short.
bool wholePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16)
        return false;
    // The size check above keeps this offset from going negative; trimmed() below drops the line
    // end that may follow the mark.
    file.seek(file.size() - 16);
    return file.read(16).trimmed().endsWith("%%EOF");
}
} // namespace

PageTarget::PageTarget(std::unique_ptr<QPrinter> printer, QString savedTo,
                       std::function<QString()> queueRefusal)
    : m_printer(std::move(printer)), m_savedTo(std::move(savedTo)),
      m_queueRefusal(std::move(queueRefusal)), m_font(serifFont(kPageDefaultFontPoints))
{
    // At 600 dpi this is 600 / 1440, about 0.417 pixels a twip, so 720 twips (half an inch) come
    // to 300 pixels.
    m_perTwip = m_printer->resolution() / kTwipsPerInch;
    if (m_painter.begin(m_printer.get())) {
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        applyPen();
        m_painter.setFont(m_font);
    }
}

// After finish() the painter is already inactive, so a finished page is not ended twice.
PageTarget::~PageTarget()
{
    // A page dropped without finish() is still handed over, never lost.
    if (m_painter.isActive())
        m_painter.end();
}

QPointF PageTarget::toDevice(double x, double y) const
{
    return QPointF(x * m_perTwip, y * m_perTwip);
}

void PageTarget::applyPen()
{
    QPen pen(qcolor(m_color));
    // Width 3 is 3 pixels at 600 dpi and 6 at 1200, the same thickness on paper.
    pen.setWidthF(m_width * m_printer->resolution() / kNominalPenDpi);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
}

void PageTarget::line(float x1, float y1, float x2, float y2)
{
    if (m_painter.isActive())
        m_painter.drawLine(toDevice(x1, y1), toDevice(x2, y2));
}

void PageTarget::circle(float cx, float cy, float r)
{
    if (m_painter.isActive())
        m_painter.drawEllipse(toDevice(cx, cy), r * m_perTwip, r * m_perTwip);
}

void PageTarget::setDrawWidth(int16_t width)
{
    m_width = width;
    if (m_painter.isActive())
        applyPen();
}

void PageTarget::setForeColor(Color color)
{
    m_color = color;
    if (m_painter.isActive())
        applyPen();
}

void PageTarget::setFontSize(float points)
{
    // A size of zero or less is ignored and the previous one stays.
    if (points > 0)
        m_font.setPointSizeF(points);
}

void PageTarget::setFontBold(bool bold) { m_font.setBold(bold); }

void PageTarget::text(Slot, float left, float top, const std::string& text)
{
    if (!m_painter.isActive())
        return;
    m_painter.setFont(m_font);
    // Measured for the printer, so ascent and line spacing are in its pixels, not the screen's.
    const QFontMetricsF fm(m_font, m_printer.get());
    const QPointF at = toDevice(left, top);
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n"));
    // Empty parts are kept: "A\n\nB" gives three lines, and the blank one still moves y down.
    const QStringList lines = toQ(text).split(breaks);
    double y = at.y() + fm.ascent(); // top-left corner, so the baseline is an ascent lower
    for (const QString& l : lines) {
        m_painter.drawText(QPointF(at.x(), y), l);
        y += fm.lineSpacing();
    }
}

double PageTarget::textWidth(const std::string& text) const
{
    const QFontMetricsF fm(m_font, m_printer.get());
    return fm.horizontalAdvance(toQ(text)) / m_perTwip;
}

// The page's twips start at the printable area's corner, so its width is the
// paint device's.
double PageTarget::printableWidth() const { return m_printer->width() / m_perTwip; }

void PageTarget::setClip(float left, float top, float right, float bottom)
{
    // Replaces the previous clip rather than narrowing it.
    if (m_painter.isActive())
        m_painter.setClipRect(QRectF(toDevice(left, top), toDevice(right, bottom)));
}

void PageTarget::clearClip()
{
    if (m_painter.isActive())
        m_painter.setClipping(false);
}

bool PageTarget::newPage() { return m_painter.isActive() && m_printer->newPage(); }

PrintOutcome PageTarget::finish()
{
    // A second call must not reach the checks below, as the painter has already ended.
    if (m_finished)
        return {PrintOutcome::Kind::Failed, fromQ(ru(kRefusedAtEnd))};
    m_finished = true;
    // Ending comes before every check, because the PDF's tail is written and the job handed over
    // only here. A painter that never began counts as a failure.
    const bool ended = m_painter.isActive() && m_painter.end();
    if (!ended || m_printer->printerState() == QPrinter::Error) {
        if (!m_savedTo.isEmpty())
            return {PrintOutcome::Kind::Failed, fromQ(ru(kFileNotWritten).arg(m_savedTo))};
        return {PrintOutcome::Kind::Failed, fromQ(ru(kRefusedAtEnd))};
    }
    if (m_printer->outputFormat() == QPrinter::PdfFormat &&
        !wholePdf(m_printer->outputFileName())) {
        // A full disk cut the file short, and Qt's PDF writer does not say so.
        if (!m_savedTo.isEmpty())
            QFile::remove(m_savedTo); // our own dated file, of no use cut short
        const QString path = QDir::toNativeSeparators(m_printer->outputFileName());
        return {PrintOutcome::Kind::Failed, fromQ(ru(kFileNotWritten).arg(path))};
    }
    if (!m_savedTo.isEmpty())
        return {PrintOutcome::Kind::SavedToFile, fromQ(QDir::toNativeSeparators(m_savedTo))};
    // Only native output has a queue to ask; a PDF that passed the check above counts as Printed.
    if (m_printer->outputFormat() == QPrinter::NativeFormat && m_queueRefusal) {
        const QString refusal = m_queueRefusal();
        if (!refusal.isEmpty())
            return {PrintOutcome::Kind::Failed,
                    fromQ(ru(kQueueRefused).arg(m_printer->printerName(), refusal))};
    }
    return {PrintOutcome::Kind::Printed, {}};
}

} // namespace krivel
