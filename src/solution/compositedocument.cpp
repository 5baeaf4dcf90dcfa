// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/compositedocument.h"

#include "basic/numbertext.h"
#include "draw/colors.h"
#include "solution/solutiontext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace krivel {

namespace {

// Writes the worked solution of a composite section as eight numbered steps, from the parts' own
// properties to a scaled drawing. The solver's result is taken as given; what is recomputed here
// is mainly the values printed beside textbook formulas. compositeDocument turns a refusal into a
// short notice, otherwise it runs the step methods of one Writer, which append to a shared
// document. The step numbers are fixed in the headings, so the order of those calls is the order
// of the text. Two scales measured when the Writer is built are passed along when lengths and
// moments are printed, to tell rounding noise from real values.
constexpr double kPi = 3.14159265358979323846; // the solver's true pi

// The window composes sections in centimetres, as the profile tables give them.
constexpr const char* kLength = "см";

// The picture's area, in twips.
constexpr double kPictureLeft = 0, kPictureTop = 0;
constexpr double kPictureWidth = 7200, kPictureHeight = 6600;
// Free on every side, which leaves 5400 by 4800 twips for the section itself. The axes run further
// out, to a third of this margin from the edge.
constexpr double kPictureMargin = 900;

double degrees(double radians) { return radians * 180 / kPi; }

// Keeps references to the problem and the result, so both must outlive it. One index means the
// same part in p.parts, r.parts and r.placed. In the texts, _{...} marks a subscript and ^{...} a
// superscript.
class Writer {
public:
    Writer(const CompositeProblem& problem, const CompositeResult& r, char sep)
        : p(problem), r(r), t(sep)
    {
        // Magnitudes are taken because a hole's terms are negative: added with their signs they
        // could cancel and make the noise scale far too small.
        for (const CompositePartTerms& part : r.parts) {
            reach = std::max({reach, std::abs(part.centroid.x), std::abs(part.centroid.y)});
            moments +=
                    std::abs(part.Ix) + std::abs(part.Iy) + std::abs(part.a2A) + std::abs(part.b2A);
        }
        reach = std::max({reach, std::abs(r.centroid.x), std::abs(r.centroid.y)});
    }

    SolutionDocument doc;
    const CompositeProblem& p;
    const CompositeResult& r;
    SolutionText t;
    double reach = 0;   // the largest coordinate: the scale of lengths' noise
    double moments = 0; // the scale of the moments' noise

    // The scale belongs with values that come out of cancelling sums; plain dimensions and areas
    // go without one.
    std::string n(double v, double scale = 0) const { return t.num(v, scale); }
    std::string len(double v) const { return t.num(v, reach); }
    std::string mom(double v) const { return t.num(v, moments); }
    std::string unit(int power) const
    {
        // The leading space is part of the unit, so callers append it directly to a number:
        // unit(1) gives " см", unit(4) gives " см^{4}".
        return std::string(" ") + kLength + (power == 1 ? "" : "^{" + intText(power) + "}");
    }
    static std::string sub(const std::string& name, std::size_t i)
    {
        // Indices count from 0 in the code and from 1 in the text: sub("A", 0) gives "A_{1}".
        return name + "_{" + intText(static_cast<int>(i + 1)) + "}";
    }
    // v with `places` decimals, the solution's minus and separator.
    std::string fixed(double v, int places) const
    {
        // Only deg calls this, with angles in degrees, so the buffer has ample room.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", places, v);
        std::string s = buf;
        // A value such as -0.004 prints as "-0.00" at two places and loses its minus; "-0.05"
        // contains another digit and keeps it.
        if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-')
            s.erase(0, 1); // -0.00
        for (char& c : s)
            if (c == '.')
                c = t.separator();
        // The typographic minus takes several bytes in UTF-8, so it is put in front of the rest
        // and not written over the single hyphen.
        return s[0] == '-' ? "−" + s.substr(1) : s;
    }
    // Degrees with two decimals, a whole number of them (0, 90) without.
    std::string deg(double radians) const
    {
        const double d = degrees(radians);
        // The tolerance absorbs the error of converting from radians, so a right angle reads 90°
        // and not 90.00°. A tiny negative angle rounds to -0, which fixed turns into 0.
        const bool whole = std::abs(d - std::round(d)) < 1E-9;
        return (whole ? fixed(std::round(d), 0) : fixed(d, 2)) + "°";
    }

