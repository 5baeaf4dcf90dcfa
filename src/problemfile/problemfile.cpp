// SPDX-License-Identifier: GPL-3.0-or-later
#include "problemfile/problemfile.h"

#include "basic/floattext.h"
#include "basic/numbertext.h"
#include "basic/parse.h"
#include "basic/readdecimal.h"
#include "beam/beamscheme.h"
#include "problemfile/json.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

namespace krivel {

namespace {

using json::Value;

// ---- writing ---------------------------------------------------------------

// The shortest text that reads back as the same float.
std::string floatText(float v) { return shortestFloatText(v); }

// Appends the JSON text piece by piece, so the calls' order is the fields' order in the file. The
// constructor opens two objects, the whole file and the one named after the task; the field
// methods fill the inner one and finish() closes both. The text has to depend on nothing but the
// entries, since ProblemDocument compares such texts to tell whether something changed.
class Writer {
public:
    explicit Writer(const char* task, int version = 1)
    {
        m_out = "{\n  \"format\": " + json::quote(kProblemFormat) +
                ",\n  \"version\": " + std::to_string(version) +
                ",\n  \"task\": " + json::quote(task) + ",\n  " + json::quote(task) + ": {";
    }
    void text(const char* key, const std::string& v) { field(key, json::quote(v)); }
    void boolean(const char* key, bool v) { field(key, v ? "true" : "false"); }
    void integer(const char* key, long long v) { field(key, std::to_string(v)); }
    void single(const char* key, float v) { field(key, floatText(v)); }
    // The value goes in as it stands, neither quoted nor checked, so the caller has to hand over
    // finished JSON, such as the array outlineValue() builds.
    void raw(const char* key, const std::string& jsonValue) { field(key, jsonValue); }

    // A slot table: one line per slot that holds data, in slot order.
    template <class T, class Fields>
    void slots(const char* key, const Slots<T>& table, Fields fields)
    {
        // `fields` fills `line` with the slot's parts and says whether the slot holds data; a
        // false drops what it wrote. Slots count from 1. A force in slot 3 with pos 2, value 10
        // and dir 1 becomes {"slot": 3, "pos": 2, "value": 10, "dir": 1}.
        std::string lines;
        for (int i = 1; i <= kSlots; ++i) {
            std::string line;
            if (!fields(table.at(i), line))
                continue;
            // The comma goes before each line but the first, never after one: the reader refuses
            // trailing commas.
            lines += lines.empty() ? "\n      " : ",\n      ";
            lines += "{\"slot\": " + std::to_string(i) + line + "}";
        }
        // An empty table is still written, as [], because Reader::slots() takes a missing key for
        // an error.
        field(key, lines.empty() ? "[]" : "[" + lines + "\n    ]");
    }

    // A list of objects, one a line, each its fields written by `line`.
    void list(const char* key, const std::vector<std::string>& lines)
    {
        // Each line comes without its braces, which are added here. As in slots(), an empty list
        // becomes [] so that the key is present for the reader.
        std::string all;
        for (const std::string& l : lines)
            all += (all.empty() ? "\n      {" : ",\n      {") + l + "}";
        field(key, all.empty() ? "[]" : "[" + all + "\n    ]");
    }

    // Closes the task's object and then the file's, in the reverse of the order in which the
    // constructor opened them. It returns a copy and leaves m_out open, so it belongs after the
    // last field.
    std::string finish() { return m_out + "\n  }\n}\n"; }

private:
    void field(const char* key, const std::string& value)
    {
        // The constructor ends just after the inner brace, so the first field needs a line break
        // only; later ones close the field before them with a comma.
        m_out += m_first ? "\n    " : ",\n    ";
        m_first = false;
        m_out += json::quote(key) + ": " + value;
    }
    std::string m_out;
    bool m_first = true;
};

// One field of a slot line. It starts with a comma because Writer::slots() has already put the
// slot number before it. The argument's type picks this overload or the float one; a plain int
// would be ambiguous between them. The key is not escaped, so it must be plain text.
std::string part(const char* key, int16_t v)
{
    return ", \"" + std::string(key) + "\": " + std::to_string(v);
}
std::string part(const char* key, float v)
{
    return ", \"" + std::string(key) + "\": " + floatText(v);
}
// Minus zero equals 0 in a comparison, so the sign bit is asked as well: a slot whose only content
// is -0.0 is still listed, and so not turned into an empty one by saving.
bool holds(float v) { return v != 0 || std::signbit(v); }

// A handed-over outline: a contour a line, then its points a line each,
// their coordinates as the doubles they are (the fewest digits that read
// back as the same double).
std::string outlineValue(const SectionOutline& outline)
{
    // Builds the value for Writer::raw(). The caller leaves the field out when there are no
    // contours, and readOutline() refuses an empty list, so the two sides agree that an outline
    // present in a file has at least one contour.
    std::string all;
    for (const OutlineContour& c : outline.contours) {
        all += all.empty() ? "\n      " : ",\n      ";
        all += std::string("{\"hole\": ") + (c.hole ? "true" : "false") + ", \"points\": [";
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            const OutlinePoint& q = c.points[i];
            // The std::string in the middle is needed: the pieces on both sides of it are
            // character pointers, which cannot be added to each other.
            all += (i ? ",\n        " : "\n        ") + std::string("{\"u\": ") +
                    shortestDoubleText(q.x) + ", \"v\": " + shortestDoubleText(q.y) +
                    ", \"corner\": " + (q.corner ? "true" : "false") + "}";
        }
        all += "\n      ]}";
    }
    return "[" + all + "\n    ]";
}

// The composite's choices by their names in the file.
const char* const kShapeNames[] = {"none",    "rectangle",   "right-triangle",
                                   "circle",  "half-circle", "i-beam",
                                   "channel", "equal-angle", "unequal-angle"}; // EntryShape
// The writer indexes these tables with the enum's value and readPart() casts the index found back
// to the enum, so the order here must be the enum's order. The words themselves are the file
// format: changing one makes files already saved with it unreadable.
const char* const kCornerNames[] = {"lower-left", "lower-right", "upper-right",
                                    "upper-left"};                    // RightCorner
const char* const kFlatNames[] = {"below", "above", "left", "right"}; // FlatSide
// The file holds degrees, the program the index: PartTurn value 2 is written as 180, and 180 read
// back is found at index 2.
constexpr int kTurnDegrees[] = {0, 90, 180, 270};                     // PartTurn

// Unlike part(), this adds no leading comma, so the rows of lists put the separators in
// themselves. The value must already be JSON text.
std::string member(const char* key, const std::string& jsonValue)
{
    return json::quote(key) + ": " + jsonValue;
}

// ---- reading ---------------------------------------------------------------

// What a box accepts, as the window checks a typed text (besides the "0" a
// refused text is set back to).
enum class Rule {
    Length,     // lo: a whole number above 0
    Position,   // ps, vs, Text1, Text2: 0 or above
    BeamCount,  // ks, km, krn of the beam: 0..10
    ForceCount, // ks of the section: 0..25
    Area,       // Text3: above 0
    AnyText     // the combo box: whatever was typed
};

// A text of the file as a message shows it: at most 40 bytes, cut at a
// letter's boundary, so that a long text in a bad file keeps the message short.
std::string shown(const std::string& s)
{
    constexpr size_t kMost = 40;
    if (s.size() <= kMost)
        return s;
    // s[cut] is the first byte left out. If it has the form 10xxxxxx it continues a letter, so the
    // cut moves back to that letter's first byte. With one Latin letter followed by two-byte
    // Cyrillic ones, byte 40 is the second half of a letter and the cut falls to 39. Reading s[40]
    // is in range because the text is longer than 40 bytes here.
    size_t cut = kMost;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
        --cut;
    return s.substr(0, cut) + "…";
}

std::string quoted(const std::string& s) { return "«" + shown(s) + "»"; }

// Takes typed fields out of a parsed tree and keeps one message. Each method reports success and
// fills its output only then, so callers chain them with && and stop at the first failure. Which
// fault is told therefore depends on the order of the calls, not on the order in the file.
class Reader {
public:
    explicit Reader(char separator) : m_separator(separator) { }

