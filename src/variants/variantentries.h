// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entries of a problem file a template may vary, named by path as the
// file names its fields:
//   beam:    lo, ps, vs, ks, km, krn, twoHinges, fixedEnd,
//            forces[i].pos|value|dir, moments[i].pos|value|dir,
//            spanLoads[i].l1|l2|q|dir                     (i = slot 1..25)
//   section: shape, ks, B, H, D, forces[i].F|X|Y|dir
//   composite: parts[i].shape|corner|flat|b|h|d|x|y|profile|turn|mirrored|hole
//            (i = row 1..10)
//   indeterminate: length, hinges[i] (i = box 1..6), fixedLeft, fixedRight,
//            forces[i].at|value|up, couples[i].at|value|counterClockwise,
//            spans[i].l1|l2|q1|q2|up                       (i = row 1..10)
// Each entry takes the values its window would hold: a box's text a whole
// number within the box's own check (lo, ps, vs 0 or above; the beam's
// counts 0..10, the section's 0..25), a slot field a 16-bit whole number,
// a force's X and Y a decimal (kept as the nearest single), the check boxes
// true or false, the shape one of the kinds' texts; a composite part's
// b, h, d, x, y a decimal (cm, kept as its text), its profile a row of one
// of the profile tables, its turn 0, 90, 180 or 270, its shape, the right
// triangle's corner and the half circle's flat side their names in the
// problem file ("right-triangle", "upper-left", "above"); the statically
// indeterminate beam's boxes a decimal (written into the box as its text,
// with the running program's separator), a hinge's place and a distributed
// load's q2 also "" (the box left empty: no support, a uniform load), its
// check boxes and directions true or false.
#include "problemfile/problemfile.h"
#include "variants/decimal.h"

#include <optional>
#include <string>

namespace krivel {

struct EntryValue {
    enum class Kind { Number, Text, Boolean };
    Kind kind = Kind::Number;
    Decimal number;
    std::string text;
    bool boolean = false;

    static EntryValue of(const Decimal& d) { return {Kind::Number, d, {}, false}; }
    static EntryValue of(std::string t) { return {Kind::Text, {}, std::move(t), false}; }
    static EntryValue of(bool b) { return {Kind::Boolean, {}, {}, b}; }
    bool operator==(const EntryValue& o) const;
};

struct Entry {
    enum class Field {
        // beam
        Lo,
        Ps,
        Vs,
        BeamKs,
        Km,
        Krn,
        TwoHinges,
        FixedEnd,
        ForcePos,
        ForceValue,
        ForceDir,
        MomentPos,
        MomentValue,
        MomentDir,
        SpanL1,
        SpanL2,
        SpanQ,
        SpanDir,
        // section
        Shape,
        SectionKs,
        B,
        H,
        D,
        SectionF,
        SectionX,
        SectionY,
        SectionDir,
        // composite, by row
        PartShape,
        PartCorner,
        PartFlat,
        PartB,
        PartH,
        PartD,
        PartX,
        PartY,
        PartProfile,
        PartTurn,
        PartMirrored,
        PartHole,
        // the statically indeterminate beam, by box and row
        IndLength,
        IndHinge,
        IndFixedLeft,
        IndFixedRight,
        IndForceAt,
        IndForceValue,
        IndForceUp,
        IndCoupleAt,
        IndCoupleValue,
        IndCoupleCcw,
        IndSpanL1,
        IndSpanL2,
        IndSpanQ1,
        IndSpanQ2,
        IndSpanUp,
    };
    Field field = Field::Lo;
    int slot = 0;     // 1..25 for a slot's field; 1..10 for a composite part's or a load row's
                      // of the indeterminate beam, 1..6 for its hinge box
    std::string path; // canonical: "forces[3].pos"
};

// The entry `path` names in a problem of `task` (blanks around the parts and
// leading zeros of the slot are allowed); nullopt when it names none.
std::optional<Entry> findEntry(ProblemTask task, const std::string& path);

// Why `value` cannot stand in `entry` (empty when it can): the wrong kind of
// value, or a number outside what the entry holds.
std::string entryRefusal(const Entry& entry, const EntryValue& value);

// Puts a value entryRefusal() accepts into the file's entries (the beam's
// scheme follows twoHinges, as the reader sets it); a composite part's
// decimal is written with `separator`, as the window reads its boxes.
void setEntry(ProblemFile& file, const Entry& entry, const EntryValue& value, char separator = '.');

// The entry's value as a number (a text read as the solver reads it, rounded
// half to even), for ranges whose bounds name another entry; nullopt for a
// text that is no number, the shape and the check boxes.
std::optional<Decimal> entryNumber(const ProblemFile& file, const Entry& entry, char separator);

// The entry's value as it is stored, as a text that differs whenever the
// stored values differ (a single in its shortest round-trip form): two
// variants are the same when every varied entry gives the same text.
std::string entryKey(const ProblemFile& file, const Entry& entry);

// Whether the entry takes part in the problem as it stands: a rectangle's
// or triangle's B and H (not D), a circle's D, none of them for an own
// section; the hinges of two hinges only; a slot within its table's count.
// Two variants that differ only in entries that take no part set the
// student the same task.
bool entryMatters(const ProblemFile& file, const Entry& entry);

// Why the task window would not build the problem (empty when it builds):
// its own checks and its solver's refusal, in the window's words; a
// composite section's texts are read with `separator`.
std::string buildRefusal(const ProblemFile& file, char separator = '.');

} // namespace krivel
