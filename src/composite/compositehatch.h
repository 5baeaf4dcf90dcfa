// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hatching of a composite section: parallel lines `spacing` apart at
// 45° to the x axis (rising to the right), cut to the section: inside some
// solid part and inside no hole. The parts' insides are those of their
// outlines (compositepart.h): a polygon by the even-odd rule, a circle, a
// half circle as its disk on the arc's side of the diameter. Lengths in the
// given axes.
#include "composite/compositepart.h"

#include <vector>

namespace krivel {

struct HatchSegment {
    PlanePoint from, to;
};

// `hole[i]` says whether parts[i] is taken away. spacing > 0.
std::vector<HatchSegment> hatchSection(const std::vector<PlacedPart>& parts,
                                       const std::vector<bool>& hole, double spacing);

// The stretches [t0, t1] of the line P0 + t*dir (dir a unit vector) inside
// the part, in order, not overlapping.
struct Stretch {
    double t0, t1;
};
std::vector<Stretch> insideStretches(const PlacedPart& part, PlanePoint p0, PlanePoint dir);

} // namespace krivel
