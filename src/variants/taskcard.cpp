// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/taskcard.h"

#include "basic/numbertext.h"
#include "basic/parse.h"
#include "basic/slots.h"
#include "beam/beamproblem.h"
#include "beam/beamsheet.h"
#include "beam/modelsheet.h"
#include "composite/compositesheet.h"
#include "draw/colors.h"
#include "draw/glyphs.h"
#include "solution/solutiontext.h"
#include "variants/checker.h"

#include <algorithm>
#include <cmath>

namespace krivel {

namespace {

// Draws a variant's printed card and the answer key, in twips on a DrawTarget. drawTaskCard puts
// down the frame and headings, hands the variant to the scheme routine of its task, then wraps the
// text from cardLines and picks a font that fits it under the scheme. The scheme and text routines
// walk the same entries and keep a row's own number when idle rows are skipped, so F3 in the
// drawing is F3 in the text. Pen width, font and colour are state of the target: a routine that
// thickens the pen sets it back to 1 for whatever is drawn next.
constexpr double kGap = 180;       // between cards, and the frame's inner margin
constexpr double kSchemeTop = 550; // below the title
constexpr double kSchemeHeight = 2000;

// Direction 1 is up and anything else reads as down, so callers must first rule out a dir that is
// neither 0 nor 1.
const char* upDown(int16_t dir) { return dir == 1 ? "вверх" : "вниз"; }
const char* turn(int16_t dir) { return dir == 1 ? "против часовой стрелки" : "по часовой стрелке"; }

// A count that slotCount gives no value for becomes 0, so the loops from 1 to used() simply do not
// run.
int used(const std::string& countText, char separator)
{
    return slotCount(countText, separator).value_or(0);
}

// The loads that take part: a force or distributed load of dir 0 or 1 and
// not 0; a couple of dir 0 or 1.
bool takesPart(int16_t value, int16_t dir) { return value != 0 && (dir == 0 || dir == 1); }

// The beam's own texts (length, support places) are printed as they stand, while loads come from
// numbered slots starting at 1. A slot that takes no part is skipped without renumbering the rest:
// with slots 1 and 3 loaded the card says F1 and F3, as beamScheme labels them.
std::vector<std::string> beamLines(const BeamEntries& e, char sep)
{
    const BeamProblem& p = e.problem;
    std::vector<std::string> lines;
    const bool hinges = e.twoHinges;
    lines.push_back("Длина стержня l = " + p.lo + " L; " +
                    (hinges ? "шарнирные опоры A при z = " + p.ps + " L и B при z = " + p.vs + " L"
                            : std::string("левый конец защемлён (заделка), правый свободен")));
    for (int i = 1; i <= used(p.ks, sep); ++i) {
        const PointForce& f = p.forces.at(i);
        if (takesPart(f.value, f.dir))
            lines.push_back("F" + intText(i) + " = " + intText(f.value) + " q·L, " + upDown(f.dir) +
                            ", при z = " + intText(f.pos) + " L");
    }
    for (int i = 1; i <= used(p.km, sep); ++i) {
        const PointMoment& m = p.moments.at(i);
        // A couple is judged by its direction alone, so one of value 0 still gets its line;
        // beamScheme applies the same test and draws it.
        if (m.dir == 0 || m.dir == 1)
            lines.push_back("m" + intText(i) + " = " + intText(m.value) + " q·L², " + turn(m.dir) +
                            ", при z = " + intText(m.pos) + " L");
    }
    for (int i = 1; i <= used(p.krn, sep); ++i) {
        const SpanLoad& s = p.spanLoads.at(i);
        // A distributed load whose ends coincide covers no length and is left out here and in the
        // scheme.
        if (takesPart(s.q, s.dir) && s.l1 != s.l2)
            lines.push_back("q" + intText(i) + " = " + intText(s.q) + " q, " + upDown(s.dir) +
                            ", от z = " + intText(s.l1) + " до z = " + intText(s.l2) + " L");
    }
    lines.push_back("z отсчитывается от левого конца стержня.");
    // The unknowns follow the supports: two hinges give two reactions, a clamp gives one reaction
    // and one moment.
    lines.push_back(std::string("Найти: ") +
                    (hinges ? "реакции опор RA и RB" : "реакцию R0 и момент M0 заделки") +
                    ", построить эпюры Q и M, найти |Q|max и |M|max и их места.");
    return lines;
}

// The shape decides which dimensions are printed; a shape that cannot be told is treated as Own,
// the one described by its moments of inertia and area instead of a contour.
std::vector<std::string> sectionLines(const SectionEntries& e, char sep)
{
    const SectionProblem& p = e.problem;
    const SolutionText t(sep);
    std::vector<std::string> lines;
    switch (p.shape().value_or(SectionShape::Own)) {
    case SectionShape::Rectangle:
        lines.push_back("Прямоугольник: B = " + intText(p.B) + " м, H = " + intText(p.H) + " м");
        break;
    case SectionShape::Triangle:
        lines.push_back("Прямоугольный треугольник (прямой угол внизу слева): B = " + intText(p.B) +
                        " м, H = " + intText(p.H) + " м");
        break;
    case SectionShape::Circle:
        // The value of π is printed for the student to use, and goes through t so that it is
        // formatted like the other numbers.
        lines.push_back("Круг: D = " + intText(p.D) + " м (π = " + t.num(3.14) + ")");
        break;
    case SectionShape::Own:
        lines.push_back("Своё сечение: Ix = " + t.num(p.Ix) + " м⁴, Iy = " + t.num(p.Iy) +
                        " м⁴, A = " + t.num(p.S) + " м²");
        break;
    }
    const int count = forceCount(p).value_or(0);
    for (int i = 1; i <= count; ++i) {
        const SectionForce& f = p.forces.at(i);
        // Just the direction can exclude a force here; sectionScheme skips by the same test, so
        // points and lines match.
        if (f.dir != 0 && f.dir != 1)
            continue;
        lines.push_back("F" + intText(i) + " = " + intText(f.F) + " Н, " +
                        (f.dir == 1 ? "в сечение" : "из сечения") + ", x = " + t.num(f.X) +
                        " м, y = " + t.num(f.Y) + " м");
    }
    lines.push_back("x и y — от центра тяжести сечения, x вправо, y вверх.");
    lines.push_back(
            "Найти: N, Mx, My, σ в крайних точках сечения, нейтральную линию и её угол fi.");
    return lines;
}

// The corner and side words are picked by the enum's numeric value, so both tables must stay in
// the order of RightCorner and FlatSide. An empty part gives an empty text, though compositeLines
// skips such parts before asking.
std::string partShapeText(const PartEntry& p)
{
    static const char* const corners[] = {"внизу слева", "внизу справа", "вверху справа",
                                          "вверху слева"};
    static const char* const flats[] = {"снизу", "сверху", "слева", "справа"};
    switch (p.shape) {
    case EntryShape::None:
        break;
    case EntryShape::Rectangle:
        return "прямоугольник b = " + p.b + " см, h = " + p.h + " см";
    case EntryShape::RightTriangle:
        return "прямоугольный треугольник b = " + p.b + " см, h = " + p.h +
                " см, прямой угол " + corners[static_cast<int>(p.corner)];
    case EntryShape::Circle:
        return "круг d = " + p.d + " см";
    case EntryShape::HalfCircle:
        return "полукруг d = " + p.d + " см, диаметр " + flats[static_cast<int>(p.flatSide)];
    case EntryShape::IBeam:
        return "двутавр № " + p.profile;
    case EntryShape::Channel:
        return "швеллер № " + p.profile;
    case EntryShape::EqualAngle:
        return "равнополочный уголок " + p.profile;
    case EntryShape::UnequalAngle:
        return "неравнополочный уголок " + p.profile;
    }
    return {};
}

// No separator is needed because the boxes are already texts and are copied unchanged. Part
// numbers are row numbers: with rows 1 and 3 filled the card lists «Часть 1» and «Часть 3».
std::vector<std::string> compositeLines(const CompositeEntries& e)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < e.parts.size(); ++i) {
        const PartEntry& p = e.parts[i];
        if (p.shape == EntryShape::None)
            continue;
        std::string line = "Часть " + intText(static_cast<long long>(i + 1)) + ": " +
                partShapeText(p) + "; опорная точка x = " + p.x + " см, y = " + p.y + " см";
        // The enum's value counts quarter turns, so value 3 is printed as 270°; an unturned part
        // says nothing.
        if (p.turn != PartTurn::Deg0)
            line += ", повёрнута на " + intText(90 * static_cast<int>(p.turn)) + "°";
        // The mirror flag may be set on a shape that takes no mirroring; then it is not mentioned.
        if (p.mirrored && takesMirror(p.shape))
            line += ", отражена";
        if (p.hole)
            line += ", отверстие";
        lines.push_back(line);
    }
    lines.push_back("x и y — заданные оси, x вправо, y вверх; поворот — против часовой стрелки.");
    lines.push_back("Найти: A, центр тяжести x_C, y_C, Ix, Iy, Ixy относительно центральных осей, "
                    "угол α0 главных осей и главные моменты I_u, I_v.");
    return lines;
}

