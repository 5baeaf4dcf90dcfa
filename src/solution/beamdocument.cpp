// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/beamdocument.h"

#include "basic/numbertext.h"
#include "profiles/profiletables.h"
#include "solution/solutiontext.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace krivel {

namespace {

// Writes the worked solution of a bent beam as a Russian document of headings, sentences, formulas
// and a table. `beamDocument` creates one `Writer` and calls its section methods in reading order;
// each appends to the same `doc`, so the order of calls is the order of the text. The numbers come
// from the already solved `BeamWorked`, and the section methods mostly put them into words and
// signs. Results are in fractions of q and L until `units` converts them, and `beamDesign` sizes
// the cross-section when q, L and [σ] are all given and positive.
constexpr const char* kL = " L";
constexpr const char* kF = " q·L";
constexpr const char* kM = " q·L^{2}";

// Positive means upward here and counter-clockwise in `turn`, the same directions the solution
// assumes for unknown reactions. Zero would get the second word, so `reaction` deals with a zero
// before it asks for a direction.
const char* upDown(double v) { return v > 0 ? "вверх" : "вниз"; }
const char* turn(double v) { return v > 0 ? "против часовой стрелки" : "по часовой стрелке"; }

// Whole millimetres, rounded up; a value a hair above a whole number (from
// the cube root) stays that number.
int ceilMm(double mm) { return static_cast<int>(std::ceil(mm - 1e-9 * std::max(1.0, mm))); }

// The course accepts a profile whose stress exceeds [σ] by no more than this.
constexpr double kAcceptedOverstressPercent = 5;

// A standard's designation with a non-breaking hyphen (U+2011): the
// solution keeps the hyphen-minus out of its text, and the number of a
// standard must not break at the end of a line.
std::string standardText(std::string_view name)
{
    std::string out;
    // Going byte by byte does no harm to Cyrillic text in UTF-8: the hyphen-minus byte never
    // occurs inside a multi-byte character, and the other bytes are copied in order.
    for (const char c : name)
        out += c == '-' ? std::string("‑") : std::string(1, c);
    return out;
}

// The row of largest Wx below w (the first of equal Wx), or nullptr: with
// the chosen row's Wx, the profile one number smaller.
template <class Row>
const Row* largestBelow(const std::vector<Row>& rows, double w)
{
    // The whole table is scanned, so the rows need not be sorted by Wx. Because the comparison
    // with `w` is strict, passing the chosen row's own Wx skips that row and any other row of
    // equal Wx.
    const Row* best = nullptr;
    for (const Row& r : rows) {
        if (r.Wx < w && (!best || r.Wx > best->Wx))
            best = &r;
    }
    return best;
}

// Collects the document while it turns results into text. The beam is held by reference and must
// outlive the writer. Methods that return a string build parts of a formula and leave `doc` alone;
// the section methods append to it.
class Writer {
public:
    Writer(const BeamWorked& s, char sep) : s(s), t(sep) { }

    SolutionDocument doc;
    const BeamWorked& s;
    SolutionText t;

    // The size against which numbers are formatted and judged to be zero. It never drops below 1,
    // so a beam with tiny loads does not get a vanishing tolerance.
    double scaleF() const { return std::max(1.0, s.magnitude); }
    // `n` keeps the sign and `a` drops it. Use `a` where the sign is already given by a word or by
    // `SolutionText::term`, otherwise it would be stated twice.
    std::string n(double v) const { return t.num(v, scaleF()); }
    std::string a(double v) const { return t.abs(v, scaleF()); }

    // "F·arm" written as the term of a moment sum: sign of F*arm, magnitudes.
    std::string leverTerm(double F, double arm, bool& first) const
    {
        // The sign is taken from the product and both factors are shown as magnitudes: F = -2 at
        // arm -1 gives a positive term "2·1", while F = -2 at arm 3 gives a negative term "2·3".
        // `first` tells `term` whether this one opens the sum and is cleared for the next.
        const std::string body = a(F) + "·" + a(arm);
        const std::string out = SolutionText::term(F * arm < 0, body, first);
        first = false;
        return out;
    }

