// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The slope and deflection diagrams of a beam, drawn in the manner of the
// sheet's Qy and Mx: the beam with its supports, then under it the EI*theta
// and the EI*v diagrams, each on a heavy baseline, traced from the exact
// elastic line, hatched every 100 twips, and the largest value marked in red
// with its magnitude (and, for v, the word «вверх» or «вниз»), the caption
// right of its red line in the left half of the beam and left of it in the
// right half, so that it stays inside the picture.
//
// Layout, twips, y downwards: the beam from x = 700 to 7700 at y = 600; the
// theta baseline at y = 2100, the v baseline at y = 3900; positive ordinates
// upwards, the largest magnitude of each diagram 800 twips from its baseline.
// The picture is 8600 x 5400 twips (room for the label below the v diagram).
#include "beam/beamdeflection.h"
#include "draw/drawtarget.h"

#include <string>

namespace krivel {

constexpr double kDeflectionPictureWidth = 8600;
constexpr double kDeflectionPictureHeight = 5400;

// The label of a diagram's extreme: "41.66667 q·L³" for theta,
// "130.2083 q·L⁴ вниз" for v (the number text of the program, `separator`
// its decimal separator).
std::string slopeCaption(double thetaMax, char separator);
std::string deflectionCaption(double vMax, char separator);

// Draws both diagrams of a solved deflection (d.ok()) of the problem's beam.
void drawDeflectionDiagrams(DrawTarget& t, const BeamProblem& problem, const BeamDeflection& d);

} // namespace krivel