// The statically indeterminate beam's data as the student typed it: the
// boxes' own texts, the rows that hold any.
std::vector<std::string> indeterminateLines(const IndeterminateEntries& e)
{
    std::vector<std::string> lines;
    std::string hinges;
    // Empty hinge boxes are passed over and the filled ones joined, so boxes "0", "", "4" give "0;
    // 4".
    for (const std::string& h : e.hinges)
        if (!h.empty())
            hinges += (hinges.empty() ? "" : "; ") + h;
    std::string line = "Длина балки l = " + e.length + " L";
    if (!hinges.empty())
        line += "; шарнирные опоры при z = " + hinges + " L";
    if (e.fixedLeft || e.fixedRight)
        line += std::string("; ") +
                (e.fixedLeft && e.fixedRight ? "оба конца защемлены (заделки)"
                         : e.fixedLeft ? "левый конец защемлён (заделка)"
                                       : "правый конец защемлён (заделка)");
    lines.push_back(line);
    const auto upDownOf = [](bool up) { return up ? "вверх" : "вниз"; };
    // The arrays count from 0 but the card's names from 1, hence i + 1 in the text.
    for (int i = 0; i < kMaxIndeterminateLoads; ++i) {
        const ForceEntry& f = e.forces[std::size_t(i)];
        // One filled box is enough for the row to be printed; the other box then shows as a blank.
        if (!f.at.empty() || !f.value.empty())
            lines.push_back("F" + intText(i + 1) + " = " + f.value + " q·L, " + upDownOf(f.up) +
                            ", при z = " + f.at + " L");
    }
    for (int i = 0; i < kMaxIndeterminateLoads; ++i) {
        const CoupleEntry& c = e.couples[std::size_t(i)];
        if (!c.at.empty() || !c.value.empty())
            lines.push_back("m" + intText(i + 1) + " = " + c.value + " q·L², " +
                            (c.counterClockwise ? "против часовой стрелки" : "по часовой стрелке") +
                            ", при z = " + c.at + " L");
    }
    for (int i = 0; i < kMaxIndeterminateLoads; ++i) {
        const SpanEntry& d = e.spans[std::size_t(i)];
        if (d.l1.empty() && d.l2.empty() && d.q1.empty() && d.q2.empty())
            continue;
        // An empty q2 means a uniform load, and so does a q2 with the same text as q1. The
        // comparison is of texts, not of numbers: "2" and "2,0" would be printed as a load going
        // from one to the other.
        const bool uniform = d.q2.empty() || d.q2 == d.q1;
        lines.push_back("q" + intText(i + 1) + " = " +
                        (uniform ? d.q1 + " q" : "от " + d.q1 + " q до " + d.q2 + " q") + ", " +
                        upDownOf(d.up) + ", от z = " + d.l1 + " до z = " + d.l2 + " L");
    }
    lines.push_back("z отсчитывается от левого конца балки.");
    lines.push_back("Найти: степень статической неопределимости, опорные моменты X (метод сил), "
                    "реакции опор, построить эпюры Q и M, найти |Q|max и |M|max и их места.");
    return lines;
}