    const std::string& error() const { return m_error; }

    // Keeps the first message and ignores later ones, and returns false so that a caller can write
    // `return fail(...)`. The line is the one where the value `at` starts. The path goes through
    // quoted(), so a long one is shortened too.
    bool fail(const Value& at, const std::string& path, const std::string& what)
    {
        if (m_error.empty())
            m_error = "Строка " + std::to_string(at.line) + ", поле " + quoted(path) + ": " + what +
                    ".";
        return false;
    }

    // Every member of `object` is one of `known`, so that a misspelt field
    // is told rather than silently left at its default.
    bool onlyKnown(const Value& object, const std::string& path,
                   std::initializer_list<const char*> known)
    {
        // The fault is placed at the member's value, as a Value holds a position and the key does
        // not. An empty path means the top object, whose fields are named without a leading dot.
        for (const auto& m : object.members) {
            bool ok = false;
            for (const char* k : known)
                ok = ok || m.first == k;
            if (!ok)
                return fail(m.second, path.empty() ? m.first : path + "." + m.first,
                            "такого поля в файле задачи нет");
        }
        return true;
    }

    // Finds a member that has to be present and of the given kind. A JSON null counts as present
    // with the wrong kind. `kindName` completes a Russian sentence after «должно быть», so it has
    // to be in the instrumental case. The pointer leads into the parsed tree and lasts no longer
    // than that tree.
    const Value* need(const Value& object, const std::string& path, const char* key,
                      Value::Kind kind, const char* kindName)
    {
        const std::string at = path.empty() ? key : path + "." + key;
        const Value* v = object.member(key);
        if (!v) {
            // A missing field has no position of its own, so the line of the enclosing object is
            // given. The sentence is built differently from that of fail(), hence the same
            // first-message test is repeated here.
            if (m_error.empty())
                m_error =
                        "Строка " + std::to_string(object.line) + ": нет поля " + quoted(at) + ".";
            return nullptr;
        }
        if (v->kind != kind) {
            fail(*v, at, std::string("должно быть ") + kindName);
            return nullptr;
        }
        return v;
    }

    // `path` must not be empty: unlike need(), this method joins it to the key with a dot in any
    // case. `out` receives the text as it was typed, not the number it was checked as.
    bool text(const Value& object, const std::string& path, const char* key, Rule rule,
              std::string& out)
    {
        const Value* v = need(object, path, key, Value::Kind::String, "строкой");
        if (!v)
            return false;
        const std::string at = path + "." + key;
        const std::string& t = v->text;
        // The limit counts bytes and holds for AnyText too; a Cyrillic letter uses up two of them.
        if (t.size() > kMaxBoxTextBytes)
            return fail(*v, at, "текст длиннее " + std::to_string(kMaxBoxTextBytes) + " байт");
        // Just the one-character text "0" skips the checks, which is how a length or an area of
        // "0" gets through although its rule wants more than 0. A text such as "00" goes on to its
        // rule.
        if (rule != Rule::AnyText && t != "0") {
            const auto n = parseInt16(t, m_separator);
            switch (rule) {
            case Rule::Length:
                if (!n || *n <= 0)
                    return fail(*v, at,
                                "длина должна быть целым числом больше 0, а не " + quoted(t));
                break;
            case Rule::Position:
                if (!n || *n < 0)
                    return fail(*v, at,
                                "значение должно быть целым числом не меньше 0, а не " + quoted(t));
                break;
            case Rule::BeamCount:
            case Rule::ForceCount: {
                // Both counts share one check and differ in the upper bound alone: "11" is refused
                // as a count of the beam, where 10 is the most, and accepted as the section's
                // count of forces, where 25 is.
                const int most = rule == Rule::BeamCount ? kMaxBeamCount : kSlots;
                if (!n || *n < 0 || *n > most)
                    return fail(*v, at,
                                "количество должно быть целым от 0 до " + std::to_string(most) +
                                        ", а не " + quoted(t));
                break;
            }
            case Rule::Area:
                if (!n || *n <= 0)
                    return fail(*v, at, "площадь должна быть числом больше 0, а не " + quoted(t));
                break;
            case Rule::AnyText:
                break;
            }
        }
        out = t;
        return true;
    }

    bool boolean(const Value& object, const std::string& path, const char* key, bool& out)
    {
        const Value* v = need(object, path, key, Value::Kind::Bool, "true или false");
        if (v)
            out = v->boolean;
        return v != nullptr;
    }

