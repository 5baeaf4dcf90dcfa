// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The beam sheets: the loaded beam (row 1), the beam with its reactions
// (row 2), the Qy and Mx diagrams with their extremes in red.
//
// Layout, twips, y downwards: x0 = 700 on the screen, 2400 on the page; row 1
// at y0 = 1450, row 2 at y0 + 1500, the Qy baseline at y0 + 3000, the Mx
// baseline at y0 + 5200; the beam runs from x0 to x0 + lo*scale. Positive
// ordinates are drawn upwards. Pen widths: rows, baselines and the fixed-end
// mark 2 on the screen and 5 on the page, the rest 1 and 2.
//
// One routine draws every sheet: the scheme decides its two own steps (the
// support marks and the reactions), the medium what differs between the
// window and the page. The screen sheets (sharnir: two hinges, zadelka: fixed
// left end) set the label slots of the drawing window. The page sheets
// (sharnir1, zadelka1) print instead the captions the screen sheet of the
// same build left in those slots (maq and mam are not printed), then
// " I N F O" and the report text they are given, its listing lines wrapped to
// the printable width. On the page the diagrams are clipped to their own part
// (below the heading, above " I N F O", inside the printable width).
//
// The sheets draw the solution they are given (solveBeam of the same
// problem); a refused solution, or one of the other scheme, draws nothing.
// Ordinates, marker ends and label places that leave the 16-bit range (a
// large manual zoom) are held at the range's ends, so the drawing runs off
// the screen sheet instead of wrapping.
#include "beam/beamproblem.h"
#include "beam/beamsolver.h"
#include "draw/drawtarget.h"
#include "draw/labelslots.h"

#include <string>

namespace krivel {

constexpr int kPageX0 = 2400;
constexpr int kSheetY0 = 1450;

void sharnir(DrawTarget& window, const BeamProblem& problem, const BeamSolution& solution);
void zadelka(DrawTarget& window, const BeamProblem& problem, const BeamSolution& solution);

void sharnir1(DrawTarget& page, const BeamProblem& problem, const BeamSolution& solution,
              const LabelSlots& shown, const std::string& report);
void zadelka1(DrawTarget& page, const BeamProblem& problem, const BeamSolution& solution,
              const LabelSlots& shown, const std::string& report);

// The screen sheet and the page sheet of the problem's own scheme: the one
// place that picks the routine above.
void drawBeamSheet(DrawTarget& window, const BeamProblem& problem, const BeamSolution& solution);
void printBeamSheet(DrawTarget& page, const BeamProblem& problem, const BeamSolution& solution,
                    const LabelSlots& shown, const std::string& report);

} // namespace krivel
