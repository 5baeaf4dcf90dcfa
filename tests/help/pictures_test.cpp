// SPDX-License-Identifier: GPL-3.0-or-later
// The help's pictures are the program's own drawings: each draws exactly what
// the glyph or sheet routine draws, and its image is that drawing's image.
#include "beam/beamsheet.h"
#include "beam/deflectiondiagram.h"
#include "draw/glyphs.h"
#include "help/helpbrowser.h"
#include "help/helppictures.h"
#include "help/imagetarget.h"
#include "help/shapefigures.h"
#include "section/sectionsheet.h"
#include "support/recordingtarget.h"

#include <gtest/gtest.h>

#include <functional>

namespace krivel {
namespace {

// The glyph cases share this stretch of beam. It runs at y = 800 from x = 200 to 1400, so a glyph
// put at (800, 800) sits on its middle: (200 + 1400) / 2 = 800.
void beamPiece(DrawTarget& t)
{
    t.setDrawWidth(2);
    t.line(200, 800, 1400, 800);
    // The width is state of the target and outlives the line. Without this reset a glyph drawn
    // next would start at width 2, and its recording could differ from the help's.
    t.setDrawWidth(1);
}

// One row ties a help picture's id to the calls that should produce the same drawing. The routine
// takes a plain DrawTarget, so one row can be run into a recorder and into an image.
struct Case {
    const char* id;
    std::function<void(DrawTarget&)> program; // the routine as the sheets call it
};

// The table is built on the first call and then shared by the tests that walk it. A picture added
// to the help needs a row here, because the first test compares the two counts.
const std::vector<Case>& cases()
{
    static const std::vector<Case> c = {
            {"force-0", [](DrawTarget& t) { beamPiece(t), sila(t, 800, 800, 0); }},
            {"force-1", [](DrawTarget& t) { beamPiece(t), sila(t, 800, 800, 1); }},
            {"moment-0", [](DrawTarget& t) { beamPiece(t), moment(t, 800, 800, 0); }},
            {"moment-1", [](DrawTarget& t) { beamPiece(t), moment(t, 800, 800, 1); }},
            {"load-0", [](DrawTarget& t) { beamPiece(t), rasn(t, 400, 1200, 800, 0); }},
            {"load-1", [](DrawTarget& t) { beamPiece(t), rasn(t, 400, 1200, 800, 1); }},
            {"hinge", [](DrawTarget& t) { beamPiece(t), sharn(t, 800, 800); }},
            {"beam-sheet",
             [](DrawTarget& t) {
                 // The same problem object goes to the solver and to the drawing, so the numbers
                 // on the sheet belong to the beam drawn. Both calls run when the row is used, not
                 // when the table is built.
                 const BeamProblem p = exampleHingedBeam();
                 sharnir(t, p, solveBeam(p));
             }},
            {"cantilever-sheet",
             [](DrawTarget& t) {
                 const BeamProblem p = exampleCantilever();
                 zadelka(t, p, solveBeam(p));
             }},
            {"section-sheet",
             [](DrawTarget& t) {
                 const SectionProblem p = exampleSection();
                 pryam(p, solveSection(p), t);
             }},
            {"deflection",
             [](DrawTarget& t) {
                 const BeamProblem p = exampleDeflectedBeam();
                 drawDeflectionDiagrams(t, p, solveDeflection(p));
             }},
            {"two-span-sheet", [](DrawTarget& t) { drawModelSheet(t, exampleTwoSpanSheet()); }},
            {"inertia-rectangle",
             [](DrawTarget& t) { drawInertiaFigure(t, inertiaFigure(SectionShape::Rectangle)); }},
            {"inertia-triangle",
             [](DrawTarget& t) { drawInertiaFigure(t, inertiaFigure(SectionShape::Triangle)); }},
            {"inertia-circle",
             [](DrawTarget& t) { drawInertiaFigure(t, inertiaFigure(SectionShape::Circle)); }},
            {"kern-rectangle",
             [](DrawTarget& t) { drawKernFigure(t, kernFigure(SectionShape::Rectangle)); }},
            {"kern-triangle",
             [](DrawTarget& t) { drawKernFigure(t, kernFigure(SectionShape::Triangle)); }},
            {"kern-circle",
             [](DrawTarget& t) { drawKernFigure(t, kernFigure(SectionShape::Circle)); }},
    };
    return c;
}

TEST(HelpPictures, EachDrawsWhatTheProgramsRoutineDraws)
{
    // The lookups below only prove that each row has a picture. Equal counts cover the other
    // direction, a help picture that no row checks.
    ASSERT_EQ(helpPictures().size(), cases().size());
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.id);
        const HelpPicture* picture = findHelpPicture(c.id);
        ASSERT_NE(picture, nullptr);
        // Each side gets its own fresh recorder, so neither starts with pen settings or operations
        // left by the other.
        RecordingTarget help, program;
        picture->draw(help);
        c.program(program);
        // The recordings are compared as whole lists, so an operation that is extra, missing or
        // out of order fails, not only a wrong coordinate.
        EXPECT_EQ(help.strs(), program.strs());
        // Two empty drawings would also be equal. The beam piece accounts for just one line, so
        // more than three shows that something else was drawn.
        EXPECT_GT(help.strs(DrawOp::Kind::Line).size(), 3u);
    }
}