// A target that draws the composite sheet's picture into a card's scheme
// area: every point scaled by `k` about the sheet's origin and moved by
// (dx, dy); the sheet's texts (none when it draws the parts alone) are not
// the card's.
class ScaledTarget : public DrawTarget {
public:
    // Keeps a reference to the real target, which therefore has to outlive this wrapper.
    ScaledTarget(DrawTarget& t, double k, double dx, double dy) : m_t(t), m_k(k), m_dx(dx), m_dy(dy)
    {
    }
    void line(float x1, float y1, float x2, float y2) override
    {
        m_t.line(X(x1), Y(y1), X(x2), Y(y2));
    }
    // The centre is scaled and moved but the radius only scaled; one factor for both directions
    // keeps a circle round.
    void circle(float cx, float cy, float r) override
    {
        m_t.circle(X(cx), Y(cy), static_cast<float>(r * m_k));
    }
    // The width is passed on unscaled, and it stays set on the real target after the wrapper is
    // gone, which is why callers reset it.
    void setDrawWidth(int16_t width) override { m_t.setDrawWidth(width); }
    void setForeColor(Color color) override { m_t.setForeColor(color); }
    // Texts, slot colours and font changes are swallowed, so the sheet's routine can neither write
    // its own labels nor disturb the font the card has chosen.
    void text(Slot, float, float, const std::string&) override { }
    void setSlotColor(Slot, Color) override { }
    void setFontSize(float) override { }
    void setFontBold(bool) override { }

private:
    float X(float x) const { return static_cast<float>(m_dx + x * m_k); }
    float Y(float y) const { return static_cast<float>(m_dy + y * m_k); }
    DrawTarget& m_t;
    double m_k, m_dx, m_dy;
};

