// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bending task's schemes, decided here and nowhere else: what each
// SupportScheme is made of (its supports on the beam model), which of the
// window's entries it reads, and the window's check box and the problem
// file's field that choose it. Every consumer that does something of its own
// per scheme (the sheet's walk and drawing, the report, the worked solution,
// the deflections' texts) does it in a `switch` over SupportScheme without a
// `default`, so that a new scheme stops the build (-Werror=switch) at every
// site that must learn it, and reads what it can from this table.
#include "beam/beammodel.h"
#include "beam/beamproblem.h"

#include <vector>

namespace krivel {

// Every scheme of the bending task, in the order of the window's boxes.
constexpr SupportScheme kSupportSchemes[] = {SupportScheme::TwoHinges, SupportScheme::FixedLeft};

struct SchemeEntry {
    const char* name;    // as the code and the tests name it
    const char* box;     // the window's check box that chooses it
    const char* fileKey; // the problem file's field of that box
    bool readsHinges;    // ps and vs take part (else they are not read at all)
};

const SchemeEntry& schemeEntry(SupportScheme scheme);

// The supports of a scheme on a beam of `length` L: two hinges, A at ps and
// B at vs, in that order; a fixed end at 0.
std::vector<BeamSupport> schemeSupports(SupportScheme scheme, double length, double ps, double vs);

// The scheme the window's check boxes choose: it follows the first box (two
// hinges whenever it is checked), as a problem file's `twoHinges` does.
SupportScheme schemeOfBoxes(bool twoHingesBox);

} // namespace krivel