    bool integer(const Value& object, const std::string& path, const char* key, long long lo,
                 long long hi, long long& out)
    {
        const Value* v = need(object, path, key, Value::Kind::Number, "числом");
        if (!v)
            return false;
        const std::string& t = v->text;
        long long n = 0;
        // from_chars stops at the first character that is not part of a whole number, so the end
        // is compared as well: "5.0" and "1e2" are valid JSON numbers but leave something over and
        // are refused. A number too long for long long sets r.ec.
        const auto r = std::from_chars(t.data(), t.data() + t.size(), n);
        if (r.ec != std::errc() || r.ptr != t.data() + t.size() || n < lo || n > hi)
            return fail(*v, path + "." + key,
                        "нужно целое число от " + std::to_string(lo) + " до " + std::to_string(hi) +
                                ", а не " + shown(t));
        out = n;
        return true;
    }

    bool int16(const Value& object, const std::string& path, const char* key, int16_t& out)
    {
        long long n;
        if (!integer(object, path, key, std::numeric_limits<int16_t>::min(),
                     std::numeric_limits<int16_t>::max(), n))
            return false;
        // The bounds given to integer() are those of int16_t, so the cast loses nothing. `n` has
        // no value until integer() succeeds, so it must not be read before that.
        out = static_cast<int16_t>(n);
        return true;
    }

    bool single(const Value& object, const std::string& path, const char* key, float& out)
    {
        const Value* v = need(object, path, key, Value::Kind::Number, "числом");
        if (!v)
            return false;
        const std::string& t = v->text;
        const char* end = t.data() + t.size();
        float f = 0;
        auto r = readDecimal(t.data(), end, f);
        if (r.ec == std::errc::result_out_of_range) {
            // Underflow into the subnormal range is a value the float holds;
            // what does not fit a float at all is refused below.
            double d = 0;
            // Second try through double for a number reported as out of range for float. Take
            // 1e-40: a double holds it, and the cast gives a subnormal float. 1e39 reads well as a
            // double too but is above FLT_MAX, so the error has to be set again; otherwise the
            // success of this second reading would let the leftover `f` through.
            r = readDecimal(t.data(), end, d);
            if (r.ec == std::errc() && std::fabs(d) <= FLT_MAX)
                f = static_cast<float>(d);
            else
                r.ec = std::errc::result_out_of_range;
        }
        if (r.ec != std::errc() || r.ptr != end || !std::isfinite(f))
            return fail(*v, path + "." + key,
                        "число " + shown(t) + " не умещается в число одинарной точности");
        out = f;
        return true;
    }

    bool real(const Value& object, const std::string& path, const char* key, double& out)
    {
        const Value* v = need(object, path, key, Value::Kind::Number, "числом");
        if (!v)
            return false;
        const std::string& t = v->text;
        const char* end = t.data() + t.size();
        double d = 0;
        // There is no second try through a wider type as in single(): what is reported as out of
        // range for a double is refused.
        const auto r = readDecimal(t.data(), end, d);
        if (r.ec != std::errc() || r.ptr != end || !std::isfinite(d))
            return fail(*v, path + "." + key,
                        "число " + shown(t) + " не умещается в число двойной точности");
        out = d;
        return true;
    }