// Solves the composite section afresh and lets the sheet's own routine draw it through
// ScaledTarget, fitted to the scheme's height and centred in the card.
void compositeScheme(DrawTarget& t, const CompositeEntries& e, double left, double top,
                     char separator)
{
    const CompositeBuild build = compositeProblem(e, separator);
    // Entries that make no problem leave the scheme area empty; the data lines below are still
    // printed.
    if (!build.problem)
        return;
    const CompositeSolution solution = solveComposite(*build.problem);
    // The sheet fits the section into kCompositeFit twips about (kCompositeCx,
    // kCompositeCy), the given axes reaching beyond it; that square, with
    // room for the axes, goes into the scheme's height.
    const double side = kCompositeFit + 1200;
    const double k = kSchemeHeight / side;
    // Chosen so that the sheet's centre lands on the scheme's: kCompositeCx * k + dx gives left +
    // kCardWidth / 2, and the same holds for dy with the height.
    const double dx = left + kCardWidth / 2 - kCompositeCx * k;
    const double dy = top + kSchemeHeight / 2 - kCompositeCy * k;
    ScaledTarget scaled(t, k, dx, dy);
    CompositeMedium medium;
    medium.partsOnly = true;
    t.setDrawWidth(1);
    drawComposite(solution, scaled, medium, separator);
    // drawComposite may have changed the pen through the wrapper, so the thin one is restored.
    t.setDrawWidth(1);
}

// The lines of a text cut to what a card's width holds (at 9 points some 80
// twips a letter), broken at blanks.
std::vector<std::string> wrapped(const std::string& line, std::size_t most)
{
    std::vector<std::string> out;
    std::string rest = line;
    // Counts letters of a UTF-8 text by skipping continuation bytes (10xxxxxx). Cyrillic letters
    // take two bytes, so size() would count «см» as 4 instead of 2 and cut lines far too early.
    const auto letters = [](const std::string& s) {
        std::size_t n = 0;
        for (const unsigned char c : s)
            n += (c & 0xC0) != 0x80;
        return n;
    };
    while (letters(rest) > most) {
        std::size_t cut = std::string::npos, n = 0;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            // Stops at the letter that passes the limit, so `cut` is left at the last blank before
            // it. As blanks are single bytes, a cut there never splits a letter.
            if ((static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80 && ++n > most)
                break;
            if (rest[i] == ' ')
                cut = i;
        }
        if (cut == std::string::npos || cut == 0)
            break;
        out.push_back(rest.substr(0, cut));
        // The blank at the cut is dropped and the continuation indented by four, which count
        // towards the limit of the next round.
        rest = "    " + rest.substr(cut + 1);
    }
    out.push_back(rest);
    return out;
}

void frame(DrawTarget& t, double l, double top, double r, double bottom)
{
    t.line(float(l), float(top), float(r), float(top));
    t.line(float(r), float(top), float(r), float(bottom));
    t.line(float(r), float(bottom), float(l), float(bottom));
    t.line(float(l), float(bottom), float(l), float(top));
}

// Every text of the card and the key goes through here into one slot; font, weight and colour are
// whatever the target has been set to last.
void label(DrawTarget& t, double x, double y, const std::string& text)
{
    t.text(Slot::Label1, float(x), float(y), text);
}