    void signRule()
    {
        doc.text("Правило знаков (как на листе): Q и M в сечении z считаются по части стержня "
                 "правее сечения. Сила, направленная вниз, даёт в Q слагаемое +F, а в M — "
                 "слагаемое −F·a (a — расстояние от сечения до силы); сила вверх — наоборот. "
                 "Момент против часовой стрелки входит в M со знаком +, по часовой — со знаком −. "
                 "Поэтому у балки на двух опорах под нагрузкой вниз M > 0. Координата z "
                 "отсчитывается от левого конца, в L.");
    }

    void scheme()
    {
        doc.heading("1. Расчётная схема");
        doc.formula("Длина стержня l = " + n(s.lo) + kL);
        switch (s.scheme) {
        case SupportScheme::TwoHinges:
            doc.text("Шарнирные опоры: A при z = " + n(s.ps) + kL + ", B при z = " + n(s.vs) + kL +
                     ".");
            break;
        case SupportScheme::FixedLeft:
            doc.text("Левый конец (z = 0) жёстко защемлён (заделка), правый конец свободен.");
            break;
        }
        // The first row is the table's header. Each load is listed as a magnitude plus a direction
        // word, so the reader never meets a signed load here.
        std::vector<std::vector<std::string>> rows{
                {"Нагрузка", "Место", "Величина", "Направление"}};
        for (const auto& f : s.forces)
            rows.push_back({"F_{" + intText(f.index) + "}", "z = " + n(f.at) + kL, a(f.value) + kF,
                            upDown(f.value)});
        for (const auto& c : s.couples)
            rows.push_back({"m_{" + intText(c.index) + "}", "z = " + n(c.at) + kL, a(c.value) + kM,
                            turn(c.value)});
        for (const auto& d : s.spans)
            rows.push_back({"q_{" + intText(d.index) + "}",
                            "от z = " + n(d.l1) + " до z = " + n(d.l2) + kL, a(d.q) + " q",
                            upDown(d.q)});
        doc.table(rows);
    }

    void resultants()
    {
        // Without distributed loads this section is left out and the later ones move up by one.
        // The headings in `hinges` and `fixedEnd` and the starting step in `beamDocument` test the
        // same condition and must stay in agreement with it.
        if (s.spans.empty())
            return;
        doc.heading("2. Равнодействующие распределённых нагрузок");
        doc.text("Каждая распределённая нагрузка q_{i} заменяется равнодействующей "
                 "F_{qi} = q_{i}·(l_{2} − l_{1}), приложенной в середине её участка.");
        // For q = 2 from 1 to 4 the line reads 2·(4 − 1) = 6. The start of the span goes through
        // `factor`, which brackets a negative number so that it can follow the minus sign.
        for (const auto& d : s.spans)
            doc.formula("F_{q" + intText(d.index) + "} = " + a(d.q) + "·(" + n(d.l2) + " − " +
                        t.factor(d.l1, scaleF()) + ") = " + a(d.W) + kF + ", " + upDown(d.W) +
                        ", при z = " + n(d.centre) + kL);
    }

    // The moment terms of every load about the point `pivot`, counter-clockwise +.
    std::string loadMoments(double pivot, bool& first) const
    {
        // Forces and resultants enter with their arm measured from `pivot`, but a couple has the
        // same moment about every point and enters without one. The caller passes `first` on to
        // the unknown reaction's term, which then opens the sum correctly even when there are no
        // loads.
        std::string out;
        for (const auto& f : s.forces)
            out += leverTerm(f.value, f.at - pivot, first);
        for (const auto& c : s.couples) {
            out += SolutionText::term(c.value < 0, a(c.value), first);
            first = false;
        }
        for (const auto& d : s.spans)
            out += leverTerm(d.W, d.centre - pivot, first);
        return out;
    }

    // Couples are absent because they contribute nothing to a sum of forces. A beam loaded by
    // couples alone yields an empty string and leaves `first` true, so the reaction that follows
    // opens the sum.
    std::string loadForces(bool& first) const
    {
        std::string out;
        for (const auto& f : s.forces) {
            out += SolutionText::term(f.value < 0, a(f.value), first);
            first = false;
        }
        for (const auto& d : s.spans) {
            out += SolutionText::term(d.W < 0, a(d.W), first);
            first = false;
        }
        return out;
    }

