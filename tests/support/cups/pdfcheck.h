#pragma once
// Helpers for tests that print: read back a PDF page (poppler-utils) and, under
// tests/support/cups/with-cups, find the pages the private PDF queue wrote.
//
//   renderPdf(path, dpi[, crop])  the first page as an image (pdftoppm)
//   pdfWords(path)            every word with its box in points (pdftotext -bbox)
//   pdfPageCount(path)        pages of the file (pdfinfo), -1 when unreadable
//   underPrivateCups()        true inside with-cups
//   cupsPdfDir()              where cups-pdf writes this user's pages
//   waitForCupsJobs(n, s, &why)  no job pending and n completed, within s seconds
//   pdfsSince(dir, t)         PDFs in dir written at or after t
//
// Header only, so any test executable with Qt can use it.
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

namespace krivel::test {

// Runs a program; its standard output, or a null QByteArray when it did not
// exit with 0 within `seconds`.
inline QByteArray runTool(const QString& program, const QStringList& args, int seconds = 30)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    if (!p.waitForFinished(seconds * 1000)) {
        p.kill();
        p.waitForFinished();
        return QByteArray();
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray();
    QByteArray out = p.readAllStandardOutput();
    if (out.isNull())
        out = QByteArray("");
    return out;
}

// Without anti-aliasing, so a hairline is a solid pixel and ink is black.
// `crop` (pixels of the render) keeps a large render small.
inline QImage renderPdf(const QString& pdf, int dpi, const QRect& crop = QRect())
{
    QTemporaryDir tmp;
    const QString base = tmp.filePath(QStringLiteral("page"));
    QStringList args = {QStringLiteral("-r"),          QString::number(dpi),
                        QStringLiteral("-f"),          QStringLiteral("1"),
                        QStringLiteral("-singlefile"), QStringLiteral("-png"),
                        QStringLiteral("-aa"),         QStringLiteral("no"),
                        QStringLiteral("-aaVector"),   QStringLiteral("no")};
    if (crop.isValid())
        args << QStringLiteral("-x") << QString::number(crop.x()) << QStringLiteral("-y")
             << QString::number(crop.y()) << QStringLiteral("-W") << QString::number(crop.width())
             << QStringLiteral("-H") << QString::number(crop.height());
    if (runTool(QStringLiteral("pdftoppm"), args << pdf << base).isNull())
        return QImage();
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

struct PdfWord {
    QString text;
    QRectF box; // points, from the page's top-left corner
};

inline std::vector<PdfWord> pdfWords(const QString& pdf)
{
    std::vector<PdfWord> words;
    const QByteArray html = runTool(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression re(
            QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                           "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    auto it = re.globalMatch(QString::fromUtf8(html));
    while (it.hasNext()) {
        const auto m = it.next();
        const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        const double x1 = m.captured(3).toDouble(), y1 = m.captured(4).toDouble();
        QString t = m.captured(5);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({t, QRectF(QPointF(x0, y0), QPointF(x1, y1))});
    }
    return words;
}

inline int pdfPageCount(const QString& pdf)
{
    const QByteArray info = runTool(QStringLiteral("pdfinfo"), {pdf});
    static const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"),
                                       QRegularExpression::MultilineOption);
    const auto m = re.match(QString::fromUtf8(info));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline bool underPrivateCups()
{
    return std::getenv("KRIVEL_CUPS_DIR") && std::getenv("KRIVEL_WITH_CUPS");
}

inline QString cupsPdfDir()
{
    const char* dir = std::getenv("KRIVEL_CUPS_PDF_DIR");
    return dir ? QString::fromLocal8Bit(dir) : QString();
}

inline bool waitForCupsJobs(int completed, int seconds, QString* why = nullptr)
{
    const char* script = std::getenv("KRIVEL_WITH_CUPS");
    if (!script) {
        if (why)
            *why = QStringLiteral("not under tests/support/cups/with-cups");
        return false;
    }
    QProcess p;
    p.start(QString::fromLocal8Bit(script),
            {QStringLiteral("--wait-jobs"), QString::number(completed), QString::number(seconds)});
    const bool ok = p.waitForFinished((seconds + 10) * 1000) &&
            p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ok && why)
        *why = QString::fromLocal8Bit(p.readAllStandardError());
    return ok;
}

inline QStringList pdfsSince(const QString& dir, const QDateTime& since)
{
    QStringList found;
    const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
    for (const QFileInfo& f : files)
        if (f.lastModified() >= since)
            found << f.absoluteFilePath();
    return found;
}

} // namespace krivel::test
