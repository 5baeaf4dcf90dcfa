// SPDX-License-Identifier: GPL-3.0-or-later
// The «Лист» menu of the drawing window and the solution window, driven
// through the real program: entries enabled by a build, the solution of the
// last build of either task, the optional fields, and the saved pictures.
#include "app/program.h"
#include "beam/beamwindow.h"
#include "draw/drawingwindow.h"
#include "print/pageprinter.h"
#include "section/sectionwindow.h"
#include "solution/sheetmenu.h"
#include "solution/solutionwindow.h"
#include "support/filesizelimit.h"
#include "support/pdfread.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>

namespace krivel {
namespace {

// Builds beam and section drawings by finding widgets through their object names and queuing
// dialog answers, then checks what the sheet menu and the solution window made of them. One
// Program per test owns the windows; the scripted dialogs and the callback counter record what it
// told the user and whether it tried to end. A build must come before the solution is opened,
// since the menu entry does nothing until then. Once open, the same window is kept through later
// builds and refreshes itself. Saved files are judged by reading them back, some through outside
// PDF tools, and printing without a printer runs in a child process.
QString ru(const char* t) { return QString::fromUtf8(t); }

class SolutionWindowTest : public ::testing::Test {
protected:
    // The callback counts calls instead of ending anything, so a test can go on after it and
    // expect a count of 0.
    SolutionWindowTest() : program(&dialogs, &printer, [this] { ++ended; }) { }

    // Sets the whole text at once and replaces what was there, while QTest::keyClicks, used on the
    // solution's fields, sends one key at a time. A failed ASSERT here leaves this helper, not the
    // calling test.
    template <class W>
    static void type(W* window, const char* box, const char* text)
    {
        // The word template is needed because the type of window depends on W; without it the <
        // would be read as a comparison.
        auto* e = window->template findChild<QLineEdit*>(QString::fromLatin1(box));
        ASSERT_NE(e, nullptr) << box;
        e->setText(QString::fromUtf8(text));
    }
    // click() runs the button's handler before it returns, so whatever dialogs the handler opens
    // must have their answers queued before press is called.
    template <class W>
    static void press(W* window, const char* button)
    {
        auto* b = window->template findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }

    // The example beam: L 10, hinges at 0 and 10, a force of 1 down at 5.
    void buildBeam(const char* force = "1")
    {
        program.openBeam();
        BeamWindow* w = program.beamWindow();
        type(w, "lo", "10");
        type(w, "vs", "10");
        type(w, "ks", "1");
        // Position first, then size: the 5 answers Command1, the force answers Command2.
        dialogs.answer("5");
        press(w, "Command1");
        dialogs.answer(force);
        press(w, "Command2");
        dialogs.answer("0");
        press(w, "Command3");
        dialogs.no(); // "Распечатать ?"
        press(w, "Command4");
    }
    // The example rectangle: B 2, H 4, a force of 100 at (1, 1) into it.
    void buildSection()
    {
        program.openSection();
        SectionWindow* w = program.sectionWindow();
        // Two questions from one click, answered in the order queued: width 2, then height 4.
        dialogs.answer("2").answer("4");
        press(w, "Command4");
        type(w, "ks", "1");
        dialogs.answer("100");
        press(w, "Command1");
        dialogs.answer("1").answer("1");
        press(w, "Command2");
        dialogs.answer("1");
        press(w, "Command3");
        dialogs.no();
        press(w, "Command6");
    }
    // The discarded drawingWindow() call is there for its effect: it comes first so that the menu
    // can be dereferenced.
    SheetMenu& menu()
    {
        program.drawingWindow();
        return *program.sheetMenu();
    }
    // Needs a build beforehand. With the entry still disabled the trigger is ignored,
    // solutionWindow() stays null and the dereference would be invalid. Calling it again gives the
    // window already open.
    SolutionWindow& solution()
    {
        menu().solutionAction()->trigger();
        return *menu().solutionWindow();
    }

