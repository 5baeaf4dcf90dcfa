// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The composite window's entries as the student left them, and the problem
// they make. Ten rows of a part each; a row whose shape is None is empty and
// takes no part. The texts are kept as typed (the problem file keeps them
// so); the numbers are read when the section is built:
//   b, h  the rectangle's and the right triangle's sides, cm (> 0)
//   d     the circle's and the half circle's diameter, cm (> 0)
//   x, y  the reference point in the given axes, cm (any number)
// A profile takes the row of its table named `profile` (compositeprofiles.h).
// The triangle's `corner` and the half circle's `flatSide` are the core's
// (compositeproblem.h); `mirrored` counts for the triangle and the channels
// and angles only (a mirrored rectangle, circle or I-beam is itself).
#include "composite/compositeproblem.h"
#include "composite/compositeprofiles.h"
#include "composite/compositesolver.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace krivel {

enum class EntryShape {
    None,
    Rectangle,
    RightTriangle,
    Circle,
    HalfCircle,
    IBeam,
    Channel,
    EqualAngle,
    UnequalAngle
};

struct PartEntry {
    EntryShape shape = EntryShape::None;
    RightCorner corner = RightCorner::LowerLeft; // RightTriangle
    FlatSide flatSide = FlatSide::Below;         // HalfCircle
    std::string profile;                         // the profiles: the row's name
    std::string b, h, d;                         // as typed
    std::string x = "0", y = "0";
    PartTurn turn = PartTurn::Deg0;
    bool mirrored = false;
    bool hole = false;
};

struct CompositeEntries {
    std::array<PartEntry, kMaxCompositeParts> parts;
};

// Which dimensions a shape takes, and whether mirroring changes it.
bool takesSides(EntryShape shape);    // b and h
bool takesDiameter(EntryShape shape); // d
bool takesMirror(EntryShape shape);
// The profile kind of a profile shape; nullopt for the plain shapes.
std::optional<ProfileKind> profileKind(EntryShape shape);

// The problem of the entries, or the first entry that cannot make one: its
// row (1..10; 0 for the section as a whole) and a Russian message that names
// it. `rowOfPart[i]` is the row of the problem's part i.
struct CompositeBuild {
    std::optional<CompositeProblem> problem;
    std::array<int, kMaxCompositeParts> rowOfPart{};
    int row = 0;
    std::string error;
};
CompositeBuild compositeProblem(const CompositeEntries& entries, char decimalSeparator);

// The message of entries that made no problem (build.error), and of the
// solver's refusal of a built problem as the window says it: the row of the
// refused part named first («Часть 3: …»).
std::string refusalMessage(const CompositeBuild& build);
std::string refusalMessage(const CompositeBuild& build, CompositeRefusal refusal, int refusedPart);

// The texts the entries' refusals say after «Часть N: », for the help.
std::vector<std::string> entryRefusalTexts();

} // namespace krivel