    // The found reaction as a magnitude with its direction in words; its sign
    // says whether it acts as assumed.
    void reaction(const std::string& name, double v, const char* unit, bool moment)
    {
        // The limit grows with the loads: at a magnitude of 1000 anything up to 1e-9 counts as
        // zero. Without it, a rounding remainder would be presented as a real reaction with a
        // direction.
        if (v == 0 || std::abs(v) <= 1e-12 * scaleF()) {
            doc.text(name + " = 0: " + (moment ? "момента" : "реакции") + " нет.");
            return;
        }
        const std::string what = moment ? "Момент " : "Реакция ";
        const std::string directed = moment ? std::string(", направлен ") + turn(v)
                                            : std::string(", направлена ") + upDown(v);
        doc.text(what + name + ": " + a(v) + unit + directed +
                 (v > 0 ? " (знак плюс: как принято)."
                        : " (знак минус: противоположно принятому направлению)."));
    }

    // The sheet's label shows its own single-precision sums: when their 7
    // digits differ from the exact value's, say why, once.
    void sheetLabels(const std::vector<std::pair<double, float>>& pairs)
    {
        for (const auto& [exact, shown] : pairs) {
            // The comparison is between the formatted texts, not the values, so the note appears
            // only when the reader would see different digits. Signs are dropped on both sides,
            // and the return after the first mismatch keeps the note from being repeated.
            if (t.single(std::abs(shown)) != a(exact)) {
                doc.text("На листе подписи реакций в последних цифрах иные: лист складывает "
                         "слагаемые в числах одинарной точности (7 значащих цифр), здесь "
                         "они сложены точно.");
                return;
            }
        }
    }

    void hinges()
    {
        doc.heading(s.spans.empty() ? "2. Реакции опор" : "3. Реакции опор");
        doc.text("Реакции R_{A} и R_{B} предполагаются направленными вверх; моменты считаются "
                 "положительными против часовой стрелки.");
        // Signed distance from A to B, negative when B lies to the left of A. Its sign goes into
        // the sign of the equation's term and its magnitude into the text, so either order of the
        // supports gives a correct equation.
        const double armB = s.vs - s.ps;
        {
            bool first = true;
            std::string eq = "ΣM_{A} = " + loadMoments(s.ps, first);
            eq += SolutionText::term(armB < 0, "R_{B}·" + a(armB), first) + " = 0";
            doc.formula(eq);
        }
        // With both supports at one point the arm is zero, so neither quotient may be printed. The
        // formula for R_{A} further down is skipped for the same reason, and only the found values
        // are stated.
        if (armB == 0) {
            doc.text("Обе опоры в одной точке: уравнение моментов не определяет R_{B}; как и лист, "
                     "решение относит всю нагрузку к опоре A (R_{B} = 0).");
        } else {
            // The numerator is rebuilt as reaction times arm, which is the moment the equation has
            // to balance. For R_{B} = 1.5 and an arm of 2 the line shows 3 / 2 = 1.5.
            doc.formula("R_{B} = " + n(s.RB * armB) + " / " + n(armB) + " = " + n(s.RB) + kF);
        }
        reaction("R_{B}", s.RB, kF, false);
        {
            bool first = true;
            std::string eq = "ΣM_{B} = " + loadMoments(s.vs, first);
            // Seen from B, the arm of R_{A} is the opposite of `armB`, hence the negated sign
            // test.
            eq += SolutionText::term(-armB < 0, "R_{A}·" + a(armB), first) + " = 0";
            doc.formula(eq);
        }
        if (armB != 0)
            doc.formula("R_{A} = " + n(s.RA * armB) + " / " + n(armB) + " = " + n(s.RA) + kF);
        reaction("R_{A}", s.RA, kF, false);
        sheetLabels({{s.RA, s.sheet.R1}, {s.RB, s.sheet.R2}});
        bool first = true;
        std::string check = "ΣY = " + loadForces(first);
        check += SolutionText::term(false, "R_{A}", first);
        check += SolutionText::term(false, "R_{B}", false);
        check += " = ";
        // The loads are written a second time, now followed by numeric reactions, so `first` has
        // to be set again before the new sum starts.
        first = true;
        check += loadForces(first);
        // The reactions signed as found: a negative one in brackets.
        check += SolutionText::term(false, t.factor(s.RA, scaleF()), first);
        check += SolutionText::term(false, t.factor(s.RB, scaleF()), false);
        check += " = " + n(s.residualY) + " — проверка выполнена.";
        doc.formula(check);
    }