    // Declared before program, which holds pointers to dialogs and printer: members are built in
    // this order and destroyed in reverse, so both outlive it.
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    int ended = 0;
    Program program;
};

TEST_F(SolutionWindowTest, MenuIsDisabledUntilABuildAndTheWindowGrowsByItsBar)
{
    SheetMenu& m = menu();
    DrawingWindow& form3 = program.drawingWindow();
    ASSERT_EQ(m.bar()->actions().size(), 1);
    EXPECT_EQ(m.bar()->actions()[0]->text(), ru("&Лист"));
    for (QAction* a : {m.solutionAction(), m.saveAction(), m.copyAction()})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(m.solutionAction()->shortcut(), QKeySequence(ru("Ctrl+R")));
    EXPECT_EQ(m.saveAction()->shortcut(), QKeySequence(ru("Ctrl+S")));
    EXPECT_EQ(m.copyAction()->shortcut(), QKeySequence(ru("Ctrl+C")));
    // The sheet keeps 8580 x 8580 twips (572 px at 96 dpi) under the bar.
    EXPECT_GT(form3.sheetTop(), 0);
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 8580 / 15 = 572. The bar adds to the height
    // and takes nothing from the sheet.
    EXPECT_EQ(form3.size(), QSize(572, 572 + form3.sheetTop()));
    // The picture is counted in device pixels, so it is divided by the ratio first: at a ratio of
    // 2, 1144 / 2 = 572.
    EXPECT_EQ(form3.sheetPixels().size() / form3.sheetPixels().devicePixelRatio(), QSize(572, 572));
    m.solutionAction()->trigger(); // disabled entries do nothing, even from code
    EXPECT_EQ(m.solutionWindow(), nullptr);

    buildBeam();
    for (QAction* a : {m.solutionAction(), m.saveAction(), m.copyAction()})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(ended, 0);
}

TEST_F(SolutionWindowTest, SolutionFollowsTheLastBuildOfEitherTask)
{
    buildBeam();
    SolutionWindow& w = solution();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), ru("Решение"));
    EXPECT_TRUE(w.plainText().contains(ru("R_B")) || w.plainText().contains(ru("RB")));
    // Each hinge carries half of the force, 0.5, so the moment under it is 0.5 · 5 = 2.5, at z =
    // 5.
    EXPECT_TRUE(w.plainText().contains(ru("2.5 q·L2 при z = 5 L"))) << w.plainText().toStdString();

    // The action is not triggered again from here on: the open window must pick up each new build
    // by itself.
    buildSection();
    EXPECT_TRUE(w.plainText().contains(ru("Ядро прямоугольника"))) << w.plainText().toStdString();
    EXPECT_FALSE(w.qField()->isEnabled()); // a section needs only [σ]
    EXPECT_FALSE(w.inertiaField()->isEnabled());
    EXPECT_TRUE(w.sigmaField()->isEnabled());

    buildBeam("2"); // the beam again, with a force of 2: R = 1
    EXPECT_TRUE(w.plainText().contains(ru("Реакция RA: 1 q·L"))) << w.plainText().toStdString();
    EXPECT_TRUE(w.qField()->isEnabled());
    EXPECT_EQ(ended, 0);
}

