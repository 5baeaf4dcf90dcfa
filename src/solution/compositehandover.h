// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The composite section handed over to the eccentric task's own kind: its
// area, its principal moments and its outline in the principal central axes
// (x along u, y along v, from the centroid), in metres.
//
// Each part's outline becomes one contour (a hole's marked as a hole), turned
// by alpha0 about the centroid: u = dx*cos a0 + dy*sin a0,
// v = -dx*sin a0 + dy*cos a0 with (dx, dy) from the centroid. An arc becomes
// the polygon of points on it, 48 chords to a whole circle (a half circle:
// 24 and its diameter); its points are no corners, only a half circle's two
// ends are. The parts are not merged: where two touch, both contours are
// drawn along the common edge.
#include "composite/compositesolver.h"
#include "section/sectionoutline.h"

namespace krivel {

// `metresPerUnit` turns the composite's lengths into metres (0.01 for
// centimetres). Only for a computed solution.
OwnSection handOverComposite(const CompositeResult& result, double metresPerUnit);

} // namespace krivel