    // A sum of signed values as the course writes it: "20 + 24 − 78,54".
    template <class Value>
    std::string sum(Value value, double scale) const
    {
        std::string out;
        for (std::size_t i = 0; i < r.parts.size(); ++i) {
            const double v = value(r.parts[i]);
            // The sign is taken from the value only if the value does not print as "0"; otherwise
            // a remainder such as -1e-17 would appear as "− 0". The last argument marks the first
            // term of the sum.
            out += SolutionText::term(v < 0 && t.num(v, scale) != "0", t.abs(v, scale), i == 0);
        }
        return out;
    }

    std::string partName(std::size_t i) const
    {
        const CompositePart& part = p.parts[i];
        std::string name;
        switch (part.kind) {
        case PartKind::Rectangle:
            name = "прямоугольник " + n(part.b) + " × " + n(part.h) + " " + kLength;
            break;
        case PartKind::RightTriangle:
            name = "прямоугольный треугольник " + n(part.b) + " × " + n(part.h) + " " + kLength;
            break;
        case PartKind::Circle:
            name = "круг d = " + n(part.d) + " " + kLength;
            break;
        case PartKind::HalfCircle:
            name = "полукруг d = " + n(part.d) + " " + kLength;
            break;
        case PartKind::Given:
            // A given part may come without a name, and then a general description stands in for
            // it.
            name = part.given.name.empty() ? std::string("заданная часть") : part.given.name;
            break;
        }
        // After the word for a hole the name continues the phrase, so it keeps its small letter.
        return (part.hole ? "Отверстие: " : "") + capitalised(name, !part.hole);
    }
    // The first letter in capitals: a Cyrillic small letter (two bytes in
    // UTF-8, а..п at D0 B0..BF, р..я at D1 80..8F) or a Latin one.
    static std::string capitalised(std::string s, bool capital)
    {
        if (!capital || s.empty())
            return s;
        // Plain char may be signed, and then a byte such as 0xD0 would be negative and never equal
        // the constants below.
        const auto b0 = static_cast<unsigned char>(s[0]);
        const auto b1 = s.size() > 1 ? static_cast<unsigned char>(s[1]) : 0u;
        // The capitals А..Я run from D0 90 to D0 AF. For а..п only the second byte drops by 0x20:
        // D0 B0 becomes D0 90. For р..я the lead byte changes as well: D1 80 becomes D0 A0.
        // Letters outside these ranges, ё among them, stay as they are.
        if (b0 == 0xD0 && b1 >= 0xB0 && b1 <= 0xBF)
            s[1] = static_cast<char>(b1 - 0x20);
        else if (b0 == 0xD1 && b1 >= 0x80 && b1 <= 0x8F)
            s[0] = static_cast<char>(0xD0), s[1] = static_cast<char>(b1 + 0x20);
        else if (b0 >= 'a' && b0 <= 'z')
            s[0] = static_cast<char>(b0 - 'a' + 'A');
        return s;
    }

    void parts()
    {
        doc.heading("1. Части сечения и их собственные характеристики");
        doc.text(std::string("Сечение разбито на простые части; размеры и координаты в ") +
                 kLength +
                 ", оси x (вправо) и y (вверх) — заданные. Для каждой части — площадь A_{i}, "
                 "её центр тяжести (x_{i}; y_{i}) и собственные моменты инерции относительно "
                 "осей, проходящих через её центр тяжести параллельно x и y. Отверстие входит "
                 "во все суммы со знаком «−».");
        for (std::size_t i = 0; i < p.parts.size(); ++i)
            ownFormulas(i);
        std::vector<std::vector<std::string>> rows{
                {"№", "Часть", "A_{i}," + unit(2), "x_{i}," + unit(1), "y_{i}," + unit(1),
                 "I_{x i}," + unit(4), "I_{y i}," + unit(4), "I_{xy i}," + unit(4)}};
        // These rows show the solver's signed values, so a hole's area is negative here although
        // its formula above gives a positive one.
        for (std::size_t i = 0; i < r.parts.size(); ++i) {
            const CompositePartTerms& part = r.parts[i];
            rows.push_back({intText(static_cast<int>(i + 1)), partName(i), n(part.A),
                            len(part.centroid.x), len(part.centroid.y), mom(part.Ix), mom(part.Iy),
                            mom(part.Ixy)});
        }
        doc.table(rows);
    }