// Draws the beam across a fixed 4300 twips whatever its length, with places along it scaled to
// fit. y grows downwards, so negative offsets from the beam's line lie above it.
void beamScheme(DrawTarget& t, const BeamEntries& e, double left, double top, char sep)
{
    const BeamProblem& p = e.problem;
    // An unreadable or zero length counts as 1, which keeps the division for k defined.
    const double lo = std::max(1.0, std::abs(parseNumber(p.lo, sep).value_or(1)));
    const double x0 = left + 600, width = kCardWidth - 1200;
    const double y = top + 1050;
    // With lo = 10 this is 430 twips per L, so a force at z = 4 stands 1720 twips right of x0.
    const double k = width / lo; // twips per L
    const auto X = [&](double z) { return static_cast<int32_t>(std::lround(x0 + z * k)); };
    const auto Y = static_cast<int32_t>(std::lround(y));
    t.setDrawWidth(5);
    t.line(float(x0), float(y), float(x0 + width), float(y));
    t.setDrawWidth(1);
    if (e.twoHinges) {
        const double a = parseNumber(p.ps, sep).value_or(0), b = parseNumber(p.vs, sep).value_or(0);
        sharn1(t, X(a), Y);
        sharn1(t, X(b), Y);
        label(t, X(a) - 60, y + 230, "A");
        label(t, X(b) - 60, y + 230, "B");
    } else {
        // The clamp: a wall with hatching left of the beam's end.
        t.line(float(x0), float(y - 450), float(x0), float(y + 450));
        // Six strokes 180 apart cover the wall from y - 450 to y + 450, each running 150 left and
        // 150 down.
        for (int i = 0; i < 6; ++i) {
            const double yy = y - 450 + i * 180;
            t.line(float(x0), float(yy), float(x0 - 150), float(yy + 150));
        }
    }
    for (int i = 1; i <= used(p.ks, sep); ++i) {
        const PointForce& f = p.forces.at(i);
        if (!takesPart(f.value, f.dir))
            continue;
        sila1(t, X(f.pos), Y, f.dir);
        // A name stands on the side its arrow occupies: above the beam for a downward force (dir
        // 0), below it for an upward one. The distributed loads' names follow the same rule.
        label(t, X(f.pos) + 60, y + (f.dir == 0 ? -620 : 380), "F" + intText(i));
    }
    for (int i = 1; i <= used(p.km, sep); ++i) {
        const PointMoment& m = p.moments.at(i);
        if (m.dir != 0 && m.dir != 1)
            continue;
        moment1(t, X(m.pos), Y, m.dir);
        label(t, X(m.pos) + 60, y - 900, "m" + intText(i));
    }
    for (int i = 1; i <= used(p.krn, sep); ++i) {
        const SpanLoad& s = p.spanLoads.at(i);
        if (!takesPart(s.q, s.dir) || s.l1 == s.l2)
            continue;
        rasn1(t, X(s.l1), X(s.l2), Y, s.dir);
        label(t, (X(s.l1) + X(s.l2)) / 2.0 - 60, y + (s.dir == 0 ? -480 : 250), "q" + intText(i));
    }
    // The length under the beam.
    const double yd = y + 760; // below a couple's stroke (600 below the beam)
    t.line(float(x0), float(yd), float(x0 + width), float(yd));
    t.line(float(x0), float(yd - 80), float(x0), float(yd + 80));
    t.line(float(x0 + width), float(yd - 80), float(x0 + width), float(yd + 80));
    label(t, x0 + width / 2 - 300, yd + 20, "l = " + p.lo + " L");
}

