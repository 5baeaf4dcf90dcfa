#include "draw/pagetarget.h"

#include "basic/qtext.h"
#include "draw/ui.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif

namespace krivel {

namespace {
// Every Russian text of the page, in one place.
const char* const kRefusedAtStart = "принтер «%1» не принял задание";
const char* const kRefusedAtEnd = "принтер не принял лист";
const char* const kQueueRefused = "принтер «%1» не принял лист (%2)";
const char* const kNoFileMade = "не удалось создать файл в папке %1";
const char* const kFileNotWritten = "не удалось записать файл %1";

constexpr double kTwipsPerInch = 1440;
constexpr double kNominalPenDpi = 600;

QString ru(const char* text) { return QString::fromUtf8(text); }

QColor qcolor(Color c) { return QColor(colorRed(c), colorGreen(c), colorBlue(c)); }

// The page of our own PDF files: fixed, so a sheet lands at the same place on
// every machine.
void setUpPdf(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const QMarginsF margins(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                                      QPageLayout::Point));
}

// Qt hands a finished page to CUPS with cupsPrintFile() and drops its answer,
// so a queue that rejects jobs would look printed. The answer is still
// libcups's last status on this thread (IPP: 0x0400 and above are errors);
// libcups is asked only when Qt's print plugin has already loaded it.
QString cupsRefusal()
{
#if __has_include(<dlfcn.h>)
    void* lib = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib)
        return QString();
    using LastError = int (*)();
    using LastErrorString = const char* (*)();
    auto lastError = reinterpret_cast<LastError>(dlsym(lib, "cupsLastError"));
    auto lastErrorString = reinterpret_cast<LastErrorString>(dlsym(lib, "cupsLastErrorString"));
    QString refusal;
    if (lastError && lastError() >= 0x0400) {
        const char* why = lastErrorString ? lastErrorString() : nullptr;
        refusal = why && *why ? QString::fromUtf8(why)
                              : QStringLiteral("IPP %1").arg(lastError(), 0, 16);
    }
    dlclose(lib);
    return refusal;
#else
    return QString();
#endif
}

std::unique_ptr<QPrinter> newPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("krivel"));
    printer->setFullPage(false); // origin at the printable area's top-left
    return printer;
}
} // namespace

QString fallbackPdfFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!folder.isEmpty() && QDir().mkpath(folder))
        return folder;
    return QDir::homePath();
}

QString reserveDatedPdf(const QString& folder)
{
    const QString stamp =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QDir dir(folder);
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? QStringLiteral("krivel-%1.pdf").arg(stamp)
                                    : QStringLiteral("krivel-%1-%2.pdf").arg(stamp).arg(n);
        QFile file(dir.filePath(name));
        // NewOnly: the name is taken atomically, so no existing file is touched.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QFileInfo(file).absoluteFilePath();
        if (!file.exists())
            return QString(); // not a clash: the folder cannot take files
    }
    return QString();
}

PageTarget::PageTarget(std::unique_ptr<QPrinter> printer, QString savedTo)
    : m_printer(std::move(printer)), m_savedTo(std::move(savedTo)),
      m_font(serifFont(kPageDefaultFontPoints))
{
    m_perTwip = m_printer->resolution() / kTwipsPerInch;
    if (m_painter.begin(m_printer.get())) {
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        applyPen();
        m_painter.setFont(m_font);
    }
}

PageTarget::~PageTarget()
{
    // A page dropped without finish() is still handed over, never lost.
    if (m_painter.isActive())
        m_painter.end();
}

int PageTarget::resolution() const { return m_printer->resolution(); }

QPointF PageTarget::toDevice(double x, double y) const
{
    return QPointF(x * m_perTwip, y * m_perTwip);
}

void PageTarget::applyPen()
{
    QPen pen(qcolor(m_color));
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
    if (points > 0)
        m_font.setPointSizeF(points);
}

void PageTarget::setFontBold(bool bold) { m_font.setBold(bold); }

void PageTarget::text(Slot, float left, float top, const std::string& text)
{
    if (!m_painter.isActive())
        return;
    m_painter.setFont(m_font);
    const QFontMetricsF fm(m_font, m_printer.get());
    const QPointF at = toDevice(left, top);
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n"));
    const QStringList lines = toQ(text).split(breaks);
    double y = at.y() + fm.ascent(); // top-left corner, so the baseline is an ascent lower
    for (const QString& l : lines) {
        m_painter.drawText(QPointF(at.x(), y), l);
        y += fm.lineSpacing();
    }
}

PrintOutcome PageTarget::finish()
{
    if (m_finished)
        return {PrintOutcome::Kind::Failed, fromQ(ru(kRefusedAtEnd))};
    m_finished = true;
    const bool ended = m_painter.isActive() && m_painter.end();
    if (!ended || m_printer->printerState() == QPrinter::Error) {
        if (!m_savedTo.isEmpty())
            return {PrintOutcome::Kind::Failed, fromQ(ru(kFileNotWritten).arg(m_savedTo))};
        return {PrintOutcome::Kind::Failed, fromQ(ru(kRefusedAtEnd))};
    }
    if (!m_savedTo.isEmpty())
        return {PrintOutcome::Kind::SavedToFile, fromQ(QDir::toNativeSeparators(m_savedTo))};
    if (m_printer->outputFormat() == QPrinter::NativeFormat) {
        const QString refusal = cupsRefusal();
        if (!refusal.isEmpty())
            return {PrintOutcome::Kind::Failed,
                    fromQ(ru(kQueueRefused).arg(m_printer->printerName(), refusal))};
    }
    return {PrintOutcome::Kind::Printed, {}};
}

QtPagePrinter::QtPagePrinter(QString pdfPath) : m_pdfPath(std::move(pdfPath)) { }

std::unique_ptr<PrintPage> QtPagePrinter::open(std::string& whyNot)
{
    std::unique_ptr<QPrinter> printer = newPrinter();
    QString savedTo;
    QString printerName;
    if (!m_pdfPath.isEmpty()) {
        setUpPdf(*printer, m_pdfPath);
    } else if (QPrinterInfo::availablePrinterNames().isEmpty() ||
               QPrinterInfo::defaultPrinterName().isEmpty()) {
        // No printer to use (no scheduler reachable, or no default queue):
        // the page is kept as a PDF the student can print later.
        const QString folder = fallbackPdfFolder();
        savedTo = reserveDatedPdf(folder);
        if (savedTo.isEmpty()) {
            whyNot = fromQ(ru(kNoFileMade).arg(QDir::toNativeSeparators(folder)));
            return nullptr;
        }
        setUpPdf(*printer, savedTo);
    } else {
        printerName = QPrinterInfo::defaultPrinterName();
        printer->setPrinterName(printerName);
    }

    auto page = std::make_unique<PageTarget>(std::move(printer), savedTo);
    if (!page->active()) {
        if (!savedTo.isEmpty()) {
            QFile::remove(savedTo); // the empty file we reserved
            whyNot = fromQ(ru(kFileNotWritten).arg(QDir::toNativeSeparators(savedTo)));
        } else if (!m_pdfPath.isEmpty()) {
            whyNot = fromQ(ru(kFileNotWritten).arg(QDir::toNativeSeparators(m_pdfPath)));
        } else {
            whyNot = fromQ(ru(kRefusedAtStart).arg(printerName));
        }
        return nullptr;
    }
    return page;
}

} // namespace krivel
