// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helppictures.h"

#include "beam/beamdeflection.h"
#include "beam/beamsheet.h"
#include "beam/deflectiondiagram.h"
#include "beam/modelsheet.h"
#include "draw/glyphs.h"
#include "help/shapefigures.h"
#include "section/sectionsheet.h"

namespace krivel {

namespace {

// Supplies the help's pictures: a table ties each id to a visible rectangle and a function that
// draws on a given target. The glyph functions lay a symbol over a piece of beam, the sheet
// functions solve an example problem and pass the result to the program's own sheet drawing, and
// the figure functions draw one shape each. The examples are built here from fixed data, so a
// picture comes out of the same input each time. A caller finds the entry by id, makes a target of
// its rectangle and calls its draw function.
void beamPiece(DrawTarget& t)
{
    t.setDrawWidth(2);
    t.line(200, kGlyphBeamY, 1400, kGlyphBeamY);
    // Back to width 1, so that the thick line stays limited to the beam and the symbol drawn next
    // starts thin.
    t.setDrawWidth(1);
}

// The comma operator fixes the order: the beam first, the symbol over it. The last argument, 0 or
// 1, is the same digit that ends the picture's id, as in "force-0" and "force-1".
void forceDown(DrawTarget& t) { beamPiece(t), sila(t, kGlyphX, kGlyphBeamY, 0); }
void forceUp(DrawTarget& t) { beamPiece(t), sila(t, kGlyphX, kGlyphBeamY, 1); }
void momentCw(DrawTarget& t) { beamPiece(t), moment(t, kGlyphX, kGlyphBeamY, 0); }
void momentCcw(DrawTarget& t) { beamPiece(t), moment(t, kGlyphX, kGlyphBeamY, 1); }
// The load runs from 400 to 1200, inside the beam piece from 200 to 1400, so the beam shows at
// both ends.
void loadDown(DrawTarget& t) { beamPiece(t), rasn(t, 400, 1200, kGlyphBeamY, 0); }
void loadUp(DrawTarget& t) { beamPiece(t), rasn(t, 400, 1200, kGlyphBeamY, 1); }
void hinge(DrawTarget& t) { beamPiece(t), sharn(t, kGlyphX, kGlyphBeamY); }

void hingedSheet(DrawTarget& t)
{
    const BeamProblem p = exampleHingedBeam();
    sharnir(t, p, solveBeam(p));
}
void cantileverSheet(DrawTarget& t)
{
    const BeamProblem p = exampleCantilever();
    zadelka(t, p, solveBeam(p));
}
void deflectionDiagrams(DrawTarget& t)
{
    const BeamProblem p = exampleDeflectedBeam();
    drawDeflectionDiagrams(t, p, solveDeflection(p));
}
// No solver is called for this sheet: the example brings its results with it.
void twoSpanSheet(DrawTarget& t) { drawModelSheet(t, exampleTwoSpanSheet()); }
void sectionSheet(DrawTarget& t)
{
    const SectionProblem p = exampleSection();
    // The target comes last here, unlike in the beam sheet calls.
    pryam(p, solveSection(p), t);
}

// One small function per shape, because a table entry calls its function with the target alone and
// has no place for a shape argument.
void inertiaRectangle(DrawTarget& t)
{
    drawInertiaFigure(t, inertiaFigure(SectionShape::Rectangle));
}
void inertiaTriangle(DrawTarget& t) { drawInertiaFigure(t, inertiaFigure(SectionShape::Triangle)); }
void inertiaCircle(DrawTarget& t) { drawInertiaFigure(t, inertiaFigure(SectionShape::Circle)); }
void kernRectangle(DrawTarget& t) { drawKernFigure(t, kernFigure(SectionShape::Rectangle)); }
void kernTriangle(DrawTarget& t) { drawKernFigure(t, kernFigure(SectionShape::Triangle)); }
void kernCircle(DrawTarget& t) { drawKernFigure(t, kernFigure(SectionShape::Circle)); }

// A figure's picture shows its whole box.
HelpPicture figure(const char* id, const ShapeFigure& f, void (*draw)(DrawTarget&))
{
    return {id, 0, 0, f.width, f.height, draw};
}

} // namespace

BeamProblem exampleHingedBeam()
{
    BeamProblem p;
    p.lo = "10";
    p.ps = "0";
    p.vs = "8";
    p.ks = "1";
    // Entry 1 is the one filled, here and in the other examples; fields not set keep the defaults
    // of BeamProblem.
    p.forces.at(1) = {4, 2, 0};
    p.krn = "1";
    p.spanLoads.at(1) = {8, 10, 1, 0};
    p.scheme = SupportScheme::TwoHinges;
    return p;
}

BeamProblem exampleCantilever()
{
    BeamProblem p;
    p.lo = "10";
    p.ks = "1";
    p.forces.at(1) = {10, 1, 0};
    p.scheme = SupportScheme::FixedLeft;
    return p;
}

BeamProblem exampleDeflectedBeam()
{
    BeamProblem p;
    p.lo = "10";
    p.ps = "0";
    p.vs = "10";
    p.krn = "1";
    p.spanLoads.at(1) = {0, 10, 1, 0};
    p.scheme = SupportScheme::TwoHinges;
    return p;
}

ModelSheet exampleTwoSpanSheet()
{
    ModelSheet s;
    s.model.length = 2;
    s.model.supports = {{SupportKind::Hinge, 0}, {SupportKind::Hinge, 1}, {SupportKind::Hinge, 2}};
    s.model.spans = {{1, 0, 2, -1, -1}};
    // The reactions balance the load: 0.375 + 1.25 + 0.375 = 2, which is intensity 1 over length
    // 2. These results are written by hand, so a change to the model above needs new values here
    // and below.
    s.supports = {{SupportKind::Hinge, 0, 1, 0.375, 0},
                  {SupportKind::Hinge, 1, 2, 1.25, 0},
                  {SupportKind::Hinge, 2, 3, 0.375, 0}};
    // The span formula at the middle support gives the same value: 3/8 - 1/2 = -0.125.
    s.supportMoments = {-0.125};
    // The diagrams of the worked example: in each span M = 3z/8 - z^2/2 from
    // its outer support, Q = dM/dz; at the middle support the value left of
    // it.
    constexpr int kSamples = 7001;
    // An odd number of samples puts one exactly on the middle support: i = 3500 gives z = 2 * 3500
    // / 7000 = 1. The first and last samples fall on the beam's ends.
    for (int i = 0; i < kSamples; ++i) {
        const double z = 2.0 * i / (kSamples - 1);
        const bool left = z <= 1;
        // The distance from the nearer outer support, which lets one moment formula serve both
        // spans. At z = 1.5, u = 0.5 and the moment is 0.1875 - 0.125 = 0.0625.
        const double u = left ? z : 2 - z;
        s.at.push_back(z);
        // In the right span u falls as z grows, so the shear changes sign. It goes from 0.375 at z
        // = 0 to -0.625 at z = 1, then from just under 0.625 to -0.375 at z = 2.
        s.shear.push_back(left ? 0.375 - u : u - 0.375);
        s.moment.push_back(0.375 * u - u * u / 2);
    }
    // Each pair is a value and its z. Both extremes by magnitude lie at the middle support; the
    // largest positive moment, at u = 0.375, is only about 0.07.
    s.Qext = {-0.625, 1};
    s.Mext = {-0.125, 1};
    s.degree = 1;
    return s;
}

SectionProblem exampleSection()
{
    SectionProblem p;
    p.B = 2;
    p.H = 4;
    p.ksText = "1";
    p.force(1) = {100, 1, 1, 1};
    return p;
}

const std::vector<HelpPicture>& helpPictures()
{
    // The four numbers are left, top, width and height in drawing units. The figure entries call
    // their shape function when the table is first built, to learn the size, and the draw function
    // calls it again.
    static const std::vector<HelpPicture> pictures = {
            {"force-0", 0, 0, 1600, 1600, forceDown},
            {"force-1", 0, 0, 1600, 1600, forceUp},
            {"moment-0", 0, 0, 1600, 1600, momentCw},
            {"moment-1", 0, 0, 1600, 1600, momentCcw},
            {"load-0", 0, 0, 1600, 1600, loadDown},
            {"load-1", 0, 0, 1600, 1600, loadUp},
            {"hinge", 0, 0, 1600, 1600, hinge},
            {"beam-sheet", 300, 700, 8800, 7200, hingedSheet},
            {"cantilever-sheet", 300, 700, 8800, 7200, cantileverSheet},
            {"section-sheet", 800, 400, 6200, 6000, sectionSheet},
            {"two-span-sheet", 300, 700, 8800, 7200, twoSpanSheet},
            {"deflection", 0, 0, kDeflectionPictureWidth, kDeflectionPictureHeight,
             deflectionDiagrams},
            figure("inertia-rectangle", inertiaFigure(SectionShape::Rectangle), inertiaRectangle),
            figure("inertia-triangle", inertiaFigure(SectionShape::Triangle), inertiaTriangle),
            figure("inertia-circle", inertiaFigure(SectionShape::Circle), inertiaCircle),
            figure("kern-rectangle", kernFigure(SectionShape::Rectangle), kernRectangle),
            figure("kern-triangle", kernFigure(SectionShape::Triangle), kernTriangle),
            figure("kern-circle", kernFigure(SectionShape::Circle), kernCircle),
    };
    return pictures;
}

const HelpPicture* findHelpPicture(const std::string& id)
{
    // The table is static, so the returned pointer stays valid; an id must match exactly,
    // including case.
    for (const HelpPicture& p : helpPictures())
        if (id == p.id)
            return &p;
    return nullptr;
}

} // namespace krivel