// The statically indeterminate beam by its sheet's own routine with the
// inputs only (the loaded beam, its supports and loads) as the printed
// sheet draws it, scaled into the
// scheme's width; the supports' letters, the loads' names and the length
// beside it in the card's font.
void indeterminateScheme(DrawTarget& t, const IndeterminateEntries& e, double left, double top,
                         char separator)
{
    const IndeterminateBuild build = indeterminateModel(e, separator);
    // Written as !(length > 0) so that a length that is not a number is turned away along with
    // zero and negative ones, since perL divides by it.
    if (!build.ok() || !(build.model->length > 0))
        return;
    ModelSheet sheet;
    sheet.model = *build.model;
    sheet.separator = separator;
    sheet.inputsOnly = true;
    // The support's number is taken from the list's size before the push, so they run from 1 in
    // the model's order, before the sorting below.
    for (const BeamSupport& s : sheet.model.supports)
        sheet.supports.push_back({s.kind, s.at, int(sheet.supports.size()) + 1, 0, 0});
    // The letters are given by position in this list, so it must be in order along the beam for A
    // to be the leftmost; supports at equal places keep the model's order.
    std::stable_sort(
            sheet.supports.begin(), sheet.supports.end(),
            [](const ModelSheetSupport& a, const ModelSheetSupport& b) { return a.at < b.at; });
    // The same margins and beam height as in beamScheme, so both kinds of beam sit alike on their
    // cards.
    const double x0 = left + 600, width = kCardWidth - 1200, y = top + 1050;
    const double k = width / kBeamTwips;
    // The printed sheet's glyphs and line widths, as the bending task's card has them.
    ScaledTarget scaled(t, k, x0 - kPageX0 * k, y - kSheetY0 * k);
    t.setDrawWidth(1);
    printModelSheet(scaled, sheet, LabelSlots(), std::string());
    t.setDrawWidth(1);
    // The sheet's drawing is placed by k, while the marks added here are placed by perL. The two
    // agree as long as the sheet's beam begins at kPageX0 and spans kBeamTwips.
    const double perL = width / sheet.model.length;
    const auto X = [&](double z) { return x0 + z * perL; };
    // A wall as the bending task's card draws its clamp: the sheet's own
    // mark of a fixed end is too small to read at the card's scale.
    for (const ModelSheetSupport& s : sheet.supports) {
        if (s.kind != SupportKind::Fixed)
            continue;
        // The hatching lies outside the beam: to the right of a wall at the far end, to the left
        // of one at z = 0.
        const double x = X(s.at), out = s.at > 0 ? 150 : -150;
        t.line(float(x), float(y - 450), float(x), float(y + 450));
        for (int i = 0; i < 6; ++i) {
            const double yy = y - 450 + i * 180;
            t.line(float(x), float(yy), float(x + out), float(yy + 150));
        }
    }
    for (std::size_t i = 0; i < sheet.supports.size(); ++i) {
        const ModelSheetSupport& s = sheet.supports[i];
        // A wall's letter beside its line, inside the beam.
        const double shift = s.kind != SupportKind::Fixed ? -60 : s.at > 0 ? -200 : 80;
        label(t, X(s.at) + shift, y + 230, std::string(1, char('A' + i)));
    }
    // The model's loads carry their direction in the sign, negative being downwards, so the sign
    // picks the label's side where beamScheme looks at dir.
    for (const BeamForce& f : sheet.model.forces)
        if (f.value != 0)
            label(t, X(f.at) + 60, y + (f.value < 0 ? -620 : 380), "F" + intText(f.index));
    for (const BeamCouple& c : sheet.model.couples)
        if (c.value != 0)
            label(t, X(c.at) + 60, y - 700, "m" + intText(c.index));
    // A load varying along its length is labelled by the sign of q1 + q2: values -3 and 1 sum to
    // -2, so the name goes above.
    for (const BeamSpan& d : sheet.model.spans)
        if ((d.q1 != 0 || d.q2 != 0) && d.l1 != d.l2)
            label(t, (X(d.l1) + X(d.l2)) / 2 - 60, y + (d.q1 + d.q2 < 0 ? -480 : 250),
                  "q" + intText(d.index));
    const double yd = y + 760;
    t.line(float(x0), float(yd), float(x0 + width), float(yd));
    t.line(float(x0), float(yd - 80), float(x0), float(yd + 80));
    t.line(float(x0 + width), float(yd - 80), float(x0 + width), float(yd + 80));
    label(t, x0 + width / 2 - 300, yd + 20, "l = " + e.length + " L");
}

