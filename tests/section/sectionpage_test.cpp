// SPDX-License-Identifier: GPL-3.0-or-later
// The printed section sheet on the real page, as Qt's own PDF: the texts land
// at their places (20 twips a point, from the page margin). With
// KRIVEL_SECTION_SHOTS set to a folder the test also leaves there the page
// (section-page.pdf), the screen sheet of the same example and the window.
#include "section/sectionsheet.h"

#include "draw/drawingwindow.h"
#include "print/pageprinter.h"
#include "print/pagetarget.h"
#include "section/sectionwindow.h"
#include "support/pdfread.h"
#include "support/recordingtarget.h"
#include "support/scripteddialogs.h"
#include "support/testshell.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace krivel {
namespace {

TEST(SectionPage, WorkedRectangleTextsLandAtTheirPlacesOnThePdf)
{
    SectionProblem p;
    p.B = 2, p.H = 4, p.ksText = "1";
    p.forces.at(1) = {100, 1, 1, 1};
    const SectionSolution solution = solveSection(p);
    RecordingTarget screen;
    ASSERT_EQ(pryam(p, solution, screen), SectionRefusal::None);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("section.pdf");
    QtPagePrinter printer(pdf);
    ScriptedDialogs dialogs;
    const bool ended = printPage(printer, dialogs, [&](DrawTarget& page) {
        EXPECT_EQ(pryam1(p, solution, page, screen.labelSlots()), SectionRefusal::None);
    });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(dialogs.messages().empty());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f.read(5).startsWith("%PDF"));

    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    ASSERT_FALSE(words.empty());

    struct Case {
        const char* word;
        double left, top; // twips on the page
    };
    const Case cases[] = {{"100H", 5700, 3800},
                          {"Mx=", 5700, 2400},
                          {"My=", 7200, 3800},
                          {"fi=", 4700, 667},
                          {"A", 6100, 2700}};
    // Left edges on the page; heights against the N text, so that the check
    // is of this sheet's places and not of the font's ascent.
    double topOfN = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const test::PdfWord* w = test::findWord(words, QString::fromUtf8(c.word));
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->box.left(), c.left / 20 + kPdfMarginPoints, 1.0);
        const double top = w->box.top();
        if (&c == &cases[0])
            topOfN = top;
        EXPECT_NEAR(top - topOfN, (c.top - 3800) / 20, 0.5);
    }

    if (const QByteArray shots = qgetenv("KRIVEL_SECTION_SHOTS"); !shots.isEmpty()) {
        const QString out = QString::fromLocal8Bit(shots);
        QFile::remove(out + QStringLiteral("/section-page.pdf"));
        QFile::copy(pdf, out + QStringLiteral("/section-page.pdf"));
        DrawingWindow sheet;
        sheet.showSheet();
        ASSERT_EQ(pryam(p, solution, sheet), SectionRefusal::None);
        sheet.grab().save(out + QStringLiteral("/section-sheet.png")); // with its labels
        test::TestShell shell;
        SectionWindow window(shell);
        window.show();
        window.grab().save(out + QStringLiteral("/section-window.png"));
    }
}

} // namespace
} // namespace krivel
