// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/deflectiondocument.h"

#include "basic/numbertext.h"
#include "beam/deflectiondiagram.h"
#include "solution/picture.h"
#include "solution/solutiontext.h"

#include <algorithm>
#include <cmath>

namespace krivel {

namespace {

// Writes the deflection step of a beam's solution and supplies the equation of initial parameters
// behind it. The support reactions and loads are first turned into signed power terms, which can
// be evaluated at a point or printed as a formula. The writer then appends equation, initial
// parameters, segments, points and extremes to one shared document, with the diagram following. Up
// to there the values are factors of q·L^3 and q·L^4; millimetres and the stiffness check come
// last, and only when q, L, E and n are given and positive.
constexpr const char* kL = " L";
constexpr const char* kTheta = " q·L^{3}";
constexpr const char* kV = " q·L^{4}";

double factorial(int n) { return n <= 1 ? 1 : n * factorial(n - 1); }

} // namespace

// Each term keeps its start, a signed coefficient and a power, so evaluating or printing needs no
// case per kind of load. Anything at or left of z = 0 is gathered into two sums first and joins
// the list only at the end.
std::optional<std::vector<UniversalTerm>> universalTerms(const BeamProblem&,
                                                         const BeamDeflection& d)
{
    std::vector<UniversalTerm> terms;
    using K = UniversalTerm::Kind;
    // What stands at or left of the left end acts on the beam as one force
    // and one couple at z = 0 (their resultant and its moment about 0, counter-
    // clockwise +), so that v0 and theta0 stay the values at the left end.
    double force0 = 0, couple0 = 0;
    // An upward force left of the origin turns clockwise about it, hence a negative couple: F = 2
    // at -1 adds 2 to the force and -2 to the couple.
    const auto atStart = [&](double at, double F) {
        force0 += F;
        couple0 += at * F;
    };
    // A force gives the bending moment F·(z − a), and integrating twice gives F·(z − a)^3/3!,
    // hence power 3.
    const auto force = [&](double at, double F) {
        if (at <= 0)
            atStart(at, F);
        else
            terms.push_back({K::Force, at, F, 3});
    };
    // A counter-clockwise couple lowers the bending moment to its right, so m is stored negated.
    // Its moment is constant there, and two integrations give power 2.
    const auto couple = [&](double at, double m) {
        if (at <= 0)
            couple0 += m;
        else
            terms.push_back({K::Couple, at, -m, 2});
    };
    // The reactions as the forces and couples they are on the beam.
    for (std::size_t i = 0; i < d.supports.size() && i < d.reactions.size(); ++i) {
        force(d.supports[i].at, d.reactions[i].force);
        switch (d.supports[i].kind) {
        case SupportKind::Hinge:
            break;
        case SupportKind::Fixed:
            couple(d.supports[i].at, d.reactions[i].couple);
            break;
        }
    }
    for (const auto& f : d.loads.forces)
        force(f.at, f.value);
    for (const auto& c : d.loads.couples)
        couple(c.at, c.value);
    for (const auto& s : d.loads.spans) {
        // A reversed span has no meaning here, so the whole list is given up rather than returned
        // with a load left out.
        if (s.l1 > s.l2)
            return std::nullopt;
        double from = s.l1;
        // The part of the load left of 0 is replaced by its resultant at its middle. With q = 1
        // from -2 to 3, that is a force of 2 at -1, and the rest runs on from 0. A load ending at
        // or before 0 leaves nothing for the terms below.
        if (from < 0) {
            const double to = std::min(s.l2, 0.0);
            atStart(from + (to - from) / 2, s.q * (to - from));
            from = 0;
        }
        if (s.l2 > from) {
            // A load that stops is written as one that never stops plus an opposite one from its
            // end. For q over 1 to 3, at z = 4 this gives q·(3^4 − 1^4)/4! = 80q/24.
            terms.push_back({K::LoadStart, from, s.q, 4});
            terms.push_back({K::LoadEnd, s.l2, -s.q, 4});
        }
    }
    // Both sums go to the front, the couple ahead of the force, so the terms at z = 0 gathered
    // here lead the printed equation.
    if (force0 != 0)
        terms.insert(terms.begin(), {K::Force, 0, force0, 3});
    if (couple0 != 0)
        terms.insert(terms.begin(), {K::Couple, 0, -couple0, 2});
    return terms;
}

// Sums the two initial parameters and the terms already begun at z. A force term of coefficient 3
// at 1 adds 3·1^3/3! = 0.5 at z = 2 and nothing for z below 1.
double universalDeflection(const std::vector<UniversalTerm>& terms, const BeamDeflection& d,
                           double z)
{
    double v = d.v0 + d.theta0 * z;
    for (const UniversalTerm& t : terms)
        if (z > t.at || (t.at == 0 && z >= 0))
            v += t.coefficient * std::pow(z - t.at, t.power) / factorial(t.power);
    return v;
}

namespace {

// Holds references to the document and the deflection, so both must outlive it. Its methods append
// blocks, so the order of the calls is the order on the page.
class Writer {
public:
    Writer(SolutionDocument& doc, const BeamDeflection& d, char sep) : doc(doc), d(d), t(sep) { }