    void fixedEnd()
    {
        doc.heading(s.spans.empty() ? "2. Реакция и момент заделки"
                                    : "3. Реакция и момент заделки");
        doc.text("Реакция заделки R_{0} предполагается направленной вверх, момент заделки M_{0} — "
                 "против часовой стрелки; моменты берутся относительно заделки (z = 0).");
        bool first = true;
        std::string eq = "ΣY = " + loadForces(first);
        eq += SolutionText::term(false, "R_{0}", first) + " = 0";
        doc.formula(eq);
        doc.formula("R_{0} = " + n(s.R0) + kF);
        reaction("R_{0}", s.R0, kF, false);
        first = true;
        // The pivot is the fixed end at z = 0, so every arm equals the load's own coordinate and
        // R_{0} drops out. M_{0} is a moment, so its term has no arm.
        eq = "ΣM_{0} = " + loadMoments(0, first);
        eq += SolutionText::term(false, "M_{0}", first) + " = 0";
        doc.formula(eq);
        doc.formula("M_{0} = " + n(s.M0) + kM);
        reaction("M_{0}", s.M0, kM, true);
        sheetLabels({{s.R0, s.sheet.R0}, {s.M0, s.sheet.M0}});
        doc.formula("Проверка: ΣY = " + n(s.residualY) + ", ΣM = " + n(s.residualM) + ".");
    }

    void segmentsStep(int step)
    {
        doc.heading(intText(step) + ". Поперечная сила и изгибающий момент по участкам");
        int k = 1;
        for (const BeamSegment& seg : s.segments) {
            // The coefficients of M(z) can grow with the square of the length, so the scale grows
            // likewise: for l = 3 it is nine times `scaleF()`. Lengths up to 1 leave it unchanged.
            const double sc = scaleF() * std::max(1.0, s.lo * s.lo);
            doc.text("Участок " + intText(k) + ": " + n(seg.from) + " ≤ z ≤ " + n(seg.to) + kL);
            doc.formula("Q(z) = " + t.polynomial({seg.Q[0], seg.Q[1]}, "z", sc));
            doc.formula("M(z) = " + t.polynomial({seg.M[0], seg.M[1], seg.M[2]}, "z", sc));
            // Both ends are evaluated with this segment's own polynomials. At a boundary shared by
            // two segments a jump therefore shows as two different values, one at the end of the
            // first and one at the start of the next.
            doc.formula("Q(" + n(seg.from) + ") = " + n(seg.shear(seg.from)) + ";  Q(" + n(seg.to) +
                        ") = " + n(seg.shear(seg.to)) + ";  M(" + n(seg.from) +
                        ") = " + n(seg.moment(seg.from)) + ";  M(" + n(seg.to) +
                        ") = " + n(seg.moment(seg.to)));
            ++k;
        }
        doc.text("Значения на концах участков взяты слева и справа от каждого скачка: у силы Q "
                 "скачет на её величину, у сосредоточенного момента M — на его величину.");
    }

    void zeroShear(int step)
    {
        bool any = false;
        int k = 1;
        for (const BeamSegment& seg : s.segments) {
            // The heading is written at the first segment that has a zero point, so a beam without
            // one adds no blocks at all; `beamDocument` relies on that for its numbering. `k`
            // counts the segments without a zero too, which keeps the numbers equal to those in
            // `segmentsStep`.
            if (seg.z0) {
                if (!any)
                    doc.heading(intText(step) + ". Точки, где Q = 0");
                any = true;
                doc.text("На участке " + intText(k) +
                         " поперечная сила меняет знак: M(z) имеет там местный экстремум.");
                doc.formula("Q(z_{0}) = " + t.polynomial({seg.Q[0], seg.Q[1]}, "z_{0}", scaleF()) +
                            " = 0,  z_{0} = " + n(*seg.z0) + kL);
                doc.formula("M(z_{0}) = " + n(seg.moment(*seg.z0)) + kM);
            }
            ++k;
        }
    }

