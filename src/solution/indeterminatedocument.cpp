// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/indeterminatedocument.h"

#include "basic/numbertext.h"
#include "profiles/selection.h"
#include "solution/indeterminatepicture.h"
#include "solution/solutiontext.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace krivel {

namespace {

// Writes the worked force-method solution of a beam as a SolutionDocument. indeterminateDocument()
// sets up one Writer on a solved IndeterminateSolution and calls its section methods in reading
// order, each appending to the same doc. The statics are read from the solution and not solved
// again; only the choice of a section and the change to SI units are computed here. Up to units()
// the values are in multiples of q and L. Sections that apply only to an indeterminate beam return
// without a trace when the degree is zero, which the step numbers must allow for.
constexpr const char* kL = " L";
constexpr const char* kF = " q·L";
constexpr const char* kM = " q·L^{2}";

// Zero gets the downward word, so reactions() and deflections() leave the word out when the value
// vanishes.
const char* upDown(double v) { return v > 0 ? "вверх" : "вниз"; }
const char* turn(double v) { return v > 0 ? "против часовой стрелки" : "по часовой стрелке"; }

// Support 0 is A, support 2 is C. Redundants pass their node through the same function, so a
// moment and a reaction at one support carry the same letter.
std::string letter(std::size_t support) { return std::string(1, char('A' + support)); }
// Indices count from 0 in the solution and from 1 on the page: X[0] is printed as X with subscript
// 1.
std::string index(std::size_t i) { return intText(static_cast<long long>(i) + 1); }

const char* figureName(FigureKind k)
{
    switch (k) {
    case FigureKind::LeftTriangle:
        return "треугольник (ордината слева)";
    case FigureKind::RightTriangle:
        return "треугольник (ордината справа)";
    case FigureKind::Parabola:
        return "квадратная парабола";
    case FigureKind::CubicParabola:
        return "кубическая парабола";
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new figure kind is not handled.
    return "";
}

// Collects the text of one solution. It keeps a reference to the solution, which must therefore
// outlive the Writer; the number format with its decimal separator is fixed at construction.
class Writer {
public:
    Writer(const IndeterminateSolution& s, char sep) : s(s), t(sep) { }

    SolutionDocument doc;
    const IndeterminateSolution& s;
    SolutionText t;

    // The size against which a result counts as zero. Both factors are at least 1, so it never
    // falls below 1: a magnitude of 40 on a length of 4 gives 160, and reactions() then treats
    // anything up to 1.6e-10 as nothing.
    double scale() const { return std::max(1.0, s.staticMagnitude) * std::max(1.0, s.beam.length); }
    std::string n(double v) const { return t.num(v, scale()); }
    // For places where the sign is told another way, by a direction word or by the sign that
    // SolutionText::term() writes.
    std::string a(double v) const { return t.abs(v, scale()); }
    std::string fac(double v) const { return t.factor(v, scale()); }

    std::string X(std::size_t i) const { return "X_{" + index(i) + "}"; }
    std::string node(const Redundant& x) const
    {
        return x.kind == RedundantKind::SupportMoment
                ? "опорный момент над опорой " + letter(std::size_t(x.node))
                : "момент заделки " + letter(std::size_t(x.node));
    }

    void picture(IndeterminateScheme scheme)
    {
        Picture p;
        drawIndeterminateScheme(p, s, scheme);
        // Texts are kept within the same rectangle that the block shows below; a label outside it
        // would be cut off in the rendered image.
        p.keepTextsInside(0, 0, kIndeterminatePictureWidth, kIndeterminateSchemeHeight);
        doc.picture(std::move(p), 0, 0, kIndeterminatePictureWidth, kIndeterminateSchemeHeight);
    }
    void diagram(IndeterminateScheme beam, const std::vector<Poly>& pieces, const std::string& name,
                 const char* unit)
    {
        Picture p;
        // The caption carries the absolute value of the extreme, so its sign has to be read from
        // the diagram itself.
        const Extreme e = diagramExtreme(s, pieces);
        drawIndeterminateDiagram(p, s, beam, pieces, name,
                                 singleText(float(std::abs(e.value)), t.separator()) + unit);
        p.keepTextsInside(0, 0, kIndeterminatePictureWidth, kIndeterminateDiagramHeight);
        doc.picture(std::move(p), 0, 0, kIndeterminatePictureWidth, kIndeterminateDiagramHeight);
    }

    void signRule()
    {
        doc.text("Правило знаков (как на листе изгиба): Q и M в сечении z считаются по части балки "
                 "правее сечения; M > 0, когда растянуты нижние волокна, Q = dM/dz. Силы, "
                 "реакции и прогибы положительны вверх, моменты — против часовой стрелки. "
                 "Координата z отсчитывается от левого конца, в L; жёсткость EI постоянна.");
    }

    void scheme()
    {
        doc.heading("1. Расчётная схема");
        doc.formula("Длина балки l = " + n(s.beam.length) + kL);
        std::vector<std::vector<std::string>> supports{{"Опора", "Вид", "Место"}};
        for (std::size_t i = 0; i < s.beam.supports.size(); ++i) {
            const BeamSupport& sup = s.beam.supports[i];
            supports.push_back({letter(i),
                                sup.kind == SupportKind::Fixed ? "заделка" : "шарнирная опора",
                                "z = " + n(sup.at) + kL});
        }
        doc.table(supports);
        std::vector<std::vector<std::string>> rows{
                {"Нагрузка", "Место", "Величина", "Направление"}};
        for (const BeamForce& f : s.beam.forces)
            rows.push_back({"F_{" + intText(f.index) + "}", "z = " + n(f.at) + kL, a(f.value) + kF,
                            upDown(f.value)});
        for (const BeamCouple& c : s.beam.couples)
            rows.push_back({"m_{" + intText(c.index) + "}", "z = " + n(c.at) + kL, a(c.value) + kM,
                            turn(c.value)});
        for (const BeamSpan& d : s.beam.spans) {
            // A uniform load is printed as a magnitude with a direction word. A varying one, say
            // from −1 to 3, may change direction along its length, so both ends keep their signs
            // and the last column explains them.
            const std::string value =
                    d.q1 == d.q2 ? a(d.q1) + " q" : "от " + n(d.q1) + " q до " + n(d.q2) + " q";
            rows.push_back({"q_{" + intText(d.index) + "}",
                            "от z = " + n(d.l1) + " до z = " + n(d.l2) + kL, value,
                            d.q1 == d.q2 ? upDown(d.q1) : "знак — направление (+ вверх)"});
        }
        // With no loads only the header row exists, and the table is left out.
        if (rows.size() > 1)
            doc.table(rows);
        picture(IndeterminateScheme::Given);
    }

    void degree()
    {
        doc.heading("2. Степень статической неопределимости");
        // The supports are counted again only to spell out the formula; the result after the
        // equals sign is the solution's own degree.
        int hinges = 0, fixed = 0;
        for (const BeamSupport& sup : s.beam.supports)
            (sup.kind == SupportKind::Fixed ? fixed : hinges)++;
        doc.text("Шарнирная опора даёт одну вертикальную реакцию, заделка — две (реакцию и "
                 "момент); горизонтальные реакции при вертикальной нагрузке равны нулю. Уравнений "
                 "равновесия для плоской системы параллельных сил — два.");
        // Hinges come first and the plus appears only when both kinds exist. Two hinges and one
        // fixed end give "2·1 + 1·2 − 2 = 2"; one fixed end alone gives "1·2 − 2 = 0".
        std::string count;
        if (hinges)
            count += intText(hinges) + "·1";
        if (fixed)
            count += std::string(hinges ? " + " : "") + intText(fixed) + "·2";
        doc.formula("n = " + count + " − 2 = " + intText(s.degree));
        if (s.degree == 0)
            doc.text("Балка статически определима: лишних неизвестных нет, M = M_{P}.");
        else
            doc.text("Балка статически неопределима: лишних неизвестных и канонических уравнений "
                     "метода сил — " +
                     intText(s.degree) + ".");
    }

    void basicSystem()
    {
        doc.heading("3. Основная и эквивалентная системы");
        // A cantilever is its own basic system, so the section ends here without the lists, the
        // pictures and the equations below.
        if (s.basic.cantilever) {
            doc.text("Основная система — сама балка: консоль, защемлённая в опоре A.");
            return;
        }
        // Letters of the supports that get a hinge cut in and of the fixed ends that are released.
        // The counts beside them choose between the singular and the plural sentence.
        std::string inserted, walls;
        int insertedCount = 0, wallCount = 0;
        for (const Redundant& x : s.basic.redundants) {
            const bool support = x.kind == RedundantKind::SupportMoment;
            std::string& list = support ? inserted : walls;
            // The comma goes in only before a second letter, so B and C become "B, C".
            list += (list.empty() ? "" : ", ") + letter(std::size_t(x.node));
            ++(support ? insertedCount : wallCount);
        }
        std::string text = "Основная система — ряд простых балок на шарнирных опорах:";
        if (insertedCount == 1)
            text += " над промежуточной опорой " + inserted + " врезан шарнир;";
        else if (insertedCount > 1)
            text += " над промежуточными опорами " + inserted + " врезаны шарниры;";
        if (wallCount == 1)
            text += " заделка " + walls + " заменена шарнирной опорой (отброшен её момент);";
        else if (wallCount > 1)
            text += " заделки " + walls + " заменены шарнирными опорами (отброшены их моменты);";
        if (s.degree == 0)
            text += " балка и есть основная система;";
        // The text ends in a colon or a semicolon whichever fragments were added. Both are single
        // bytes in UTF-8, so overwriting the last char gives a full stop and does not split a
        // character.
        text.back() = '.';
        doc.text(text);
        picture(IndeterminateScheme::Basic);
        // Without redundants there is no equivalent system to show and no equation to write.
        if (s.degree == 0)
            return;
        doc.text("Лишние неизвестные — изгибающие моменты в этих сечениях:");
        for (std::size_t i = 0; i < s.basic.redundants.size(); ++i)
            doc.formula(X(i) + " — " + node(s.basic.redundants[i]) +
                        " (z = " + n(s.basic.redundants[i].at) + kL + ")");
        doc.text("Эквивалентная система — основная система под заданной нагрузкой и моментами "
                 "X_{i}. Она работает как заданная балка, если взаимный угол поворота сечений в "
                 "каждом врезанном шарнире (и угол поворота на месте заделки) равен нулю — "
                 "канонические уравнения метода сил:");
        picture(IndeterminateScheme::Equivalent);
        for (std::size_t i = 0; i < s.X.size(); ++i) {
            // Each product leaves a trailing plus that the load term then follows. For two
            // unknowns the first line reads δ11·X1 + δ12·X2 + Δ1P = 0. Here the symbols stand in
            // full; canonical() later puts in the numbers and drops the zeros.
            std::string eq;
            for (std::size_t j = 0; j < s.X.size(); ++j)
                eq += "δ_{" + index(i) + index(j) + "}·" + X(j) + " + ";
            doc.formula(eq + "Δ_{" + index(i) + "P} = 0");
        }
        if (!inserted.empty())
            doc.text("Уравнение для опорного момента над промежуточной опорой — уравнение трёх "
                     "моментов: в него входят моменты над этой опорой и над соседними.");
    }

    void loadDiagram()
    {
        doc.heading("4. Грузовая эпюра M_{P}");
        doc.text("Реакции основной системы от заданной нагрузки (каждый пролёт — простая балка, "
                 "консоли — к крайним пролётам):");
        for (std::size_t i = 0; i < s.supports.size(); ++i) {
            doc.formula("R_{" + letter(i) + "P} = " + n(s.supports[i].basic) + kF);
        }
        // Only a cantilever keeps its wall in the basic system. Elsewhere a fixed end was replaced
        // by a hinge and its moment is one of the unknowns.
        if (s.basic.cantilever)
            doc.formula("M_{" + letter(0) + "P} = " + n(s.basic.wallMoment) + kM);
        characteristic(s.basic.loadMoment, "M_{P}");
        // The unit has a Unicode ² instead of the markup in kM, because it goes to the drawing and
        // not into a text block.
        diagram(IndeterminateScheme::Basic, s.basic.loadMoment, "MP", " q·L²");
    }

    // The diagram's values at every characteristic point, left and right of
    // it, and in the middle of every piece (where a load bends it between
    // the points).
    void characteristic(const std::vector<Poly>& pieces, const std::string& name)
    {
        std::vector<std::vector<std::string>> rows{{"z, L", name + " слева", name + " справа"}};
        const auto& p = s.beam.points;
        for (std::size_t k = 0; k < p.size(); ++k) {
            // Piece k runs from point k to point k + 1 and takes a coordinate measured from its
            // own left end. With points 0, 2 and 5, the value left of 2 is pieces[0](2) and the
            // value right of it is pieces[1](0). A dash marks the outer side of the first and the
            // last point, where no piece exists.
            const std::string left = k == 0 ? "—" : n(pieces[k - 1](s.beam.pieceLength(k - 1)));
            const std::string right = k + 1 == p.size() ? "—" : n(pieces[k](0));
            rows.push_back({n(p[k]), left, right});
            // A straight piece is fixed by its two ends, so only curved ones get a middle row.
            // Between points 2 and 5, h is 1.5 and the row is labelled 3.5; no jump can occur
            // there, so both columns hold the same value.
            if (k + 1 < p.size() && pieces[k].degree() > 1) {
                const double h = s.beam.pieceLength(k) / 2;
                rows.push_back(
                        {n(p[k] + h) + " (середина участка)", n(pieces[k](h)), n(pieces[k](h))});
            }
        }
        doc.table(rows);
    }

    void unitDiagrams()
    {
        if (s.degree == 0)
            return;
        doc.heading("5. Единичные эпюры m_{i}");
        doc.text("Эпюра m_{i} — от X_{i} = 1: единица в сечении X_{i}, линейно до нуля на "
                 "соседних опорах, ноль вне этих пролётов.");
        for (std::size_t i = 0; i < s.basic.unitMoments.size(); ++i) {
            doc.text("m_{" + index(i) + "}: " + node(s.basic.redundants[i]) + ".");
            // A unit diagram has no dimension, hence the empty unit.
            diagram(IndeterminateScheme::Basic, s.basic.unitMoments[i], "m" + index(i), "");
        }
    }

    std::string termsSum(const std::vector<VereshchaginTerm>& terms) const
    {
        std::string out;
        bool first = true;
        for (const VereshchaginTerm& v : terms) {
            // The sign of the area becomes the sign of the term, while the ordinate keeps its own
            // inside the product. An area of −2 with an ordinate of −0.5 is thus a minus term
            // whose second factor is still negative.
            out += SolutionText::term(v.area < 0, a(v.area) + "·" + fac(v.ordinate), first);
            first = false;
        }
        // Diagrams that do not overlap leave no terms, and the sum must still read as a number in
        // "EI·Δ = 0 = 0".
        return out.empty() ? "0" : out;
    }

    void termTable(const std::vector<VereshchaginTerm>& terms, const std::string& area,
                   const std::string& ordinate)
    {
        std::vector<std::vector<std::string>> rows{{"Участок, L", "Фигура эпюры " + area, "ω",
                                                    "z_{c}, L", "y_{c} по " + ordinate, "ω·y_{c}"}};
        // One row for each elementary figure; the last column holds the products that termsSum()
        // then adds up in the formula under the table.
        for (const VereshchaginTerm& v : terms)
            rows.push_back({n(v.from) + " … " + n(v.to), figureName(v.figure), n(v.area),
                            n(v.centroid), n(v.ordinate), n(v.product())});
        doc.table(rows);
    }

    void coefficients()
    {
        if (s.degree == 0)
            return;
        doc.heading("6. Коэффициенты канонических уравнений по правилу Верещагина");
        // The quoted areas follow from integrating over the piece. For h = 2 and β = 1, the
        // integral of t^2(t − 2) is 4 − 16/3 = −4/3, which is −h^4/12, and its centroid lies at
        // 3h/5 = 1.2.
        doc.text("EI·δ_{ij} = ∫m_{i}·m_{j} dz и EI·Δ_{iP} = ∫M_{P}·m_{i} dz. На каждом участке, "
                 "где вторая эпюра линейна, интеграл равен площади ω первой эпюры, умноженной на "
                 "ординату y_{c} второй под центром тяжести этой площади. Эпюра делится на "
                 "фигуры с известными центрами тяжести: треугольники от ординат на концах "
                 "участка (центр — на трети длины от ординаты) и параболы, нулевые на концах "
                 "(квадратная αt(t − h): ω = −αh^{3}/6 посередине; кубическая βt^{2}(t − h): "
                 "ω = −βh^{4}/12 на 3h/5 от начала участка).");
        const std::size_t nX = s.X.size();
        for (std::size_t i = 0; i < nX; ++i)
            for (std::size_t j = i; j < nX; ++j) {
                const std::string name = "δ_{" + index(i) + index(j) + "}";
                const auto& terms = s.deltaTerms[i][j];
                // No terms means that the two unit diagrams share no piece, so the reason is
                // printed in place of an empty table.
                if (terms.empty()) {
                    doc.formula("EI·" + name + " = 0 (эпюры m_{" + index(i) + "} и m_{" + index(j) +
                                "} не перекрываются)");
                    continue;
                }
                termTable(terms, "m_{" + index(i) + "}", "m_{" + index(j) + "}");
                doc.formula("EI·" + name + " = " + termsSum(terms) + " = " + n(s.delta[i][j]));
                if (i != j)
                    doc.formula("δ_{" + index(j) + index(i) + "} = " + name +
                                " (по теореме о взаимности перемещений)");
            }
        for (std::size_t i = 0; i < nX; ++i) {
            const std::string name = "Δ_{" + index(i) + "P}";
            const auto& terms = s.deltaPTerms[i];
            // A load that does not reach the spans of this unit diagram leaves no terms. The table
            // is skipped, but the formula stays, since canonical() uses every free term.
            if (!terms.empty())
                termTable(terms, "M_{P}", "m_{" + index(i) + "}");
            doc.formula("EI·" + name + " = " + termsSum(terms) + " = " + n(s.deltaP[i]));
        }
    }

    void canonical()
    {
        if (s.degree == 0)
            return;
        doc.heading("7. Канонические уравнения и лишние неизвестные");
        doc.text("Уравнения умножены на EI:");
        const std::size_t nX = s.X.size();
        for (std::size_t i = 0; i < nX; ++i) {
            std::string eq;
            bool first = true;
            for (std::size_t j = 0; j < nX; ++j) {
                // Coefficients that are exactly zero are left out, so an equation shows only the
                // unknowns that really enter it. The first flag then follows the first printed
                // term, which need not be j = 0.
                if (s.delta[i][j] == 0)
                    continue;
                eq += SolutionText::term(s.delta[i][j] < 0, a(s.delta[i][j]) + "·" + X(j), first);
                first = false;
            }
            // The free term is written even when it is zero, so the left side is never empty.
            eq += SolutionText::term(s.deltaP[i] < 0, a(s.deltaP[i]), first);
            doc.formula(eq + " = 0");
        }
        if (nX > 1)
            doc.text("Система решена методом Гаусса с выбором главного элемента.");
        for (std::size_t i = 0; i < nX; ++i)
            doc.formula(X(i) + " = " + n(s.X[i]) + kM + " — " + node(s.basic.redundants[i]));
    }

    void finalDiagrams(int step)
    {
        doc.heading(intText(step) + ". Окончательные эпюры M и Q");
        std::string sum = "M = M_{P}";
        // The sum already opens with M_{P}, so no term is a first one and each gets its plus. The
        // sign of X is hidden in the symbol.
        for (std::size_t i = 0; i < s.X.size(); ++i)
            sum += SolutionText::term(false, "m_{" + index(i) + "}·" + X(i), false);
        doc.formula(sum + ",  Q = dM/dz");
        std::vector<std::vector<std::string>> rows{
                {"z, L", "Q слева", "Q справа", "M слева", "M справа"}};
        const auto& p = s.beam.points;
        for (std::size_t k = 0; k < p.size(); ++k) {
            // The same left and right reading of the pieces as in characteristic(); the flags also
            // keep k − 1 and k within the pieces at the two ends of the beam.
            const bool first = k == 0, last = k + 1 == p.size();
            const double hl = first ? 0 : s.beam.pieceLength(k - 1);
            rows.push_back({n(p[k]), first ? "—" : n(s.shear[k - 1](hl)),
                            last ? "—" : n(s.shear[k](0)), first ? "—" : n(s.moment[k - 1](hl)),
                            last ? "—" : n(s.moment[k](0))});
        }
        doc.table(rows);
        // Where Q passes through zero inside a piece, M has a local extreme that the table of
        // points does not show.
        for (const ShearZero& z : s.shearZeros)
            doc.formula("Q = 0 при z_{0} = " + n(z.at) + kL + ":  M(z_{0}) = " + n(z.moment) + kM);
        doc.formula("|Q|_{max} = " + a(s.Qext.value) + kF + " при z = " + n(s.Qext.at) + kL);
        doc.formula("|M|_{max} = " + a(s.Mext.value) + kM + " при z = " + n(s.Mext.at) + kL);
        diagram(IndeterminateScheme::Given, s.shear, "Qy", " q·L");
        diagram(IndeterminateScheme::Given, s.moment, "Mx", " q·L²");
    }

    void reactions(int step)
    {
        doc.heading(intText(step) + ". Реакции опор");
        doc.text("Вертикальная реакция равна скачку Q над опорой (за вычетом силы, стоящей на "
                 "ней); момент заделки — изгибающему моменту у неё.");
        for (std::size_t i = 0; i < s.supports.size(); ++i) {
            const SupportResult& r = s.supports[i];
            const std::string R = "R_{" + letter(i) + "}";
            // A reaction within rounding of zero gets no direction, since the sign of such a
            // remainder says nothing about the beam.
            doc.formula(R + " = " + n(r.reaction) + kF +
                        (std::abs(r.reaction) <= 1e-12 * scale()
                                 ? ""
                                 : std::string(", ") + upDown(r.reaction)));
            // A hinge carries no moment, so the moment line belongs to fixed supports alone.
            if (r.kind == SupportKind::Fixed)
                doc.formula("M_{" + letter(i) + "} = " + n(r.moment) + kM +
                            (std::abs(r.moment) <= 1e-12 * scale()
                                     ? ""
                                     : std::string(", ") + turn(r.moment)));
        }
    }

    void staticCheck(int step)
    {
        doc.heading(intText(step) + ". Статическая проверка");
        std::string y = "ΣY = ";
        bool first = true;
        for (const BeamForce& f : s.beam.forces) {
            // Each value carries its own sign through fac(), so the terms are passed as positive:
            // forces, then the resultants of the distributed loads, then the reactions, all
            // positive upwards.
            y += SolutionText::term(false, fac(f.value), first);
            first = false;
        }
        for (const BeamSpan& d : s.beam.spans) {
            y += SolutionText::term(false, fac(spanResultant(d.l1, d.l2, d.q1, d.q2)), first);
            first = false;
        }
        for (const SupportResult& r : s.supports) {
            y += SolutionText::term(false, fac(r.reaction), first);
            first = false;
        }
        // The residual is judged against the size of the loads and reactions that went into it,
        // without the length factor of scale(), so that a rounding remainder can be told from a
        // real imbalance.
        doc.formula(y + " = " + t.num(s.residualY, s.staticMagnitude));
        doc.formula("ΣM_{z=0} = " + t.num(s.residualM, s.staticMagnitude) +
                    " (нагрузки, реакции и моменты заделок относительно левого конца)");
        doc.text("Обе суммы равны нулю — равновесие выполнено.");
    }

    void deformationCheck(int step)
    {
        // Without redundants no constraint was removed, so there is no displacement to check.
        if (s.degree == 0)
            return;
        doc.heading(intText(step) + ". Деформационная проверка");
        doc.text("Окончательная эпюра M, перемноженная с каждой единичной, даёт нуль: "
                 "перемещения по направлениям отброшенных связей отсутствуют.");
        for (std::size_t i = 0; i < s.deformation.size(); ++i)
            doc.formula("EI·Δ_{" + index(i) + "} = ∫M·m_{" + index(i) +
                        "} dz = " + t.num(s.deformation[i], s.deformationMagnitude[i]));
    }

    void deflections(int step)
    {
        doc.heading(intText(step) + ". Углы поворота и прогибы");
        doc.text("EI·v'' = M интегрируется по участкам; постоянные — из условий на опорах: v = 0 "
                 "на каждой опоре, θ = 0 в заделке.");
        std::vector<std::vector<std::string>> rows{{"z, L", "EI·θ, q·L^{3}", "EI·v, q·L^{4}"}};
        for (double z : s.beam.points)
            rows.push_back({n(z), n(s.slopeAt(z)), n(s.deflectionAt(z))});
        doc.table(rows);
        // The extreme is taken from vext and not from the rows above, which cover the
        // characteristic points only. A beam that does not deflect gets no direction word.
        doc.formula("Наибольший прогиб: EI·v = " + n(s.vext.value) +
                    " q·L^{4} при z = " + n(s.vext.at) + kL +
                    (s.vext.value == 0 ? "" : std::string(", ") + upDown(s.vext.value)));
    }

    void units(const IndeterminateUnits& u)
    {
        // Both q and L are needed for any conversion; with one of them missing the whole section
        // is left out.
        if (!u.q || !u.L)
            return;
        const double q = *u.q, L = *u.L;
        doc.heading("Значения в единицах СИ (q = " + t.num(q) + " кН/м, L = " + t.num(L) + " м)");
        // Moments scale with q·L² and forces with q·L. For q = 10 kN/m and L = 2 m, a moment of
        // 0.5 becomes 20 kN·m and a reaction of 0.5 becomes 10 kN.
        for (std::size_t i = 0; i < s.X.size(); ++i)
            doc.formula(X(i) + " = " + t.num(s.X[i] * q * L * L) + " кН·м");
        for (std::size_t i = 0; i < s.supports.size(); ++i) {
            doc.formula("R_{" + letter(i) + "} = " + t.num(s.supports[i].reaction * q * L) + " кН");
            if (s.supports[i].kind == SupportKind::Fixed)
                doc.formula("M_{" + letter(i) + "} = " + t.num(s.supports[i].moment * q * L * L) +
                            " кН·м");
        }
        doc.formula("|Q|_{max} = " + t.num(std::abs(s.Qext.value) * q * L) +
                    " кН,  |M|_{max} = " + t.num(std::abs(s.Mext.value) * q * L * L) + " кН·м");
        std::vector<std::pair<std::string, double>> sections; // caption, I in cm^4
        if (u.sigma && *u.sigma > 0 && q > 0 && L > 0)
            sections = design(std::abs(s.Mext.value) * q * L * L, *u.sigma);
        if (u.I && *u.I > 0)
            sections = {{"I = " + t.num(*u.I) + " см^{4}: ", *u.I}};
        if (q > 0 && L > 0 && u.E > 0 && u.n > 0 && !sections.empty()) {
            doc.text("Прогиб в единицах СИ: v [мм] = 10^{5}·EI·v·q·L^{4} / (E [ГПа]·I [см^{4}]), "
                     "E = " +
                     t.num(u.E) + " ГПа.");
            // The allowed deflection in mm: a beam of length 3L with L = 2 m and n = 200 gives
            // 6000/200 = 30 mm.
            const double limit = s.beam.length * L * 1e3 / u.n; // l = length*L m
            for (const auto& [caption, i] : sections) {
                // The factor 1e5 turns kN·m³ over GPa·cm⁴ into mm: 1e3 / (1e9·1e-8) is 100 m. With
                // EI·v = 0.01, q = 10, L = 2, E = 200 and I = 1000 the deflection is 0.8 mm. A
                // value equal to the limit passes.
                const double v = 1e5 * std::abs(s.vext.value) * q * L * L * L * L / (u.E * i);
                const bool stiff = v <= limit;
                doc.formula(caption + "|v|_{max} = " + t.num(v) +
                            " мм при z = " + t.num(s.vext.at * L) + " м; [v] = l/" + t.num(u.n) +
                            " = " + t.num(limit) + " мм: условие жёсткости " +
                            (stiff ? "выполнено" : "не выполнено"));
            }
        }
    }

    // The sections that carry |M|max at [σ], each with its I for the
    // deflection.
    std::vector<std::pair<std::string, double>> design(double mKNm, double sigma)
    {
        doc.heading("Подбор сечения ([σ] = " + t.num(sigma) + " МПа)");
        // kN·m over MPa is 1e-3 m³, or 1e3 cm³: 16 kN·m at 160 MPa needs 100 cm³.
        const double w = mKNm * 1e3 / sigma; // cm^3
        doc.formula("W ≥ |M|_{max} / [σ] = " + t.num(mKNm) + "·10^{3} / (" + t.num(sigma) +
                    "·10^{6}) м^{3} = " + t.num(w) + " см^{3}");
        std::vector<std::pair<std::string, double>> out;
        // Written as a negation so that a NaN is turned away together with a zero moment; no
        // section is proposed then and no deflection is checked.
        if (!(w > 0))
            return out;
        const double pi = std::acos(-1.0);
        // Rounds up to a whole millimetre but forgives a relative excess of 1e-9, so a size that
        // is 100 mm except for rounding does not become 101.
        const auto ceilMm = [](double mm) { return std::ceil(mm - 1e-9 * std::max(1.0, mm)); };
        // From W = πd³/32, with W turned into mm³. For 100 cm³ the root is about 100.6, so d = 101
        // mm.
        const double d = ceilMm(std::cbrt(32 * w * 1e3 / pi));
        // With h = 2b, W = b·h²/6 = 2b³/3, hence b³ = 1.5·W. For 100 cm³ the root is about 53.1,
        // which gives 54 × 108 mm.
        const double b = ceilMm(std::cbrt(1.5 * w * 1e3));
        doc.formula("Круг: d ≥ ∛(32·W/π) → d = " + t.num(d) + " мм");
        doc.formula("Прямоугольник h = 2b: b ≥ ∛(" + t.num(1.5) + "·W) → b = " + t.num(b) +
                    " мм, h = " + t.num(2 * b) + " мм");
        out.push_back({"Круг d = " + t.num(d) + " мм: ", pi * std::pow(d / 10, 4) / 64});
        out.push_back({"Прямоугольник " + t.num(b) + "×" + t.num(2 * b) + " мм: ",
                       (b / 10) * std::pow(2 * b / 10, 3) / 12});
        const double met = w * (1 - 1e-9); // a W a hair above a row's Wx only by rounding
        // Shared by both tables. A found profile is printed with its real stress and joins the
        // list with its Ix; otherwise a sentence says so and the list stays as it is. For 16 kN·m
        // and Wx = 109 cm³ the stress is about 147 MPa.
        const auto profile = [&](const char* kind, auto chosen) {
            if (chosen.outcome != SelectionOutcome::Found) {
                doc.text(std::string(kind) + ": ни один профиль таблицы не подходит.");
                return;
            }
            const std::string number(chosen.row->number);
            doc.formula(std::string(kind) + " № " + number + ": W_{x} = " + t.num(chosen.row->Wx) +
                        " см^{3} ≥ W, σ_{max} = " + t.num(mKNm * 1e3 / chosen.row->Wx) + " МПа");
            out.push_back({std::string(kind) + " № " + number + ": ", chosen.row->Ix});
        };
        profile("Двутавр", smallestIBeam(met));
        profile("Швеллер", smallestChannel(met));
        return out;
    }
};

} // namespace

// Builds the whole document in one pass. The order of the calls is the order of the page, and the
// fixed numbers in the early headings rely on it.
SolutionDocument indeterminateDocument(const IndeterminateSolution& s, const IndeterminateUnits& u,
                                       char sep)
{
    Writer w(s, sep);
    w.doc.title = "Решение: статически неопределимая балка";
    // A refused problem gives a document with the title and the reason only; no section may run,
    // since they index into the results.
    if (!s.ok()) {
        w.doc.text("Решения нет: " + refusalMessage(s.check));
        return w.doc;
    }
    w.signRule();
    w.scheme();
    w.degree();
    w.basicSystem();
    w.loadDiagram();
    w.unitDiagrams();
    w.coefficients();
    w.canonical();
    // For degree 0 the sections numbered 5 to 7 write nothing, so the count goes on from 5 instead
    // of 8.
    int step = s.degree == 0 ? 5 : 8;
    w.finalDiagrams(step++);
    w.reactions(step++);
    w.staticCheck(step++);
    // The same condition as inside deformationCheck(). Without it here the counter would rise for
    // a section that writes nothing, and the deflections would skip a number.
    if (s.degree > 0)
        w.deformationCheck(step++);
    w.deflections(step);
    w.units(u);
    return w.doc;
}

} // namespace krivel