    // The part's own area and moments from its formula (or its table row),
    // in its own frame, then what its turn and mirroring do to them.
    void ownFormulas(std::size_t i)
    {
        // The formulas work from the part as entered, not from the solver's terms, which already
        // carry the sign of a hole.
        const CompositePart& part = p.parts[i];
        const std::string head = intText(static_cast<int>(i + 1)) + ". " + partName(i) + ": ";
        const std::string A = sub("A", i), Ix = sub("I_{x", i) + "}", Iy = sub("I_{y", i) + "}";
        const std::string Ixy = "I_{xy " + intText(static_cast<int>(i + 1)) + "}";
        const std::string b = t.factor(part.b), h = t.factor(part.h), d = t.factor(part.d);
        const std::string u2 = unit(2), u4 = unit(4);
        switch (part.kind) {
        // For b = 2 and h = 6 this prints A = 12, I_x = 2·216/12 = 36 and I_y = 6·8/12 = 4. I_xy
        // is zero because the shape is symmetric.
        case PartKind::Rectangle:
            doc.text(head + "центр тяжести — в середине прямоугольника.");
            doc.formula(A + " = b·h = " + b + "·" + h + " = " + n(part.b * part.h) + u2);
            doc.formula("I_{x} = b·h^{3}/12 = " + b + "·" + h +
                        "^{3}/12 = " + n(part.b * part.h * part.h * part.h / 12) + u4 +
                        ",  I_{y} = h·b^{3}/12 = " + h + "·" + b + "^{3}/12 = " +
                        n(part.h * part.b * part.b * part.b / 12) + u4 + ",  I_{xy} = 0");
            break;
        case PartKind::RightTriangle: {
            // Opposite corners share a sign, because a half turn leaves the product x·y unchanged.
            // With b = 3 and h = 6 the value is −9·36/72 = −4.5 for these two corners and +4.5 for
            // the other two.
            const bool negative =
                    part.corner == RightCorner::LowerLeft || part.corner == RightCorner::UpperRight;
            doc.text(head + "центр тяжести — на b/3 и h/3 от катетов.");
            doc.formula(A + " = b·h/2 = " + b + "·" + h + "/2 = " + n(part.b * part.h / 2) + u2);
            doc.formula("I_{x} = b·h^{3}/36 = " + n(part.b * part.h * part.h * part.h / 36) + u4 +
                        ",  I_{y} = h·b^{3}/36 = " + n(part.h * part.b * part.b * part.b / 36) +
                        u4);
            doc.formula(std::string("I_{xy} = ") + (negative ? "−" : "+") + "b^{2}·h^{2}/72 = " +
                        (negative ? "−" : "+") + b + "^{2}·" + h + "^{2}/72 = " +
                        n((negative ? -1 : 1) * part.b * part.b * part.h * part.h / 72) + u4 +
                        (negative ? " (прямой угол внизу слева или вверху справа)"
                                  : " (прямой угол внизу справа или вверху слева)"));
            break;
        }
        case PartKind::Circle: {
            const double D = part.d;
            doc.text(head + "центр тяжести — в центре круга.");
            doc.formula(A + " = π·d^{2}/4 = π·" + d + "^{2}/4 = " + n(kPi * D * D / 4) + u2);
            doc.formula("I_{x} = I_{y} = π·d^{4}/64 = π·" + d +
                        "^{4}/64 = " + n(kPi * D * D * D * D / 64) + u4 + ",  I_{xy} = 0");
            break;
        }
        case PartKind::HalfCircle: {
            const double R = part.d / 2;
            // A flat side below or above means the diameter is parallel to x, so the smaller
            // moment belongs to I_x; otherwise the two swap. For r = 10 the centroid lies 4.24
            // from the diameter, and the moments are about 1098 for the axis parallel to it and
            // 3927 for the other.
            const bool flatAlongX =
                    part.flatSide == FlatSide::Below || part.flatSide == FlatSide::Above;
            const std::string across = flatAlongX ? "I_{x}" : "I_{y}";
            const std::string along = flatAlongX ? "I_{y}" : "I_{x}";
            doc.text(head + "r = d/2 = " + n(R) + " " + kLength +
                     ", центр тяжести — на оси симметрии, на 4r/(3π) = " + n(4 * R / (3 * kPi)) +
                     " " + kLength + " от диаметра.");
            doc.formula(A + " = π·r^{2}/2 = " + n(kPi * R * R / 2) + u2);
            doc.formula(across + " = (π/8 − 8/(9π))·r^{4} = 0,1098·r^{4} = " +
                        n((kPi / 8 - 8 / (9 * kPi)) * R * R * R * R) + u4 +
                        " (ось параллельна "
                        "диаметру),  " +
                        along + " = π·r^{4}/8 = " + n(kPi * R * R * R * R / 8) + u4 +
                        ",  I_{xy} = 0");
            break;
        }
        case PartKind::Given: {
            const GivenSection& g = part.given;
            doc.text(head +
                     "характеристики по строке таблицы сортамента (оси таблицы: x вдоль "
                     "стенки или полки, y поперёк).");
            std::string line = A + " = " + n(g.A) + u2 + ",  I_{x} = " + n(g.Ix) + u4 +
                    ",  I_{y} = " + n(g.Iy) + u4;
            // An exact zero leaves I_xy out of the line, as for a profile symmetric about one of
            // its axes.
            if (g.Ixy != 0)
                line += ",  I_{xy} = " + n(g.Ixy) + u4;
            doc.formula(line);
            break;
        }
        }
        std::string change;
        // A quarter turn exchanges x² and y² and makes x·y into −x·y, whichever way it goes. A
        // half turn flips both coordinates, so every product keeps its value.
        switch (part.turn) {
        case PartTurn::Deg90:
        case PartTurn::Deg270:
            change = std::string("часть повёрнута на ") +
                    (part.turn == PartTurn::Deg90 ? "90°" : "270°") +
                    ": I_{x} и I_{y} меняются местами, знак I_{xy} меняется";
            break;
        case PartTurn::Deg180:
            change = "часть повёрнута на 180°: моменты инерции не меняются";
            break;
        case PartTurn::Deg0:
            break;
        }
        // Mirroring flips one coordinate, so only I_xy changes sign. After a quarter turn the two
        // sign changes cancel; the text still names both, one after the other.
        if (part.mirrored)
            change += (change.empty() ? "" : "; ") +
                    std::string("часть отражена: знак I_{xy} меняется");
        if (!change.empty())
            doc.text(capitalised(change, true) + ".");
        if (part.hole)
            doc.text("Это отверстие: его площадь и моменты инерции входят в суммы со знаком «−».");
    }

