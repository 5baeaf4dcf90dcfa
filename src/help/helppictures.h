// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the help, drawn by the program's own routines: the load
// glyphs as the beam sheet draws them, and whole sheets of small example
// problems drawn by the screen sheet routines. So a picture in the help always
// matches what the program draws. The theory pages' figures of the section
// shapes and their kerns (shapefigures.h) draw through the same targets, in
// the sheets' colours and pens. Pages show a picture as
// <img src="picture:<id>">.
//
// Each picture draws on any DrawTarget in sheet twips and says which
// rectangle of the sheet it shows.
#include "beam/beamproblem.h"
#include "beam/modelsheet.h"
#include "draw/drawtarget.h"
#include "section/sectionproblem.h"

#include <string>
#include <vector>

namespace krivel {

struct HelpPicture {
    const char* id;
    double left, top, width, height; // the shown part of the sheet, twips
    void (*draw)(DrawTarget&);
};

const std::vector<HelpPicture>& helpPictures();
const HelpPicture* findHelpPicture(const std::string& id);

// The glyph pictures: a piece of beam (pen width 2) from x 200 to 1400 at
// y 800, and the glyph at x 800 on it (a distributed load from 400 to 1200).
inline constexpr int kGlyphBeamY = 800;
inline constexpr int kGlyphX = 800;

// The example problems of the sheet pictures.
// A beam of 10 L on hinges at 0 and 8: a force of 2 q*L downwards at 4 and a
// load q = 1 downwards on the overhang from 8 to 10.
BeamProblem exampleHingedBeam();
// A cantilever of 10 L with a force of 1 q*L downwards at its free end.
BeamProblem exampleCantilever();
// A beam of 10 L on hinges at its ends under a load q = 1 downwards along its
// whole length: the textbook span of the deflections.
BeamProblem exampleDeflectedBeam();
// The theory's worked example of an indeterminate beam, solved by hand:
// two spans of 1 L on hinges at 0, 1 and 2 under q = 1 downwards; the
// reactions 3qL/8, 5qL/4, 3qL/8 and the moment -qL^2/8 over the middle.
ModelSheet exampleTwoSpanSheet();
// A rectangle B = 2, H = 4 m with a force of 100 N into the section at (1, 1).
SectionProblem exampleSection();

} // namespace krivel