    void extremesStep(int step)
    {
        doc.heading(intText(step) + ". Наибольшие значения");
        doc.formula("|Q|_{max} = " + a(s.Qext) + kF + " при z = " + n(s.zQ) + kL);
        doc.formula("|M|_{max} = " + a(s.Mext) + kM + " при z = " + n(s.zM) + kL);
        // As in `sheetLabels`, the printed digits are compared, so differences too small to be
        // seen cause no remark. Either maximum can differ alone, and the sentence then names just
        // that one.
        const bool qDiffers = t.single(std::abs(s.sheet.Qmax)) != a(s.Qext);
        const bool mDiffers = t.single(std::abs(s.sheet.Mmax)) != a(s.Mext);
        if (qDiffers || mDiffers) {
            std::string shown;
            if (qDiffers)
                shown += "|Q|max = " + t.single(std::abs(s.sheet.Qmax)) + " q·L";
            if (mDiffers)
                shown += std::string(qDiffers ? ", " : "") +
                        "|M|max = " + t.single(std::abs(s.sheet.Mmax)) + " q·L^{2}";
            doc.text("На листе " + shown + ": лист вычисляет Q и M в точках через 1/" +
                     intText(s.sheet.scale) +
                     " L (один твип чертежа) и берёт наибольшее из них, а точный экстремум "
                     "лежит между этими точками или у самого скачка, поэтому последние цифры "
                     "различаются.");
        }
    }

    // A force (kN) or a moment (kN·m) in the unit that keeps 1..4 digits
    // before the separator: Н, кН, МН, ГН.
    std::string scaled(double v, const char* const names[4]) const
    {
        const double a = std::abs(v);
        int i = 1;
        double unit = 1;
        // Examples: 0.5 kN becomes 500 Н, 5000 kN stays in кН, and 25000 kN becomes 25 МН. Zero is
        // excluded from the small range and keeps the middle unit. `names` must run from the
        // smallest unit to the largest, with the kilo unit at index 1.
        if (a != 0 && a < 1)
            i = 0, unit = 1e-3;
        else if (a >= 1e7)
            i = 3, unit = 1e6;
        else if (a >= 1e4)
            i = 2, unit = 1e3;
        return t.num(v / unit) + " " + names[i];
    }
    std::string kN(double v) const
    {
        static const char* const names[4] = {"Н", "кН", "МН", "ГН"};
        return scaled(v, names);
    }
    std::string kNm(double v) const
    {
        static const char* const names[4] = {"Н·м", "кН·м", "МН·м", "ГН·м"};
        return scaled(v, names);
    }

    void units(const BeamUnits& u)
    {
        // Both q and L are needed to give the results a unit; [σ] is not, so the reactions and
        // maxima can appear without the selection of a section.
        if (!u.q || !u.L)
            return;
        const double q = *u.q, L = *u.L;
        doc.heading("Значения в единицах СИ (q = " + t.num(q) + " кН/м, L = " + t.num(L) + " м)");
        // The results are multiples of q·L for forces and q·L² for moments. With q in kN/m and L
        // in m these two factors are in kN and kN·m: q = 10 and L = 2 give 20 and 40.
        const double F = q * L, M = q * L * L;
        switch (s.scheme) {
        case SupportScheme::TwoHinges:
            doc.formula("R_{A} = " + a(s.RA) + "·q·L = " + kN(std::abs(s.RA) * F) + ", " +
                        upDown(s.RA));
            doc.formula("R_{B} = " + a(s.RB) + "·q·L = " + kN(std::abs(s.RB) * F) + ", " +
                        upDown(s.RB));
            break;
        case SupportScheme::FixedLeft:
            doc.formula("R_{0} = " + a(s.R0) + "·q·L = " + kN(std::abs(s.R0) * F) + ", " +
                        upDown(s.R0));
            doc.formula("M_{0} = " + a(s.M0) + "·q·L^{2} = " + kNm(std::abs(s.M0) * M) + ", " +
                        turn(s.M0));
            break;
        }
        doc.formula("|Q|_{max} = " + kN(std::abs(s.Qext) * F) +
                    ",  |M|_{max} = " + kNm(std::abs(s.Mext) * M));
        // A returned design implies that [σ] was given and positive, so `*u.sigma` may be read
        // from here on but not before.
        const auto d = beamDesign(s, u);
        if (!d)
            return;
        doc.heading("Подбор сечения ([σ] = " + t.num(*u.sigma) + " МПа)");
        doc.formula("W ≥ |M|_{max} / [σ] = " + t.num(std::abs(s.Mext) * M) + "·10^{3} / (" +
                    t.num(*u.sigma) + "·10^{6}) м^{3} = " + t.num(d->Wcm3) + " см^{3}");
        doc.formula("Круг: W = π·d^{3}/32,  d ≥ ∛(32·W/π) → d = " + intText(d->circleMm) + " мм");
        // The constant 1.5 goes through `t.num` so that it is written with the same decimal
        // separator as the other numbers.
        doc.formula("Прямоугольник h = 2b: W = b·h^{2}/6 = 2·b^{3}/3,  b ≥ ∛(" + t.num(1.5) +
                    "·W) → b = " + intText(d->rectBMm) + " мм, h = " + intText(d->rectHMm) + " мм");
        const double mKNm = std::abs(s.Mext) * M;
        profile("Двутавр", standardText(iBeamStandardName()), iBeamTable(), d->iBeam, mKNm,
                *u.sigma);
        profile("Швеллер", standardText(channelStandardName()), channelTable(), d->channel, mKNm,
                *u.sigma);
    }