    // A slot table: an array of objects with "slot" (1..25, each once) and
    // the table's fields, every one of them present.
    template <class T, class ReadFields>
    bool slots(const Value& object, const std::string& path, const char* key,
               std::initializer_list<const char*> fieldNames, Slots<T>& out, ReadFields readFields)
    {
        const Value* list = need(object, path, key, Value::Kind::Array, "списком ячеек [ ... ]");
        if (!list)
            return false;
        // Indexed by the slot number itself, so element 0 stays unused.
        bool seen[kSlots + 1] = {};
        for (size_t i = 0; i < list->items.size(); ++i) {
            const Value& item = list->items[i];
            // The index in the path is the place in the file's list, counted from 0, not the slot
            // number: the first entry is beam.forces[0] even if its slot is 7.
            const std::string at = path + "." + key + "[" + std::to_string(i) + "]";
            if (item.kind != Value::Kind::Object)
                return fail(item, at, "ячейка должна быть объектом { ... }");
            for (const auto& m : item.members) {
                bool ok = m.first == "slot";
                for (const char* f : fieldNames)
                    ok = ok || m.first == f;
                if (!ok)
                    return fail(m.second, at + "." + m.first, "такого поля в ячейке нет");
            }
            // The range check has to come before `slot` is used as an index, both in `seen` and in
            // the table.
            long long slot;
            if (!integer(item, at, "slot", 1, kSlots, slot))
                return false;
            if (seen[slot])
                return fail(item, at + ".slot",
                            "ячейка " + std::to_string(slot) + " уже была выше");
            seen[slot] = true;
            // Reads straight into the table. Slots the file does not list keep what `out` held, so
            // the caller passes a table as made. After a failure the table may be half filled, and
            // readProblem() then drops the whole file.
            if (!readFields(item, at, out.at(static_cast<int>(slot))))
                return false;
        }
        return true;
    }

private:
    // The running program's decimal separator, used when text() checks what was typed into a box.
    // JSON numbers do not depend on it.
    char m_separator;
    std::string m_error;
};

// One && chain: misspelt fields are looked for first, then the fields are read one by one until
// something fails. Each name in the known list except none is also required, so a field added here
// must be added to writeProblem(const BeamEntries&) as well, and older files without it would be
// refused.
bool readBeam(Reader& r, const Value& b, char separator, BeamEntries& e)
{
    const std::string p = "beam";
    BeamProblem& pr = e.problem;
    long long zoom = 0;
    const bool ok = r.onlyKnown(b, p,
                                {"lo", "ps", "vs", "twoHinges", "fixedEnd", "ks", "km", "krn",
                                 "zoom", "forces", "moments", "spanLoads"}) &&
            r.text(b, p, "lo", Rule::Length, pr.lo) && r.text(b, p, "ps", Rule::Position, pr.ps) &&
            r.text(b, p, "vs", Rule::Position, pr.vs) &&
            r.boolean(b, p, "twoHinges", e.twoHinges) && r.boolean(b, p, "fixedEnd", e.fixedEnd) &&
            r.text(b, p, "ks", Rule::BeamCount, pr.ks) &&
            r.text(b, p, "km", Rule::BeamCount, pr.km) &&
            r.text(b, p, "krn", Rule::BeamCount, pr.krn) &&
            r.integer(b, p, "zoom", 0, kMaxZoom, zoom) &&
            r.slots(b, p, "forces", {"pos", "value", "dir"}, pr.forces,
                    [&r](const Value& v, const std::string& at, PointForce& f) {
                        return r.int16(v, at, "pos", f.pos) && r.int16(v, at, "value", f.value) &&
                                r.int16(v, at, "dir", f.dir);
                    }) &&
            r.slots(b, p, "moments", {"pos", "value", "dir"}, pr.moments,
                    [&r](const Value& v, const std::string& at, PointMoment& m) {
                        return r.int16(v, at, "pos", m.pos) && r.int16(v, at, "value", m.value) &&
                                r.int16(v, at, "dir", m.dir);
                    }) &&
            r.slots(b, p, "spanLoads", {"l1", "l2", "q", "dir"}, pr.spanLoads,
                    [&r](const Value& v, const std::string& at, SpanLoad& s) {
                        return r.int16(v, at, "l1", s.l1) && r.int16(v, at, "l2", s.l2) &&
                                r.int16(v, at, "q", s.q) && r.int16(v, at, "dir", s.dir);
                    });
    if (!ok)
        return false;
    // From here on come the values the file does not store. They follow from what was read or from
    // the running program and have to be set here, or the problem would keep their defaults. The
    // cast relies on the range 0 to kMaxZoom checked above.
    pr.zoom = static_cast<int16_t>(zoom);
    // Zoom 0 stands for the automatic choice and gives the word; another zoom gives its number as
    // text.
    pr.uv = zoom == 0 ? "Automatic" : intText(zoom);
    pr.scheme = schemeOfBoxes(e.twoHinges);
    pr.separator = separator;
    return true;
}

// An own section's box as the hand-over fills it: the text the window shows
// for the record's value (`valueKey`), which no whole-number check accepts
// (an area in m^2 rounds to 0). Taken in either decimal separator and given
// the running one's; any other text is checked by `rule`.
bool shownValueOr(Reader& r, const Value& s, const char* key, const char* valueKey, Rule rule,
                  char separator, std::string& out)
{
    // Both members are looked up without need(), so a missing or wrongly typed one is not reported
    // here; the ordinary check at the end, or the later reading of the value field, tells it.
    const Value* t = s.member(key);
    const Value* v = s.member(valueKey);
    if (t && v && t->kind == Value::Kind::String && v->kind == Value::Kind::Number) {
        // A reader of its own keeps a bad number from becoming the message at this point.
        // readSection() reads the same field again with `r`, and the fault is told there.
        Reader quiet(separator);
        float value = 0;
        if (quiet.single(s, "section", valueKey, value))
            for (char sep : {'.', ','})
                if (t->text == singleText(value, sep)) {
                    // The text matched the value in one of the two separators and is stored in the
                    // running one: a file saved with decimal commas opens with points where the
                    // program uses points. Any difference from singleText(), even one digit,
                    // leaves the text to `rule`.
                    out = singleText(value, separator);
                    return true;
                }
    }
    return r.text(s, "section", key, rule, out);
}

// The outline of an own section: a list of contours, each a polygon of at
// least three points, as the hand-over makes them.
bool readOutline(Reader& r, const Value& list, const std::string& p, SectionOutline& out)
{
    // The caller found this value with member(), which does not look at the kind, so it is checked
    // here rather than by need().
    if (list.kind != Value::Kind::Array)
        return r.fail(list, p, "должно быть списком контуров [ ... ]");
    if (list.items.empty())
        return r.fail(list, p, "в контуре сечения нет ни одного контура");
    for (size_t i = 0; i < list.items.size(); ++i) {
        const Value& item = list.items[i];
        const std::string at = p + "[" + std::to_string(i) + "]";
        OutlineContour contour;
        if (item.kind != Value::Kind::Object)
            return r.fail(item, at, "контур должен быть объектом { ... }");
        if (!r.onlyKnown(item, at, {"hole", "points"}) ||
            !r.boolean(item, at, "hole", contour.hole))
            return false;
        const Value* points =
                r.need(item, at, "points", Value::Kind::Array, "списком точек [ ... ]");
        if (!points)
            return false;
        // Two points enclose no area, so three is the least a polygon can have. The message points
        // at the list of points, not at the contour.
        if (points->items.size() < 3)
            return r.fail(*points, at + ".points",
                          "у контура должно быть не меньше трёх точек, а не " +
                                  std::to_string(points->items.size()));
        for (size_t j = 0; j < points->items.size(); ++j) {
            const Value& v = points->items[j];
            const std::string pt = at + ".points[" + std::to_string(j) + "]";
            OutlinePoint q;
            if (v.kind != Value::Kind::Object)
                return r.fail(v, pt, "точка должна быть объектом { ... }");
            if (!(r.onlyKnown(v, pt, {"u", "v", "corner"}) && r.real(v, pt, "u", q.x) &&
                  r.real(v, pt, "v", q.y) && r.boolean(v, pt, "corner", q.corner)))
                return false;
            contour.points.push_back(q);
        }
        // `contour` is made anew in each round of the loop, so it can be moved away once all its
        // points are read.
        out.contours.push_back(std::move(contour));
    }
    return true;
}

// Reads the section's fields, with `version` deciding whether an outline may be present. The box
// texts are read before the records Ix, Iy and S, which shownValueOr() looks up for itself.
bool readSection(Reader& r, const Value& s, long long version, char separator, SectionEntries& e)
{
    const std::string p = "section";
    SectionProblem& pr = e.problem;
    // The outline came with version 2: a version's files never gain fields.
    const Value* outline = s.member("outline");
    // Asked before the field names are checked: "outline" is in the known list, so without this
    // test a version 1 file with an outline would be accepted.
    if (outline && version < kFirstOutlineVersion)
        return r.fail(*outline, p + ".outline",
                      "контур сечения бывает только в файлах версии " +
                              std::to_string(kFirstOutlineVersion));
    const bool ok = r.onlyKnown(s, p,
                                {"shape", "ks", "ixText", "iyText", "sText", "B", "H", "D", "Ix",
                                 "Iy", "S", "forces", "outline"}) &&
            r.text(s, p, "shape", Rule::AnyText, pr.comboText) &&
            r.text(s, p, "ks", Rule::ForceCount, pr.ksText) &&
            shownValueOr(r, s, "ixText", "Ix", Rule::Position, separator, e.ixText) &&
            shownValueOr(r, s, "iyText", "Iy", Rule::Position, separator, e.iyText) &&
            shownValueOr(r, s, "sText", "S", Rule::Area, separator, e.sText) &&
            r.int16(s, p, "B", pr.B) && r.int16(s, p, "H", pr.H) && r.int16(s, p, "D", pr.D) &&
            r.single(s, p, "Ix", pr.Ix) && r.single(s, p, "Iy", pr.Iy) &&
            r.single(s, p, "S", pr.S) &&
            r.slots(s, p, "forces", {"F", "X", "Y", "dir"}, pr.forces,
                    [&r](const Value& v, const std::string& at, SectionForce& f) {
                        return r.int16(v, at, "F", f.F) && r.single(v, at, "X", f.X) &&
                                r.single(v, at, "Y", f.Y) && r.int16(v, at, "dir", f.dir);
                    });
    if (!ok)
        return false;
    if (outline) {
        // Read into a local first, so pr.outline is set only from a complete outline. A file
        // without the field leaves it as it was.
        SectionOutline read;
        if (!readOutline(r, *outline, p + ".outline", read))
            return false;
        pr.outline = std::move(read);
    }
    pr.decimalSeparator = separator;
    return true;
}

// One of `names` by its index; false (after the message) for another text.
template <std::size_t N>
bool choice(Reader& r, const Value& object, const std::string& path, const char* key,
            const char* const (&names)[N], int& out)
{
    // N comes from the table, so a name added there is both accepted and listed in the message.
    // The comparison is exact, including the case of letters.
    std::string t;
    if (!r.text(object, path, key, Rule::AnyText, t))
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (t == names[i]) {
            out = static_cast<int>(i);
            return true;
        }
    std::string known;
    for (std::size_t i = 0; i < N; ++i)
        known += (i ? ", «" : "«") + std::string(names[i]) + "»";
    // member() finds the key here, since text() has just read it. as_const matters: for a
    // std::string that is not const, argument-dependent lookup can prefer std::quoted over the
    // quoted() of this file.
    return r.fail(*object.member(key), path + "." + key,
                  "ожидается одно из " + known + ", а не " + quoted(std::as_const(t)));
}

bool readPart(Reader& r, const Value& v, const std::string& at, PartEntry& e)
{
    int shape = 0, corner = 0, flat = 0;
    long long turn = 0;
    // The choices arrive as indexes and the turn as a number; they become enum values only after
    // all fields are read. The sizes and places stay texts as typed, with no check that they are
    // numbers.
    if (!(choice(r, v, at, "shape", kShapeNames, shape) &&
          choice(r, v, at, "corner", kCornerNames, corner) &&
          choice(r, v, at, "flat", kFlatNames, flat) &&
          r.text(v, at, "profile", Rule::AnyText, e.profile) &&
          r.text(v, at, "b", Rule::AnyText, e.b) && r.text(v, at, "h", Rule::AnyText, e.h) &&
          r.text(v, at, "d", Rule::AnyText, e.d) && r.text(v, at, "x", Rule::AnyText, e.x) &&
          r.text(v, at, "y", Rule::AnyText, e.y) && r.integer(v, at, "turn", 0, 270, turn) &&
          r.boolean(v, at, "mirrored", e.mirrored) && r.boolean(v, at, "hole", e.hole)))
        return false;
    e.shape = static_cast<EntryShape>(shape);
    e.corner = static_cast<RightCorner>(corner);
    e.flatSide = static_cast<FlatSide>(flat);
    // Turns the degrees into the index of kTurnDegrees: 270 gives 3. A turn of 45 passes the range
    // 0 to 270 above, matches no entry and leaves -1, which is refused below.
    int quarter = -1;
    for (int i = 0; i < 4; ++i)
        if (kTurnDegrees[i] == turn)
            quarter = i;
    if (quarter < 0)
        return r.fail(*v.member("turn"), at + ".turn",
                      "поворот бывает 0, 90, 180 или 270, а не " + std::to_string(turn));
    e.turn = static_cast<PartTurn>(quarter);
    // The window lists only the table's rows; other shapes hold no number.
    const auto kind = profileKind(e.shape);
    // Needs e.shape, so it comes after the casts. A shape with a profile kind must name a row of
    // that kind's table; a shape without one must have an empty profile.
    if (kind ? !profileSection(*kind, e.profile) : !e.profile.empty())
        return r.fail(*v.member("profile"), at + ".profile",
                      kind ? "такого номера в таблице профилей нет: " +
                                      quoted(std::as_const(e.profile))
                           : std::string("номер профиля бывает только у профиля"));
    return true;
}

bool readComposite(Reader& r, const Value& c, CompositeEntries& e)
{
    const std::string p = "composite";
    if (!r.onlyKnown(c, p, {"parts"}))
        return false;
    const Value* list = r.need(c, p, "parts", Value::Kind::Array, "списком частей [ ... ]");
    if (!list)
        return false;
    // Rows are numbered from 1 in the file, so element 0 is unused here, while e.parts counts from
    // 0: row 3 goes to e.parts[2]. Rows not listed stay as made, which matches the writer leaving
    // them out.
    bool seen[kMaxCompositeParts + 1] = {};
    for (size_t i = 0; i < list->items.size(); ++i) {
        const Value& item = list->items[i];
        const std::string at = p + ".parts[" + std::to_string(i) + "]";
        if (item.kind != Value::Kind::Object)
            return r.fail(item, at, "часть должна быть объектом { ... }");
        // These are "row" and the fields readPart() reads. A field added to one has to be added to
        // the other, and to the writer.
        if (!r.onlyKnown(item, at,
                         {"row", "shape", "corner", "flat", "profile", "b", "h", "d", "x", "y",
                          "turn", "mirrored", "hole"}))
            return false;
        long long row = 0;
        if (!r.integer(item, at, "row", 1, kMaxCompositeParts, row))
            return false;
        if (seen[row])
            return r.fail(item, at + ".row", "строка " + std::to_string(row) + " уже была выше");
        seen[row] = true;
        if (!readPart(r, item, at, e.parts[static_cast<std::size_t>(row - 1)]))
            return false;
    }
    return true;
}

// A list of rows: an array of objects with "row" (1..count, each once) and
// exactly the fields `fields`; `readRow` reads the fields of one.
template <class ReadRow>
bool rows(Reader& r, const Value& object, const std::string& path, const char* key, int count,
          std::initializer_list<const char*> fields, ReadRow readRow)
{
    const Value* list = r.need(object, path, key, Value::Kind::Array, "списком строк [ ... ]");
    if (!list)
        return false;
    // A vector instead of an array because the number of rows is a parameter. One extra element
    // lets the row number serve as the index.
    std::vector<bool> seen(static_cast<std::size_t>(count) + 1);
    for (size_t i = 0; i < list->items.size(); ++i) {
        const Value& item = list->items[i];
        const std::string at = path + "." + key + "[" + std::to_string(i) + "]";
        if (item.kind != Value::Kind::Object)
            return r.fail(item, at, "строка должна быть объектом { ... }");
        for (const auto& m : item.members) {
            bool ok = m.first == "row";
            for (const char* f : fields)
                ok = ok || m.first == f;
            if (!ok)
                return r.fail(m.second, at + "." + m.first, "такого поля в строке нет");
        }
        long long row = 0;
        if (!r.integer(item, at, "row", 1, count, row))
            return false;
        if (seen[static_cast<std::size_t>(row)])
            return r.fail(item, at + ".row", "строка " + std::to_string(row) + " уже была выше");
        seen[static_cast<std::size_t>(row)] = true;
        // The callback gets the index from 0 while the file counts from 1: "row": 1 arrives as 0.
        // The range check above keeps it below `count`.
        if (!readRow(item, at, static_cast<std::size_t>(row - 1)))
            return false;
    }
    return true;
}

// The texts of the boxes are taken as typed, under AnyText, so this reading checks their length
// but not whether they hold numbers. The three load lists share rows() and differ in their fields.
bool readIndeterminate(Reader& r, const Value& b, IndeterminateEntries& e)
{
    const std::string p = "indeterminate";
    using R = Rule;
    if (!r.onlyKnown(
                b, p,
                {"length", "hinges", "fixedLeft", "fixedRight", "forces", "couples", "spans"}) ||
        !r.text(b, p, "length", R::AnyText, e.length) ||
        !r.boolean(b, p, "fixedLeft", e.fixedLeft) || !r.boolean(b, p, "fixedRight", e.fixedRight))
        return false;
    const Value* hinges = r.need(b, p, "hinges", Value::Kind::Array, "списком мест опор [ ... ]");
    if (!hinges)
        return false;
    // Must come before the loop, which uses the place in the list as an index into e.hinges. A
    // shorter list is accepted and leaves the remaining places as made.
    if (hinges->items.size() > static_cast<std::size_t>(kMaxHinges))
        return r.fail(*hinges, p + ".hinges",
                      "шарнирных опор может быть не больше " + std::to_string(kMaxHinges));
    for (std::size_t i = 0; i < hinges->items.size(); ++i) {
        const Value& h = hinges->items[i];
        const std::string at = p + ".hinges[" + std::to_string(i) + "]";
        if (h.kind != Value::Kind::String)
            return r.fail(h, at, "место опоры должно быть строкой");
        // The hinges are bare strings without keys, so Reader::text() cannot read them and its
        // length limit is repeated here.
        if (h.text.size() > kMaxBoxTextBytes)
            return r.fail(h, at, "текст длиннее " + std::to_string(kMaxBoxTextBytes) + " байт");
        e.hinges[i] = h.text;
    }
    return rows(r, b, p, "forces", kMaxIndeterminateLoads, {"at", "value", "up"},
                [&](const Value& v, const std::string& at, std::size_t i) {
                    ForceEntry& f = e.forces[i];
                    return r.text(v, at, "at", R::AnyText, f.at) &&
                            r.text(v, at, "value", R::AnyText, f.value) &&
                            r.boolean(v, at, "up", f.up);
                }) &&
            rows(r, b, p, "couples", kMaxIndeterminateLoads, {"at", "value", "counterClockwise"},
                 [&](const Value& v, const std::string& at, std::size_t i) {
                     CoupleEntry& c = e.couples[i];
                     return r.text(v, at, "at", R::AnyText, c.at) &&
                             r.text(v, at, "value", R::AnyText, c.value) &&
                             r.boolean(v, at, "counterClockwise", c.counterClockwise);
                 }) &&
            rows(r, b, p, "spans", kMaxIndeterminateLoads, {"l1", "l2", "q1", "q2", "up"},
                 [&](const Value& v, const std::string& at, std::size_t i) {
                     SpanEntry& s = e.spans[i];
                     return r.text(v, at, "l1", R::AnyText, s.l1) &&
                             r.text(v, at, "l2", R::AnyText, s.l2) &&
                             r.text(v, at, "q1", R::AnyText, s.q1) &&
                             r.text(v, at, "q2", R::AnyText, s.q2) && r.boolean(v, at, "up", s.up);
                 });
}

const char* const kTooLarge = "Файл слишком велик для файла задачи (больше 1 МБ).";
// The system gives up following links after a few dozen: they lead in a circle.
const char* const kLinkLoop = "Файл не открывается: ссылки на файл замкнуты в круг.";

// Builds the answer for a failure: the message is set and the file is not. `newer` marks the one
// case where a newer program is needed, so that a caller can tell it from a damaged file.
ProblemRead refused(std::string why, bool newer = false)
{
    ProblemRead r;
    r.error = std::move(why);
    r.newerVersion = newer;
    return r;
}

} // namespace