    void centroid()
    {
        doc.heading("2. Центр тяжести сечения");
        // First moments are areas times coordinates, so their noise is judged by |A|·reach: a net
        // area of 80 and a reach of 10 give 800.
        const double sScale = std::abs(r.A) * reach;
        doc.formula("A = ΣA_{i} = " + sum([](const CompositePartTerms& x) { return x.A; }, 0) +
                    " = " + n(r.A) + unit(2));
        doc.formula("S_{x} = ΣA_{i}·y_{i} = " +
                    sum([](const CompositePartTerms& x) { return x.Sx; }, sScale) + " = " +
                    n(r.Sx, sScale) + unit(3));
        doc.formula("S_{y} = ΣA_{i}·x_{i} = " +
                    sum([](const CompositePartTerms& x) { return x.Sy; }, sScale) + " = " +
                    n(r.Sy, sScale) + unit(3));
        // The pairs cross over: S_x sums A·y and therefore gives y_C, while S_y gives x_C. With
        // areas 20 and 24 at y = 1 and y = 5, S_x = 140 and y_C = 140/44 = 3.18.
        doc.formula("x_{C} = S_{y}/A = " + n(r.Sy, sScale) + "/" + n(r.A) + " = " +
                    len(r.centroid.x) + unit(1) + ",  y_{C} = S_{x}/A = " + n(r.Sx, sScale) + "/" +
                    n(r.A) + " = " + len(r.centroid.y) + unit(1));
        doc.text("Через центр тяжести C проводим центральные оси x_{C} и y_{C}, параллельные "
                 "заданным; далее x и y — эти центральные оси.");
    }

    void distances()
    {
        doc.heading("3. Расстояния до центральных осей и переносные слагаемые");
        doc.text("a_{i} = y_{i} − y_{C} — расстояние от центра тяжести части до оси x_{C}, "
                 "b_{i} = x_{i} − x_{C} — до оси y_{C}; по теореме о параллельном переносе осей "
                 "к собственному моменту части прибавляется a_{i}^{2}·A_{i}, b_{i}^{2}·A_{i} и "
                 "a_{i}·b_{i}·A_{i}.");
        std::vector<std::vector<std::string>> rows{
                {"№", "a_{i}," + unit(1), "b_{i}," + unit(1), "a_{i}^{2}·A_{i}," + unit(4),
                 "b_{i}^{2}·A_{i}," + unit(4), "a_{i}·b_{i}·A_{i}," + unit(4)}};
        // Here a is the offset along y and b the offset along x, so a²·A goes with I_x and b²·A
        // with I_y. For a hole the area is negative, which makes both of these terms negative too.
        for (std::size_t i = 0; i < r.parts.size(); ++i) {
            const CompositePartTerms& part = r.parts[i];
            rows.push_back({intText(static_cast<int>(i + 1)), len(part.a), len(part.b),
                            mom(part.a2A), mom(part.b2A), mom(part.abA)});
        }
        doc.table(rows);
    }