    // σ = M / Wx in MPa: kN·m·10^3 / (cm^3·10^−6) Pa.
    static double stressMPa(double mKNm, double wxCm3) { return mKNm * 1e3 / wxCm3; }
    // (σ − [σ]) / [σ]·100, to hundredths of a per cent as the course writes it.
    static double percentOver(double sigmaMPa, double allowedMPa)
    {
        // Multiplying by 1e4 and dividing by 100 after rounding leaves two decimals of a per cent:
        // 163.2 against 160 MPa gives 2 %. An excess or shortfall below 0.005 % becomes zero.
        const double p = std::round((sigmaMPa - allowedMPa) / allowedMPa * 1e4) / 100;
        return p == 0 ? 0 : p; // no "−0"
    }

    // The smallest profile of one table with Wx ≥ W, its stress and its
    // over- or under-stress; and the profile one number smaller when the
    // course's 5 % of over-stress admits it.
    template <class Row>
    void profile(const char* kind, const std::string& standard, const std::vector<Row>& rows,
                 const Selection<Row>& chosen, double mKNm, double allowed)
    {
        if (chosen.outcome == SelectionOutcome::InvalidModulus)
            return;
        if (chosen.outcome == SelectionOutcome::BeyondTable) {
            // An infinite limit makes `largestBelow` return the strongest row of the whole table.
            // The result is used unchecked, so the table must have at least one row.
            const Row* largest = largestBelow(rows, std::numeric_limits<double>::infinity());
            doc.text(std::string(kind) + " (" + standard + "): ни один профиль таблицы не " +
                     "подходит — даже у наибольшего, № " + std::string(largest->number) +
                     ", W_{x} = " + t.num(largest->Wx) + " см^{3} < W.");
            return;
        }
        const Row& r = *chosen.row;
        const std::string number = "№ " + std::string(r.number);
        const double sigma = stressMPa(mKNm, r.Wx);
        const double over = percentOver(sigma, allowed);
        doc.formula(std::string(kind) + " (" + standard + "): " + number +
                    ", W_{x} = " + t.num(r.Wx) + " см^{3} ≥ W");
        doc.formula("σ_{max} = |M|_{max} / W_{x} = " + t.num(mKNm) + "·10^{3} / (" + t.num(r.Wx) +
                    "·10^{−6}) Па = " + t.num(sigma) + " МПа");
        std::string verdict = "(σ_{max} − [σ]) / [σ]·100 % = " + t.num(over) + " %: ";
        // Wx ≥ W keeps σmax ≤ [σ]: the chosen profile is never over-stressed.
        if (over < 0)
            verdict += "профиль недонапряжён на " + t.num(-over) + " %.";
        else
            verdict += "профиль нагружен ровно до [σ].";
        const Row* smaller = largestBelow(rows, r.Wx);
        if (smaller) {
            const double s2 = stressMPa(mKNm, smaller->Wx);
            const double over2 = percentOver(s2, allowed);
            const std::string n2 = "№ " + std::string(smaller->number);
            // For 20 kN·m and [σ] = 160 MPa, a smaller row of 120 cm³ would reach 166.67 MPa, 4.17
            // % over, and be accepted; one of 118 cm³ would be 5.93 % over and be refused. The
            // test uses the rounded percentage, so the decision agrees with the printed number.
            if (over2 <= kAcceptedOverstressPercent)
                verdict += " Курс допускает перенапряжение до " +
                        t.num(kAcceptedOverstressPercent) + " %, поэтому подходит и " + n2 +
                        " (W_{x} = " + t.num(smaller->Wx) + " см^{3}, σ_{max} = " + t.num(s2) +
                        " МПа, перенапряжение " + t.num(over2) + " %).";
            else
                verdict += " Курс допускает перенапряжение до " +
                        t.num(kAcceptedOverstressPercent) + " %; у " + n2 + " оно было бы " +
                        t.num(over2) + " %, поэтому он не подходит.";
        } else {
            verdict += " Курс допускает перенапряжение до " + t.num(kAcceptedOverstressPercent) +
                    " %; это наименьший профиль таблицы.";
        }
        doc.text(verdict);
    }
};

} // namespace