// Writes the fields readBeam() requires, under the same names. The values that function derives,
// uv, scheme and the separator, are not stored.
std::string writeProblem(const BeamEntries& e)
{
    const BeamProblem& p = e.problem;
    Writer w("beam");
    w.text("lo", p.lo);
    w.text("ps", p.ps);
    w.text("vs", p.vs);
    w.boolean("twoHinges", e.twoHinges);
    w.boolean("fixedEnd", e.fixedEnd);
    w.text("ks", p.ks);
    w.text("km", p.km);
    w.text("krn", p.krn);
    w.integer("zoom", p.zoom);
    // A slot is listed when at least one of its fields is not 0, so one with only a direction set
    // survives saving. The parts are built in either case, and Writer::slots() drops them on
    // false.
    w.slots("forces", p.forces, [](const PointForce& f, std::string& out) {
        out = part("pos", f.pos) + part("value", f.value) + part("dir", f.dir);
        return f.pos || f.value || f.dir;
    });
    w.slots("moments", p.moments, [](const PointMoment& m, std::string& out) {
        out = part("pos", m.pos) + part("value", m.value) + part("dir", m.dir);
        return m.pos || m.value || m.dir;
    });
    w.slots("spanLoads", p.spanLoads, [](const SpanLoad& s, std::string& out) {
        out = part("l1", s.l1) + part("l2", s.l2) + part("q", s.q) + part("dir", s.dir);
        return s.l1 || s.l2 || s.q || s.dir;
    });
    return w.finish();
}

