// SPDX-License-Identifier: GPL-3.0-or-later
// Text documents on the print road: every line on as many pages as needed,
// the formatting kept, the same time limit and messages as the sheets; and
// the PDF written whole with its title.
#include "print/documentprint.h"
#include "print/pageprinter.h"
#include "support/pdfread.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"
#include "support/temporaryhome.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace krivel {
namespace {

using namespace std::chrono_literals;

// A document of `lines` numbered paragraphs; the first holds a power
// (a superscript) and a bold word.
void fill(QTextDocument& doc, int lines)
{
    QString html = QStringLiteral("<h2>Заголовок документа</h2><p>степень q L <sup>выше</sup> "
                                  "и <b>жирное</b></p>");
    for (int i = 1; i <= lines; ++i)
        html += QStringLiteral("<p>строка номер %1</p>").arg(i);
    doc.setHtml(html);
}

QString pdfText(const QString& pdf)
{
    return QString::fromUtf8(
            test::runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
}

TEST(DocumentPrint, EveryLineOnAsManyPagesAsItNeedsWithItsFormats)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("doc.pdf"));
    QTextDocument doc;
    fill(doc, 180);
    QtPagePrinter printer(pdf);
    ScriptedDialogs dialogs;
    EXPECT_TRUE(printDocument(printer, dialogs, doc));
    EXPECT_TRUE(dialogs.messages().empty()); // a file asked for: printed, nothing to say
    const int pages = test::pdfPageCount(pdf);
    EXPECT_GE(pages, 4) << "180 paragraphs are more than three A4 pages";
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Заголовок документа")));
    for (int i = 1; i <= 180; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("строка номер %1\n").arg(i))) << i;
    // Each page numbered at its foot, as Qt's document printing does.
    EXPECT_TRUE(text.contains(QStringLiteral("\n%1\n").arg(pages))) << text.toStdString();

    // The superscript stands higher and smaller than the line's text.
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    const test::PdfWord* base = test::findWord(words, QStringLiteral("степень"));
    const test::PdfWord* power = test::findWord(words, QStringLiteral("выше"));
    ASSERT_NE(base, nullptr);
    ASSERT_NE(power, nullptr);
    EXPECT_LT(power->box.height(), base->box.height() * 0.9);
    EXPECT_LT(power->box.top(), base->box.top());
}

TEST(DocumentPrint, ARecordingPageTakesThePlainText)
{
    RecordingPrinter printer;
    QTextDocument doc;
    fill(doc, 3);
    ScriptedDialogs dialogs;
    EXPECT_TRUE(printDocument(printer, dialogs, doc));
    EXPECT_EQ(printer.page.strs(DrawOp::Kind::Text),
              std::vector<std::string>{"text Label1 0 0 " + doc.toPlainText().toStdString()});
}

// The scheduler does not answer: the document, all its pages, goes to a dated
// PDF in the documents folder with the sheets' message, and the run goes on.
TEST(DocumentPrint, ASilentSchedulerKeepsTheWholeDocumentAsAPdf)
{
    const test::TemporaryHome home;
    QTemporaryDir out;
    const QString asked = out.filePath(QStringLiteral("doc.pdf"));
    QtPagePrinter printer(asked, 200ms);
    auto slow = std::make_shared<std::atomic<bool>>(true);
    printer.setSchedulerDelay([slow] {
        while (*slow)
            std::this_thread::sleep_for(5ms);
    });
    QTextDocument doc;
    fill(doc, 120);
    ScriptedDialogs dialogs;
    EXPECT_FALSE(printDocument(printer, dialogs, doc));
    *slow = false;
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const std::string msg = dialogs.messages()[0];
    const std::string prefix = kNoAnswerMessage;
    ASSERT_EQ(msg.compare(0, prefix.size(), prefix), 0) << msg;
    const QString path = QString::fromStdString(msg.substr(prefix.size()));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir::cleanPath(home.documents()));
    EXPECT_GE(test::pdfPageCount(path), 2);
    EXPECT_TRUE(pdfText(path).contains(QStringLiteral("строка номер 120")));
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(QFileInfo::exists(asked)); // the given-up set-up wrote nothing
}

// The pages are drawn as Qt's own document printing draws them: every word
// of a three-page document at the same place, page numbers included.
TEST(DocumentPdf, EveryWordWhereQtsDocumentPrintingPutsIt)
{
    QTemporaryDir dir;
    QTextDocument doc;
    fill(doc, 130);
    const QString ours = dir.filePath(QStringLiteral("ours.pdf"));
    std::string whyNot;
    ASSERT_TRUE(writeDocumentPdf(doc, ours, QString(), whyNot));
    const QString qts = dir.filePath(QStringLiteral("qt.pdf"));
    {
        QPdfWriter writer(qts);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        doc.print(&writer);
    }
    EXPECT_EQ(test::pdfPageCount(ours), test::pdfPageCount(qts));
    const std::vector<test::PdfWord> a = test::pdfWords(ours), b = test::pdfWords(qts);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 400u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].text.toStdString());
        EXPECT_EQ(a[i].text, b[i].text);
        EXPECT_NEAR(a[i].box.left(), b[i].box.left(), 0.5);
        EXPECT_NEAR(a[i].box.top(), b[i].box.top(), 0.5);
    }
}

// A printout that goes to a file (no printer, no answer) is the saved PDF:
// the same pages, every word at the same place.
TEST(DocumentPrint, APrintoutToAFileIsTheSavedPdf)
{
    QTemporaryDir dir;
    QTextDocument doc;
    fill(doc, 130);
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    std::string whyNot;
    ASSERT_TRUE(writeDocumentPdf(doc, saved, QString(), whyNot));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    QtPagePrinter printer(printed);
    ScriptedDialogs dialogs;
    ASSERT_TRUE(printDocument(printer, dialogs, doc));
    EXPECT_EQ(test::pdfPageCount(printed), test::pdfPageCount(saved));
    const std::vector<test::PdfWord> a = test::pdfWords(printed), b = test::pdfWords(saved);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].text.toStdString());
        EXPECT_EQ(a[i].text, b[i].text);
        EXPECT_NEAR(a[i].box.left(), b[i].box.left(), 0.5);
        EXPECT_NEAR(a[i].box.top(), b[i].box.top(), 0.5);
    }
}

TEST(DocumentPdf, WrittenWholeWithItsTitleOrNotAtAll)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("solution.pdf"));
    QTextDocument doc;
    fill(doc, 100);
    std::string whyNot;
    ASSERT_TRUE(writeDocumentPdf(doc, pdf, QStringLiteral("Решение: изгиб стержня, 26.12.2026"),
                                 whyNot));
    EXPECT_GE(test::pdfPageCount(pdf), 2);
    const QString info = QString::fromUtf8(test::runTool(QStringLiteral("pdfinfo"), {pdf}));
    EXPECT_TRUE(info.contains(QStringLiteral("Решение: изгиб стержня, 26.12.2026")))
            << info.toStdString();
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("строка номер 100")));
    // No folder: nothing written, the reason said.
    EXPECT_FALSE(writeDocumentPdf(doc, dir.filePath(QStringLiteral("no/such/x.pdf")), QString(),
                                  whyNot));
    EXPECT_FALSE(whyNot.empty());
}

} // namespace
} // namespace krivel
