// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet of a beam on any supports, on textbook indeterminate beams whose
// sheets are filled by hand from their closed forms: every support and its
// reaction drawn, the values at their places, the extremes in red where they
// are, the page printing what the screen left, and the drawing window's
// pixels for a sheet of the window's 7001 samples.
#include "beam/modelsheet.h"

#include "basic/numbertext.h"
#include "beam/stroketext.h"
#include "draw/drawingwindow.h"
#include "draw/ui.h"
#include "indeterminate/indeterminatesolver.h"
#include "modelsheetfixture.h"
#include "support/pixels.h"
#include "support/recordingtarget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace krivel {
namespace {

using Strs = std::vector<std::string>;

bool has(const Strs& ops, const std::string& op)
{
    return std::find(ops.begin(), ops.end(), op) != ops.end();
}

// The ops drawn in red: from each "color 255" to the next colour.
Strs redOps(const RecordingTarget& t)
{
    Strs red;
    bool on = false;
    for (const DrawOp& op : t.ops()) {
        if (op.kind == DrawOp::Kind::Color)
            on = op.value == kRed;
        else if (on)
            red.push_back(op.str());
    }
    return red;
}

struct Value {
    double left, top;
    std::string text;
};

struct SheetCase {
    const char* name;
    ModelSheet sheet;
    Strs supportOps;           // row 1's marks and row 2's reactions, screen
    std::vector<Value> values; // the values beside the supports, screen
    Strs redOps;               // extremes' markers, screen
    Strs labels;               // Label4, maq, Label6, mam: "caption @ left top"
};

std::vector<SheetCase> sheetCases()
{
    // 1/12 as the sheet writes it, and that text's width (right of the
    // right wall's support moment it ends 50 twips before the wall).
    const std::string twelfth = "0.08333333q*(L^2)";
    const double w = strokeTextWidth(twelfth);
    // The right end's reaction stands left of its arrow, inside the window.
    const double r = 7650 - strokeTextWidth("0.375q*L");
    return {
            {"two equal spans",
             test::twoSpans(),
             {"line 700 1450 600 1650", "line 4200 1450 4100 1650", "line 7700 1450 7600 1650",
              // the three reactions upwards below row 2
              "line 700 2950 700 3450", "line 4200 2950 4200 3450", "line 7700 2950 7700 3450"},
             {{750, 3150, "0.375q*L"}, {4250, 3150, "1.25q*L"}, {r, 3150, "0.375q*L"}},
             // Q: -5qL/8 just left of the middle support; M: -qL^2/8 over it
             {"line 4200 4450 4200 5250", "line 4200 6650 4200 7450", "line 4200 7050 4400 7550"},
             {"0.625q*L @ 4500 5350", "1 L @ 4180 4200", "0.125q*(L^2) @ 4500 7550",
              "1 L @ 4180 6400"}},
            {"propped cantilever",
             test::proppedCantilever(),
             {"line 800 1400 600 1400", "line 600 1400 600 1500", "line 600 1500 800 1500",
              "line 7700 1450 7600 1650",
              // the wall's counter-clockwise moment and upward reaction, the prop's
              "line 700 2350 700 3550", "line 700 2950 700 3450", "line 7700 2950 7700 3450"},
             {{500, 2150, "0.125q*(L^2)"}, {500, 3650, "0.625q*L"}, {r, 3150, "0.375q*L"}},
             {"line 700 4450 700 3650", "line 700 6650 700 7450"},
             {"0.625q*L @ 1000 3450", "0 L @ 680 4700", "0.125q*(L^2) @ 1000 7550",
              "0 L @ 680 6400"}},
            {"fixed at both ends",
             test::fixedFixed(),
             {"line 800 1400 600 1400", "line 7600 1400 7800 1400", "line 7800 1400 7800 1500",
              "line 7800 1500 7600 1500", "line 7700 2950 7700 3450"},
             {{500, 2150, twelfth},
              {500, 3650, "0.5q*L"},
              {7900 - w, 2150, twelfth},
              {7900 - strokeTextWidth("0.5q*L"), 3650, "0.5q*L"},
              // the right wall's M (the left one is the red extreme)
              {7650 - w, 7510, twelfth}},
             {"line 700 4450 700 3650", "line 700 6650 700 7450"},
             {"0.5q*L @ 1000 3450", "0 L @ 680 4700", twelfth + " @ 1000 7550", "0 L @ 680 6400"}},
    };
}

std::string slotText(const LabelSlots& labels, Slot s)
{
    const LabelSlot& l = labels[s];
    return l.caption + " @ " + std::to_string(static_cast<int>(l.left)) + " " +
            std::to_string(static_cast<int>(l.top));
}

TEST(ModelSheet, EverySupportItsReactionValuesAndRedExtremesAtTheirPlaces)
{
    for (const SheetCase& c : sheetCases()) {
        SCOPED_TRACE(c.name);
        RecordingTarget t;
        drawModelSheet(t, c.sheet);
        const Strs ops = t.strs();
        for (const std::string& op : c.supportOps)
            EXPECT_TRUE(has(ops, op)) << op;

        const std::vector<ModelSheetValue> values = modelSheetValues(c.sheet, 700);
        ASSERT_EQ(values.size(), c.values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(values[i].text, c.values[i].text);
            EXPECT_DOUBLE_EQ(values[i].left, c.values[i].left) << values[i].text;
            EXPECT_DOUBLE_EQ(values[i].top, c.values[i].top) << values[i].text;
            // Written as strokes inside its own box on the screen.
            const double right = values[i].left + strokeTextWidth(values[i].text);
            const double bottom = values[i].top + 8 * kStrokeUnit;
            const auto inBox = [&](const DrawOp& op) {
                return op.kind == DrawOp::Kind::Line &&
                        std::min(op.a, op.c) >= values[i].left - 1 &&
                        std::max(op.a, op.c) <= right + 1 &&
                        std::min(op.b, op.d) >= values[i].top - 1 &&
                        std::max(op.b, op.d) <= bottom + 1;
            };
            EXPECT_GE(std::count_if(t.ops().begin(), t.ops().end(), inBox),
                      static_cast<long>(values[i].text.size()))
                    << values[i].text;
        }

        const Strs red = redOps(t);
        for (const std::string& op : c.redOps)
            EXPECT_TRUE(has(red, op)) << op;
        const LabelSlots& labels = t.labelSlots();
        const Strs shown = {slotText(labels, Slot::Label4), slotText(labels, Slot::maq),
                            slotText(labels, Slot::Label6), slotText(labels, Slot::mam)};
        EXPECT_EQ(shown, c.labels);
        for (Slot s : {Slot::Label4, Slot::maq, Slot::Label6, Slot::mam})
            EXPECT_EQ(labels[s].color, kRed) << slotName(s);
        EXPECT_EQ(labels[Slot::Label1].caption, "n= " + std::to_string(c.sheet.degree));
        EXPECT_EQ(labels[Slot::Label3].caption, "Qy");
        EXPECT_EQ(labels[Slot::Label5].caption, "Mx");
        EXPECT_EQ(t.foreColor(), kBlack);
    }
}

TEST(ModelSheet, AVaryingLoadStandsOnItsOrdinates)
{
    // 0 at the left end rising to 2q downwards at the right, over 0..1 of 1 L:
    // the ordinates 0, 50, 100, 150, 200 twips above row 1, arrows where
    // the load is not zero.
    // A force of no value beside it draws nothing.
    ModelSheet s = test::proppedCantilever();
    s.model.spans = {{1, 0, 1, 0, -2}};
    s.model.forces = {{1, 0.5, 0}};
    RecordingTarget t;
    drawModelSheet(t, s);
    const Strs ops = t.strs();
    for (const char* op :
         {"line 700 1450 2450 1400", "line 2450 1400 4200 1350", "line 5950 1300 7700 1250",
          "line 7700 1250 7700 1450", "line 4200 1350 4200 1450", "line 7700 1450 7650 1400",
          "line 4200 1450 4250 1400"})
        EXPECT_TRUE(has(ops, op)) << op;
    EXPECT_FALSE(has(ops, "line 700 1450 650 1400")) << "an arrow where the load is zero";
    for (const char* shaft : {"line 4200 1450 4200 950", "line 4200 1450 4200 1950"})
        EXPECT_FALSE(has(ops, shaft)) << "a force of no value drawn";
}

TEST(ModelSheetPage, PrintsTheScreensCaptionsTheValuesAndTheReport)
{
    const ModelSheet s = test::twoSpans();
    RecordingTarget screen;
    drawModelSheet(screen, s);
    RecordingTarget page;
    printModelSheet(page, s, screen.labelSlots(), "listing\r\nreport");
    const Strs texts = page.strs(DrawOp::Kind::Text);
    const Strs expected = {
            "text Label1 5000 200 О Т Ч Е Т",
            "text Label3 9600 4250 Qy",
            "text Label4 6200 5350 0.625q*L",
            "text Label5 9600 6450 Mx",
            "text Label6 6200 7550 0.125q*(L^2)",
            "text Label1 2450 3150 0.375q*L",
            "text Label1 5950 3150 1.25q*L",
            "text Label1 8382 3150 0.375q*L",
            "text Label1 9600 1250 n= 1",
            "text Label1 5000 8250  I N F O",
            "text Label1 500 8750 listing\r\nreport",
    };
    EXPECT_EQ(texts, expected);
    // The page's pens, its hinges, and the extremes' values in red.
    const Strs ops = page.strs();
    EXPECT_EQ(ops[ops.size() > 6 ? 6 : 0], "width 5");
    EXPECT_TRUE(has(ops, "line 5900 1450 5800 1650"));
    const Strs red = redOps(page);
    EXPECT_TRUE(has(red, "text Label6 6200 7550 0.125q*(L^2)"));
    EXPECT_TRUE(has(red, "line 5900 6650 5900 7450"));
    EXPECT_EQ(page.foreColor(), kBlack);
}

// The drawing window as the task draws on it: ink at every support, red at
// the extremes, the values' strokes in the drawing; a sheet of 7001 samples
// drawn, and timed, as the window draws it.
TEST(ModelSheetWindow, TheTwoSpanBeamOnTheDrawingWindow)
{
    const ModelSheet s = test::twoSpans(7001);
    DrawingWindow w;
    // The second drawing is the one a student waits for when the sheet is
    // built again; both are printed, for the record.
    QImage image;
    for (int pass = 1; pass <= 2; ++pass) {
        w.clearDrawing();
        const auto start = std::chrono::steady_clock::now();
        drawModelSheet(w, s);
        image = w.image();
        const std::chrono::duration<double, std::milli> ms =
                std::chrono::steady_clock::now() - start;
        std::cout << "7001 samples drawn, pass " << pass << ": " << ms.count() << " ms\n";
    }

    const double k = logicalDpi() / 1440.0 * image.devicePixelRatio();
    const auto at = [k](double x, double y) {
        return QPoint(static_cast<int>(x * k), static_cast<int>(y * k));
    };
    for (double x : {700, 4200, 7700})
        EXPECT_TRUE(test::anyNear(image, at(x, 1650), 2, test::screen::isInk)) << x;
    EXPECT_TRUE(test::anyNear(image, at(4200, 7300), 2, test::isRed));
    EXPECT_TRUE(test::anyNear(image, at(4200, 5100), 2, test::isRed));
    EXPECT_TRUE(test::anyNear(image, at(4250 + 60, 3150 + 66), 3, test::screen::isInk));
}

// The sheet as the task fills it from its solver: the reactions, the
// moments over the inner supports and the walls, 7001 samples, the extremes.
ModelSheet sheetOf(const BeamModel& model)
{
    const IndeterminateSolution s = solveIndeterminate(model);
    ModelSheet sheet;
    if (!s.ok())
        return sheet;
    sheet.model = model;
    for (const SupportResult& r : s.supports)
        sheet.supports.push_back({r.kind, r.at, r.number, r.reaction, r.moment});
    for (std::size_t i = 0; i < s.supports.size(); ++i)
        if (s.supports[i].kind == SupportKind::Fixed || (i > 0 && i + 1 < s.supports.size()))
            sheet.supportMoments.push_back(s.momentAt(s.supports[i].at));
    const DiagramSamples d = sampleDiagrams(s, 7001);
    sheet.at = d.at;
    sheet.shear = d.shear;
    sheet.moment = d.moment;
    sheet.Qext = {s.Qext.value, s.Qext.at};
    sheet.Mext = {s.Mext.value, s.Mext.at};
    sheet.degree = s.degree;
    sheet.separator = ',';
    return sheet;
}

// A wall at the left, two hinges and an overhang, every kind of load: what
// the solver gives is drawn, every support at its place and the extremes
// where the solver found them. KRIVEL_MODEL_SOLVED_SHOT names a PNG for
// the README.
TEST(ModelSheetWindow, ABeamAsTheSolverLeavesIt)
{
    BeamModel m;
    m.length = 5;
    m.supports = {{SupportKind::Fixed, 0}, {SupportKind::Hinge, 2}, {SupportKind::Hinge, 4}};
    m.forces = {{1, 5, -1}};
    m.couples = {{1, 3, 0.5}};
    m.spans = {{1, 0, 2, 0, -2}, {2, 2, 4, -1, -1}};
    const ModelSheet s = sheetOf(m);
    ASSERT_EQ(s.supports.size(), 3u);
    ASSERT_EQ(s.degree, 2); // a wall (2 reactions) and two hinges

    RecordingTarget t;
    drawModelSheet(t, s);
    const Strs ops = t.strs();
    // 1400 twips per L: the wall at 700, the hinges at 3500 and 6300.
    EXPECT_TRUE(has(ops, "line 800 1400 600 1400"));
    EXPECT_TRUE(has(ops, "line 3500 1450 3400 1650"));
    EXPECT_TRUE(has(ops, "line 6300 1450 6200 1650"));
    const double mx = std::nearbyint(700 + s.Mext.at * 1400);
    // The red ordinate of |M|max rises from the Mx baseline at its place.
    const std::string marker = "line " + std::to_string(static_cast<int>(mx)) + " 6650 ";
    const Strs red = redOps(t);
    EXPECT_TRUE(std::any_of(red.begin(), red.end(), [&](const std::string& op) {
        return op.rfind(marker, 0) == 0;
    })) << marker;
    EXPECT_EQ(t.labelSlots()[Slot::Label6].caption,
              sevenDigitText(std::fabs(s.Mext.value), ',') + "q*(L^2)");

    if (const char* shot = std::getenv("KRIVEL_MODEL_SOLVED_SHOT")) {
        DrawingWindow w;
        drawModelSheet(w, s);
        w.showSheet();
        QApplication::processEvents();
        EXPECT_TRUE(w.sheetPixels().save(shot));
    }
}

} // namespace
} // namespace krivel