std::string writeProblem(const SectionEntries& e)
{
    const SectionProblem& p = e.problem;
    // A section without a handed-over outline stays a version 1 file, which
    // an older program opens; the outline needs version 2.
    const bool outline = p.outline && !p.outline->contours.empty();
    // Version and field have to go together: readSection() refuses an outline in a file of a
    // version below kFirstOutlineVersion. An outline without contours counts as none.
    Writer w("section", outline ? kFirstOutlineVersion : 1);
    w.text("shape", p.comboText);
    w.text("ks", p.ksText);
    w.text("ixText", e.ixText);
    w.text("iyText", e.iyText);
    w.text("sText", e.sText);
    w.integer("B", p.B);
    w.integer("H", p.H);
    w.integer("D", p.D);
    w.single("Ix", p.Ix);
    w.single("Iy", p.Iy);
    w.single("S", p.S);
    // The two coordinates are floats and go through holds(), so a minus zero counts as data; the
    // whole numbers need just a test against 0.
    w.slots("forces", p.forces, [](const SectionForce& f, std::string& out) {
        out = part("F", f.F) + part("X", f.X) + part("Y", f.Y) + part("dir", f.dir);
        return f.F || holds(f.X) || holds(f.Y) || f.dir;
    });
    if (outline)
        w.raw("outline", outlineValue(*p.outline));
    return w.finish();
}