std::optional<BeamDesign> beamDesign(const BeamWorked& s, const BeamUnits& u)
{
    // Writing the tests as "not greater than zero" also turns away NaN. Past this line the
    // divisions and cube roots have positive divisors and no negative arguments, apart from a
    // bending moment that may be zero.
    if (!u.q || !u.L || !u.sigma || !(*u.q > 0) || !(*u.L > 0) || !(*u.sigma > 0))
        return std::nullopt;
    BeamDesign d;
    const double mKNm = std::abs(s.Mext) * *u.q * *u.L * *u.L;
    d.Wcm3 = mKNm * 1e3 / *u.sigma;   // kN·m·1E3 / (MPa·1E6) m^3 = ·1E6 cm^3
    const double wMm3 = d.Wcm3 * 1e3; // cm^3 -> mm^3
    const double pi = std::acos(-1.0);
    // Worked example: 20 kN·m at 160 MPa needs 125 cm³, or 125000 mm³. The circle's root is about
    // 108.4 and becomes 109 mm; the rectangle's is about 57.2 and becomes b = 58 mm, h = 116 mm.
    // The height is doubled after rounding, so the printed sides keep the exact ratio 2.
    d.circleMm = ceilMm(std::cbrt(32 * wMm3 / pi));
    d.rectBMm = ceilMm(std::cbrt(1.5 * wMm3));
    d.rectHMm = 2 * d.rectBMm;
    // A W a hair above a row's Wx only by the rounding of M / [σ] is met by
    // that row, as a size exactly met is not rounded past.
    const double wMet = d.Wcm3 * (1 - 1e-9);
    d.iBeam = smallestIBeam(wMet);
    d.channel = smallestChannel(wMet);
    return d;
}

SolutionDocument beamDocument(const BeamWorked& s, const BeamUnits& u, char sep)
{
    Writer w(s, sep);
    w.doc.title = "Решение: изгиб стержня";
    // An unsolved beam gets the title and one sentence; returning here keeps the section methods
    // from reading results that were not computed.
    if (!s.ok()) {
        w.doc.text("Стержень не построен: решения нет.");
        return w.doc;
    }
    w.signRule();
    w.scheme();
    w.resultants();
    switch (s.scheme) {
    case SupportScheme::TwoHinges:
        w.hinges();
        break;
    case SupportScheme::FixedLeft:
        w.fixedEnd();
        break;
    }
    // The scheme is step 1 and the reactions are step 2, or step 3 when the resultants come
    // between them.
    int step = s.spans.empty() ? 3 : 4;
    w.segmentsStep(step++);
    // The block count shows whether `zeroShear` wrote anything, and only then is its number used
    // up. With distributed loads the segments are step 4, and the maxima are step 6 after a
    // zero-shear section or step 5 without one.
    const std::size_t before = w.doc.blocks.size();
    w.zeroShear(step);
    if (w.doc.blocks.size() != before)
        ++step;
    w.extremesStep(step);
    // The sections in real units have headings without numbers, so leaving them out does not
    // disturb the sequence.
    w.units(u);
    return w.doc;
}

} // namespace krivel
