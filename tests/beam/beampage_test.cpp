// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page of a beam of many loads, through Qt's own PDF output read
// back with poppler: every item of the report's listing on the paper, and the
// diagrams of a large manual zoom kept to their own part of the page, so that
// the heading, the report and the margins stay clean.
#include "beam/beamsheet.h"

#include "beam/beamtexts.h"
#include "beamfixture.h"
#include "print/pageprinter.h"
#include "print/pagetarget.h"
#include "support/faketable.h"
#include "support/pdfread.h"
#include "support/pixels.h"
#include "support/recordingtarget.h"
#include "support/scripteddialogs.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace krivel {
namespace {

// Ten forces, ten couples and ten distributed loads: each listing line holds
// ten items, too many for one line of the page.
BeamProblem tenOfEach(BeamProblem p, int zoom)
{
    for (int i = 1; i <= 10; ++i) {
        test::force(p, 2 * i - 1, 10 * i, i % 2);
        test::couple(p, 2 * i, 3 * i, i % 2);
        test::spread(p, i + 3, i + 4, i % 3 + 1, (i + 1) % 2);
    }
    if (zoom != 0)
        test::manualZoom(p, zoom);
    return p;
}

struct PageCase {
    const char* name;
    BeamProblem p;
};

std::vector<PageCase> pageCases()
{
    return {
            {"hinges_automatic_zoom", tenOfEach(test::hinged("20", "2", "17"), 0)},
            {"hinges_zoom_1000", tenOfEach(test::hinged("20", "2", "17"), 1000)},
            {"cantilever_zoom_1000", tenOfEach(test::cantilever("20"), 1000)},
    };
}

// Prints the page of the problem into `pdf`; `withReport` false prints an
// empty report, so that whatever ink lies below " I N F O" is the diagrams'.
bool printInto(const QString& pdf, const BeamProblem& p, bool withReport)
{
    const BeamSolution s = solveBeam(p);
    if (!s.ok())
        return false;
    RecordingTarget screen; // leaves the captions the page prints

    drawBeamSheet(screen, p, s);
    test::FakeTable table;
    otchet(table, p, s.result);
    const std::string report = withReport ? table.tableText() : std::string();
    QtPagePrinter printer(pdf);
    ScriptedDialogs dialogs;
    return printPage(printer, dialogs, [&](DrawTarget& page) {
        printBeamSheet(page, p, s, screen.labelSlots(), report);
    });
}

double pt(double twips) { return twips / 20 + kPdfMarginPoints; }
constexpr double kA4Width = 595.28, kA4Height = 841.89; // points

bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
            !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

TEST(BeamPageOfManyLoads, EveryListingItemIsOnThePage)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("beam.pdf"));
        ASSERT_TRUE(printInto(pdf, c.p, true));
        const std::vector<test::PdfWord> words = test::pdfWords(pdf);
        const double reportTop = pt(kSheetY0 + 7300) - 2;
        // Nine listing lines of ten items each: every "i)" nine times, and
        // every word of the report inside the printable width.
        for (int i = 1; i <= 10; ++i) {
            const QString item = QString::number(i) + QStringLiteral(")");
            int found = 0;
            for (const test::PdfWord& w : words)
                if (w.text == item && w.box.top() >= reportTop && w.box.bottom() <= kA4Height)
                    ++found;
            EXPECT_EQ(found, 9) << item.toStdString();
        }
        for (const test::PdfWord& w : words) {
            if (w.box.top() >= reportTop && w.box.bottom() <= kA4Height) {
                EXPECT_LE(w.box.right(), kA4Width - kPdfMarginPoints + 0.5) << w.text.toStdString();
            }
        }
        // The span places, the line the paper used to cut.
        EXPECT_NE(test::findWord(words, QStringLiteral("14L"), reportTop), nullptr);
        EXPECT_NE(test::findWord(words, QStringLiteral("Максимальное"), reportTop), nullptr);
    }
}

TEST(BeamPageOfManyLoads, DiagramsStayInTheirPartOfThePage)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    constexpr int dpi = 100;
    const auto px = [](double points) { return static_cast<int>(points * dpi / 72.0); };
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("beam.pdf"));
        ASSERT_TRUE(printInto(pdf, c.p, false));
        const QImage page = test::renderPdf(pdf, dpi);
        ASSERT_FALSE(page.isNull());
        struct Area {
            const char* name;
            QRect rect; // pixels of the render
        };
        const int right = px(kA4Width - kPdfMarginPoints) + 1;
        const Area clean[] = {
                {"below_info",
                 QRect(QPoint(0, px(pt(kSheetY0 + 7300))),
                       QPoint(page.width() - 1, page.height() - 1))},
                {"left_margin", QRect(0, 0, px(kPdfMarginPoints) - 1, page.height())},
                {"right_margin",
                 QRect(QPoint(right + 1, 0), QPoint(page.width() - 1, page.height() - 1))},
                {"top_margin", QRect(0, 0, page.width(), px(kPdfMarginPoints) - 1)},
                {"beside_the_heading",
                 QRect(QPoint(px(kPdfMarginPoints), px(kPdfMarginPoints)),
                       QPoint(px(pt(4900)), px(pt(650))))},
        };
        for (const Area& a : clean) {
            SCOPED_TRACE(a.name);
            int ink = 0;
            for (int y = a.rect.top(); y <= a.rect.bottom(); ++y)
                for (int x = a.rect.left(); x <= a.rect.right(); ++x)
                    ink += test::page::isNotWhite(page.pixelColor(x, y)) ? 1 : 0;
            EXPECT_EQ(ink, 0);
        }
        // And the diagrams are there: ink between the rows and " I N F O".
        int drawn = 0;
        for (int y = px(pt(kSheetY0)); y < px(pt(kSheetY0 + 6700)); y += 2)
            for (int x = px(pt(2400)); x < px(pt(9400)); x += 2)
                drawn += test::page::isNotWhite(page.pixelColor(x, y)) ? 1 : 0;
        EXPECT_GT(drawn, 1000);
    }
}

} // namespace
} // namespace krivel
