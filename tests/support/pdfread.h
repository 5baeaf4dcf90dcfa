// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a PDF page back (poppler-utils), for the tests that print:
//
//   renderPdf(path, dpi[, crop])  the first page as an image (pdftoppm)
//   pdfWords(path)                every word with its box in points (pdftotext -bbox)
//   findWord(words, text[, top])  the first word equal to text at or below top
//   pdfPageCount(path)            pages of the file (pdfinfo), -1 when unreadable
//   runTool(program, args)        a program's standard output, null on failure
//
// Header only, so any test executable with Qt can use it.
#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

// The first word equal to `text` whose top is at or below `top` (points).
inline const PdfWord* findWord(const std::vector<PdfWord>& words, const QString& text,
                               double top = 0)
{
    for (const PdfWord& w : words)
        if (w.text == text && w.box.top() >= top)
            return &w;
    return nullptr;
}

inline int pdfPageCount(const QString& pdf)
{
    const QByteArray info = runTool(QStringLiteral("pdfinfo"), {pdf});
    static const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"),
                                       QRegularExpression::MultilineOption);
    const auto m = re.match(QString::fromUtf8(info));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace krivel::test