    void centralMoments()
    {
        doc.heading("4. Моменты инерции относительно центральных осей");
        // "(own + transfer)", the transfer's sign written as the sum's.
        const auto bracket = [this](double own, double transfer) {
            // The same rule as in sum: a transfer term that would print as zero gets no minus.
            const bool negative = transfer < 0 && mom(transfer) != "0";
            return "(" + mom(own) + SolutionText::term(negative, t.abs(transfer, moments), false) +
                    ")";
        };
        std::string x, y, xy;
        for (std::size_t i = 0; i < r.parts.size(); ++i) {
            const CompositePartTerms& part = r.parts[i];
            // The brackets are joined by a plus even for a hole, whose minus signs stand inside:
            // own −3 and transfer −40 give "(−3 − 40)".
            x += (i ? " + " : "") + bracket(part.Ix, part.a2A);
            y += (i ? " + " : "") + bracket(part.Iy, part.b2A);
            xy += (i ? " + " : "") + bracket(part.Ixy, part.abA);
        }
        doc.formula("I_{x} = Σ(I_{x i} + a_{i}^{2}·A_{i}) = " + x + " = " + mom(r.Ix) + unit(4));
        doc.formula("I_{y} = Σ(I_{y i} + b_{i}^{2}·A_{i}) = " + y + " = " + mom(r.Iy) + unit(4));
        doc.formula("I_{xy} = Σ(I_{xy i} + a_{i}·b_{i}·A_{i}) = " + xy + " = " + mom(r.Ixy) +
                    unit(4));
    }