TEST_F(SolutionWindowTest, OptionalFieldsUpdateTheSolutionAndRefuseBadInput)
{
    buildBeam();
    SolutionWindow& w = solution();
    EXPECT_TRUE(w.qField()->text().isEmpty());
    EXPECT_TRUE(w.lengthField()->text().isEmpty());
    EXPECT_TRUE(w.sigmaField()->text().isEmpty());
    EXPECT_TRUE(w.inertiaField()->text().isEmpty());
    // With the fields empty the solution stays in terms of q and L, so no kilonewtons may appear.
    EXPECT_FALSE(w.plainText().contains(ru("кН")));

    QTest::keyClicks(w.qField(), QStringLiteral("10"));
    QTest::keyClicks(w.lengthField(), QStringLiteral("2"));
    // |M|max = 2.5 q·L² = 2.5·10·4 = 100 kN·m, the reactions 0.5·20 = 10 kN.
    EXPECT_TRUE(w.plainText().contains(ru("100 кН·м"))) << w.plainText().toStdString();
    EXPECT_TRUE(w.plainText().contains(ru("RA = 0.5·q·L = 10 кН, вверх")));
    EXPECT_FALSE(w.plainText().contains(ru("см3")));
    QTest::keyClicks(w.sigmaField(), QStringLiteral("160"));
    // W = M / [σ] = 100 kN·m / 160 MPa = 0.000625 m³ = 625 cm³. The line before [σ] was typed had
    // no such unit.
    EXPECT_TRUE(w.plainText().contains(ru("= 625 см3"))) << w.plainText().toStdString();
    EXPECT_TRUE(dialogs.messages().empty());

    // The deflections: I = 8000 cm⁴, the limit l/400 instead of the usual l/200.
    EXPECT_FALSE(w.plainText().contains(ru("l/400"))) << w.plainText().toStdString();
    QTest::keyClicks(w.inertiaField(), QStringLiteral("8000"));
    QTest::keyClicks(w.limitField(), QStringLiteral("400"));
    EXPECT_TRUE(w.plainText().contains(ru("[v] = l/400"))) << w.plainText().toStdString();
    EXPECT_TRUE(w.plainText().contains(ru("8000"))) << w.plainText().toStdString();

    // The x lands behind the 160 already there. The refusal empties the whole field rather than
    // dropping the one character, so the section modulus leaves the text as well.
    QTest::keyClicks(w.sigmaField(), QStringLiteral("x"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], "Введите корректное значение !");
    EXPECT_TRUE(w.sigmaField()->text().isEmpty());
    EXPECT_FALSE(w.plainText().contains(ru("см3")));
    // A lone minus is refused at once, not kept as the start of a number. The message count runs
    // on from the x, hence 2.
    QTest::keyClicks(w.qField(), QStringLiteral("-"));
    EXPECT_EQ(dialogs.messages().size(), 2u);
    EXPECT_TRUE(w.qField()->text().isEmpty());
    // The length still holds 2; without q that is not enough for results in units.
    EXPECT_FALSE(w.plainText().contains(ru("кН")));
    EXPECT_EQ(ended, 0);
}

TEST_F(SolutionWindowTest, PicturesSaveAsForm3ShowsThemAndReadBackWithTheLabels)
{
    QTemporaryDir dir;
    buildBeam();
    SheetMenu& m = menu();
    DrawingWindow& form3 = program.drawingWindow();

    const QString png = dir.filePath(QStringLiteral("sheet.png"));
    ASSERT_TRUE(m.savePicture(png));
    QImage saved(png);
    const QImage shown = form3.sheetPixels();
    ASSERT_EQ(saved.size(), shown.size());
    // Both sides are brought to one format because QImage counts images of different formats as
    // unequal, even with the same pixels.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              shown.convertToFormat(QImage::Format_RGB32));
    // Outside the labels those are the drawing's own pixels, the lines of the sheet.
    const QImage drawing = form3.image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawing.size(), saved.size());
    // The labels are widgets laid over the drawing, so form3.image() lacks them and their
    // rectangles are left out of the comparison.
    QRegion labels;
    for (int i = 0; i < kSlotCount; ++i) {
        const QLabel* l = form3.label(static_cast<Slot>(i));
        // Label positions are measured from the window's top, picture rows from the sheet's, so
        // the bar's height is taken off. A hidden label covers nothing and its area is still
        // compared.
        if (l->isVisible())
            labels += l->geometry().translated(0, -form3.sheetTop());
    }
    // Two blank pictures would also show no difference; the count of inked pixels rules that out.
    int differing = 0, inked = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) {
            if (labels.contains(QPoint(x, y)))
                continue;
            differing += saved.pixel(x, y) != drawing.pixel(x, y);
            inked += drawing.pixel(x, y) != qRgb(255, 255, 255);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inked, 1000); // the beam, the diagrams and their hatching

    const QString svg = dir.filePath(QStringLiteral("sheet.svg"));
    ASSERT_TRUE(m.savePicture(svg));
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svgFile.readAll());
    // The labels must be in the file as text, not as outlines. The values are the reaction 1 / 2 =
    // 0.5 and the moment 2.5.
    for (const char* label : {"0.5q*L", "Qy", "Mx", "2.5q*(L^2)"})
        EXPECT_TRUE(svgText.contains(ru(label))) << label;

    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(m.savePicture(pdf));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // False both when the tool cannot start and when it takes over 20 seconds.
    if (!pdftotext.waitForFinished(20000))
        GTEST_SKIP() << "pdftotext not available";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* label : {"0.5q*L", "Qy", "Mx", "2.5q*(L^2)"})
        EXPECT_TRUE(text.contains(ru(label))) << label << "\n" << text.toStdString();

    m.copyAction()->trigger(); // the clipboard gets Form3's pixels
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              shown.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(ended, 0);
}

