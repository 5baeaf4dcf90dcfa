// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page of an indeterminate beam through Qt's own PDF output read
// back with poppler: the value at every support printed where the sheet puts
// it, and the report below " I N F O".
#include "beam/modelsheet.h"

#include "beam/beamsheet.h"
#include "modelsheetfixture.h"
#include "print/pageprinter.h"
#include "print/pagetarget.h"
#include "support/faketable.h"
#include "support/pdfread.h"
#include "support/recordingtarget.h"
#include "support/scripteddialogs.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace krivel {
namespace {

double pt(double twips) { return twips / 20 + kPdfMarginPoints; }

TEST(ModelSheetPdf, TheValuesAtTheSupportsAndTheReportAreOnThePaper)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    const ModelSheet s = test::fixedFixed();
    RecordingTarget screen;
    drawModelSheet(screen, s);
    test::FakeTable table;
    modelOtchet(table, s, ',');
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("model.pdf"));
    QtPagePrinter printer(pdf);
    ScriptedDialogs dialogs;
    ASSERT_TRUE(printPage(printer, dialogs, [&](DrawTarget& page) {
        printModelSheet(page, s, screen.labelSlots(), table.tableText());
    }));
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);

    // Each wall's reaction below row 2, at the place the sheet gives it.
    int reactions = 0;
    for (const ModelSheetValue& v : modelSheetValues(s, kPageX0)) {
        if (v.text != "0.5q*L")
            continue;
        int found = 0;
        for (const test::PdfWord& w : words)
            found += w.text == QStringLiteral("0.5q*L") &&
                    std::abs(w.box.left() - pt(v.left)) < 3 &&
                    std::abs(w.box.top() - pt(v.top)) < 6;
        EXPECT_EQ(found, 1) << v.left << " " << v.top;
        ++reactions;
    }
    EXPECT_EQ(reactions, 2);
    // The report, with the separator it was given, below " I N F O".
    const double reportTop = pt(kSheetY0 + 7300) - 2;
    EXPECT_NE(test::findWord(words, QStringLiteral("неопределимости:"), reportTop), nullptr);
    EXPECT_NE(test::findWord(words, QStringLiteral("-0,08333333q*(L^2)"), reportTop), nullptr);
    if (const char* png = std::getenv("KRIVEL_MODEL_PAGE_SHOT"))
        test::renderPdf(pdf, 100).save(QString::fromLocal8Bit(png));
}

} // namespace
} // namespace krivel