    SolutionDocument& doc;
    const BeamDeflection& d;
    SolutionText t;

    double scale() const
    {
        // Starting from 1 keeps the scale positive even for an undeflected beam, so the cut-off in
        // polynomial() never falls below 1e-12.
        double m = 1;
        for (const auto& p : d.points)
            m = std::max({m, std::fabs(p.slope), std::fabs(p.deflection)});
        return m;
    }
    std::string n(double v) const { return t.num(v, scale()); }
    std::string a(double v) const { return t.abs(v, scale()); }

    // "(z − 4)" or "z" at 0.
    std::string shifted(double at) const
    {
        if (at == 0)
            return "z";
        return "(z " + std::string(at < 0 ? "+ " : "− ") + a(at) + ")";
    }

    // c0 + c1·u + ... + c4·u^4 with u the segment's own variable.
    std::string polynomial(const LocalPolynomial& p, const std::string& u) const
    {
        std::string s;
        bool first = true;
        for (int i = 0; i < int(p.c.size()); ++i) {
            const double c = p.c[static_cast<size_t>(i)];
            // Coefficients that are only rounding noise against the scale are dropped, so they
            // don't show up as spurious terms.
            if (c == 0 || std::fabs(c) <= 1e-12 * scale())
                continue;
            std::string body;
            if (i == 0) {
                body = a(c);
            } else {
                // A factor of exactly 1 is left out before the variable. Coefficients {0, -1, 0.5}
                // in z therefore read as minus z plus 0.5·z^{2}.
                body = std::fabs(c) == 1 ? "" : a(c) + "·";
                body += u;
                if (i > 1)
                    body += "^{" + intText(i) + "}";
            }
            s += SolutionText::term(c < 0, body, first);
            first = false;
        }
        // If every coefficient was dropped, the polynomial still has to print as something, so it
        // becomes "0".
        return first ? "0" : s;
    }

    void equation(const BeamProblem& problem)
    {
        doc.text("Метод начальных параметров. Жёсткость EI постоянна по длине; прогиб v "
                 "положителен вверх, угол поворота θ = v′ — против часовой стрелки. Упругая линия "
                 "подчиняется уравнению EI·v″ = M_{x}(z), где M_{x} — момент листа.");
        doc.formula("EI·v(z) = EI·v_{0} + EI·θ_{0}·z + Σ F·(z − a)^{3}/3! − Σ m·(z − b)^{2}/2! + "
                    "Σ q·(z − c)^{4}/4!");
        doc.text("Здесь v_{0} и θ_{0} — прогиб и угол поворота левого конца (начальные параметры), "
                 "F — силы (и реакции) в точках a, вверх со знаком +; m — пары сил в точках b, "
                 "против часовой стрелки со знаком +; q — распределённая нагрузка, начинающаяся в "
                 "точке c (вверх +; где нагрузка кончается, её продолжают и вычитают). Слагаемое "
                 "входит, только когда z больше его точки.");
        // Without a list of terms the general formula above stands alone, with no line for this
        // beam's numbers.
        const auto terms = universalTerms(problem, d);
        if (!terms)
            return;
        std::string s = "EI·v(z) = EI·v_{0} + EI·θ_{0}·z";
        for (const UniversalTerm& u : *terms) {
            // A term starting at or past d.lo would stay zero for z up to d.lo. A load that runs
            // right to d.lo thus prints its start but no subtracted end.
            if (u.coefficient == 0 || u.at >= d.lo)
                continue;
            const std::string fact = intText(u.power) + "!";
            // The sign travels separately and the coefficient is printed by magnitude. It is never
            // the first term, since the initial parameters already stand before it.
            s += SolutionText::term(u.coefficient < 0,
                                    a(u.coefficient) + "·" + shifted(u.at) + "^{" +
                                            intText(u.power) + "}/" + fact,
                                    false);
        }
        doc.formula(s);
    }

