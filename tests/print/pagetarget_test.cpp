// SPDX-License-Identifier: GPL-3.0-or-later
// The printer page: glyphs, pen widths and texts read back from Qt's own PDF
// output (pdftoppm pixels, pdftotext boxes), the page that goes to a file when
// there is no printer, and a real job through the private CUPS queue.
#include "draw/glyphs.h"
#include "glyphcases.h"
#include "print/pageprinter.h"
#include "print/pagetarget.h"
#include "support/cups/pdfcheck.h"
#include "support/filesizelimit.h"
#include "support/pixels.h"
#include "support/scripteddialogs.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace krivel {
namespace {

using test::anyNear;
using test::findWord;
using test::isRed;
using test::page::isInk;
using test::page::isNotWhite;

using test::GlyphCase;
using test::Probe;

// Draws pages through QtPagePrinter and judges the result from outside, by rendering the finished
// PDF to pixels or reading its word boxes, fonts and page count with command-line tools. The first
// tests go through drawPdf, which opens a page, draws and finishes it, and pagePixel, which turns
// drawing coordinates into places on the render. PageTexts shares one such PDF among its tests.
// The remaining tests cover where a page goes and what is said about it: unwritable files, dated
// names, a child process without a scheduler, and a CUPS queue that takes or rejects the job.
constexpr int kDpi = 300;

// A page drawn by `draw` into a PDF of Qt's own.
QString drawPdf(const QTemporaryDir& dir, const QString& name,
                const std::function<void(DrawTarget&)>& draw)
{
    const QString path = dir.filePath(name);
    QtPagePrinter printer(path);
    std::string why;
    std::unique_ptr<PrintPage> page = printer.open(why);
    EXPECT_TRUE(page) << why;
    // A function that returns a value cannot use ASSERT_TRUE, so the failure is recorded above and
    // the empty path is returned here, before the null page is used.
    if (!page)
        return QString();
    draw(*page);
    // The file is read back only after finish(), whose outcome tells whether the page was really
    // written; an error here fails the test but still hands back the path.
    const PrintOutcome outcome = page->finish();
    EXPECT_EQ(outcome.kind, PrintOutcome::Kind::Printed) << outcome.detail;
    return path;
}

// Twips on the page (from the printable area's corner) to pixels of a render
// at `dpi`, given the corner's place in points.
QPoint pagePixel(double x, double y, int dpi,
                 QPointF cornerPt = {kPdfMarginPoints, kPdfMarginPoints})
{
    // The corner is in points, 72 to the inch, and the drawing in twips, 1440 to the inch. At 300
    // dpi an x of 1440 therefore lands 300 pixels right of the corner. The cast cuts off the
    // fraction, so a result can be almost a pixel short, one reason why callers search a few
    // pixels around it.
    return QPoint(static_cast<int>((cornerPt.x() / 72 + x / 1440) * dpi),
                  static_cast<int>((cornerPt.y() / 72 + y / 1440) * dpi));
}

TEST(PageTarget, EveryGlyphInkWhereItsLinesAreAndNowhereElse)
{
    QTemporaryDir dir;
    // Each case gets a PDF of its own, named after it, so ink of one glyph cannot satisfy or spoil
    // the probes of another.
    for (const GlyphCase& c : test::glyphCases()) {
        SCOPED_TRACE(c.name);
        const QString pdf = drawPdf(dir, QString::fromLatin1(c.name) + ".pdf", c.printer);
        const QImage image = test::renderPdf(pdf, kDpi);
        ASSERT_FALSE(image.isNull());
        // One pixel at 300 dpi is 4.8 twips, so the search radius of 2 forgives about 10 twips of
        // rounding. Both loops are needed: the first alone would pass on a page that is black all
        // over, the second on an empty one.
        for (const Probe& p : test::inkProbes(c))
            EXPECT_TRUE(anyNear(image, pagePixel(p.x, p.y, kDpi), 2, isInk))
                    << "no ink at " << p.x << "," << p.y;
        for (const Probe& p : test::blankProbes(c, 45))
            EXPECT_FALSE(anyNear(image, pagePixel(p.x, p.y, kDpi), 2, isNotWhite))
                    << "ink at " << p.x << "," << p.y;
    }
}

TEST(PageTarget, PenWidthIsPrinterPixelsAt600Dpi)
{
    // Width w is w/600 inch whatever the page's own resolution: counted on a
    // 600 dpi render it is w pixels thick.
    QTemporaryDir dir;
    const QString pdf = drawPdf(dir, "widths.pdf", [](DrawTarget& t) {
        // Width and colour stay in force until set again, so the red line comes last and the first
        // two keep the starting colour.
        t.setDrawWidth(1);
        t.line(1000, 1000, 5000, 1000);
        t.setDrawWidth(2);
        t.line(1000, 2000, 5000, 2000);
        t.setDrawWidth(5);
        t.setForeColor(kRed);
        t.line(1000, 3000, 5000, 3000);
    });
    // Only a part of the page is rendered, from the drawing's origin on: 3600 by 2400 pixels, or 6
    // by 4 inches. The farthest line end, x = 5000 twips, is at about pixel 2083, and the lowest
    // line, y = 3000, at 1250, so all three lines fit.
    const QPoint origin = pagePixel(0, 0, 600);
    const QImage image = test::renderPdf(pdf, 600, QRect(origin, QSize(3600, 2400)));
    ASSERT_FALSE(image.isNull());
    struct Case {
        const char* name;
        int y;
        int width;
        bool (*ink)(const QColor&);
    };
    const Case cases[] = {{"width_1", 1000, 1, isInk},
                          {"width_2", 2000, 2, isInk},
                          {"width_5_red", 3000, 5, isRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The image counts its pixels from the crop's corner, hence the subtraction. The column is
        // taken at x = 3000, halfway along the lines, away from their ends.
        const QPoint mid = pagePixel(3000, c.y, 600) - origin;
        int thick = 0;
        // Counts inked pixels in a column of 25 rows centred on the line. Neighbouring lines are
        // 1000 twips, about 416 pixels, apart and cannot enter the count. One pixel either way is
        // allowed for where the edges fall on the grid.
        for (int y = mid.y() - 12; y <= mid.y() + 12; ++y)
            thick += c.ink(image.pixelColor(mid.x(), y)) ? 1 : 0;
        EXPECT_NEAR(thick, c.width, 1);
    }
}

// One page of texts, drawn once for the text tests: a 10-point word, a
// three-line text, then an 18-point bold red word.
class PageTexts : public ::testing::Test {
protected:
    // GoogleTest runs this once before the first test of the fixture, so the PDF is printed and
    // parsed a single time. The tests only read the shared objects, which keeps them independent
    // of their order.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        pdf = new QString(drawPdf(*dir, "text.pdf", [](DrawTarget& t) {
            t.setFontSize(10);
            t.text(Slot::Label1, 1440, 2880, "Qmax");
            t.text(Slot::maq, 2000, 4000, "первая\r\nвторая\r\nтретья");
            t.setFontSize(18);
            t.setFontBold(true);
            t.setForeColor(kRed); // the text colour as well as the pen's
            t.text(Slot::mam, 4000, 8000, "ИЗГИБ");
        }));
        words = new std::vector<test::PdfWord>(test::pdfWords(*pdf));
    }
    static void TearDownTestSuite()
    {
        delete words;
        delete pdf;
        // Destroying the QTemporaryDir removes the folder with the PDF in it, so the folder has to
        // live until the last test, as some tests run tools on the file again.
        delete dir;
    }
    static QTemporaryDir* dir;
    static QString* pdf;
    static std::vector<test::PdfWord>* words;
    // Word boxes are measured from the corner of the sheet, while texts are placed from the
    // printable area's corner; expected places therefore have this margin added.
    const double m = kPdfMarginPoints;
};
QTemporaryDir* PageTexts::dir = nullptr;
QString* PageTexts::pdf = nullptr;
std::vector<test::PdfWord>* PageTexts::words = nullptr;