std::string writeProblem(const CompositeEntries& e)
{
    Writer w("composite", kFirstCompositeVersion);
    std::vector<std::string> lines;
    // A default-made part is the measure of an empty row. A new field of PartEntry has to join the
    // comparison below as well as the line written, otherwise a row that differs only in that
    // field would be lost on saving.
    const PartEntry empty;
    for (int i = 0; i < kMaxCompositeParts; ++i) {
        const PartEntry& p = e.parts[i];
        // A row as made holds nothing; any other is listed whole.
        if (p.shape == empty.shape && p.corner == empty.corner && p.flatSide == empty.flatSide &&
            p.profile == empty.profile && p.b == empty.b && p.h == empty.h && p.d == empty.d &&
            p.x == empty.x && p.y == empty.y && p.turn == empty.turn &&
            p.mirrored == empty.mirrored && p.hole == empty.hole)
            continue;
        const auto q = [](const std::string& t) { return json::quote(t); };
        // Row numbers keep their gaps: if only the first and third rows are filled, the file lists
        // rows 1 and 3 and each returns to its own place. The enum values index the name tables
        // directly, so they must lie within them.
        lines.push_back(member("row", std::to_string(i + 1)) + ", " +
                        member("shape", q(kShapeNames[static_cast<int>(p.shape)])) + ", " +
                        member("corner", q(kCornerNames[static_cast<int>(p.corner)])) + ", " +
                        member("flat", q(kFlatNames[static_cast<int>(p.flatSide)])) + ", " +
                        member("profile", q(p.profile)) + ", " + member("b", q(p.b)) + ", " +
                        member("h", q(p.h)) + ", " + member("d", q(p.d)) + ", " +
                        member("x", q(p.x)) + ", " + member("y", q(p.y)) + ", " +
                        member("turn", std::to_string(kTurnDegrees[static_cast<int>(p.turn)])) +
                        ", " + member("mirrored", p.mirrored ? "true" : "false") + ", " +
                        member("hole", p.hole ? "true" : "false"));
    }
    w.list("parts", lines);
    return w.finish();
}

std::string writeProblem(const IndeterminateEntries& e)
{
    Writer w("indeterminate", kFirstIndeterminateVersion);
    const auto q = [](const std::string& t) { return json::quote(t); };
    const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    w.text("length", e.length);
    std::string hinges;
    // Empty hinges are written too, as "", because the place in this list is the only thing that
    // says which box a text belongs to. The comma test looks at the text gathered so far; even an
    // empty first hinge adds its two quotes, so the second one gets its comma.
    for (const std::string& h : e.hinges)
        hinges += (hinges.empty() ? "" : ", ") + q(h);
    w.raw("hinges", "[" + hinges + "]");
    w.boolean("fixedLeft", e.fixedLeft);
    w.boolean("fixedRight", e.fixedRight);
    // A row as made holds nothing; any other is listed whole.
    std::vector<std::string> forces, couples, spans;
    // One loop serves the three lists, as each has kMaxIndeterminateLoads rows. Row i of each is
    // judged on its own, so the lists may skip different numbers. A flag that is set counts as
    // content even when the texts are empty.
    for (int i = 0; i < kMaxIndeterminateLoads; ++i) {
        const std::string row = member("row", std::to_string(i + 1)) + ", ";
        const ForceEntry& f = e.forces[i];
        if (!f.at.empty() || !f.value.empty() || f.up)
            forces.push_back(row + member("at", q(f.at)) + ", " + member("value", q(f.value)) +
                             ", " + member("up", flag(f.up)));
        const CoupleEntry& c = e.couples[i];
        if (!c.at.empty() || !c.value.empty() || c.counterClockwise)
            couples.push_back(row + member("at", q(c.at)) + ", " + member("value", q(c.value)) +
                              ", " + member("counterClockwise", flag(c.counterClockwise)));
        const SpanEntry& s = e.spans[i];
        if (!s.l1.empty() || !s.l2.empty() || !s.q1.empty() || !s.q2.empty() || s.up)
            spans.push_back(row + member("l1", q(s.l1)) + ", " + member("l2", q(s.l2)) + ", " +
                            member("q1", q(s.q1)) + ", " + member("q2", q(s.q2)) + ", " +
                            member("up", flag(s.up)));
    }
    w.list("forces", forces);
    w.list("couples", couples);
    w.list("spans", spans);
    return w.finish();
}

