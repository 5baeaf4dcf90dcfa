// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statically indeterminate beam's window entries as the student left
// them, and the one beam model they make. The texts are kept as typed (the
// problem file keeps them so) and read once, when the beam is built, with
// the running program's decimal separator:
//   length      l, in L (> 0)
//   hinges      up to six hinge places, in L; an empty box is no support
//   fixedLeft, fixedRight   a fixed end at 0 and/or at l
//   forces      place (L) and value (q*L), up or down
//   couples     place (L) and value (q*L^2), counter-clockwise or clockwise
//   spans       l1, l2 (L) and q1, q2 (q), up or down: q2 left empty or
//               equal to q1 is a uniform load, otherwise the trapezoid from
//               q1 at l1 to q2 at l2
// A load row whose texts are all empty takes no part; a row with any text
// must have every number it takes (q2 excepted). Values are magnitudes in the
// chosen direction, a negative one turning it round, as in the bending task.
//
// The model's supports stand as the window numbers them: the fixed ends
// first, then the hinges in their boxes' order; a refusal that names a
// support names it by its hinge box («Опора 3» is the third box), a load by
// its row (F2, m1, q3).
#include "beam/beammodel.h"
#include "indeterminate/indeterminatecheck.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace krivel {

constexpr int kMaxIndeterminateLoads = 10; // rows of each load kind

struct ForceEntry {
    std::string at, value;
    bool up = false; // «вверх»; otherwise «вниз»
};

struct CoupleEntry {
    std::string at, value;
    bool counterClockwise = false; // «против ч. с.»; otherwise «по ч. с.»
};

struct SpanEntry {
    std::string l1, l2, q1, q2;
    bool up = false;
};

struct IndeterminateEntries {
    std::string length;
    std::array<std::string, kMaxHinges> hinges;
    bool fixedLeft = false, fixedRight = false;
    std::array<ForceEntry, kMaxIndeterminateLoads> forces;
    std::array<CoupleEntry, kMaxIndeterminateLoads> couples;
    std::array<SpanEntry, kMaxIndeterminateLoads> spans;

    bool operator==(const IndeterminateEntries& other) const;
};

// The box a refusal points at: its field and its row (1-based: the hinge's
// box, the load's row; 0 for the length and the fixed ends).
enum class EntryField {
    None,
    Length,
    Hinge,
    ForcePlace,
    ForceValue,
    CouplePlace,
    CoupleValue,
    SpanStart,
    SpanEnd,
    SpanStartValue,
    SpanEndValue,
};

struct EntryAtFault {
    EntryField field = EntryField::None;
    int row = 0;
};

// The model of the entries, or the first entry that cannot make one (a text
// that is no number, then the task's own refusal of the beam,
// checkIndeterminateBeam) with the Russian message that names it.
struct IndeterminateBuild {
    std::optional<BeamModel> model;
    EntryAtFault fault;
    std::string error;
    bool ok() const { return model.has_value(); }
};
IndeterminateBuild indeterminateModel(const IndeterminateEntries& entries, char decimalSeparator);

// The window's message for the solver's refusal of a built model (its check,
// the length of the range refusal included), and the box it points at.
IndeterminateBuild refusedBuild(const IndeterminateEntries& entries,
                                const IndeterminateCheck& check);

// The texts of the entries' own refusals, without the entry they name and
// without the line on the separator, for the help's messages page.
std::vector<std::string> indeterminateEntryTexts();

} // namespace krivel