    void principalAxes()
    {
        doc.heading("5. Главные центральные оси и главные моменты инерции");
        const double dI = r.Ix - r.Iy;
        // This case must come first: it also has I_xy = 0, and the next branch would then name a
        // larger moment where the two are equal. That next test is exact, so any remainder in
        // I_xy, however small, goes to the general case.
        if (r.everyAxisPrincipal) {
            doc.text("I_{x} = I_{y} и I_{xy} = 0: любая центральная ось — главная, все "
                     "центральные моменты инерции равны. Принимаем u = x, v = y, α_{0} = 0.");
        } else if (r.Ixy == 0) {
            doc.text(std::string("I_{xy} = 0: центральные оси x и y — главные. ") +
                     (r.uFromY ? "I_{y} > I_{x}, поэтому ось максимума u — это ось y "
                                 "(α_{0} = 90°), ось минимума v — ось x."
                               : "I_{x} > I_{y}, поэтому ось максимума u — это ось x "
                                 "(α_{0} = 0), ось минимума v — ось y."));
        } else {
            doc.text("I_{xy} ≠ 0: оси x и y не главные. Угол α_{0} поворота главных осей "
                     "(положительный — против часовой стрелки):");
            // A difference that prints as "0" counts as equality, since the general formula would
            // otherwise show a division by zero. The tangent is then infinite: I_xy > 0 gives 2α₀
            // = −90°.
            if (r.Ix == r.Iy || t.num(dI, moments) == "0")
                doc.formula("tg 2α_{0} = −2·I_{xy}/(I_{x} − I_{y}) → " +
                            std::string(r.Ixy > 0 ? "−∞" : "+∞") + " (I_{x} = I_{y}),  2α_{0} = " +
                            (r.Ixy > 0 ? "−90°" : "90°") + ",  α_{0} = " + deg(r.alpha0Table));
            else
                doc.formula("tg 2α_{0} = −2·I_{xy}/(I_{x} − I_{y}) = −2·" + t.factor(r.Ixy) + "/(" +
                            mom(r.Ix) + " − " + t.factor(r.Iy) + ") = " + n(-2 * r.Ixy / dI) +
                            ",  2α_{0} = " + deg(2 * r.alpha0Table) +
                            ",  α_{0} = " + deg(r.alpha0Table));
            // This must be the same condition as for the formula above, or the explanation would
            // not fit the angle just printed.
            if (r.Ix == r.Iy || t.num(dI, moments) == "0")
                doc.text(std::string("При I_{x} = I_{y} ось максимума u повёрнута от оси x на ") +
                         deg(r.alpha0) + (r.Ixy > 0 ? " (I_{xy} > 0)." : " (I_{xy} < 0)."));
            else if (r.uFromY)
                doc.text("Правило: угол α_{0}, найденный по арктангенсу (|α_{0}| ≤ 45°), "
                         "откладывается от той из осей x и y, момент инерции относительно "
                         "которой больше. Здесь I_{y} > I_{x}: ось максимума u получается "
                         "поворотом оси y на " +
                         deg(r.alpha0Table) + ", то есть она повёрнута от оси x на " +
                         deg(r.alpha0) + "; ось минимума v перпендикулярна ей.");
            else
                doc.text("Правило: угол α_{0}, найденный по арктангенсу (|α_{0}| ≤ 45°), "
                         "откладывается от той из осей x и y, момент инерции относительно "
                         "которой больше. Здесь I_{x} > I_{y}: ось максимума u получается "
                         "поворотом оси x на " +
                         deg(r.alpha0) + "; ось минимума v перпендикулярна ей.");
        }
        // Centre and radius of Mohr's circle. For I_x = 100, I_y = 300 and I_xy = 50 the mean is
        // 200 and the radius √(100² + 50²) = 111.8, so the extremes are 311.8 and 88.2. In this
        // case tg 2α₀ = 0.5 and α₀ = 13.28°, counted from y because I_y is the larger.
        const double mean = (r.Ix + r.Iy) / 2;
        const double radius = std::hypot(dI / 2, r.Ixy);
        doc.formula(
                "I_{max, min} = (I_{x} + I_{y})/2 ± √(((I_{x} − I_{y})/2)^{2} + I_{xy}^{2}) = " +
                mom(mean) + " ± " + mom(radius));
        doc.formula("I_{u} = I_{max} = " + mom(r.Iu) + unit(4) +
                    ",  I_{v} = I_{min} = " + mom(r.Iv) + unit(4));
        // The maximum is worked out a second time by turning the axes through alpha0, so an angle
        // that does not fit I_u would show up as a different number. With I_xy = 0 the axes are
        // already principal and the line would add nothing.
        if (!r.everyAxisPrincipal && r.Ixy != 0) {
            const double a = r.alpha0, c = std::cos(a), s = std::sin(a);
            doc.formula("I_{u} = I_{x}·cos^{2}α_{0} + I_{y}·sin^{2}α_{0} − I_{xy}·sin 2α_{0} = " +
                        mom(r.Ix * c * c + r.Iy * s * s - r.Ixy * std::sin(2 * a)) + unit(4) +
                        " (α_{0} = " + deg(a) + ")");
        }
    }

    void checks()
    {
        doc.heading("6. Проверки");
        // The sums are formed from unrounded values and only then printed, so the last digit may
        // differ from the sum of the printed terms.
        doc.formula("I_{u} + I_{v} = " + mom(r.Iu) + " + " + mom(r.Iv) + " = " + mom(r.Iu + r.Iv) +
                    unit(4) + ";  I_{x} + I_{y} = " + mom(r.Ix) + " + " + mom(r.Iy) + " = " +
                    mom(r.Ix + r.Iy) + unit(4));
        doc.formula("I_{uv} = (I_{x} − I_{y})/2·sin 2α_{0} + I_{xy}·cos 2α_{0} = " + mom(r.Iuv) +
                    unit(4));
        doc.text("Сумма осевых моментов инерции не зависит от поворота осей, а центробежный "
                 "момент относительно главных осей равен нулю: обе проверки выполнены.");
    }