// Finds the largest distance from the centroid that has to be shown, scales the picture by it,
// then draws contour, axes and force points in metres through P and seg.
void sectionScheme(DrawTarget& t, const SectionEntries& e, double left, double top)
{
    const SectionProblem& p = e.problem;
    const SectionShape shape = p.shape().value_or(SectionShape::Own);
    const double B = std::abs(double(p.B)), H = std::abs(double(p.H)), D = std::abs(double(p.D));
    // The contour in metres from the centroid, as the section's solution places it.
    double half = 0.5;
    switch (shape) {
    case SectionShape::Rectangle:
        half = std::max(B, H) / 2;
        break;
    case SectionShape::Triangle:
        // The centroid lies a third of the way from each leg, so the far vertices are two thirds
        // of B or H away.
        half = std::max(B, H) * 2 / 3;
        break;
    case SectionShape::Circle:
        half = D / 2;
        break;
    case SectionShape::Own:
        break;
    }
    const int count = forceCount(p).value_or(0);
    // The points of application may lie outside the contour, so they widen the picture too; this
    // counts rows that are later skipped for their direction.
    for (int i = 1; i <= count; ++i)
        half = std::max(
                {half, std::abs(double(p.forces.at(i).X)), std::abs(double(p.forces.at(i).Y))});
    // All-zero dimensions or a value that is not finite would spoil the division below, so a reach
    // of 1 m is used instead.
    if (!(half > 0) || !std::isfinite(half))
        half = 1;
    const double cx = left + kCardWidth / 2, cy = top + kSchemeHeight / 2 + 100;
    // Half the height less 250 leaves 750 twips for `half`. A 2 × 4 m rectangle has half = 2 and
    // gives 375 twips per metre; a force at y = 3 raises half to 3 and lowers the scale to 250.
    const double k = (kSchemeHeight / 2 - 250) / half; // twips per metre
    // Section coordinates have y upwards and the target downwards, hence the minus.
    const auto P = [&](double x, double y) {
        return std::pair<float, float>(float(cx + x * k), float(cy - y * k));
    };
    const auto seg = [&](double x1, double y1, double x2, double y2) {
        const auto a = P(x1, y1), b = P(x2, y2);
        t.line(a.first, a.second, b.first, b.second);
    };
    t.setDrawWidth(5);
    switch (shape) {
    case SectionShape::Rectangle:
        seg(-B / 2, -H / 2, B / 2, -H / 2);
        seg(B / 2, -H / 2, B / 2, H / 2);
        seg(B / 2, H / 2, -B / 2, H / 2);
        seg(-B / 2, H / 2, -B / 2, -H / 2);
        break;
    case SectionShape::Triangle:
        // The right angle is at the lower left, as the data line says; the vertices are measured
        // from the centroid, which falls at (0, 0).
        seg(-B / 3, -H / 3, B * 2 / 3, -H / 3);
        seg(B * 2 / 3, -H / 3, -B / 3, H * 2 / 3);
        seg(-B / 3, H * 2 / 3, -B / 3, -H / 3);
        break;
    case SectionShape::Circle: {
        const auto c = P(0, 0);
        t.circle(c.first, c.second, float(D / 2 * k));
        break;
    }
    // An own section is known by its numbers alone, so it has no outline and shows just axes and
    // points.
    case SectionShape::Own:
        break;
    }
    t.setDrawWidth(1);
    // The axes through the centroid, with their names.
    const double reach = half * 1.15;
    seg(-reach, 0, reach, 0);
    seg(0, -reach, 0, reach);
    const auto xEnd = P(reach, 0), yEnd = P(0, reach);
    label(t, xEnd.first + 40, xEnd.second - 120, "x");
    label(t, yEnd.first + 60, yEnd.second - 60, "y");
    for (int i = 1; i <= count; ++i) {
        const SectionForce& f = p.forces.at(i);
        if (f.dir != 0 && f.dir != 1)
            continue;
        const auto at = P(f.X, f.Y);
        t.circle(at.first, at.second, 45);
        if (f.dir == 1) { // into the section: a cross; out of it: a dot
            t.line(at.first - 30, at.second - 30, at.first + 30, at.second + 30);
            t.line(at.first - 30, at.second + 30, at.first + 30, at.second - 30);
        } else {
            t.circle(at.first, at.second, 8);
        }
        label(t, at.first + 70, at.second - 240, "F" + intText(i));
    }
}

} // namespace

// Fills the page row by row: index 3 is column 1, row 1, at (5680, 5430). Rows wrap after three,
// so index 6 gets the place of index 0, and starting the new page is left to the caller.
CardPlace cardPlace(int index)
{
    const int column = index % 2, row = (index / 2) % 3;
    return {column * (kCardWidth + kGap), row * (kCardHeight + kGap)};
}

// The composite and indeterminate data are texts that already hold their separator, so just the
// beam and the section need it passed.
std::vector<std::string> cardLines(const ProblemFile& v, char separator)
{
    switch (v.task) {
    case ProblemTask::Beam:
        return beamLines(v.beam, separator);
    case ProblemTask::Section:
        return sectionLines(v.section, separator);
    case ProblemTask::Composite:
        return compositeLines(v.composite);
    case ProblemTask::Indeterminate:
        return indeterminateLines(v.indeterminate);
    }
    return {};
}