    void initialParameters()
    {
        // With two hinges the start values follow from zero deflection at the supports ps and vs,
        // so either may be non-zero; a fixed left end makes both zero.
        switch (d.scheme) {
        case SupportScheme::TwoHinges:
            doc.text("Начальные параметры — из условий на опорах: v(" + n(d.ps) + ") = 0 и v(" +
                     n(d.vs) + ") = 0.");
            break;
        case SupportScheme::FixedLeft:
            doc.text("Левый конец заделан: v(0) = 0 и θ(0) = 0.");
            break;
        }
        doc.formula("EI·θ_{0} = " + n(d.theta0) + kTheta + ",  EI·v_{0} = " + n(d.v0) + kV);
    }

    void segments()
    {
        std::vector<std::vector<std::string>> rows{
                {"Участок, L", "EI·θ(z), q·L^{3}", "EI·v(z), q·L^{4}"}};
        for (const DeflectionSegment& s : d.segments) {
            // The variable is counted from the segment's own start, so the constant of each
            // polynomial is the slope or deflection at s.from.
            const std::string u = shifted(s.from);
            rows.push_back({n(s.from) + " ≤ z ≤ " + n(s.to), polynomial(s.slope, u),
                            polynomial(s.deflection, u)});
        }
        doc.text("По участкам:");
        doc.table(rows);
    }

    void points()
    {
        std::vector<std::vector<std::string>> rows{{"z, L", "EI·θ, q·L^{3}", "EI·v, q·L^{4}"}};
        for (const DeflectionPoint& p : d.points)
            rows.push_back({n(p.z), n(p.slope), n(p.deflection)});
        doc.table(rows);
    }

    void extremes()
    {
        // vMax keeps its sign: the formula shows the magnitude and the words give the direction,
        // which is omitted for zero.
        std::string v = "|EI·v|_{max} = " + a(d.vMax) + kV + " при z = " + n(d.zV) + kL;
        if (d.vMax != 0)
            v += d.vMax < 0 ? ", вниз" : ", вверх";
        doc.formula(v);
        doc.formula("|EI·θ|_{max} = " + a(d.thetaMax) + kTheta + " при z = " + n(d.zTheta) + kL);
    }

    // The physical deflection of one section's I, and the stiffness check.
    void check(const DeflectionUnits& u, double iCm4, const std::string& which)
    {
        const PhysicalDeflection p = physicalDeflection(d, *u.q, *u.L, u.E, iCm4, u.n);
        doc.formula(which + "|v|_{max} = 10^{5}·" + a(d.vMax) + "·" + t.num(*u.q) + "·" +
                    t.num(*u.L) + "^{4} / (" + t.num(u.E) + "·" + t.num(iCm4) +
                    ") = " + t.num(std::fabs(p.vMaxMm)) + " мм при z = " + t.num(p.zMaxM) + " м");
        doc.formula("[v] = l/" + t.num(u.n) + " = " + t.num(p.limitMm) + " мм: условие жёсткости " +
                    (p.stiffEnough ? "выполнено" : "не выполнено") + " (|v|_{max} " +
                    (p.stiffEnough ? "≤" : ">") + " [v])");
        // The small-deflection theory holds only for v far below the span.
        const double spanMm = p.limitMm * u.n; // [v] = l/n
        if (std::fabs(p.vMaxMm) > spanMm)
            doc.text("Прогиб больше длины стержня (l = " + t.num(spanMm) +
                     " мм): стержень слишком гибок, теория малых прогибов к нему неприменима, и "
                     "найденное число показывает лишь, что жёсткость недостаточна во много раз.");
    }