    void radiiAndModuli()
    {
        doc.heading("7. Радиусы инерции и моменты сопротивления");
        const std::string u1 = unit(1);
        doc.formula("i_{x} = √(I_{x}/A) = " + n(r.ix) + u1 + ",  i_{y} = √(I_{y}/A) = " + n(r.iy) +
                    u1);
        doc.formula("i_{u} = √(I_{u}/A) = " + n(r.iu) + u1 + ",  i_{v} = √(I_{v}/A) = " + n(r.iv) +
                    u1);
        // The points are given in the axes the user entered, while v_max and u_max below are
        // distances from the principal axes, so the two cannot be compared directly.
        doc.text("Моменты сопротивления относительно главных осей — по наиболее удалённым от них "
                 "точкам контура: от оси u — точка " +
                 point(r.farthestFromU) + ", от оси v — точка " + point(r.farthestFromV) +
                 " (в заданных осях).");
        // The distance from the u axis is measured along v, hence I_u goes with v_max. For
        // example, 311.8 over 5 gives W_u = 62.36.
        doc.formula("W_{u} = I_{u}/v_{max} = " + mom(r.Iu) + "/" + n(r.vMax) + " = " + n(r.Wu) +
                    unit(3) + ",  W_{v} = I_{v}/u_{max} = " + mom(r.Iv) + "/" + n(r.uMax) + " = " +
                    n(r.Wv) + unit(3));
    }

    // A semicolon divides the coordinates because the decimal separator may itself be a comma.
    std::string point(PlanePoint q) const { return "(" + len(q.x) + "; " + len(q.y) + ")"; }

    void picture()
    {
        // The extent of every outline in the given axes.
        double x0 = r.centroid.x, x1 = x0, y0 = r.centroid.y, y1 = y0;
        // The extent starts at the centroid and not at zero, so C is in view even where it lies
        // outside the material, and a section far from the origin still fills the picture.
        const auto take = [&](PlanePoint q) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        };
        std::vector<std::vector<PlanePoint>> outlines;
        for (const PlacedPart& part : r.placed) {
            outlines.push_back(outline(part));
            for (PlanePoint q : outlines.back())
                take(q);
        }
        const double span = std::max(x1 - x0, y1 - y0);
        // Written as a negation so that NaN ends here too. With no extent there is no scale, and
        // step 8 is left out together with its heading.
        if (!(span > 0))
            return;
        // One factor serves both directions, so shapes keep their proportions. The smaller free
        // side is 4800, so a section 24 cm across is drawn at 200 twips per cm.
        const double k =
                std::min(kPictureWidth - 2 * kPictureMargin, kPictureHeight - 2 * kPictureMargin) /
                span;
        const double midX = (x0 + x1) / 2, midY = (y0 + y1) / 2;
        const double cx = kPictureLeft + kPictureWidth / 2, cy = kPictureTop + kPictureHeight / 2;
        const auto px = [&](double x) { return float(cx + k * (x - midX)); };
        // Picture coordinates grow downwards, hence the minus.
        const auto py = [&](double y) { return float(cy - k * (y - midY)); };

        Picture pic;
        pic.setForeColor(kBlack);
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            const std::vector<PlanePoint>& o = outlines[i];
            for (std::size_t j = 0; j < o.size(); ++j) {
                // The modulo joins the last point to the first. For a half circle this closing
                // edge is the diameter itself.
                const PlanePoint a = o[j], b = o[(j + 1) % o.size()];
                pic.line(px(a.x), py(a.y), px(b.x), py(b.y));
            }
            // The part's own centroid: a small cross, its name below right.
            const float x = px(r.parts[i].centroid.x), y = py(r.parts[i].centroid.y);
            // The cross has a fixed size in twips, so it stays readable at any scale.
            pic.line(x - 60, y, x + 60, y);
            pic.line(x, y - 60, x, y + 60);
            pic.text(Slot::Label1, x + 50, y + 20, "C" + intText(static_cast<int>(i + 1)));
        }
        // The central axes through C, and the principal axes turned by alpha0,
        // each across the whole picture.
        const float Cx = px(r.centroid.x), Cy = py(r.centroid.y);
        // The direction is a unit vector in picture coordinates, with y downwards. The name is put
        // at the far end of the chord, which is the positive end of the axis.
        const auto axis = [&](double dx, double dy, const char* name) {
            const Chord c = chord(Cx, Cy, dx, dy);
            pic.line(float(Cx + c.from * dx), float(Cy + c.from * dy), float(Cx + c.to * dx),
                     float(Cy + c.to * dy));
            pic.text(Slot::Label1, float(Cx + c.to * dx) + 60, float(Cy + c.to * dy) - 280, name);
        };
        axis(1, 0, "x");
        axis(0, -1, "y");
        pic.circle(Cx, Cy, 50);
        pic.text(Slot::Label1, Cx - 250, Cy - 300, "C");
        pic.setForeColor(kRed);
        // In the section's axes u is (cos, sin) and v is (−sin, cos), a quarter turn
        // counter-clockwise; the second component changes sign on the picture. For 30° that gives
        // (0.87, −0.5) and (−0.5, −0.87).
        const double c = std::cos(r.alpha0), s = std::sin(r.alpha0);
        axis(c, -s, "u"); // y runs downwards on the picture
        axis(-s, -c, "v");
        pic.setForeColor(kBlack);
        // Called once the last label is in place, because the axis names are set close to the
        // edges and may reach past them.
        pic.keepTextsInside(kPictureLeft, kPictureTop, kPictureLeft + kPictureWidth,
                            kPictureTop + kPictureHeight);