// Works from the top down and sets colour, pen and font itself, so a card does not depend on what
// was drawn before it.
void drawTaskCard(DrawTarget& t, const ProblemFile& v, int number, CardPlace place, char separator)
{
    const double l = place.left, top = place.top;
    t.setForeColor(kBlack);
    t.setDrawWidth(1);
    frame(t, l, top, l + kCardWidth, top + kCardHeight);
    t.setFontSize(12);
    t.setFontBold(true);
    label(t, l + kGap, top + kGap, "Вариант " + intText(number));
    t.setFontBold(false);
    t.setFontSize(9);
    label(t, l + 1600, top + kGap + 40,
          v.task == ProblemTask::Beam ? "Изгиб стержня"
                  : v.task == ProblemTask::Section ? "Внецентренное растяжение – сжатие"
                  : v.task == ProblemTask::Indeterminate ? "Статически неопределимая балка"
                                                         : "Геометрические характеристики сечения");
    const double schemeTop = top + kSchemeTop;
    if (v.task == ProblemTask::Beam)
        beamScheme(t, v.beam, l, schemeTop, separator);
    else if (v.task == ProblemTask::Section)
        sectionScheme(t, v.section, l, schemeTop);
    else if (v.task == ProblemTask::Indeterminate)
        indeterminateScheme(t, v.indeterminate, l, schemeTop, separator);
    else
        compositeScheme(t, v.composite, l, schemeTop, separator);
    // The data in the largest of these fonts that holds all of it; what even
    // the smallest cannot hold is named, never dropped unseen.
    struct Font {
        float points;
        double line;
    };
    // Line heights go with the sizes. The 2470 twips between `first` and `last` hold 9 lines at 9
    // points, 11 at 8, 12 at 7 and 14 at 6.
    const Font fonts[] = {{9, 250}, {8, 220}, {7, 195}, {6, 165}};
    const double first = schemeTop + kSchemeHeight + 150, last = top + kCardHeight - 80;
    const std::vector<std::string> data = cardLines(v, separator);
    std::vector<std::string> lines;
    Font font = fonts[0];
    for (const Font& f : fonts) {
        // The wrapping is redone for each size, since a smaller font takes more letters a line: 62
        // at 9 points, 69 at 8, 79 at 7, 93 at 6. If no size fits, the loop ends with the smallest
        // font and its lines, and the cut below deals with the rest.
        font = f;
        lines.clear();
        for (const std::string& line : data)
            for (std::string& part : wrapped(line, static_cast<std::size_t>(62 * 9 / f.points)))
                lines.push_back(std::move(part));
        if (first + static_cast<double>(lines.size()) * f.line <= last)
            break;
    }
    const auto room = static_cast<std::size_t>((last - first) / font.line);
    if (lines.size() > room) {
        // One row is given up for the notice itself. With 17 lines and room for 14, 13 are kept
        // and the notice speaks of 4, making 14 rows in all.
        const std::size_t left = lines.size() - (room - 1);
        lines.resize(room - 1);
        lines.push_back("… и ещё " + intText(static_cast<long long>(left)) +
                        " строк данных: они в файле варианта.");
    }
    t.setFontSize(font.points);
    double y = first;
    for (const std::string& line : lines) {
        label(t, l + kGap, y, line);
        y += font.line;
    }
}

// Row 0 of the table holds the names and each later row one variant, with its number in column 0.
// The blocks fill two columns a page, left then right.
int drawAnswerKey(DrawTarget& t, const CsvTable& key, const std::function<bool()>& newPage)
{
    constexpr double kPageHeight = 16120, kLine = 230, kColumn = 5590;
    int pages = 1;
    double y = 0;
    int column = 0;
    t.setForeColor(kBlack);
    t.setFontSize(14);
    t.setFontBold(true);
    label(t, 0, 0, "Ключ ответов");
    y = 500;
    // Makes sure `needed` twips are free at y, moving on to the right column or, from there, to a
    // new page. False means that newPage refused; drawing stops and the pages begun so far are
    // returned.
    const auto room = [&](double needed) {
        if (y + needed <= kPageHeight)
            return true;
        if (column == 0) {
            column = 1;
        } else {
            if (!newPage())
                return false;
            ++pages;
            column = 0;
        }
        y = 0;
        return true;
    };
    if (key.rows.empty())
        return pages;
    const CsvRow& header = key.rows[0];
    for (std::size_t r = 1; r < key.rows.size(); ++r) {
        const CsvRow& row = key.rows[r];
        std::vector<std::string> lines;
        // Bounded by both rows, so a short row is read no further than it goes; empty cells give
        // no line.
        for (std::size_t c = 1; c < header.size() && c < row.size(); ++c)
            if (!row[c].empty())
                lines.push_back(header[c] + " = " + row[c]);
        // A variant's block stays on one column.
        if (!room(kLine * static_cast<double>(lines.size() + 2)))
            return pages;
        const double x = column * kColumn;
        t.setFontSize(10);
        t.setFontBold(true);
        label(t, x, y, std::string(kVariantColumn) + " " + (row.empty() ? "" : row[0]));
        t.setFontBold(false);
        t.setFontSize(9);
        y += kLine + 20;
        for (const std::string& line : lines) {
            label(t, x + 200, y, line);
            y += kLine;
        }
        y += kLine / 2;
    }
    return pages;
}

} // namespace krivel