// Checks from the outside in: size, JSON, format mark, version, task, top fields, then the task's
// own object. Each step relies on those before it, and the first failure ends the reading with a
// message.
ProblemRead readProblem(std::string_view text, char separator)
{
    if (text.size() > kMaxProblemFileBytes)
        return refused(kTooLarge);
    // Has to live until the end of the function: `top`, `version`, `task` and `body` all point
    // into it.
    const json::ParseResult parsed = json::parse(text);
    if (!parsed.value) {
        const json::ParseError& e = parsed.error;
        // A text that merely ends too soon gets a message of its own, since it suggests an
        // incomplete copy and not a foreign file.
        if (e.truncated)
            return refused("Файл задачи обрывается (строка " + std::to_string(e.line) +
                           "): он записан не до конца.");
        return refused("Это не файл задачи: строка " + std::to_string(e.line) + ", столбец " +
                       std::to_string(e.column) + ": " + e.what + ".");
    }
    const Value& top = *parsed.value;
    const Value* format = top.member("format");
    // Asked before the version, so that some other program's JSON is called a foreign file instead
    // of one with a missing field.
    if (top.kind != Value::Kind::Object || !format || format->kind != Value::Kind::String ||
        format->text != kProblemFormat)
        return refused(
                "Это не файл задачи: в нём нет поля «format» со значением «krivel-problem».");

    Reader r(separator);
    const Value* version = r.need(top, "", "version", Value::Kind::Number, "числом");
    if (!version)
        return refused(r.error());
    long long v = 0;
    const std::string& vt = version->text;
    // The version has to be a plain whole number. "2.0" leaves ".0" unread, and a number beyond
    // long long sets the error code; both count as not whole and end as an unknown version, not as
    // a newer one.
    const auto vr = std::from_chars(vt.data(), vt.data() + vt.size(), v);
    const bool whole = vr.ec == std::errc() && vr.ptr == vt.data() + vt.size();
    // Must precede the checks of task and fields: a newer format may have names this program does
    // not know, and the user should then be told to update, not that a field is wrong.
    if (whole && v > kProblemFormatVersion)
        return refused("Файл записан более новой версией программы (версия формата " + shown(vt) +
                               "), а эта открывает только версии 1 и " +
                               std::to_string(kProblemFormatVersion) + ". Обновите программу.",
                       true);
    if (!whole || v < 1)
        return refused("Неизвестная версия формата файла задачи: " + shown(vt) + ".");

    const Value* task = r.need(top, "", "task", Value::Kind::String, "строкой");
    if (!task)
        return refused(r.error());
    ProblemFile file;
    // The later tasks are tied to the version that brought them, so a version 1 file naming
    // "composite" is refused as an unknown task. Beam and section are taken in each version
    // accepted above.
    if (task->text == "beam")
        file.task = ProblemTask::Beam;
    else if (task->text == "section")
        file.task = ProblemTask::Section;
    else if (task->text == "composite" && v >= kFirstCompositeVersion)
        file.task = ProblemTask::Composite;
    else if (task->text == "indeterminate" && v >= kFirstIndeterminateVersion)
        file.task = ProblemTask::Indeterminate;
    else
        return refused("Неизвестная задача " + quoted(task->text) +
                       " в файле: ожидается «beam» (изгиб), «section» (сечение), "
                       "«composite» (составное сечение) или «indeterminate» (статически "
                       "неопределимая балка), две последние — в файлах версии 2.");
    // The task's object bears the task's own name. As only this key joins the known ones below, a
    // beam file that also has a "section" object is refused.
    const char* key = file.task == ProblemTask::Beam ? "beam"
            : file.task == ProblemTask::Section      ? "section"
            : file.task == ProblemTask::Composite    ? "composite"
                                                     : "indeterminate";
    // "variants" makes the file a teacher's template (src/variants/): the
    // windows open its problem and leave the field to the variants' reader.
    if (!r.onlyKnown(top, "", {"format", "version", "task", key, "variants"}))
        return refused(r.error());
    const Value* body = r.need(top, "", key, Value::Kind::Object, "объектом { ... }");
    bool ok = body != nullptr;
    if (ok) {
        switch (file.task) {
        case ProblemTask::Beam:
            ok = readBeam(r, *body, separator, file.beam);
            break;
        case ProblemTask::Section:
            ok = readSection(r, *body, v, separator, file.section);
            break;
        case ProblemTask::Composite:
            ok = readComposite(r, *body, file.composite);
            break;
        case ProblemTask::Indeterminate:
            ok = readIndeterminate(r, *body, file.indeterminate);
            break;
        }
    }
    // Each way to a false above has left its message in `r`, so there is a text to show.
    if (!ok)
        return refused(r.error());
    // The file is handed over only here, after the whole reading succeeded; a half-filled one goes
    // away with the function.
    ProblemRead result;
    result.file = std::move(file);
    return result;
}

ProblemRead readProblemFile(const std::string& path, char separator)
{
    // Only a regular file is read (never a device or a pipe, which might not
    // end), and only when its size is within the limit.
    std::error_code ec;
    // The overload with an error code does not throw. It follows links and says no both for a
    // missing path and for something that is not a regular file, so the lines below tell these
    // cases apart.
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (ec == std::errc::too_many_symbolic_link_levels)
            return refused(kLinkLoop);
        return refused(std::filesystem::exists(path, ec)
                               ? "Это не файл задачи: это не обычный файл."
                               : "Файл не найден.");
    }
    const auto size = std::filesystem::file_size(path, ec);
    // A failure to get the size is not an error yet: opening the file or the limit on the bytes
    // read below decides then.
    if (!ec && size > kMaxProblemFileBytes)
        return refused(kTooLarge);
    // Binary mode keeps the bytes as they are; in text mode some platforms change line ends, and
    // the count would no longer be that of the file.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return refused("Файл не открывается для чтения.");
    // Read at most one byte beyond the limit: a larger file (or a device
    // that never ends) is refused without being read whole.
    std::string text(kMaxProblemFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets eofbit and failbit, which is the usual case here, so
    // testing the stream as a whole would refuse good files. bad() singles out real read errors.
    if (in.bad())
        return refused("Файл не читается.");
    // Cuts the buffer to the bytes that were read, or the zeros after them would be parsed as
    // text. If the buffer was filled, it is one byte over the limit and readProblem() refuses it
    // as too large.
    text.resize(static_cast<size_t>(in.gcount()));
    return readProblem(text, separator);
}

} // namespace krivel