TEST_F(PageTexts, TextTopLeftAtCurrentXY)
{
    const test::PdfWord* qmax = findWord(*words, "Qmax");
    ASSERT_NE(qmax, nullptr);
    // Twenty twips make a point: x = 1440 is 72 points and y = 2880 is 144 points from the margin.
    EXPECT_NEAR(qmax->box.left(), m + 1440 / 20.0, 1.0);
    EXPECT_NEAR(qmax->box.top(), m + 2880 / 20.0, 1.5);
}

TEST_F(PageTexts, LinesOfAMultiLineTextAlignedOneFontHeightApart)
{
    const test::PdfWord* lines[3] = {findWord(*words, "первая"), findWord(*words, "вторая"),
                                     findWord(*words, "третья")};
    for (const test::PdfWord* w : lines)
        ASSERT_NE(w, nullptr) << "a line of the three-line text is missing";
    EXPECT_NEAR(lines[0]->box.top(), m + 4000 / 20.0, 1.5);
    // The later lines must start at the x of the first, 2000 / 20 = 100 points from the margin,
    // and not at the page's left edge.
    for (const test::PdfWord* w : lines)
        EXPECT_NEAR(w->box.left(), m + 2000 / 20.0, 1.0);
    const double step = lines[1]->box.top() - lines[0]->box.top();
    EXPECT_GT(step, 10.0); // at least the 10-point font's height
    EXPECT_LT(step, 14.0);
    EXPECT_NEAR(lines[2]->box.top() - lines[1]->box.top(), step, 0.5);
}

