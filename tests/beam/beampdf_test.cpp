// SPDX-License-Identifier: GPL-3.0-or-later
// The printed beam page through Qt's own PDF output, read back with
// pdftotext -bbox: the headings, a reaction label and the report lines stand
// where the sheet puts them. With KRIVEL_BEAM_SHOTS set to a folder the test
// also leaves there the page (beam-page.pdf) and the screen sheet
// (beam-sheet.png) of the example beam, for the pictures of the docs.
#include "beam/beamsheet.h"

#include "beam/beamtexts.h"

#include "beamfixture.h"
#include "draw/drawingwindow.h"
#include "print/pageprinter.h"
#include "print/pagetarget.h"
#include "support/pdfread.h"
#include "support/testshell.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace krivel {
namespace {

using Word = test::PdfWord;

// The first word equal to `text` at or below y (points).
const Word* find(const std::vector<Word>& words, const char* text, double belowY = 0)
{
    return test::findWord(words, QString::fromUtf8(text), belowY);
}

// Page twips to PDF points: 20 twips a point, from the printable area's corner.
double pt(double twips) { return twips / 20 + kPdfMarginPoints; }

TEST(BeamPagePdf, TextsStandWhereTheSheetPutsThem)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("beam.pdf"));

    BeamProblem p = test::hinged("10", "0", "10");
    test::force(p, 5, 1);
    test::TestShell shell;
    DrawingWindow& w = shell.drawingWindow();
    const BeamSolution s = solveBeam(p);
    ASSERT_TRUE(s.ok());
    sharnir(w, p, s);
    QtPagePrinter printer(pdf);
    const bool done = printPage(printer, shell.scripted, [&](DrawTarget& page) {
        otchet(shell.fakeTable, p, s.result);
        sharnir1(page, p, s, w.labelSlots(), shell.fakeTable.text);
    });
    ASSERT_TRUE(done);
    const std::vector<Word> words = test::pdfWords(pdf);
    ASSERT_FALSE(words.empty());

    struct Case {
        const char* name;
        const char* word;
        double left, top; // twips of the text's top-left corner (the word's own x when given)
        double below;     // search from this y (points)
    };
    const Case cases[] = {
            {"heading", "О", 5000, 200, 0},
            {"reaction_label", "0.5q*L", 2450, 3150, 0},
            {"second_reaction_label", "0.5q*L", 9450, 3150, 0},
            {"qy", "Qy", 9600, 4250, 0},
            {"qmax_label", "0.5q*L", 2701, 3450, pt(3300)},
            {"mmax_label", "2.5q*(L^2)", 6200, 5650, 0},
            {"info", "I", -1, 8250, 0},
            {"first_report_line", "Расположение", -1, 8750, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Word* found = nullptr;
        for (const Word& wd : words)
            if (wd.text == QString::fromUtf8(c.word) && wd.box.top() >= c.below &&
                (c.left < 0 || std::abs(wd.box.left() - pt(c.left)) < 4)) {
                found = &wd;
                break;
            }
        ASSERT_NE(found, nullptr);
        EXPECT_NEAR(found->box.top(), pt(c.top), 4);
    }
    // The report lines begin at 500 (after their blanks) one below the other.
    const Word* first = find(words, "Расположение");
    const Word* qy = find(words, "Максимальное");
    ASSERT_TRUE(first && qy);
    EXPECT_GT(first->box.left(), pt(500));
    EXPECT_LT(first->box.left(), pt(500) + 30);
    EXPECT_GT(qy->box.top(), first->box.top() + 10 * 10); // line 13, ten lines or more down
    EXPECT_NE(find(words, "при", qy->box.top() - 1), nullptr);

    if (const QByteArray shots = qgetenv("KRIVEL_BEAM_SHOTS"); !shots.isEmpty()) {
        const QString out = QString::fromLocal8Bit(shots);
        QFile::remove(out + QStringLiteral("/beam-page.pdf"));
        QFile::copy(pdf, out + QStringLiteral("/beam-page.pdf"));
        w.grab().save(out + QStringLiteral("/beam-sheet.png")); // with its labels
    }
}

} // namespace
} // namespace krivel
