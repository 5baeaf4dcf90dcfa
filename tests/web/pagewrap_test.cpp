// SPDX-License-Identifier: GPL-3.0-or-later
// The beam page drawn as SVG breaks its report's lines where the desktop's
// printed page (its own PDF page, Liberation Serif measured by Qt) breaks
// them: the SVG target measures texts in the page's font.
#include "beam/beamsheet.h"
#include "beam/beamsolver.h"
#include "beam/beamtexts.h"
#include "draw/pagefont.h"
#include "draw/svgtarget.h"
#include "draw/tableview.h"
#include "draw/ui.h"
#include "print/pagetarget.h"
#include "problemfile/json.h"
#include "problemfile/problemfile.h"
#include "web/webbuild.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace krivel {
namespace {

class TextTable : public TableView {
public:
    void showTable() override { }
    void setTableText(const std::string& text) override { m_text = text; }
    std::string tableText() const override { return m_text; }

private:
    std::string m_text;
};

// The report's text as the page printed it: the only text with line breaks.
template <class Target>
class ReportKept : public Target {
public:
    using Target::Target;
    void text(Slot slot, float left, float top, const std::string& text) override
    {
        if (text.find("\r\n") != std::string::npos)
            report = text;
        Target::text(slot, left, top, text);
    }
    std::string report;
};

// The desktop's own PDF page (A4 portrait, the PDF margins).
std::unique_ptr<QPrinter> pdfPrinter(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(false);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    const QMarginsF margins(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                                       QPageLayout::Point));
    return printer;
}

// Beams of many loads, whose reports have long lines: the load listing and
// the figures of each load.
std::vector<BeamProblem> manyLoadBeams()
{
    std::vector<BeamProblem> beams;
    std::mt19937 random(28);
    const auto between = [&random](int lo, int hi) {
        return int16_t(std::uniform_int_distribution<int>(lo, hi)(random));
    };
    for (int n = 0; n < 60; ++n) {
        BeamProblem p;
        const int16_t length = between(2, 400);
        p.lo = std::to_string(length);
        p.ps = std::to_string(between(0, length / 2));
        p.vs = std::to_string(between(length / 2 + 1, length));
        p.scheme = n % 3 ? SupportScheme::TwoHinges : SupportScheme::FixedLeft;
        const int loads = between(1, 10);
        p.ks = p.km = p.krn = std::to_string(loads);
        for (int i = 1; i <= loads; ++i) {
            p.forces.at(i) = {between(0, length), between(1, 50), between(0, 1)};
            p.moments.at(i) = {between(0, length), between(1, 50), between(0, 1)};
            const int16_t a = between(0, length);
            p.spanLoads.at(i) = {a, between(a, length), between(1, 50), between(0, 1)};
        }
        beams.push_back(p);
    }
    return beams;
}

TEST(PageFont, MeasuresAsQtMeasuresThePageFont)
{
    QTemporaryDir dir;
    const auto printer = pdfPrinter(dir.filePath(QStringLiteral("m.pdf")));
    const double perTwip = printer->resolution() / kTwipsPerInch;
    const char* const texts[] = {
            "Реакция опоры RA = 12.5 q*L, вверх",
            "M max = 1.998571q*(L^2) при z = 8 L; Q: ±3·10² — «эпюра»",
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 ()[]{}.,:;!?%+-=/*",
            "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
    };
    for (bool bold : {false, true})
        for (double points : {10.0, 18.0})
            for (const char* text : texts) {
                SCOPED_TRACE(text);
                const QFontMetricsF fm(serifFont(points, bold), printer.get());
                const double qt = fm.horizontalAdvance(QString::fromUtf8(text)) / perTwip;
                // Within the pair kerning Qt adds: a few twips over a line.
                EXPECT_NEAR(pageTextWidth(text, points, bold), qt, 0.01 * qt);
            }
}

TEST(PageFont, TheSvgPageWrapsTheReportAsThePrintedPage)
{
    QTemporaryDir dir;
    int wrapped = 0, beams = 0;
    for (const BeamProblem& p : manyLoadBeams()) {
        const BeamSolution solution = solveBeam(p);
        if (!solution.ok())
            continue;
        ++beams;
        TextTable table;
        otchet(table, p, solution.result);
        const std::string report = table.tableText();
        const LabelSlots shown;

        ReportKept<PageTarget> desktop(pdfPrinter(dir.filePath(QStringLiteral("p.pdf"))),
                                       QString());
        ASSERT_TRUE(desktop.active());
        printBeamSheet(desktop, p, solution, shown, report);
        ReportKept<SvgTarget> svg(SvgTarget::Texts::Printed, desktop.printableWidth());
        printBeamSheet(svg, p, solution, shown, report);

        SCOPED_TRACE(report);
        EXPECT_EQ(svg.report, desktop.report);
        wrapped += desktop.report != report;
    }
    EXPECT_GT(beams, 30);
    EXPECT_GT(wrapped, 5); // the cases that matter: lines broken
}

// The page the browser prints is the desktop's PDF page: its printable
// area, where the report wraps; and the report on it wraps as on that page.
TEST(PageFont, TheBrowsersPageIsTheDesktopsPdfPage)
{
    QTemporaryDir dir;
    const auto printer = pdfPrinter(dir.filePath(QStringLiteral("a.pdf")));
    EXPECT_NEAR(printer->width() * kTwipsPerInch / printer->resolution(), kPageWidthTwips, 1e-9);
    EXPECT_NEAR(printer->height() * kTwipsPerInch / printer->resolution(), kPageHeightTwips, 1e-9);

    int wrapped = 0;
    for (const BeamProblem& p : manyLoadBeams()) {
        const BeamSolution solution = solveBeam(p);
        if (!solution.ok())
            continue;
        TextTable table;
        otchet(table, p, solution.result);
        ReportKept<PageTarget> desktop(pdfPrinter(dir.filePath(QStringLiteral("p.pdf"))),
                                       QString());
        ASSERT_TRUE(desktop.active());
        printBeamSheet(desktop, p, solution, LabelSlots(), table.tableText());
        if (desktop.report == table.tableText())
            continue;
        ++wrapped;
        // The browser's page holds each line of the desktop's wrapped report.
        BeamEntries e;
        e.problem = p;
        e.twoHinges = p.scheme == SupportScheme::TwoHinges;
        e.fixedEnd = !e.twoHinges;
        const auto out = json::parse(webBuild(writeProblem(e), '.'));
        ASSERT_TRUE(out.value);
        const std::string svg = out.value->member("pageSvg")->text;
        std::size_t from = 0;
        for (std::size_t at = desktop.report.find("\r\n"); at != std::string::npos;
             from = at + 2, at = desktop.report.find("\r\n", from)) {
            const std::string line = desktop.report.substr(from, at - from);
            if (line.find_first_not_of(' ') != std::string::npos) {
                EXPECT_NE(svg.find(">" + markupEscaped(line) + "<"), std::string::npos) << line;
            }
        }
        if (wrapped == 8)
            break;
    }
    EXPECT_GT(wrapped, 5);
}

} // namespace
} // namespace krivel