TEST(HelpPictures, TheSheetsAreTheExampleProblemsDrawn)
{
    // The hinged example: 26/8 = 3.25 up at the second hinge (moments about the
    // first), 4 - 3.25 = 0.75 at the first; a refused sheet would set no label.
    RecordingTarget sheet;
    findHelpPicture("beam-sheet")->draw(sheet);
    EXPECT_EQ(sheet.labelSlots()[Slot::Label1].caption, "0.75q*L");
    EXPECT_EQ(sheet.labelSlots()[Slot::Label2].caption, "3.25q*L");
    RecordingTarget section;
    findHelpPicture("section-sheet")->draw(section);
    EXPECT_EQ(section.labelSlots()[Slot::Label1].caption, "100H");
    // The deflections page quotes the span's textbook values: 5qL⁴/384 and
    // qL³/24 with q = 1, L = 10, as the diagrams mark them.
    RecordingTarget deflection;
    findHelpPicture("deflection")->draw(deflection);
    std::string texts;
    // The newline keeps the end of one text and the start of the next from forming a match that no
    // single text holds.
    for (const std::string& t : deflection.strs(DrawOp::Kind::Text))
        texts += t + "\n";
    // With those values 5 * 10000 / 384 = 130.2083 and 1000 / 24 = 41.66667. The search is for a
    // part of a text, so words around the value do not matter.
    EXPECT_NE(texts.find("130.2083 q·L⁴ вниз"), std::string::npos) << texts;
    EXPECT_NE(texts.find("41.66667 q·L³"), std::string::npos) << texts;
}

TEST(HelpPictures, TheImageIsTheDrawingOfTheRoutine)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.id);
        const HelpPicture* picture = findHelpPicture(c.id);
        // The direct image covers the picture's own rectangle. With another origin or size the two
        // images could not match pixel for pixel.
        ImageTarget direct(QRectF(picture->left, picture->top, picture->width, picture->height));
        c.program(direct);
        const QImage expected = direct.take();
        const QImage shown = helpPictureImage(QString::fromLatin1(c.id));
        ASSERT_FALSE(shown.isNull());
        // The rectangle is in twips, 15 to a pixel, and each side is rounded to the nearest whole
        // pixel: 800 twips would give 53.
        EXPECT_EQ(shown.size(), QSize(qRound(picture->width / 15), qRound(picture->height / 15)));
        EXPECT_TRUE(shown == expected);
        // Two blank images would pass the comparison above, so pixels darker than middle grey are
        // counted as ink.
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                dark += qGray(shown.pixel(x, y)) < 128;
        EXPECT_GT(dark, 20) << "the picture is blank";
    }
    EXPECT_TRUE(helpPictureImage(QStringLiteral("no-such")).isNull());
}

TEST(HelpPictures, TheGlyphLandsWhereTheSheetPutsIt)
{
    // force-0: the arrow's tip at (800, 800) twips is pixel (53, 53) of the image.
    const QImage image = helpPictureImage(QStringLiteral("force-0"));
    // Row 40 is 13 pixels above the tip and row 70 is 17 below it. The limits 128 and 200 leave a
    // gap for softened edges: ink must be clearly dark, paper clearly light.
    EXPECT_LT(qGray(image.pixel(53, 40)), 128) << "the shaft above the tip";
    EXPECT_GT(qGray(image.pixel(53, 70)), 200) << "nothing below the beam";
}

} // namespace
} // namespace krivel