TEST_F(SolutionWindowTest, SolutionSavesAndPrintsAsPdfAndTheRunGoesOn)
{
    QTemporaryDir dir;
    buildBeam();
    SolutionWindow& w = solution();
    const QString saved = dir.filePath(QStringLiteral("solution.pdf"));
    ASSERT_TRUE(w.savePdf(saved));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    QtPagePrinter toFile(printed);
    w.setPrinter(toFile);
    w.print();
    EXPECT_TRUE(QFile::exists(printed));
    // Printing to a path given beforehand is silent, unlike the fallback to a file when there is
    // no printer.
    EXPECT_TRUE(dialogs.messages().empty());
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {saved, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(20000))
        GTEST_SKIP() << "pdftotext not available";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(ru("ΣM"))) << text.toStdString();
    EXPECT_TRUE(text.contains(ru("0.5 q·L")));
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(w.savePdf(dir.filePath(QStringLiteral("no/such/folder/x.pdf"))));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // rfind with position 0 can match at the start alone, so this tests a prefix. The rest of the
    // path and the reason are left open.
    EXPECT_EQ(dialogs.messages()[0].rfind("Файл не сохранён: " + dir.path().toStdString(), 0), 0u)
            << dialogs.messages()[0];
}

// A disk that fills up under each writer: the picture (PNG, SVG, PDF) and the
// solution's PDF. The old file stays byte for byte, the student is told.
TEST_F(SolutionWindowTest, AFullDiskLeavesTheOldFileAndSaysSo)
{
    QTemporaryDir dir;
    buildBeam();
    SheetMenu& m = menu();
    SolutionWindow& w = solution();
    // A save that truncated the old file or wrote into it before failing could not leave these
    // 3000 bytes intact.
    const QByteArray old(3000, 'o'); // an older picture, larger than the disk's room
    struct Case {
        const char* file;
        // The lambdas hold m and w by reference, which is fine while they are called within this
        // test.
        std::function<bool(const QString&)> save;
    };
    const Case cases[] = {
            {"sheet.png", [&](const QString& p) { return m.savePicture(p); }},
            {"sheet.svg", [&](const QString& p) { return m.savePicture(p); }},
            {"sheet.pdf", [&](const QString& p) { return m.savePicture(p); }},
            {"solution.pdf", [&](const QString& p) { return w.savePdf(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        {
            // The block closes the file, so the old bytes are on disk before the limit applies.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        // Drops the messages of the previous case, so that the exact comparison below sees this
        // save's alone.
        dialogs.clearLog();
        bool saved;
        {
            // The limit lasts as long as this block. It must be lifted before the second save,
            // which needs more than 2048 bytes.
            const test::FileSizeLimit disk(2048);
            ASSERT_TRUE(disk.active());
            saved = c.save(path);
        }
        EXPECT_FALSE(saved);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
        // The files of earlier cases stay in the folder, so the count grows with the index: the
        // third case, index 2, expects 3. Taking the index from the address works because c refers
        // to the array element itself.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), int(&c - cases) + 1)
                << "a temporary file left beside it";
        EXPECT_EQ(dialogs.messages(),
                  std::vector<std::string>{"Файл не сохранён: " + path.toStdString() +
                                           " (ошибка записи)"});
        // With room again the same save replaces the old file.
        EXPECT_TRUE(c.save(path));
        // Also shows that the limit could bite: a picture of 2048 bytes or less would have fitted
        // under it.
        EXPECT_GT(QFileInfo(path).size(), 2048);
    }
    EXPECT_EQ(ended, 0);
}

// The sheet is solved once when it comes; what is typed above the solution
// only writes the document again.
TEST_F(SolutionWindowTest, TheSheetIsSolvedOncePerSheetNotPerKey)
{
    buildBeam();
    SolutionWindow& w = solution();
    EXPECT_EQ(w.solveCount(), 1);
    QTest::keyClicks(w.qField(), QStringLiteral("10"));
    QTest::keyClicks(w.lengthField(), QStringLiteral("2"));
    QTest::keyClicks(w.inertiaField(), QStringLiteral("8000"));
    EXPECT_TRUE(w.plainText().contains(ru("8000"))) << w.plainText().toStdString();
    EXPECT_TRUE(w.plainText().contains(ru("100 кН·м")));
    EXPECT_EQ(w.solveCount(), 1); // seven keys, no solve
    buildBeam("2");
    EXPECT_EQ(w.solveCount(), 2); // a new sheet: one solve
    EXPECT_TRUE(w.plainText().contains(ru("Реакция RA: 1 q·L"))) << w.plainText().toStdString();
}

// The saved solution carries its task and the date as the PDF's title.
TEST_F(SolutionWindowTest, TheSavedSolutionIsTitledWithTheTaskAndTheDate)
{
    QTemporaryDir dir;
    buildBeam();
    SolutionWindow& w = solution();
    const QString date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(w.pdfTitle(), ru("Решение: изгиб стержня, ") + date);
    const QString pdf = dir.filePath(QStringLiteral("solution.pdf"));
    ASSERT_TRUE(w.savePdf(pdf));
    const QString info = QString::fromUtf8(test::runTool(QStringLiteral("pdfinfo"), {pdf}));
    // MultilineOption lets ^ and $ match at each line of the output; without it the title would be
    // found only on the first line. No match leaves captured(1) empty and the comparison fails.
    const auto title = QRegularExpression(QStringLiteral("^Title: +(.*)$"),
                                          QRegularExpression::MultilineOption)
                               .match(info);
    EXPECT_EQ(title.captured(1), ru("Решение: изгиб стержня, ") + date) << info.toStdString();
    // The title follows the build in the open window, here from the beam to the section.
    buildSection();
    EXPECT_EQ(w.pdfTitle(), ru("Решение: внецентренное растяжение - сжатие, ") + date);
}

// With no printer the solution goes to a dated PDF in the documents folder,
// with the program's message, and the run goes on. The scheduler's address
// is read once per process, so the print runs in a child of this executable.
TEST_F(SolutionWindowTest, NoPrinterChildPrintsIntoAFile)
{
    // The parent test sets this variable for its child; an ordinary run of the suite skips here.
    if (!std::getenv("KRIVEL_NO_PRINTER_CHILD"))
        GTEST_SKIP() << "run by SolutionWindowTest.WithoutAPrinterTheSolutionIsADatedPdf";
    buildBeam();
    QtPagePrinter real; // the default printer, as the program's
    solution().setPrinter(real);
    solution().print();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const std::string msg = dialogs.messages()[0];
    const std::string prefix = kSavedToFileMessage;
    ASSERT_EQ(msg.compare(0, prefix.size(), prefix), 0) << msg;
    EXPECT_EQ(ended, 0);
    // The parent finds the path by this marker in the child's output, up to the line break.
    std::printf("SAVED:%s\n", msg.substr(prefix.size()).c_str());
}

TEST(SolutionPrint, WithoutAPrinterTheSolutionIsADatedPdf)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    // Keeps the real user's folder settings out, so the documents folder falls back to Documents
    // under the temporary home.
    env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    env.remove("XDG_DOCUMENTS_DIR");
    // Nothing listens at this path in the fresh folder, so the child finds no scheduler and no
    // printer.
    env.insert("CUPS_SERVER", home.filePath("no-scheduler.sock"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KRIVEL_NO_PRINTER_CHILD", "1");
    QProcess child;
    child.setProcessEnvironment(env);
    // The filter picks the child test alone; without it the child would run this test too and
    // start children of its own.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=SolutionWindowTest.NoPrinterChild*"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    ASSERT_EQ(child.exitCode(), 0) << out.toStdString();
    // Exit code 0 is not enough, as a skipped test gives it too. The SAVED line shows that the
    // print really happened.
    const auto saved = QRegularExpression(QStringLiteral("SAVED:(.*)\n")).match(out);
    ASSERT_TRUE(saved.hasMatch()) << out.toStdString();
    const QFileInfo file(saved.captured(1));
    EXPECT_EQ(file.absolutePath(), QDir(home.path()).filePath(QStringLiteral("Documents")));
    EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("krivel-")));
    EXPECT_GT(file.size(), 1000);
}

} // namespace
} // namespace krivel