TEST_F(PageTexts, FontSizeAndBoldReachThePage)
{
    const test::PdfWord* qmax = findWord(*words, "Qmax");
    const test::PdfWord* big = findWord(*words, "ИЗГИБ");
    ASSERT_NE(qmax, nullptr);
    ASSERT_NE(big, nullptr);
    EXPECT_NEAR(big->box.left(), m + 200, 1.0);
    // The ratio of the box heights follows the font sizes, 18 / 10 = 1.8, whatever share of the
    // font height a box covers.
    EXPECT_NEAR(big->box.height() / qmax->box.height(), 1.8, 0.1);
    const QString fonts = QString::fromUtf8(test::runTool(QStringLiteral("pdffonts"), {*pdf}));
    EXPECT_TRUE(fonts.contains(QStringLiteral("Bold"))) << fonts.toStdString();
}

TEST_F(PageTexts, TextsPrintInTheForeColorInForce)
{
    // Black until it turns red.
    const test::PdfWord* qmax = findWord(*words, "Qmax");
    const test::PdfWord* big = findWord(*words, "ИЗГИБ");
    ASSERT_NE(qmax, nullptr);
    ASSERT_NE(big, nullptr);
    const QImage image = test::renderPdf(*pdf, kDpi);
    ASSERT_FALSE(image.isNull());
    // Counts the pixels within a word's box that pass the given colour test. Points become pixels
    // by 300 / 72, and the bounds check keeps pixelColor from being asked for a place outside the
    // image.
    auto inks = [&](const test::PdfWord& w, bool (*ink)(const QColor&)) {
        const QRectF b = w.box;
        const QRect px(QPoint(int(b.left() / 72 * kDpi), int(b.top() / 72 * kDpi)),
                       QPoint(int(b.right() / 72 * kDpi), int(b.bottom() / 72 * kDpi)));
        int n = 0;
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                n += image.rect().contains(x, y) && ink(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    // The zero counts matter as much as the others: "Qmax" was drawn before the colour changed and
    // must hold no red, and "ИЗГИБ" after it must hold nothing that passes for the ordinary ink.
    EXPECT_GT(inks(*qmax, isInk), 20);
    EXPECT_EQ(inks(*qmax, isRed), 0);
    EXPECT_GT(inks(*big, isRed), 100);
    EXPECT_EQ(inks(*big, isInk), 0);
}

TEST(PageTarget, UnwritablePdfIsRefusedAtOpen)
{
    QtPagePrinter printer(QStringLiteral("/nonexistent-folder/krivel/page.pdf"));
    std::string why;
    // The refusal has to come from open(), as a null page with the reason in `why`, before
    // anything is drawn.
    EXPECT_EQ(printer.open(why), nullptr);
    EXPECT_NE(why.find("не удалось записать файл"), std::string::npos) << why;
}

// A disk that fills up while the page is written: Qt's PDF writer cuts the
// file short without a word; the page is not reported as saved.
TEST(PageTarget, APdfCutShortByAFullDiskIsNotReportedAsSaved)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QtPagePrinter printer(pdf);
    ScriptedDialogs dialogs;
    bool mayEnd;
    {
        // The limit lasts for this block only, so that nothing written after the print is cut
        // short. If it could not be set, the print would succeed and the test would prove nothing,
        // hence the assertion on active().
        const test::FileSizeLimit disk(1024);
        ASSERT_TRUE(disk.active());
        mayEnd = printPage(printer, dialogs, [](DrawTarget& t) {
            for (int i = 0; i < 40; ++i)
                t.text(Slot::Label1, 500, 500 + 300 * i, "строка текста на листе");
        });
    }
    EXPECT_FALSE(mayEnd);
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"Лист не напечатан: не удалось записать файл " +
                                       pdf.toStdString()});
}

