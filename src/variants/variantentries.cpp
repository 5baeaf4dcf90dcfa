// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/variantentries.h"

#include "basic/floattext.h"
#include "basic/numbertext.h"
#include "basic/parse.h"
#include "basic/readdecimal.h"
#include "basic/slots.h"
#include "beam/beamsolver.h"
#include "composite/compositeentries.h"
#include "composite/compositeprofiles.h"
#include "indeterminate/indeterminatesolver.h"
#include "section/sectionsolver.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

namespace krivel {

namespace {

using F = Entry::Field;

// Gives the fields of a ProblemFile addresses such as "forces[2].value" and one way to check,
// write, read and compare them. findEntry turns a path into an Entry, which the other functions
// take to reach the field. entryRefusal judges a value by itself and must have passed it before
// setEntry stores it, because setEntry converts without checking; buildRefusal then judges the
// variant as a whole. entryNumber and entryKey read an entry back as a number or as a text for
// comparison, and entryMatters tells whether it has any effect in the present file. Slots count
// from 1, and 0 marks an entry outside a table.
std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Pairs a name as written in a path with the field it stands for. The same name may lead to
// different fields in different tables, so the table must be chosen by task before looking a name
// up.
struct Named {
    const char* name;
    F field;
};

// The beam's entries that have no index. "ks" is also a name in the section's table below, where
// it means another field.
const Named kBeamScalars[] = {{"lo", F::Lo},
                              {"ps", F::Ps},
                              {"vs", F::Vs},
                              {"ks", F::BeamKs},
                              {"km", F::Km},
                              {"krn", F::Krn},
                              {"twoHinges", F::TwoHinges},
                              {"fixedEnd", F::FixedEnd}};
const Named kBeamForces[] = {{"pos", F::ForcePos}, {"value", F::ForceValue}, {"dir", F::ForceDir}};
const Named kBeamMoments[] = {
        {"pos", F::MomentPos}, {"value", F::MomentValue}, {"dir", F::MomentDir}};
const Named kBeamSpans[] = {
        {"l1", F::SpanL1}, {"l2", F::SpanL2}, {"q", F::SpanQ}, {"dir", F::SpanDir}};
// The entries of a section given without an index. The inertia moments and area of an own section
// have no names here, so findEntry does not find them.
const Named kSectionScalars[] = {
        {"shape", F::Shape}, {"ks", F::SectionKs}, {"B", F::B}, {"H", F::H}, {"D", F::D}};
const Named kSectionForces[] = {
        {"F", F::SectionF}, {"X", F::SectionX}, {"Y", F::SectionY}, {"dir", F::SectionDir}};
// The columns of one row of "parts". A composite section has nothing but parts, so it has no list
// of unindexed names.
const Named kCompositeParts[] = {{"shape", F::PartShape},
                                 {"corner", F::PartCorner},
                                 {"flat", F::PartFlat},
                                 {"b", F::PartB},
                                 {"h", F::PartH},
                                 {"d", F::PartD},
                                 {"x", F::PartX},
                                 {"y", F::PartY},
                                 {"profile", F::PartProfile},
                                 {"turn", F::PartTurn},
                                 {"mirrored", F::PartMirrored},
                                 {"hole", F::PartHole}};

// Hinges are missing here on purpose of their form: "hinges[2]" has an index but no column name,
// and findEntry builds that entry itself.
const Named kIndeterminateScalars[] = {
        {"length", F::IndLength}, {"fixedLeft", F::IndFixedLeft}, {"fixedRight", F::IndFixedRight}};
const Named kIndeterminateForces[] = {
        {"at", F::IndForceAt}, {"value", F::IndForceValue}, {"up", F::IndForceUp}};
const Named kIndeterminateCouples[] = {{"at", F::IndCoupleAt},
                                       {"value", F::IndCoupleValue},
                                       {"counterClockwise", F::IndCoupleCcw}};
const Named kIndeterminateSpans[] = {{"l1", F::IndSpanL1},
                                     {"l2", F::IndSpanL2},
                                     {"q1", F::IndSpanQ1},
                                     {"q2", F::IndSpanQ2},
                                     {"up", F::IndSpanUp}};

// The array's length is deduced, so a row added to a list is searched without further change.
// Names must match exactly, case included.
template <std::size_t N>
std::optional<F> named(const std::string& name, const Named (&list)[N])
{
    for (const Named& n : list)
        if (name == n.name)
            return n.field;
    return std::nullopt;
}

// The whole-number range an entry holds, for the number kinds.
struct Span {
    // Both ends are allowed values.
    long long lo, hi;
};
constexpr Span kInt16{std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()};

// Sorts the fields by what value they accept. entryRefusal has a branch for each kind, so a new
// kind needs one there and a field assigned to it in holds().
enum class Holds {
    // A whole number inside the field's wholeSpan.
    Whole,
    // A number stored as a float.
    Single,
    Boolean,
    // The section's shape by the text that shapeFromText recognises.
    ShapeText,
    // A number kept as text in one of a composite part's boxes.
    DecimalText,
    // A row name from one of the profile tables.
    ProfileText,
    // A rotation by whole quarter turns, from 0 to 270 degrees.
    Turn,
    PartShapeName,  // a composite part's shape by its name in the file
    PartCornerName, // the right triangle's corner of the right angle
    PartFlatName,   // the half circle's side of its diameter
    BoxDecimal,     // an indeterminate beam's box: a decimal written as its text
    BoxOptional,    // the same, or "" for the box left empty
};

// A composite part's choices by their names in the problem file, in the
// order of their enums (EntryShape, RightCorner, FlatSide).
const char* const kPartShapeNames[] = {"none",    "rectangle",   "right-triangle",
                                       "circle",  "half-circle", "i-beam",
                                       "channel", "equal-angle", "unequal-angle"};
// The position in these lists is cast straight to the enum and back, so reordering one without the
// other would silently change what files mean.
const char* const kPartCornerNames[] = {"lower-left", "lower-right", "upper-right", "upper-left"};
const char* const kPartFlatNames[] = {"below", "above", "left", "right"};

// Gives nothing for a value that is not a text as well as for an unknown name, so entryRefusal
// needs no separate check of the kind.
template <std::size_t N>
std::optional<int> nameIndex(const EntryValue& v, const char* const (&names)[N])
{
    if (v.kind != EntryValue::Kind::Text)
        return std::nullopt;
    for (std::size_t i = 0; i < N; ++i)
        if (v.text == names[i])
            return static_cast<int>(i);
    return std::nullopt;
}

// Joins the names for a message, with «или» before the last: the sides come out as «below»,
// «above», «left» или «right».
template <std::size_t N>
std::string namesList(const char* const (&names)[N])
{
    std::string out;
    for (std::size_t i = 0; i < N; ++i)
        out += std::string(i == 0 ? "" : i + 1 == N ? " или " : ", ") + "«" + names[i] + "»";
    return out;
}

// Fields that break out at the end, and any not listed, count as Whole, so a new field that is not
// a whole number has to be added to a case above.
Holds holds(F f)
{
    switch (f) {
    case F::TwoHinges:
    case F::FixedEnd:
    case F::PartMirrored:
    case F::PartHole:
    case F::IndFixedLeft:
    case F::IndFixedRight:
    case F::IndForceUp:
    case F::IndCoupleCcw:
    case F::IndSpanUp:
        return Holds::Boolean;
    case F::IndLength:
    case F::IndForceAt:
    case F::IndForceValue:
    case F::IndCoupleAt:
    case F::IndCoupleValue:
    case F::IndSpanL1:
    case F::IndSpanL2:
    case F::IndSpanQ1:
        return Holds::BoxDecimal;
    // These two boxes may stay empty: an empty hinge box is no hinge, and an empty q2 makes the
    // load uniform at q1.
    case F::IndHinge:
    case F::IndSpanQ2:
        return Holds::BoxOptional;
    case F::PartB:
    case F::PartH:
    case F::PartD:
    case F::PartX:
    case F::PartY:
        return Holds::DecimalText;
    case F::PartProfile:
        return Holds::ProfileText;
    case F::PartTurn:
        return Holds::Turn;
    case F::PartShape:
        return Holds::PartShapeName;
    case F::PartCorner:
        return Holds::PartCornerName;
    case F::PartFlat:
        return Holds::PartFlatName;
    case F::Shape:
        return Holds::ShapeText;
    case F::SectionX:
    case F::SectionY:
        return Holds::Single;
    case F::Lo:
    case F::Ps:
    case F::Vs:
    case F::BeamKs:
    case F::Km:
    case F::Krn:
    case F::ForcePos:
    case F::ForceValue:
    case F::ForceDir:
    case F::MomentPos:
    case F::MomentValue:
    case F::MomentDir:
    case F::SpanL1:
    case F::SpanL2:
    case F::SpanQ:
    case F::SpanDir:
    case F::SectionKs:
    case F::B:
    case F::H:
    case F::D:
    case F::SectionF:
    case F::SectionDir:
        break;
    }
    return Holds::Whole;
}

// The boxes as their own checks take them; the slots as 16-bit numbers.
Span wholeSpan(F f)
{
    // The length, the support places and the counts cannot be negative; the remaining fields may
    // take any 16-bit value, which is what lets setEntry narrow them to int16_t without loss.
    switch (f) {
    case F::Lo:
    case F::Ps:
    case F::Vs:
        return {0, kInt16.hi};
    // The count is limited to kMaxBeamCount, while findEntry accepts indices up to kSlots; a row
    // beyond the count can be written but has no effect (see entryMatters).
    case F::BeamKs:
    case F::Km:
    case F::Krn:
        return {0, kMaxBeamCount};
    case F::SectionKs:
        return {0, kSlots};
    default:
        return kInt16;
    }
}

// The decimal is written out with a point and read into a float from that text, so the float comes
// from the decimal digits themselves.
float singleOf(const Decimal& d)
{
    const std::string t = d.text();
    float f = 0;
    readDecimal(t.data(), t.data() + t.size(), f);
    return f;
}

// The value of a whole Decimal.
long long wholeOf(const Decimal& d)
{
    // Divides the units by 10 to the number of places: units 300 with 2 places is 3. A fraction
    // would be cut off (275 with 2 places gives 2), so callers make sure of whole() first.
    long long p = 1;
    for (int i = 0; i < d.places; ++i)
        p *= 10;
    return d.units / p;
}

// Brings equal numbers to one spelling: 3.00 is stored as "3", with no separator in it.
std::string wholeText(const Decimal& d) { return intText(wholeOf(d)); }

// Whether `name` is a row of one of the profile tables.
bool isProfileRow(const std::string& name)
{
    // All four tables are tried, because an entry is judged without its part: a channel's row
    // passes here even if the part is an I-beam.
    for (const ProfileKind kind : {ProfileKind::IBeam, ProfileKind::Channel,
                                   ProfileKind::EqualAngle, ProfileKind::UnequalAngle})
        if (profileSection(kind, name))
            return true;
    return false;
}

// The text box an indeterminate beam's entry stands in (nullptr for a check
// box or a direction).
template <class File>
auto boxOf(File& file, const Entry& e) -> decltype(&file.indeterminate.length)
{
    // The file may be const or not; the reference and the returned pointer follow it, so one
    // function serves both setEntry and the readers.
    auto& b = file.indeterminate;
    // For an entry outside a table the slot is 0 and this wraps to a huge number; the cases for
    // such entries must not use it.
    const auto row = static_cast<std::size_t>(e.slot - 1);
    switch (e.field) {
    case F::IndLength:
        return &b.length;
    case F::IndHinge:
        return &b.hinges.at(row);
    case F::IndForceAt:
        return &b.forces.at(row).at;
    case F::IndForceValue:
        return &b.forces.at(row).value;
    case F::IndCoupleAt:
        return &b.couples.at(row).at;
    case F::IndCoupleValue:
        return &b.couples.at(row).value;
    case F::IndSpanL1:
        return &b.spans.at(row).l1;
    case F::IndSpanL2:
        return &b.spans.at(row).l2;
    case F::IndSpanQ1:
        return &b.spans.at(row).q1;
    case F::IndSpanQ2:
        return &b.spans.at(row).q2;
    // The callers dereference the result at once, so they may ask only for the fields listed
    // above.
    default:
        return nullptr;
    }
}

// An indeterminate beam's check box or direction (nullptr for a text box).
template <class File>
auto flagOf(File& file, const Entry& e) -> decltype(&file.indeterminate.fixedLeft)
{
    // Split from boxOf because the member has another type; the two lists of fields do not
    // overlap.
    auto& b = file.indeterminate;
    const auto row = static_cast<std::size_t>(e.slot - 1);
    switch (e.field) {
    case F::IndFixedLeft:
        return &b.fixedLeft;
    case F::IndFixedRight:
        return &b.fixedRight;
    case F::IndForceUp:
        return &b.forces.at(row).up;
    case F::IndCoupleCcw:
        return &b.couples.at(row).counterClockwise;
    case F::IndSpanUp:
        return &b.spans.at(row).up;
    default:
        return nullptr;
    }
}

// The slot counts from 1 and the parts from 0. The row must already exist: nothing here lengthens
// the list.
PartEntry& partOf(ProblemFile& file, const Entry& e) { return file.composite.parts.at(e.slot - 1); }
const PartEntry& partOf(const ProblemFile& file, const Entry& e)
{
    return file.composite.parts.at(e.slot - 1);
}

// A box's decimal text as the window reads it: the separator taken for the point.
std::optional<Decimal> decimalOfText(std::string text, char separator)
{
    // Works on its own copy. With a comma as separator both "2,5" and "2.5" are read as 2.5, since
    // a point already there is left alone.
    for (char& c : text)
        if (c == separator)
            c = '.';
    return parseDecimal(text);
}

} // namespace

// Values of different kinds are never equal, so the number 1 is not `true`. Numbers are compared
// by value, which makes 2.5 and 2.50 equal.
bool EntryValue::operator==(const EntryValue& o) const
{
    if (kind != o.kind)
        return false;
    switch (kind) {
    case Kind::Number:
        return compare(number, o.number) == 0;
    case Kind::Text:
        return text == o.text;
    case Kind::Boolean:
        return boolean == o.boolean;
    }
    return false;
}

// Takes a path apart by its brackets and looks the names up in the lists of the task. The Entry
// carries the path respelled in one form: " forces [02]. value" becomes "forces[2].value", so two
// spellings of one entry can be recognised as the same. Anything not understood gives nothing.
std::optional<Entry> findEntry(ProblemTask task, const std::string& rawPath)
{
    const std::string path = trimmed(rawPath);
    const bool beam = task == ProblemTask::Beam;
    const bool composite = task == ProblemTask::Composite;
    const bool indeterminate = task == ProblemTask::Indeterminate;
    const auto open = path.find('[');
    if (open == std::string::npos) {
        // A composite section has no entries without an index.
        if (composite)
            return std::nullopt;
        const auto f = beam     ? named(path, kBeamScalars)
                : indeterminate ? named(path, kIndeterminateScalars)
                                : named(path, kSectionScalars);
        if (!f)
            return std::nullopt;
        // Slot 0 says that the entry belongs to no table row.
        return Entry{*f, 0, path};
    }
    const auto close = path.find(']', open);
    const std::string table = trimmed(path.substr(0, open));
    // A hinge's box is named by its number alone: "hinges[2]".
    const bool hinge = indeterminate && table == "hinges";
    // After the bracket a hinge may have nothing but blanks, while any other table needs a point
    // directly behind it, with the column's name following.
    if (close == std::string::npos ||
        (hinge ? !trimmed(path.substr(close + 1)).empty()
               : close + 1 >= path.size() || path[close + 1] != '.'))
        return std::nullopt;
    const std::string index = trimmed(path.substr(open + 1, close - open - 1));
    const std::string name = hinge ? std::string() : trimmed(path.substr(close + 2));
    int slot = 0;
    const auto r = std::from_chars(index.data(), index.data() + index.size(), slot);
    // The highest index depends on the table's capacity in that task, not on how many rows are in
    // use.
    const int most = composite ? kMaxCompositeParts
            : hinge            ? kMaxHinges
            : indeterminate    ? kMaxIndeterminateLoads
                               : kSlots;
    // The whole index must be digits that fit an int: "2x" leaves a rest, "-1" falls below 1, and
    // an overlong number sets r.ec.
    if (index.empty() || r.ec != std::errc() || r.ptr != index.data() + index.size() || slot < 1 ||
        slot > most)
        return std::nullopt;
    if (hinge)
        return Entry{F::IndHinge, slot, "hinges[" + std::to_string(slot) + "]"};
    std::optional<F> f;
    // "forces" is a table of three tasks with different columns, so the task is tested before the
    // name. The order matters for the last branch: with indeterminate and composite already
    // handled, !beam there means the section.
    if (indeterminate)
        f = table == "forces"        ? named(name, kIndeterminateForces)
                : table == "couples" ? named(name, kIndeterminateCouples)
                : table == "spans"   ? named(name, kIndeterminateSpans)
                                     : std::nullopt;
    else if (composite)
        f = table == "parts" ? named(name, kCompositeParts) : std::nullopt;
    else if (beam && table == "forces")
        f = named(name, kBeamForces);
    else if (beam && table == "moments")
        f = named(name, kBeamMoments);
    else if (beam && table == "spanLoads")
        f = named(name, kBeamSpans);
    else if (!beam && table == "forces")
        f = named(name, kSectionForces);
    if (!f)
        return std::nullopt;
    // Built from the parsed slot rather than the typed one, which drops leading zeros and blanks.
    return Entry{*f, slot, table + "[" + std::to_string(slot) + "]." + name};
}

// Returns why the value does not suit the field, or an empty text if it does. It sees no file, so
// it cannot tell whether the value goes with the other entries; that is left to buildRefusal.
std::string entryRefusal(const Entry& e, const EntryValue& v)
{
    switch (holds(e.field)) {
    case Holds::Boolean:
        return v.kind == EntryValue::Kind::Boolean ? "" : "нужно true или false";
    case Holds::ShapeText:
        if (v.kind != EntryValue::Kind::Text || !shapeFromText(v.text))
            return "нужен вид сечения: «Прямоугольник», «Пр. треугольник», «Круг» или «Свой Ix»";
        return "";
    // Any number will do for these: neither sign nor size is limited at this stage.
    case Holds::Single:
    case Holds::DecimalText:
    case Holds::BoxDecimal:
        if (v.kind != EntryValue::Kind::Number)
            return "нужно число";
        return "";
    case Holds::BoxOptional:
        // An empty text stands for an empty box; a text with anything in it is refused even if it
        // spells a number.
        if (v.kind != EntryValue::Kind::Number &&
            !(v.kind == EntryValue::Kind::Text && v.text.empty()))
            return "нужно число или \"\" (пустое поле)";
        return "";
    case Holds::ProfileText:
        if (v.kind != EntryValue::Kind::Text || !isProfileRow(v.text))
            return "нужен номер профиля из таблиц сортамента, например «20», «20У», «63×63×5»";
        return "";
    case Holds::PartShapeName:
        return nameIndex(v, kPartShapeNames) ? "" : "нужна фигура: " + namesList(kPartShapeNames);
    case Holds::PartCornerName:
        return nameIndex(v, kPartCornerNames) ? "" : "нужен угол: " + namesList(kPartCornerNames);
    case Holds::PartFlatName:
        return nameIndex(v, kPartFlatNames) ? "" : "нужна сторона: " + namesList(kPartFlatNames);
    case Holds::Turn: {
        // The order of the tests counts: whole() is asked only of a number, and wholeOf only of a
        // whole one. 180 passes, while 45 and 360 do not.
        const bool quarter = v.kind == EntryValue::Kind::Number && v.number.whole() &&
                wholeOf(v.number) >= 0 && wholeOf(v.number) <= 270 && wholeOf(v.number) % 90 == 0;
        return quarter ? "" : "нужен поворот 0, 90, 180 или 270";
    }
    case Holds::Whole: {
        // A fraction is refused before the range is looked at, so 2.5 for a count gets this
        // message and -1 the one with the limits.
        if (v.kind != EntryValue::Kind::Number || !v.number.whole())
            return "нужно целое число";
        const Span s = wholeSpan(e.field);
        const long long n = wholeOf(v.number);
        if (n < s.lo || n > s.hi)
            return "нужно целое число от " + intText(s.lo) + " до " + intText(s.hi) + ", а не " +
                    v.number.text();
        return "";
    }
    }
    return "";
}

// Stores a value that entryRefusal has accepted for this entry; kind and range are not looked at
// again. `separator` is used for the boxes that keep decimals as text, so that they read as if
// typed in the running program.
void setEntry(ProblemFile& file, const Entry& e, const EntryValue& v, char separator)
{
    BeamProblem& b = file.beam.problem;
    SectionProblem& s = file.section.problem;
    // The cast loses nothing as long as the value passed wholeSpan, whose limits lie within 16
    // bits for the fields stored this way.
    const auto i16 = [&v] { return static_cast<int16_t>(wholeOf(v.number)); };
    switch (e.field) {
    case F::Lo:
        // The beam keeps its length, support places and counts as texts, so a number is written
        // back as plain digits.
        b.lo = wholeText(v.number);
        break;
    case F::Ps:
        b.ps = wholeText(v.number);
        break;
    case F::Vs:
        b.vs = wholeText(v.number);
        break;
    case F::BeamKs:
        b.ks = wholeText(v.number);
        break;
    case F::Km:
        b.km = wholeText(v.number);
        break;
    case F::Krn:
        b.krn = wholeText(v.number);
        break;
    case F::TwoHinges:
        // The flag and the scheme say the same thing in two places and have to change together, or
        // the supports shown and the ones solved would differ.
        file.beam.twoHinges = v.boolean;
        b.scheme = v.boolean ? SupportScheme::TwoHinges : SupportScheme::FixedLeft;
        break;
    case F::FixedEnd:
        // Sets just its own flag; the scheme follows twoHinges. With both flags off buildRefusal
        // reports that no supports are chosen.
        file.beam.fixedEnd = v.boolean;
        break;
    case F::ForcePos:
        b.forces.at(e.slot).pos = i16();
        break;
    case F::ForceValue:
        b.forces.at(e.slot).value = i16();
        break;
    case F::ForceDir:
        b.forces.at(e.slot).dir = i16();
        break;
    case F::MomentPos:
        b.moments.at(e.slot).pos = i16();
        break;
    case F::MomentValue:
        b.moments.at(e.slot).value = i16();
        break;
    case F::MomentDir:
        b.moments.at(e.slot).dir = i16();
        break;
    case F::SpanL1:
        b.spanLoads.at(e.slot).l1 = i16();
        break;
    case F::SpanL2:
        b.spanLoads.at(e.slot).l2 = i16();
        break;
    case F::SpanQ:
        b.spanLoads.at(e.slot).q = i16();
        break;
    case F::SpanDir:
        b.spanLoads.at(e.slot).dir = i16();
        break;
    case F::Shape:
        s.comboText = v.text;
        break;
    case F::SectionKs:
        s.ksText = wholeText(v.number);
        break;
    case F::B:
        s.B = i16();
        break;
    case F::H:
        s.H = i16();
        break;
    case F::D:
        s.D = i16();
        break;
    case F::SectionF:
        s.forces.at(e.slot).F = i16();
        break;
    case F::SectionX:
        s.forces.at(e.slot).X = singleOf(v.number);
        break;
    case F::SectionY:
        s.forces.at(e.slot).Y = singleOf(v.number);
        break;
    case F::SectionDir:
        s.forces.at(e.slot).dir = i16();
        break;
    case F::PartShape:
        // An accepted value is always among the names, so the fallback to 0, the first name, does
        // not come into play.
        partOf(file, e).shape = static_cast<EntryShape>(nameIndex(v, kPartShapeNames).value_or(0));
        break;
    case F::PartCorner:
        partOf(file, e).corner =
                static_cast<RightCorner>(nameIndex(v, kPartCornerNames).value_or(0));
        break;
    case F::PartFlat:
        partOf(file, e).flatSide = static_cast<FlatSide>(nameIndex(v, kPartFlatNames).value_or(0));
        break;
    case F::PartB:
        partOf(file, e).b = v.number.text(separator);
        break;
    case F::PartH:
        partOf(file, e).h = v.number.text(separator);
        break;
    case F::PartD:
        partOf(file, e).d = v.number.text(separator);
        break;
    case F::PartX:
        partOf(file, e).x = v.number.text(separator);
        break;
    case F::PartY:
        partOf(file, e).y = v.number.text(separator);
        break;
    case F::PartProfile:
        partOf(file, e).profile = v.text;
        break;
    case F::PartTurn:
        // The inverse of entryNumber's multiplication: 270 is stored as the enum value 3.
        partOf(file, e).turn = static_cast<PartTurn>(wholeOf(v.number) / 90);
        break;
    case F::PartMirrored:
        partOf(file, e).mirrored = v.boolean;
        break;
    case F::PartHole:
        partOf(file, e).hole = v.boolean;
        break;
    // flagOf lists exactly these fields, so the pointer is not null.
    case F::IndFixedLeft:
    case F::IndFixedRight:
    case F::IndForceUp:
    case F::IndCoupleCcw:
    case F::IndSpanUp:
        *flagOf(file, e) = v.boolean;
        break;
    // A number is written as text with the program's separator; the other value accepted here, the
    // empty text, clears the box.
    case F::IndLength:
    case F::IndHinge:
    case F::IndForceAt:
    case F::IndForceValue:
    case F::IndCoupleAt:
    case F::IndCoupleValue:
    case F::IndSpanL1:
    case F::IndSpanL2:
    case F::IndSpanQ1:
    case F::IndSpanQ2:
        *boxOf(file, e) = v.kind == EntryValue::Kind::Number ? v.number.text(separator) : "";
        break;
    }
}

// The numeric reading of an entry. It is empty for flags, names and profile rows, which have no
// number, and for a text that cannot be read as one.
std::optional<Decimal> entryNumber(const ProblemFile& file, const Entry& e, char separator)
{
    const BeamProblem& b = file.beam.problem;
    const SectionProblem& s = file.section.problem;
    // For the boxes that hold whole numbers as text; a text that parseInt16 does not take gives no
    // number.
    const auto text = [separator](const std::string& t) -> std::optional<Decimal> {
        const auto n = parseInt16(t, separator);
        if (!n)
            return std::nullopt;
        return Decimal{*n, 0};
    };
    const auto whole = [](long long n) { return std::optional<Decimal>(Decimal{n, 0}); };
    // Goes through the float's decimal text, so a coordinate typed as 0.1 comes back as that
    // decimal and not as the long expansion of its binary value.
    const auto single = [](float f) { return parseDecimal(singleText(f)); };
    switch (e.field) {
    case F::Lo:
        return text(b.lo);
    case F::Ps:
        return text(b.ps);
    case F::Vs:
        return text(b.vs);
    case F::BeamKs:
        return text(b.ks);
    case F::Km:
        return text(b.km);
    case F::Krn:
        return text(b.krn);
    case F::TwoHinges:
    case F::FixedEnd:
    case F::Shape:
        return std::nullopt;
    case F::ForcePos:
        return whole(b.forces.at(e.slot).pos);
    case F::ForceValue:
        return whole(b.forces.at(e.slot).value);
    case F::ForceDir:
        return whole(b.forces.at(e.slot).dir);
    case F::MomentPos:
        return whole(b.moments.at(e.slot).pos);
    case F::MomentValue:
        return whole(b.moments.at(e.slot).value);
    case F::MomentDir:
        return whole(b.moments.at(e.slot).dir);
    case F::SpanL1:
        return whole(b.spanLoads.at(e.slot).l1);
    case F::SpanL2:
        return whole(b.spanLoads.at(e.slot).l2);
    case F::SpanQ:
        return whole(b.spanLoads.at(e.slot).q);
    case F::SpanDir:
        return whole(b.spanLoads.at(e.slot).dir);
    case F::SectionKs:
        return text(s.ksText);
    case F::B:
        return whole(s.B);
    case F::H:
        return whole(s.H);
    case F::D:
        return whole(s.D);
    case F::SectionF:
        return whole(s.forces.at(e.slot).F);
    case F::SectionX:
        return single(s.forces.at(e.slot).X);
    case F::SectionY:
        return single(s.forces.at(e.slot).Y);
    case F::SectionDir:
        return whole(s.forces.at(e.slot).dir);
    case F::PartB:
        return decimalOfText(partOf(file, e).b, separator);
    case F::PartH:
        return decimalOfText(partOf(file, e).h, separator);
    case F::PartD:
        return decimalOfText(partOf(file, e).d, separator);
    case F::PartX:
        return decimalOfText(partOf(file, e).x, separator);
    case F::PartY:
        return decimalOfText(partOf(file, e).y, separator);
    case F::PartTurn:
        // Quarter turns are given back as degrees, the unit a path's value is written in.
        return whole(90 * static_cast<int>(partOf(file, e).turn));
    case F::PartShape:
    case F::PartCorner:
    case F::PartFlat:
    case F::PartProfile:
    case F::PartMirrored:
    case F::PartHole:
        return std::nullopt;
    case F::IndLength:
    case F::IndHinge:
    case F::IndForceAt:
    case F::IndForceValue:
    case F::IndCoupleAt:
    case F::IndCoupleValue:
    case F::IndSpanL1:
    case F::IndSpanL2:
    case F::IndSpanQ1:
    case F::IndSpanQ2:
        return decimalOfText(*boxOf(file, e), separator);
    case F::IndFixedLeft:
    case F::IndFixedRight:
    case F::IndForceUp:
    case F::IndCoupleCcw:
    case F::IndSpanUp:
        return std::nullopt;
    }
    return std::nullopt;
}

// Gives a text by which two files can be compared at this entry. Flags become "1" or "0", names
// their spelling in the file, and what has no case of its own falls through to its number.
std::string entryKey(const ProblemFile& file, const Entry& e)
{
    const SectionProblem& s = file.section.problem;
    const auto shortest = [](float f) { return shortestFloatText(f); };
    switch (e.field) {
    case F::TwoHinges:
        return file.beam.twoHinges ? "1" : "0";
    case F::FixedEnd:
        return file.beam.fixedEnd ? "1" : "0";
    case F::Shape:
        return s.comboText;
    case F::SectionX:
        // Taken from the stored float directly, not through the decimal that entryNumber makes of
        // it.
        return shortest(s.forces.at(e.slot).X);
    case F::SectionY:
        return shortest(s.forces.at(e.slot).Y);
    // A part's boxes as their texts: a drawn value is written one way only.
    case F::PartB:
        return partOf(file, e).b;
    case F::PartH:
        return partOf(file, e).h;
    case F::PartD:
        return partOf(file, e).d;
    case F::PartX:
        return partOf(file, e).x;
    case F::PartY:
        return partOf(file, e).y;
    case F::PartProfile:
        return partOf(file, e).profile;
    case F::PartShape:
        // The enum's value is the index, the reverse of the cast in setEntry.
        return kPartShapeNames[static_cast<int>(partOf(file, e).shape)];
    case F::PartCorner:
        return kPartCornerNames[static_cast<int>(partOf(file, e).corner)];
    case F::PartFlat:
        return kPartFlatNames[static_cast<int>(partOf(file, e).flatSide)];
    case F::PartMirrored:
        return partOf(file, e).mirrored ? "1" : "0";
    case F::PartHole:
        return partOf(file, e).hole ? "1" : "0";
    // The beam's boxes as their texts, its flags as 1 or 0; q2 equal to q1
    // is the uniform load q2 left empty makes.
    case F::IndSpanQ2: {
        const SpanEntry& d = file.indeterminate.spans.at(static_cast<std::size_t>(e.slot - 1));
        // Either separator: the texts stand as the running program wrote them.
        const auto q1 = decimalOfText(d.q1, ','), q2 = decimalOfText(d.q2, ',');
        // With q1 "2" and q2 "2,0" the key is empty, the same as for a q2 left blank, so both
        // spellings of a uniform load compare equal. If either text is not a number, q2's own text
        // is the key.
        return q1 && q2 && compare(*q1, *q2) == 0 ? std::string() : d.q2;
    }
    case F::IndLength:
    case F::IndHinge:
    case F::IndForceAt:
    case F::IndForceValue:
    case F::IndCoupleAt:
    case F::IndCoupleValue:
    case F::IndSpanL1:
    case F::IndSpanL2:
    case F::IndSpanQ1:
        // Here texts are compared, not values: "2" and "2,0" would give different keys.
        return *boxOf(file, e);
    case F::IndFixedLeft:
    case F::IndFixedRight:
    case F::IndForceUp:
    case F::IndCoupleCcw:
    case F::IndSpanUp:
        return *flagOf(file, e) ? "1" : "0";
    default:
        break;
    }
    // What is left is whole numbers, so the separator passed makes no difference to texts written
    // by setEntry. An unreadable one gives "?", which no number's text can equal.
    const auto n = entryNumber(file, e, '.');
    return n ? n->text() : std::string("?");
}

// False means that changing the entry alone would not change the problem, such as a row past the
// count or a dimension the shape does not use. Two variants differing just there are the same
// task.
bool entryMatters(const ProblemFile& file, const Entry& e)
{
    const BeamProblem& b = file.beam.problem;
    const SectionProblem& s = file.section.problem;
    // With a count of "2", slot 3 does not matter. If the count cannot be read, the row is taken
    // to matter, so a difference is not overlooked.
    const auto within = [&e](const std::string& count, char separator) {
        const auto n = slotCount(count, separator);
        return !n || e.slot <= *n;
    };
    // May be empty; comparing it with a shape is then false, so neither B and H nor D matter for
    // an unknown shape.
    const auto shape = s.shape();
    switch (e.field) {
    case F::Ps:
    case F::Vs:
        // A beam with a fixed end has no hinges to place.
        return file.beam.twoHinges;
    case F::ForcePos:
    case F::ForceValue:
    case F::ForceDir:
        // The beam carries its own separator, so none has to be passed in.
        return within(b.ks, b.separator);
    case F::MomentPos:
    case F::MomentValue:
    case F::MomentDir:
        return within(b.km, b.separator);
    case F::SpanL1:
    case F::SpanL2:
    case F::SpanQ:
    case F::SpanDir:
        return within(b.krn, b.separator);
    case F::B:
    case F::H:
        return shape == SectionShape::Rectangle || shape == SectionShape::Triangle;
    case F::D:
        return shape == SectionShape::Circle;
    case F::SectionF:
    case F::SectionX:
    case F::SectionY:
    case F::SectionDir:
        return within(s.ksText, s.decimalSeparator);
    case F::PartShape: // an empty row against a part is another section
        return true;
    // A load row whose texts are all empty takes no part, whatever its direction.
    case F::IndForceAt:
    case F::IndForceValue:
    case F::IndForceUp: {
        const ForceEntry& f = file.indeterminate.forces.at(static_cast<std::size_t>(e.slot - 1));
        // Judged by the row, not by the entry asked about: once either text is filled, the place,
        // the value and the direction all matter. Couples and distributed loads are treated alike.
        return !f.at.empty() || !f.value.empty();
    }
    case F::IndCoupleAt:
    case F::IndCoupleValue:
    case F::IndCoupleCcw: {
        const CoupleEntry& c = file.indeterminate.couples.at(static_cast<std::size_t>(e.slot - 1));
        return !c.at.empty() || !c.value.empty();
    }
    case F::IndSpanL1:
    case F::IndSpanL2:
    case F::IndSpanQ1:
    case F::IndSpanQ2:
    case F::IndSpanUp: {
        const SpanEntry& d = file.indeterminate.spans.at(static_cast<std::size_t>(e.slot - 1));
        return !d.l1.empty() || !d.l2.empty() || !d.q1.empty() || !d.q2.empty();
    }
    case F::PartCorner:
        return partOf(file, e).shape == EntryShape::RightTriangle;
    case F::PartFlat:
        return partOf(file, e).shape == EntryShape::HalfCircle;
    case F::PartB:
    case F::PartH:
    case F::PartD:
    case F::PartX:
    case F::PartY:
    case F::PartProfile:
    case F::PartTurn:
    case F::PartMirrored:
    case F::PartHole: {
        // The part's shape, hiding the section's `shape` above for the rest of this case.
        const EntryShape shape = partOf(file, e).shape;
        switch (e.field) {
        case F::PartB:
        case F::PartH:
            return takesSides(shape);
        case F::PartD:
            return takesDiameter(shape);
        case F::PartProfile:
            return profileKind(shape).has_value();
        case F::PartMirrored:
            return takesMirror(shape);
        case F::PartTurn: // a circle turned is itself
            return shape != EntryShape::None && shape != EntryShape::Circle;
        // Place and hole count for any part that exists; in an empty row they mean nothing.
        default:
            return shape != EntryShape::None;
        }
    }
    // Lengths, counts, support flags and hinges always take part, and so would a field not listed
    // above.
    default:
        return true;
    }
}

// Says why the variant cannot be built, empty if it can. It runs the same checks or solver as the
// task itself, so a variant passing here can be solved. `separator` serves the composite and
// indeterminate tasks, whose boxes are texts.
std::string buildRefusal(const ProblemFile& file, char separator)
{
    switch (file.task) {
    case ProblemTask::Beam: {
        const BeamProblem& p = file.beam.problem;
        // Asked before the supports, so a beam with neither loads nor supports is reported as
        // unloaded.
        if (beamUnloaded(p))
            return "Стержень не нагружен: нет ни одной силы, момента или распределённой нагрузки.";
        if (!file.beam.twoHinges && !file.beam.fixedEnd)
            return "Не выбрана схема опор: ни два шарнира, ни заделка.";
        return refusalMessage(beamRefusal(p));
    }
    case ProblemTask::Section: {
        const SectionProblem& p = file.section.problem;
        // Checked ahead of the solver so that the message can quote the text that was not
        // understood.
        if (!p.shape())
            return "Вид сечения не выбран: «" + p.comboText + "» — не вид сечения.";
        return refusalMessage(solveSection(p).refusal);
    }
    case ProblemTask::Composite: {
        // Two stages can refuse: reading the boxes into a problem, then solving it. The second
        // needs the first's result, so the early return must stay in front of *build.problem.
        const CompositeBuild build = compositeProblem(file.composite, separator);
        if (!build.problem)
            return refusalMessage(build);
        const CompositeSolution solution = solveComposite(*build.problem);
        // The solver names the part it refused, and `build` goes along so that the message can be
        // put in terms of the entries.
        if (!solution.ok())
            return refusalMessage(build, solution.refusal, solution.refusedPart);
        return {};
    }
    case ProblemTask::Indeterminate: {
        // As the window builds: the entries read into a beam, then the solver's check.
        const IndeterminateBuild build = indeterminateModel(file.indeterminate, separator);
        if (!build.ok())
            return build.error;
        const IndeterminateSolution solved = solveIndeterminate(*build.model);
        // The solver's check is turned by refusedBuild into the same kind of error as a failed
        // reading, so both stages report alike.
        if (!solved.ok())
            return refusedBuild(file.indeterminate, solved.check).error;
        return {};
    }
    }
    return {};
}

} // namespace krivel