        doc.heading("8. Рисунок");
        doc.text("Сечение в масштабе: части и их центры тяжести C_{i}, центр тяжести сечения C, "
                 "центральные оси x и y, красным — главные оси u (I_{max}) и v (I_{min}), "
                 "α_{0} = " +
                 deg(r.alpha0) + ".");
        // The picture is moved into the document and must not be used after this call.
        doc.picture(std::move(pic), kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    }

    // How far a line through (x, y) along (dx, dy), a unit vector, runs
    // either way inside the picture, short of its edges.
    struct Chord {
        double from = 0, to = 0;
    };
    static Chord chord(double x, double y, double dx, double dy)
    {
        const double inset = kPictureMargin / 3;
        const double lo[2] = {kPictureLeft + inset, kPictureTop + inset};
        const double hi[2] = {kPictureLeft + kPictureWidth - inset,
                              kPictureTop + kPictureHeight - inset};
        const double at[2] = {x, y}, along[2] = {dx, dy};
        // Starts wider than any picture and is narrowed by each direction in turn. A unit vector
        // has at least one component well away from zero, so at least one direction sets a limit.
        Chord c{-1e9, 1e9};
        for (int i = 0; i < 2; ++i) {
            // A line parallel to these two edges never meets them, and dividing would blow up: cos
            // 90° comes out near 6e-17 rather than zero.
            if (std::abs(along[i]) < 1E-12)
                continue;
            // With a negative component the upper edge is met first, hence the swap. From (3600,
            // 3300) along (0, −1) the values are 3000 and −3000, and the chord runs from −3000 to
            // 3000.
            double t0 = (lo[i] - at[i]) / along[i], t1 = (hi[i] - at[i]) / along[i];
            if (t0 > t1)
                std::swap(t0, t1);
            c.from = std::max(c.from, t0);
            c.to = std::min(c.to, t1);
        }
        return c;
    }

    // A part's outline as a closed polygon: an arc is walked in short chords.
    static std::vector<PlanePoint> outline(const PlacedPart& part)
    {
        if (!part.arc)
            return part.polygon;
        const PartArc& a = *part.arc;
        // A full circle gets 48 chords of 7.5° and a half circle 24; the minimum of 8 keeps a
        // short arc from looking angular.
        const int steps = std::max(8, static_cast<int>(std::ceil(48 * a.sweep / (2 * kPi))));
        std::vector<PlanePoint> o;
        // Both ends of an open arc are included, so there is one point more than there are chords.
        for (int j = 0; j <= steps; ++j) {
            if (j == steps && a.sweep >= 2 * kPi - 1e-12)
                break; // a whole circle closes on its first point
            const double phi = a.start + a.sweep * j / steps;
            o.push_back(
                    {a.centre.x + a.radius * std::cos(phi), a.centre.y + a.radius * std::sin(phi)});
        }
        return o;
    }
};

} // namespace

// Returns a titled document in either case, so the caller needs no separate path for a refusal.
SolutionDocument compositeDocument(const CompositeProblem& problem,
                                   const CompositeSolution& solution, char separator)
{
    SolutionDocument doc;
    doc.title = "Решение: геометрические характеристики сечения";
    if (!solution.ok()) {
        std::string why = refusalMessage(solution.refusal);
        // A negative index means the refusal concerns no single part; otherwise the part is named
        // by its number counted from 1.
        if (solution.refusedPart >= 0)
            why = "Часть " + intText(solution.refusedPart + 1) + ": " + why;
        doc.text("Сечение не построено: решения нет. " + why);
        return doc;
    }
    Writer w(problem, solution.result, separator);
    // The Writer fills a document of its own, so the title has to be carried over to it.
    w.doc.title = doc.title;
    w.parts();
    w.centroid();
    w.distances();
    w.centralMoments();
    w.principalAxes();
    w.checks();
    w.radiiAndModuli();
    w.picture();
    return w.doc;
}

} // namespace krivel