TEST(PageTarget, DatedNamesNeverOverwrite)
{
    QTemporaryDir dir;
    const QString first = reserveDatedPdf(dir.path());
    ASSERT_FALSE(first.isEmpty());
    {
        // Fills the first file so that the end of the test can tell whether reserving a second
        // name touched it.
        QFile f(first);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    const QString second = reserveDatedPdf(dir.path());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    // Two calls may well fall at the same date and time; the optional number before ".pdf" is what
    // can still tell such names apart.
    static const QRegularExpression name(
            QStringLiteral("/krivel-\\d{4}-\\d\\d-\\d\\d-\\d{6}(-\\d+)?\\.pdf$"));
    EXPECT_TRUE(name.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(name.match(second).hasMatch()) << second.toStdString();
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("kept"));
}

TEST(PageTarget, NoDatedNameInAFolderThatIsNotThere)
{
    QTemporaryDir dir;
    EXPECT_TRUE(reserveDatedPdf(dir.filePath("no-such-folder")).isEmpty());
}

// With no scheduler reachable the page becomes a dated PDF in the documents
// folder. The scheduler's address is read once per process, so the print
// runs in a child process of this executable with its own environment.
TEST(NoPrinterChild, PrintsIntoAFile)
{
    // In an ordinary run of the executable the variable is not set and the test steps aside; the
    // parent test sets it for its child.
    if (!std::getenv("KRIVEL_NO_PRINTER_CHILD"))
        GTEST_SKIP() << "run by NoPrinter.PageGoesToDocumentsAsDatedPdf";
    // Were any printer visible, the page could go there and the checks below would concern another
    // road.
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
    QtPagePrinter printer;
    ScriptedDialogs dialogs;
    EXPECT_TRUE(printPage(printer, dialogs, [](DrawTarget& t) { sila1(t, 2000, 3000, 0); }));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const std::string msg = dialogs.messages()[0];
    const std::string prefix = kSavedToFileMessage;
    ASSERT_EQ(msg.compare(0, prefix.size(), prefix), 0) << msg;
    // Standard output is the way back to the parent, which looks for this marker; what follows the
    // message's prefix is the path of the saved file.
    std::printf("SAVED:%s\n", msg.substr(prefix.size()).c_str());
}

TEST(NoPrinter, PageGoesToDocumentsAsDatedPdf)
{
    struct Case {
        const char* name;
        const char* userDirs; // user-dirs.dirs, or null for none
        const char* blocker;  // a plain file in the way, or null
        const char* expected; // folder under the temporary home
    };
    // The first case names a folder that the test itself does not create, the second leaves the
    // settings file out, and the third puts a plain file where the Documents folder would be, so
    // that no folder of that name can be made.
    const Case cases[] = {
            {"documents_of_user_dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Учёба\"\n", nullptr, "Учёба"},
            {"default_documents_created", nullptr, nullptr, "Documents"},
            {"home_when_documents_cannot_be", nullptr, "Documents", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral(".config"));
        if (c.userDirs) {
            QFile f(home.filePath(".config/user-dirs.dirs"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.userDirs);
        }
        if (c.blocker) {
            QFile f(home.filePath(QString::fromUtf8(c.blocker)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Home and settings both point into the temporary folder, and an inherited
        // XDG_DOCUMENTS_DIR is dropped, so the real user's folders play no part. The CUPS address
        // is a socket that does not exist, and the offscreen platform needs no display.
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        env.remove("XDG_DOCUMENTS_DIR");
        env.insert("CUPS_SERVER", home.filePath("no-scheduler.sock"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KRIVEL_NO_PRINTER_CHILD", "1");
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=NoPrinterChild.*"});
        ASSERT_TRUE(child.waitForFinished(60000)) << "the child print did not end within 60 s";
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        // A failed check in the child makes its exit code non-zero. A skipped test still exits
        // with 0, and that is caught by the missing SAVED line below.
        ASSERT_EQ(child.exitCode(), 0)
                << out.toStdString() << child.readAllStandardError().toStdString();

        const auto saved = QRegularExpression(QStringLiteral("SAVED:(.*)\n")).match(out);
        ASSERT_TRUE(saved.hasMatch()) << out.toStdString();
        const QString path = saved.captured(1);
        const QString folder = QDir(home.path()).filePath(QString::fromUtf8(c.expected));
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir::cleanPath(folder));
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("krivel-")))
                << path.toStdString();
        ASSERT_EQ(test::pdfPageCount(path), 1);
        const QImage image = test::renderPdf(path, 150);
        // The arrow was drawn at (2000, 3000); the probe lies 250 twips above that, about 26
        // pixels at 150 dpi, which shows the saved page is not blank.
        EXPECT_TRUE(anyNear(image, pagePixel(2000, 2750, 150), 2, isInk));
    }
}

// A real job: the page goes through the private scheduler's PDF queue (run by
// the print_cups_print test under tests/support/cups/with-cups).
TEST(CupsPrint, SheetReachesThePdfQueue)
{
    if (!test::underPrivateCups())
        GTEST_SKIP() << "needs tests/support/cups/with-cups";
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), QStringLiteral("PDF"));
    // Taken before printing, so that PDFs already in the folder are not counted as this job's
    // output.
    const test::PdfFolderState before = test::pdfFolderState(test::cupsPdfDir());

    QtPagePrinter printer;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(printPage(printer, dialogs, [](DrawTarget& t) {
        sharn1(t, 2000, 2000);
        sila1(t, 3000, 3000, 0);
        t.setFontSize(18);
        t.text(Slot::Label1, 1000, 5000, "КРИВЕЛЬ");
    }));
    EXPECT_TRUE(dialogs.messages().empty());

    QString why;
    // The scheduler works on the job after printPage has returned, so the folder is looked at only
    // once the job is through.
    ASSERT_TRUE(test::waitForCupsJobs(1, 30, &why)) << why.toStdString();
    const QStringList pdfs = test::pdfsWrittenSince(test::cupsPdfDir(), before);
    ASSERT_EQ(pdfs.size(), 1) << "cups-pdf wrote " << pdfs.join(' ').toStdString() << " into "
                              << test::cupsPdfDir().toStdString();
    EXPECT_EQ(test::pdfPageCount(pdfs[0]), 1);

    // The queue's printable area decides where the page's origin lands.
    QPrinter probe(QPrinter::HighResolution);
    // A fresh QPrinter takes the default queue's layout; its corner replaces the margin that
    // pagePixel would otherwise assume for a PDF written by Qt.
    const QPointF corner = probe.pageLayout().paintRect(QPageLayout::Point).topLeft();
    const QImage image = test::renderPdf(pdfs[0], 150);
    ASSERT_FALSE(image.isNull());
    // The case's probes are shifted by 1000 twips in x to match where this page draws the glyph.
    // The radius of 3 pixels at 150 dpi is about 29 twips.
    for (const Probe& p : test::inkProbes(*test::glyphCase("sila_down")))
        EXPECT_TRUE(anyNear(image, pagePixel(p.x + 1000, p.y, 150, corner), 3, isInk))
                << "no ink at " << p.x + 1000 << "," << p.y;
    QFile::remove(pdfs[0]);
}

// A queue that rejects jobs: the student is told, and the run goes on.
TEST(CupsPrint, RejectingQueueIsReportedNotPrinted)
{
    if (!test::underPrivateCups())
        GTEST_SKIP() << "needs tests/support/cups/with-cups";
    ASSERT_FALSE(test::runTool(QStringLiteral("cupsreject"), {QStringLiteral("PDF")}).isNull());
    struct Accept {
        // A failed ASSERT returns from the test at once; the destructor runs even then, so the
        // queue accepts jobs again for whatever prints next.
        ~Accept() { test::runTool(QStringLiteral("cupsaccept"), {QStringLiteral("PDF")}); }
    } acceptAgain;
    const test::PdfFolderState before = test::pdfFolderState(test::cupsPdfDir());

    QtPagePrinter printer;
    ScriptedDialogs dialogs;
    EXPECT_FALSE(printPage(printer, dialogs, [](DrawTarget& t) { sila1(t, 3000, 3000, 0); }));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const std::string msg = dialogs.messages()[0];
    // rfind from position 0 gives 0 only if the message starts with this text. The reason inside
    // the bracket is left open.
    EXPECT_EQ(msg.rfind(std::string(kNotPrintedMessage) + "принтер «PDF» не принял лист (", 0), 0u)
            << msg;
    EXPECT_TRUE(test::pdfsWrittenSince(test::cupsPdfDir(), before).isEmpty());
}

} // namespace
} // namespace krivel
