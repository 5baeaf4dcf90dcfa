// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the indeterminate beam's worked solution, drawn with the
// bending sheet's glyphs: the given beam, the basic system, the equivalent
// system, and a diagram (M_P, m_i, the final Q and M) under the beam.
//
// Layout, twips, y downwards: the beam from x = 700 to 7700 at y = 1000
// (7000 twips whatever its length); a diagram's baseline at y = 2900, its
// largest magnitude 800 twips from it, positive ordinates upwards as on the
// bending sheet, hatched every 100 twips, its largest value in red with its
// caption. A scheme is 8600 x 2000 twips, a diagram 8600 x 4000.
#include "draw/drawtarget.h"
#include "indeterminate/indeterminatesolver.h"

#include <string>
#include <vector>

namespace krivel {

constexpr double kIndeterminatePictureWidth = 8600;
constexpr double kIndeterminateSchemeHeight = 2000;
constexpr double kIndeterminateDiagramHeight = 4000;

enum class IndeterminateScheme {
    Given,      // the supports as they are, with the loads
    Basic,      // every support a hinge, a hinge inserted over every intermediate one
    Equivalent, // the basic system with the loads and the redundants X_i
};

void drawIndeterminateScheme(DrawTarget& t, const IndeterminateSolution& s,
                             IndeterminateScheme scheme);

// A diagram given on each piece of the beam (the solution's pieces), under
// the beam as `beam` shows it (the given beam, or the basic system for M_P
// and the m_i; the loads are not drawn); `name` beside its baseline,
// `caption` the text of its largest value (drawn in red where it is not zero).
void drawIndeterminateDiagram(DrawTarget& t, const IndeterminateSolution& s,
                              IndeterminateScheme beam, const std::vector<Poly>& pieces,
                              const std::string& name, const std::string& caption);

// The signed value of largest magnitude of a diagram and its place.
Extreme diagramExtreme(const IndeterminateSolution& s, const std::vector<Poly>& pieces);

} // namespace krivel
