// SPDX-License-Identifier: GPL-3.0-or-later
#include "indeterminate/indeterminateentries.h"

#include "basic/parse.h"
#include "draw/windowtexts.h"

#include <cctype>
#include <cmath>

namespace krivel {

namespace {
// What follows the entry's name in a refusal of its text.
constexpr const char* kBadPlace = "место должно быть числом (в L) !";
constexpr const char* kBadForce = "величина должна быть числом (в q·L) !";
constexpr const char* kBadCouple = "величина должна быть числом (в q·L²) !";
constexpr const char* kBadStart = "начало l1 должно быть числом (в L) !";
constexpr const char* kBadEnd = "конец l2 должен быть числом (в L) !";
constexpr const char* kBadQ1 = "интенсивность q1 должна быть числом (в q) !";
constexpr const char* kBadQ2 = "интенсивность q2 должна быть числом (в q) или пустой !";

// An empty text counts as blank too, since the loop then finds nothing to object to. The cast to
// unsigned char is needed because isspace is undefined for negative values, which the bytes of
// Cyrillic text can be where char is signed.
bool blank(const std::string& text)
{
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Infinity and NaN are turned into "no number" here, so the places and values that go into the
// model from the texts are finite.
std::optional<double> number(const std::string& text, char sep)
{
    const auto v = parseNumber(text, sep);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

// These four take the 1-based row as the window counts it, so callers holding an array index pass
// i + 1.
std::string hingeName(int row) { return "Опора " + std::to_string(row); }
std::string forceName(int row) { return "Сила F" + std::to_string(row); }
std::string coupleName(int row) { return "Момент m" + std::to_string(row); }
std::string spanName(int row) { return "Нагрузка q" + std::to_string(row); }

// The hinge box (1-based) of the model's support `number` (1-based), 0 for a
// fixed end: the model lists the fixed ends first, then the filled boxes.
int hingeBoxOf(const IndeterminateEntries& e, int number)
{
    // With a left fixed end and boxes 1 and 3 filled, the model holds three supports. Support 3
    // gives k = 2; box 1 lowers it to 1, empty box 2 is passed over, and box 3 brings it to 0, so
    // the answer is 3.
    int k = number - (e.fixedLeft ? 1 : 0) - (e.fixedRight ? 1 : 0);
    if (k < 1)
        return 0;
    // The blank test must stand before --k: an empty box put no support in the model and must not
    // use up a count. It is the same test by which indeterminateModel skips boxes.
    for (int box = 0; box < kMaxHinges; ++box)
        if (!blank(e.hinges[box]) && --k == 0)
            return box + 1;
    return 0;
}
} // namespace

// Texts are compared as typed, not as numbers: "1" and "1.0" make the entries differ although they
// describe the same beam. A field added to a load row has to be added to this comparison too.
bool IndeterminateEntries::operator==(const IndeterminateEntries& o) const
{
    if (length != o.length || hinges != o.hinges || fixedLeft != o.fixedLeft ||
        fixedRight != o.fixedRight)
        return false;
    for (int i = 0; i < kMaxIndeterminateLoads; ++i) {
        const ForceEntry &f = forces[i], &g = o.forces[i];
        const CoupleEntry &c = couples[i], &d = o.couples[i];
        const SpanEntry &s = spans[i], &t = o.spans[i];
        if (f.at != g.at || f.value != g.value || f.up != g.up || c.at != d.at ||
            c.value != d.value || c.counterClockwise != d.counterClockwise || s.l1 != t.l1 ||
            s.l2 != t.l2 || s.q1 != t.q1 || s.q2 != t.q2 || s.up != t.up)
            return false;
    }
    return true;
}

// Reads the texts in a fixed order (length, hinges, forces, couples, spans) and stops at the first
// bad one, so one fault is reported at a time. The beam as a whole is checked only once every text
// has been read, and the model is handed over only if that check passes.
IndeterminateBuild indeterminateModel(const IndeterminateEntries& e, char sep)
{
    IndeterminateBuild build;
    // Fills in the fault and the message and leaves model empty, which is what makes ok() false
    // for the caller.
    const auto refuse = [&build, sep](EntryField field, int row, const std::string& name,
                                      const char* what) {
        build.fault = {field, row};
        build.error = withAcceptedLine((name + ": " + what).c_str(), acceptedAnyNumberLine(sep));
        return build;
    };

    BeamModel m;
    const auto length = number(e.length, sep);
    // A text that is no number gets the same message as a length that is not positive. Zero and
    // negative lengths do parse, and are left to checkIndeterminateBeam below.
    if (!length) {
        build.fault = {EntryField::Length, 0};
        build.error =
                withAcceptedLine(refusalMessage(IndeterminateRefusal::LengthNotPositive, 0).c_str(),
                                 acceptedAnyNumberLine(sep));
        return build;
    }
    m.length = *length;
    // The fixed ends go in before the hinges because hingeBoxOf subtracts them from the front of
    // the list. The right one takes its place from the length, which therefore has to be read
    // first.
    if (e.fixedLeft)
        m.supports.push_back({SupportKind::Fixed, 0});
    if (e.fixedRight)
        m.supports.push_back({SupportKind::Fixed, m.length});
    for (int i = 0; i < kMaxHinges; ++i) {
        if (blank(e.hinges[i]))
            continue;
        const auto at = number(e.hinges[i], sep);
        if (!at)
            return refuse(EntryField::Hinge, i + 1, hingeName(i + 1), kBadPlace);
        m.supports.push_back({SupportKind::Hinge, *at});
    }

    for (int i = 0; i < kMaxIndeterminateLoads; ++i) {
        const ForceEntry& f = e.forces[i];
        const int row = i + 1;
        // One filled text is enough to make the row count: a place without a value is refused at
        // the value, and a value without a place at the place.
        if (blank(f.at) && blank(f.value))
            continue;
        const auto at = number(f.at, sep);
        if (!at)
            return refuse(EntryField::ForcePlace, row, forceName(row), kBadPlace);
        const auto value = number(f.value, sep);
        if (!value)
            return refuse(EntryField::ForceValue, row, forceName(row), kBadForce);
        // The row goes along as the load's index, so with rows 1 and 3 filled the forces are F1
        // and F3, not F1 and F2. A downward force of 2 is stored as -2, and a downward -2 as +2,
        // which acts upwards.
        m.forces.push_back({row, *at, f.up ? *value : -*value});
    }
    for (int i = 0; i < kMaxIndeterminateLoads; ++i) {
        const CoupleEntry& c = e.couples[i];
        const int row = i + 1;
        if (blank(c.at) && blank(c.value))
            continue;
        const auto at = number(c.at, sep);
        if (!at)
            return refuse(EntryField::CouplePlace, row, coupleName(row), kBadPlace);
        const auto value = number(c.value, sep);
        if (!value)
            return refuse(EntryField::CoupleValue, row, coupleName(row), kBadCouple);
        m.couples.push_back({row, *at, c.counterClockwise ? *value : -*value});
    }
    for (int i = 0; i < kMaxIndeterminateLoads; ++i) {
        const SpanEntry& s = e.spans[i];
        const int row = i + 1;
        if (blank(s.l1) && blank(s.l2) && blank(s.q1) && blank(s.q2))
            continue;
        const auto l1 = number(s.l1, sep);
        if (!l1)
            return refuse(EntryField::SpanStart, row, spanName(row), kBadStart);
        const auto l2 = number(s.l2, sep);
        if (!l2)
            return refuse(EntryField::SpanEnd, row, spanName(row), kBadEnd);
        const auto q1 = number(s.q1, sep);
        if (!q1)
            return refuse(EntryField::SpanStartValue, row, spanName(row), kBadQ1);
        // An empty q2 means a uniform load, so it starts as q1 and is replaced only if something
        // was typed. A row with q2 alone is not blank and is refused at l1.
        std::optional<double> q2 = q1;
        if (!blank(s.q2)) {
            q2 = number(s.q2, sep);
            if (!q2)
                return refuse(EntryField::SpanEndValue, row, spanName(row), kBadQ2);
        }
        // The one direction turns both ends: q1 = 2 with q2 = -1, downwards, becomes -2 and 1.
        const double sign = s.up ? 1 : -1;
        m.spans.push_back({row, *l1, *l2, sign * *q1, sign * *q2});
    }

    const IndeterminateCheck check = checkIndeterminateBeam(m);
    if (!check.ok())
        return refusedBuild(e, check);
    build.model = std::move(m);
    return build;
}

// Turns a refusal of the whole beam into a message and a box to point at. Load refusals already
// carry the window's row, because the model's load indices are the rows; support refusals carry a
// place in the model's list and must be translated first.
IndeterminateBuild refusedBuild(const IndeterminateEntries& e, const IndeterminateCheck& check)
{
    using R = IndeterminateRefusal;
    IndeterminateBuild build;
    int entry = check.entry;
    switch (check.refusal) {
    case R::None:
        return build;
    case R::LengthNotPositive:
    case R::OutOfRange:
        build.fault = {EntryField::Length, 0};
        break;
    // No box is marked here, as the refusal does not say whether its entry is a support or a load;
    // the message gets the number unchanged.
    case R::NotFinite:
        break;
    // These concern the supports together, so the first hinge box stands for them all.
    case R::Mechanism:
    case R::TooManyHinges:
        build.fault = {EntryField::Hinge, 1};
        break;
    case R::FixedNotAtEnd:
    case R::SupportOffBeam:
    case R::SupportsCoincide:
        // A fixed end has no hinge box and comes back as 0; the fault then stays at None and the
        // message is asked for with entry 0.
        entry = hingeBoxOf(e, check.entry);
        if (entry > 0)
            build.fault = {EntryField::Hinge, entry};
        break;
    case R::ForceOffBeam:
        build.fault = {EntryField::ForcePlace, entry};
        break;
    case R::CoupleOffBeam:
        build.fault = {EntryField::CouplePlace, entry};
        break;
    case R::SpanOffBeam:
        // Marks the start box whichever end of the load is off the beam.
        build.fault = {EntryField::SpanStart, entry};
        break;
    }
    build.error = refusalMessage(check.refusal, entry);
    return build;
}

std::vector<std::string> indeterminateEntryTexts()
{
    return {kBadPlace, kBadForce, kBadCouple, kBadStart, kBadEnd, kBadQ1, kBadQ2};
}

} // namespace krivel