    void physical(const DeflectionUnits& u)
    {
        // The comparisons are negated so that NaN is turned away along with zero and negative
        // values. The document then simply ends without a physical part.
        if (!u.q || !u.L || !(*u.q > 0) || !(*u.L > 0) || !(u.E > 0) || !(u.n > 0))
            return;
        doc.text("В единицах СИ: EI = E·I, E = " + t.num(u.E) +
                 " ГПа; v [мм] = 10^{5}·EI·v·q·L^{4} "
                 "/ (E [ГПа]·I [см^{4}]).");
        const double pi = std::acos(-1.0);
        // A given moment of inertia takes precedence: it is checked alone and the proposed
        // sections are not looked at.
        if (u.I && *u.I > 0) {
            check(u, *u.I, "I = " + t.num(*u.I) + " см^{4}: ");
            return;
        }
        bool any = false;
        if (u.circleMm) {
            const double dcm = *u.circleMm / 10.0;
            const double i = pi * std::pow(dcm, 4) / 64;
            check(u, i,
                  "Круг d = " + intText(*u.circleMm) + " мм, I = π·d^{4}/64 = " + t.num(i) +
                          " см^{4}: ");
            any = true;
        }
        if (u.rectBMm && u.rectHMm) {
            // The height is cubed, so b and h can't be swapped: 60×100 mm gives 6·10^3/12 = 500
            // cm^4.
            const double b = *u.rectBMm / 10.0, h = *u.rectHMm / 10.0;
            const double i = b * h * h * h / 12;
            check(u, i,
                  "Прямоугольник " + intText(*u.rectBMm) + "×" + intText(*u.rectHMm) +
                          " мм, I = b·h^{3}/12 = " + t.num(i) + " см^{4}: ");
            any = true;
        }
        for (const ProposedProfile& profile : u.profiles) {
            check(u, profile.IxCm4,
                  profile.caption + ", I_{x} = " + t.num(profile.IxCm4) + " см^{4}: ");
            any = true;
        }
        if (!any)
            doc.text("Чтобы получить прогиб в миллиметрах, задайте момент инерции I (см^{4}) "
                     "или [σ] для подбора сечения.");
    }
};

} // namespace

// Continues the numbering from the last heading that opens with digits and a dot, not from the
// largest number: after "12. ..." it returns 13, and with no numbered heading 1.
int nextStepNumber(const SolutionDocument& doc)
{
    int last = 0;
    for (const Block& b : doc.blocks) {
        if (b.kind != Block::Kind::Heading)
            continue;
        const std::string text = plain(b.text);
        int n = 0;
        size_t i = 0;
        // Reading stops once n reaches 1000, so a long run of digits can't overflow; a fifth digit
        // then stands where the dot is required and the heading is passed over.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && n < 1000)
            n = n * 10 + (text[i++] - '0');
        if (i > 0 && i < text.size() && text[i] == '.')
            last = n;
    }
    return last + 1;
}

// Solves the beam itself; a caller that already holds the deflection of this same problem uses the
// overload below.
void addDeflectionStep(SolutionDocument& doc, const BeamProblem& problem, int step,
                       const DeflectionUnits& units, char separator)
{
    addDeflectionStep(doc, problem, solveDeflection(problem), step, units, separator);
}

void addDeflectionStep(SolutionDocument& doc, const BeamProblem& problem, const BeamDeflection& d,
                       int step, const DeflectionUnits& units, char separator)
{
    // This refusal leaves the document untouched, whereas the others still get a heading and a
    // message saying why.
    if (d.refusal == DeflectionRefusal::NoSheet)
        return;
    doc.heading(intText(step) + ". Прогибы и углы поворота");
    if (!d.ok()) {
        doc.text(refusalMessage(d.refusal));
        return;
    }
    Writer w(doc, d, separator);
    w.equation(problem);
    w.initialParameters();
    w.segments();
    w.points();
    w.extremes();
    // The picture takes its separator from the problem, so a copy is given the one used in the
    // text.
    BeamProblem shown = problem;
    shown.separator = separator;
    Picture picture;
    drawDeflectionDiagrams(picture, shown, d);
    // Labels must be moved inside the frame before the picture is handed over, since the move
    // below gives its contents away.
    picture.keepTextsInside(0, 0, kDeflectionPictureWidth, kDeflectionPictureHeight);
    doc.picture(std::move(picture), 0, 0, kDeflectionPictureWidth, kDeflectionPictureHeight);
    w.physical(units);
}

} // namespace krivel
