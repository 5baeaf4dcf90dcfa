// SPDX-License-Identifier: GPL-3.0-or-later
#include "composite/compositeentries.h"

#include "basic/parse.h"
#include "composite/compositesolver.h"

#include <cmath>

namespace krivel {

namespace {
// These start in lower case because rowPrefix goes in front of them. A new text also belongs in
// entryRefusalTexts.
constexpr const char* kBadB = "ширина b должна быть положительным числом (см).";
constexpr const char* kBadH = "высота h должна быть положительным числом (см).";
constexpr const char* kBadD = "диаметр d должен быть положительным числом (см).";
constexpr const char* kBadProfile = "выберите номер профиля из списка.";
constexpr const char* kBadX = "координата x опорной точки должна быть числом (см).";
constexpr const char* kBadY = "координата y опорной точки должна быть числом (см).";

std::string rowPrefix(int row) { return "Часть " + std::to_string(row) + ": "; }

// A length of the part, > 0; nullopt when the text is no such number.
std::optional<double> positive(const std::string& text, char sep)
{
    // The finite test is needed besides the sign test: a NaN compares false with <= 0 and would
    // pass as a length, and so would infinity.
    const auto v = parseNumber(text, sep);
    if (!v || !std::isfinite(*v) || *v <= 0)
        return std::nullopt;
    return v;
}

std::optional<double> coordinate(const std::string& text, char sep)
{
    const auto v = parseNumber(text, sep);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

// Profile shapes become Given, and compositeProblem then fills in the section from the table. None
// would also end up as Given, but empty rows are skipped before this is called.
PartKind plainKind(EntryShape shape)
{
    switch (shape) {
    case EntryShape::Rectangle:
        return PartKind::Rectangle;
    case EntryShape::RightTriangle:
        return PartKind::RightTriangle;
    case EntryShape::Circle:
        return PartKind::Circle;
    case EntryShape::HalfCircle:
        return PartKind::HalfCircle;
    case EntryShape::None:
    case EntryShape::IBeam:
    case EntryShape::Channel:
    case EntryShape::EqualAngle:
    case EntryShape::UnequalAngle:
        break;
    }
    return PartKind::Given;
}
} // namespace

bool takesSides(EntryShape shape)
{
    return shape == EntryShape::Rectangle || shape == EntryShape::RightTriangle;
}

bool takesDiameter(EntryShape shape)
{
    return shape == EntryShape::Circle || shape == EntryShape::HalfCircle;
}

bool takesMirror(EntryShape shape)
{
    switch (shape) {
    case EntryShape::RightTriangle:
    case EntryShape::Channel:
    case EntryShape::EqualAngle:
    case EntryShape::UnequalAngle:
        return true;
    case EntryShape::None:
    case EntryShape::Rectangle:
    case EntryShape::Circle:
    case EntryShape::HalfCircle:
    case EntryShape::IBeam:
        break;
    }
    return false;
}

// Also serves as the test for a profile: nullopt makes compositeProblem leave part.given alone.
std::optional<ProfileKind> profileKind(EntryShape shape)
{
    switch (shape) {
    case EntryShape::IBeam:
        return ProfileKind::IBeam;
    case EntryShape::Channel:
        return ProfileKind::Channel;
    case EntryShape::EqualAngle:
        return ProfileKind::EqualAngle;
    case EntryShape::UnequalAngle:
        return ProfileKind::UnequalAngle;
    case EntryShape::None:
    case EntryShape::Rectangle:
    case EntryShape::RightTriangle:
    case EntryShape::Circle:
    case EntryShape::HalfCircle:
        break;
    }
    return std::nullopt;
}

// Reads the rows from the top and stops at the first that fails, so one message is reported at a
// time. `problem` is set only after every row has passed; on a refusal it stays empty, though
// rowOfPart may already be partly filled. With all rows empty the result is a problem without
// parts, not a refusal.
CompositeBuild compositeProblem(const CompositeEntries& entries, char sep)
{
    CompositeBuild build;
    CompositeProblem problem;
    // Fills the shared build and returns a copy of it, so each check can refuse in a single
    // return.
    const auto refuse = [&build](int row, std::string text) {
        build.row = row;
        build.error = rowPrefix(row) + std::move(text);
        return build;
    };
    for (int i = 0; i < kMaxCompositeParts; ++i) {
        const PartEntry& e = entries.parts[i];
        const int row = i + 1;
        if (e.shape == EntryShape::None)
            continue;
        CompositePart part;
        part.kind = plainKind(e.shape);
        if (takesSides(e.shape)) {
            const auto b = positive(e.b, sep), h = positive(e.h, sep);
            if (!b)
                return refuse(row, kBadB);
            if (!h)
                return refuse(row, kBadH);
            part.b = *b;
            part.h = *h;
        }
        if (takesDiameter(e.shape)) {
            const auto d = positive(e.d, sep);
            if (!d)
                return refuse(row, kBadD);
            part.d = *d;
        }
        // The name is looked up in the table of the shape's own kind; a name not found there, such
        // as one left from another kind, refuses the row.
        if (const auto kind = profileKind(e.shape)) {
            auto given = profileSection(*kind, e.profile);
            if (!given)
                return refuse(row, kBadProfile);
            part.given = std::move(*given);
        }
        // The reference point is read for every shape, after the dimensions, so a row with both a
        // bad side and a bad x reports the side.
        const auto x = coordinate(e.x, sep), y = coordinate(e.y, sep);
        if (!x)
            return refuse(row, kBadX);
        if (!y)
            return refuse(row, kBadY);
        part.at = {*x, *y};
        part.corner = e.corner;
        part.flatSide = e.flatSide;
        part.turn = e.turn;
        // A flag left set from an earlier shape is dropped where mirroring would change nothing.
        part.mirrored = takesMirror(e.shape) && e.mirrored;
        part.hole = e.hole;
        // Must come before the push_back, while size() is still the index the new part will get.
        // With rows 1 and 3 filled and row 2 empty, part 0 maps to row 1 and part 1 to row 3. A
        // row adds one part at most, so the index stays within the array.
        build.rowOfPart[problem.parts.size()] = row;
        problem.parts.push_back(std::move(part));
    }
    build.problem = std::move(problem);
    return build;
}

std::string refusalMessage(const CompositeBuild& build) { return build.error; }

std::vector<std::string> entryRefusalTexts()
{
    return {kBadB, kBadH, kBadD, kBadProfile, kBadX, kBadY};
}

// refusedPart is an index into the problem's parts, not a row; rowOfPart turns it into the row the
// student sees, so part 1 may be named «Часть 3».
std::string refusalMessage(const CompositeBuild& build, CompositeRefusal refusal, int refusedPart)
{
    const std::string message = refusalMessage(refusal);
    // An index outside the array, such as -1, names no part, and the message goes out without a
    // row.
    if (refusedPart < 0 || refusedPart >= kMaxCompositeParts)
        return message;
    return rowPrefix(build.rowOfPart[refusedPart]) + message;
}

} // namespace krivel
