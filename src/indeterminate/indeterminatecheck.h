// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which beams the statically indeterminate task admits, and why it refuses
// the others. The window shows refusalMessage() and keeps every entry; the
// message names the entry at fault by its number as the student sees it
// (the support's place in the list, 1-based; a load's index: F2, m1, q3).
//
// The task admits a beam of positive length with up to six hinges anywhere
// on it and a fixed end at its left and/or right end, with enough supports to
// hold it (two hinges, or a fixed end at least), no two supports at one
// place, and every load on the beam (a point load at 0..length, a
// distributed load with both its ends there). A load beyond the ends has no
// beam to act on; the bending task's sheet too refuses a load far beyond the
// beam, and this task, having no drawn places to bound it, refuses every one.
#include "beam/beammodel.h"

#include <string>

namespace krivel {

enum class IndeterminateRefusal {
    None,              // the beam can be solved
    LengthNotPositive, // the length is no finite number above 0
    NotFinite,         // a place or a value of a support or a load is no finite number
    Mechanism,         // no support, or one hinge and no fixed end: the beam can move
    TooManyHinges,     // more than kMaxHinges hinges
    FixedNotAtEnd,     // a fixed end elsewhere than at 0 or at the length
    SupportOffBeam,    // a hinge left of 0 or right of the length
    SupportsCoincide,  // two supports at one place
    ForceOffBeam,      // a force left of 0 or right of the length
    CoupleOffBeam,     // a couple left of 0 or right of the length
    SpanOffBeam,       // a distributed load with an end off the beam
    OutOfRange,        // the numbers leave double's range in the solve (a length of
                       // 1E200 cubed): found by the solve itself
};

constexpr int kMaxHinges = 6;

struct IndeterminateCheck {
    IndeterminateRefusal refusal = IndeterminateRefusal::None;
    // The entry at fault: the support's number in the model's list (1-based)
    // or the load's index; 0 where the refusal names no single entry.
    int entry = 0;
    bool ok() const { return refusal == IndeterminateRefusal::None; }
};

IndeterminateCheck checkIndeterminateBeam(const BeamModel& beam);

// The Russian message of a refusal with the entry it names (empty for None).
std::string refusalMessage(IndeterminateRefusal refusal, int entry);
inline std::string refusalMessage(const IndeterminateCheck& check)
{
    return refusalMessage(check.refusal, check.entry);
}

} // namespace krivel
