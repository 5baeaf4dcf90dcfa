// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/sectiondocument.h"

#include "basic/numbertext.h"
#include "draw/colors.h"
#include "section/sectionsheet.h"
#include "solution/solutiontext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace krivel {

namespace {

// Turns an already computed section result into a Russian step-by-step solution document.
// sectionDocument builds one Writer, whose methods append headings, text and formulas to the same
// doc, so the order of calls is the order on the page. rule() has to come first: it picks the
// stress unit that stresses() later prints in. Optional fields of the result steer the wording,
// for instance a missing resultant point stands for N = 0. The picture step solves the section
// again on a copy, to get the sheet's own drawing before the kern, the resultant and the neutral
// line go over it. A result that is not ok gives only a title and one sentence.
constexpr Color kBlue = 0xC00000; // RGB 0, 0, 192

// The program's sign rule, said once at the top of every section solution.
constexpr const char* kSignRule =
        "Правило знаков: сила, направленная в сечение, сжимает стержень и считается "
        "положительной, сила из сечения растягивает его и считается отрицательной. Поэтому "
        "N > 0 и σ > 0 — сжатие, N < 0 и σ < 0 — растяжение.";

// These strings have to match, letter for letter, the rectangle's point names set in
// stressPoints(): stresses() finds the sheet's point A by comparing the two texts. Corner::None
// gives an empty string, which matches none of those names.
const char* cornerName(Corner c)
{
    switch (c) {
    case Corner::BottomRight:
        return "нижний правый угол";
    case Corner::BottomLeft:
        return "нижний левый угол";
    case Corner::TopLeft:
        return "верхний левый угол";
    case Corner::TopRight:
        return "верхний правый угол";
    case Corner::None:
        break;
    }
    return "";
}

// Holds the document under construction and the formatting helpers. The result and the problem are
// kept by reference, so both have to outlive the Writer; it is a local of sectionDocument, which
// guarantees that.
class Writer {
public:
    Writer(const SectionWorked& s, const SectionProblem& problem, char sep)
        : s(s), problem(problem), t(sep)
    {
    }
    SolutionDocument doc;
    const SectionWorked& s;
    const SectionProblem& problem;
    SolutionText t;

    std::string n(double v) const { return t.num(v); }
    std::string a(double v) const { return t.abs(v); }
    std::string point(double x, double y) const { return "(" + n(x) + "; " + n(y) + ")"; }

    // For a value that stands as an operand in a product or quotient; n() is for results and
    // values standing alone.
    std::string factor(double v) const { return t.factor(v); }
    // A stress in the solution's one unit.
    std::string sg(double v) const { return t.stress(v, unit); }
    // Compression or tension by the program's rule.
    static const char* kind(double sigma)
    {
        // The comparison with zero is exact, with no tolerance, so only a true zero gets the third
        // wording.
        return sigma > 0 ? "сжатие" : sigma < 0 ? "растяжение" : "напряжений нет";
    }

    // Set by rule() and read by sg() and stresses(), so rule() has to run before any stress is
    // printed.
    SolutionText::StressUnit unit;

    void rule()
    {
        doc.text(kSignRule);
        // One unit for every stress of the solution: the largest one's.
        double big = std::abs(s.sigmaN);
        // The list is empty for an Own section without an outline; then sigmaN alone decides the
        // unit.
        for (const StressPoint& p : s.points)
            big = std::max(big, std::abs(p.sigma));
        unit = SolutionText::stressUnit(big);
    }

    // Prints each formula three ways: in letters, with the numbers put in, and with the stored
    // result. Nothing is recomputed here, so a change to a formula in the solver needs the same
    // change in this text.
    void properties()
    {
        doc.heading("1. Геометрические характеристики сечения");
        // In products a negative dimension (the window lets one through) is bracketed.
        const std::string B = factor(s.B), H = factor(s.H), D = factor(s.D);
        switch (s.shape) {
        case SectionShape::Rectangle:
            doc.text("Прямоугольник B × H = " + n(s.B) + " × " + n(s.H) + " м.");
            doc.formula("A = B·H = " + B + "·" + H + " = " + n(s.A) + " м^{2}");
            doc.formula("I_{x} = B·H^{3}/12 = " + B + "·" + H + "^{3}/12 = " + n(s.Ix) + " м^{4}");
            doc.formula("I_{y} = H·B^{3}/12 = " + H + "·" + B + "^{3}/12 = " + n(s.Iy) + " м^{4}");
            break;
        case SectionShape::Triangle:
            // The legs are passed twice: plain for the sentence and as factors for the products.
            triangle(n(s.B), n(s.H), B, H);
            break;
        case SectionShape::Circle:
            // The printed 3.14 has to stay equal to the constant the solver uses for A and I, or
            // the shown product would not give the shown result. For D = 2 that is A = 3.14·4/4 =
            // 3.14 and I = 3.14·16/64 = 0.785.
            doc.text("Круг диаметром D = " + n(s.D) + " м (π = " + n(3.14) + ", как на листе).");
            doc.formula("A = π·D^{2}/4 = " + n(3.14) + "·" + D + "^{2}/4 = " + n(s.A) + " м^{2}");
            doc.formula("I_{x} = I_{y} = π·D^{4}/64 = " + n(3.14) + "·" + D +
                        "^{4}/64 = " + n(s.Ix) + " м^{4}");
            break;
        case SectionShape::Own:
            // With an outline the axes are the principal ones, so the text can state that the
            // product of inertia is zero. Without one only the three given figures are known.
            if (s.outline) {
                doc.text("Сечение своей формы передано из задачи «Геометрические характеристики "
                         "сечения»: оси x и y — его главные центральные оси u и v, поэтому "
                         "I_{x} = I_{u}, I_{y} = I_{v}, I_{xy} = 0; координаты сил и вершин "
                         "контура отсчитываются от центра тяжести по осям u и v.");
                doc.formula("A = " + n(s.A) + " м^{2},  I_{x} = I_{u} = " + n(s.Ix) +
                            " м^{4},  I_{y} = I_{v} = " + n(s.Iy) + " м^{4}");
                break;
            }
            doc.text("Сечение своей формы: характеристики заданы.");
            doc.formula("A = " + n(s.A) + " м^{2},  I_{x} = " + n(s.Ix) +
                        " м^{4},  I_{y} = " + n(s.Iy) + " м^{4}");
            break;
        }
    }

    // The right triangle: its axes parallel to the legs are central but not
    // principal, so the product of inertia and the principal axes are shown.
    void triangle(const std::string& legB, const std::string& legH, const std::string& B,
                  const std::string& H)
    {
        doc.text("Прямоугольный треугольник: катет B = " + legB +
                 " м вдоль оси x, катет H = " + legH +
                 " м вдоль оси y, прямой угол внизу слева. Оси x и y проходят через центр "
                 "тяжести (на B/3 правее вертикального катета и на H/3 выше горизонтального) "
                 "параллельно катетам.");
        doc.formula("A = B·H/2 = " + B + "·" + H + "/2 = " + n(s.A) + " м^{2}");
        doc.formula("I_{x} = B·H^{3}/36 = " + B + "·" + H + "^{3}/36 = " + n(s.Ix) + " м^{4}");
        doc.formula("I_{y} = H·B^{3}/36 = " + H + "·" + B + "^{3}/36 = " + n(s.Iy) + " м^{4}");
        // The minus is written into the formula because both legs enter squared and cannot supply
        // it. For B = 6 and H = 3 the result is −36·9/72 = −4.5.
        doc.formula("I_{xy} = −B^{2}·H^{2}/72 = −" + B + "^{2}·" + H + "^{2}/72 = " + n(s.Ixy) +
                    " м^{4}");
        doc.text("Центробежный момент инерции I_{xy} ≠ 0 (он отрицателен, потому что прямой угол "
                 "внизу слева): оси x и y не главные. Главные центральные оси u и v повёрнуты "
                 "относительно x и y на угол α_{0} (против часовой стрелки, если α_{0} > 0):");
        // Equal legs make the denominator zero, so the limit is printed in words instead of a
        // quotient. For B = 6 and H = 3, I_x = 4.5, I_y = 18 and I_xy = −4.5 give −9/13.5 ≈ −0.667
        // and α0 ≈ −16.85°. The solver sets alpha0 only when I_xy is not zero, and it is
        // dereferenced here without a test.
        doc.formula("tg 2α_{0} = 2·I_{xy}/(I_{y} − I_{x}) = 2·" + factor(s.Ixy) + "/(" + n(s.Iy) +
                    " − " + factor(s.Ix) + ")" +
                    (s.Iy != s.Ix ? " = " + n(2 * s.Ixy / (s.Iy - s.Ix))
                                  : std::string(" → −∞ (I_{x} = I_{y}), 2α_{0} = −90°")) +
                    ",  α_{0} = " + fixed(*s.alpha0, 2) + "°");
        doc.formula("I_{u} = I_{x}·cos^{2}α_{0} + I_{y}·sin^{2}α_{0} − I_{xy}·sin 2α_{0} = " +
                    n(s.Iu) + " м^{4}");
        doc.formula("I_{v} = I_{x}·sin^{2}α_{0} + I_{y}·cos^{2}α_{0} + I_{xy}·sin 2α_{0} = " +
                    n(s.Iv) + " м^{4}");
        // The sum does not depend on the angle: cos² and sin² add up to 1 and the I_xy terms
        // cancel. Which of u and v is the stronger axis depends on the legs, hence the comparison;
        // for B = 6 and H = 3, I_u ≈ 3.14 is the smaller and I_v ≈ 19.36 the larger.
        doc.text(std::string("Проверка: I_{u} + I_{v} = I_{x} + I_{y} = ") + n(s.Ix + s.Iy) +
                 " м^{4}; " +
                 (s.Iu >= s.Iv ? "I_{u} = I_{max}, I_{v} = I_{min}."
                               : "I_{u} = I_{min}, I_{v} = I_{max}.") +
                 " Напряжения ниже вычислены в осях x и y по общей формуле, учитывающей I_{xy}; "
                 "в главных осях u и v они получились бы теми же.");
    }

    // v with `places` decimals, the solution's minus and separator.
    std::string fixed(double v, int places) const
    {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", places, v);
        // This local s hides the member s for the rest of the method.
        std::string s = buf;
        // A text made up only of minus, zeros and the point is a rounded zero, so its sign is
        // dropped: -0.001 with two places becomes 0.00, while -0.05 keeps its minus because of the
        // 5.
        if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-')
            s.erase(0, 1); // -0.00
        for (char& c : s)
            if (c == '.')
                c = t.separator();
        // The ASCII hyphen is swapped for the typographic minus that the formulas use.
        return s[0] == '-' ? "−" + s.substr(1) : s;
    }

    // Builds the three sums side by side in one pass over the forces, then prints the totals the
    // solver accumulated from the same list.
    void resultants()
    {
        doc.heading("2. Продольная сила и изгибающие моменты");
        doc.text("Силы, направленные в сечение, входят в суммы со знаком «+», из сечения — со "
                 "знаком «−»; M_{x} = ΣF·y, M_{y} = ΣF·x.");
        std::string N = "N = ", Mx = "M_{x} = ", My = "M_{y} = ";
        bool first = true;
        for (const SectionTerm& f : s.forces) {
            // F already carries the direction as its sign, so the sign and the magnitude go to
            // term() separately. The coordinate keeps its own sign as a factor: F = −5 at y = −2
            // is shown as minus 5 times −2 and adds +10 to M_x.
            N += SolutionText::term(f.F < 0, a(f.F), first);
            Mx += SolutionText::term(f.F < 0, a(f.F) + "·" + factor(f.Y), first);
            My += SolutionText::term(f.F < 0, a(f.F) + "·" + factor(f.X), first);
            first = false;
        }
        // Still true when no force was counted; a plain 0 then keeps the formula from having
        // nothing between its two equals signs.
        if (first) {
            N += "0";
            Mx += "0";
            My += "0";
        }
        doc.formula(N + " = " + n(s.N) + " Н");
        doc.formula(Mx + " = " + n(s.Mx) + " Н·м");
        doc.formula(My + " = " + n(s.My) + " Н·м");
        // Zero is left out here because the last branch of this method says it.
        if (s.N != 0)
            doc.text(std::string("N ") +
                     (s.N > 0 ? "> 0: продольная сила сжимает стержень."
                              : "< 0: продольная сила растягивает стержень."));
        const std::string shown = sectionForceText(problem, s.sheet);
        // The sheet's figure is explained only if its text differs from both the exact value and
        // that value rounded to single precision; otherwise the reader would be told of a
        // difference that cannot be seen.
        if (SolutionText::typeset(shown) != t.abs(s.N) &&
            SolutionText::typeset(shown) != t.single(float(std::abs(s.N))))
            doc.text("На листе N показана как " + shown +
                     " H: лист хранит σ_{N} = N/A с "
                     "точностью 7 знаков (single) и умножает его снова на A; точно |N| = " +
                     a(s.N) + " Н.");
        // The solver sets xF and yF together, and only for N ≠ 0, so testing one covers both and
        // the divisions shown below are defined.
        if (s.xF) {
            doc.text("Точка приложения равнодействующей:");
            doc.formula("x_{F} = M_{y}/N = " + n(s.My) + "/" + factor(s.N) + " = " + n(*s.xF) +
                        " м,  y_{F} = M_{x}/N = " + n(s.Mx) + "/" + factor(s.N) + " = " + n(*s.yF) +
                        " м");
        } else {
            doc.text("N = 0: сечение испытывает чистый изгиб, точки равнодействующей нет.");
        }
    }

    void stresses()
    {
        doc.heading("3. Нормальные напряжения");
        doc.formula("σ_{N} = N/A = " + n(s.N) + "/" + factor(s.A) + " = " + sg(s.sigmaN) +
                    " — напряжение от продольной силы");
        const std::string u = std::string(" (") + unit.name + ", x и y в м)";
        // Stresses and gradients are stored in pascals; dividing by k gives bare numbers in the
        // common unit. With 1e6 pascals to the unit, 2.5e6 is printed as 2.5.
        const double k = unit.pascals;
        // The split mirrors the solver: only the triangle has a product of inertia, so for the
        // other shapes the coefficients reduce to M_x/I_x and M_y/I_y.
        if (s.shape == SectionShape::Triangle) {
            doc.text("Оси x и y не главные, поэтому напряжение считается по общей формуле:");
            doc.formula("σ = σ_{N} + k_{y}·y + k_{x}·x,  Δ = I_{x}·I_{y} − I_{xy}^{2} = " +
                        n(s.Ix * s.Iy - s.Ixy * s.Ixy) + " м^{8}");
            doc.formula("k_{y} = (M_{x}·I_{y} − M_{y}·I_{xy})/Δ = (" + n(s.Mx) + "·" +
                        factor(s.Iy) + " − " + factor(s.My) + "·" + factor(s.Ixy) +
                        ")/Δ = " + sg(s.ky) + "/м");
            doc.formula("k_{x} = (M_{y}·I_{x} − M_{x}·I_{xy})/Δ = (" + n(s.My) + "·" +
                        factor(s.Ix) + " − " + factor(s.Mx) + "·" + factor(s.Ixy) +
                        ")/Δ = " + sg(s.kx) + "/м");
        } else {
            doc.formula("σ = σ_{N} + M_{x}·y/I_{x} + M_{y}·x/I_{y}");
            doc.formula("σ = " + n(s.N) + "/" + factor(s.A) +
                        SolutionText::term(s.Mx < 0, a(s.Mx), false) + "·y/" + factor(s.Ix) +
                        SolutionText::term(s.My < 0, a(s.My), false) + "·x/" + factor(s.Iy));
        }
        // Both branches end in this one equation, since the solver fills kx and ky for every
        // shape.
        doc.formula("σ = " + n(s.sigmaN / k) + SolutionText::term(s.ky < 0, a(s.ky / k), false) +
                    "·y" + SolutionText::term(s.kx < 0, a(s.kx / k), false) + "·x" + u);
        // Has to return before high and low are dereferenced below: they stay unset when there are
        // no points.
        if (s.points.empty()) {
            doc.text("Форма сечения неизвестна, поэтому напряжения в его крайних точках не "
                     "определяются; σ_{N} = N/A = " +
                     sg(s.sigmaN) + ".");
            return;
        }
        std::vector<std::vector<std::string>> rows{
                {"Точка", "x, м", "y, м", std::string("σ, ") + unit.name, ""}};
        for (const StressPoint& p : s.points) {
            std::string name = p.name;
            // The sheet marks one corner of a rectangle as its point A; that row gets a note so
            // that the two can be compared.
            if (s.shape == SectionShape::Rectangle && s.sheet.corner != Corner::None &&
                p.name == cornerName(s.sheet.corner))
                name += " (точка A листа)";
            rows.push_back({name, n(p.x), n(p.y), n(p.sigma / k), kind(p.sigma)});
        }
        doc.table(rows);
        const StressPoint& hi = *s.high;
        const StressPoint& lo = *s.low;
        doc.formula("σ_{max} = " + sg(hi.sigma) + " (" + kind(hi.sigma) + "), " + where(hi));
        doc.formula("σ_{min} = " + sg(lo.sigma) + " (" + kind(lo.sigma) + "), " + where(lo));
        // Stress is linear over the section, so its two extremes settle the sign everywhere. When
        // they differ in sign, or just one of them is zero, no sentence is added.
        if (lo.sigma > 0)
            doc.text("Во всех точках сечения σ > 0: всё сечение сжато.");
        else if (hi.sigma < 0)
            doc.text("Во всех точках сечения σ < 0: всё сечение растянуто.");
        else if (hi.sigma == 0 && lo.sigma == 0)
            doc.text("Во всех точках сечения σ = 0.");
        if (s.shape == SectionShape::Rectangle && s.sheet.sigmaA) {
            std::string shown =
                    "На листе у точки A показано |σ| = " + t.single(*s.sheet.sigmaA) + " Па";
            // The exact stress at point A is looked up by corner name, and its magnitude is taken
            // because the sheet shows |σ|. The remark on precision is added only when the two
            // printed texts differ.
            double exact = 0;
            for (const StressPoint& p : s.points)
                if (p.name == cornerName(s.sheet.corner))
                    exact = std::abs(p.sigma);
            if (t.single(*s.sheet.sigmaA) != t.abs(exact))
                shown += " (точно " + t.abs(exact) +
                        " Па): лист считает в числах одинарной точности, 7 значащих цифр";
            doc.text(shown + ".");
        }
    }

    // Every point where sigma takes the extreme's value (two vertices may share it).
    std::string where(const StressPoint& extreme) const
    {
        // Equality is judged relative to the largest stress, since rounding can split values that
        // should be equal: with a peak of 2e6 Pa the tolerance is 2e-6 Pa. If all stresses are
        // zero the tolerance is zero too, and every point is listed.
        double scale = 0;
        for (const StressPoint& p : s.points)
            scale = std::max(scale, std::abs(p.sigma));
        std::string out;
        for (const StressPoint& p : s.points)
            if (std::abs(p.sigma - extreme.sigma) <= 1e-12 * scale)
                out += (out.empty() ? "" : "; ") + p.name + " " + point(p.x, p.y);
        return out;
    }

    // Picks one of four wordings from which optional fields are set: no line, an oblique line, or
    // a line parallel to either axis.
    void line()
    {
        doc.heading("4. Нейтральная линия");
        if (!s.hasLine) {
            doc.text(s.shape == SectionShape::Triangle
                             ? "k_{x} = k_{y} = 0: напряжения во всех точках сечения одинаковы, "
                               "нейтральной линии нет."
                             : "M_{x} = M_{y} = 0: напряжения во всех точках сечения одинаковы, "
                               "нейтральной линии нет.");
            return;
        }
        const bool tri = s.shape == SectionShape::Triangle;
        doc.text("Нейтральная линия — геометрическое место точек сечения, где σ = 0 (σ_{N} = N/A "
                 "— напряжение от продольной силы):");
        doc.formula(tri ? "σ_{N} + k_{y}·y + k_{x}·x = 0"
                        : "σ_{N} + M_{x}·y/I_{x} + M_{y}·x/I_{y} = 0");
        const std::string y0 = tri ? "y_{0} = −σ_{N}/k_{y}" : "y_{0} = −σ_{N}·I_{x}/M_{x}";
        const std::string x0 = tri ? "x_{0} = −σ_{N}/k_{x}" : "x_{0} = −σ_{N}·I_{y}/M_{y}";
        // slope exists when σ changes along y, and x0 when it changes along x; both together mean
        // the line is oblique and cuts both axes.
        if (s.slope && s.x0) {
            // The coefficients go in ascending order, the constant y0 first and then the slope.
            doc.formula((tri ? "y = −(k_{x}/k_{y})·x − σ_{N}/k_{y} = "
                             : "y = −(M_{y}·I_{x})/(I_{y}·M_{x})·x − σ_{N}·I_{x}/M_{x} = ") +
                        t.polynomial({*s.y0, *s.slope}, "x", 1) + " (м)");
            doc.formula("Отрезки на осях: " + x0 + " = " + n(*s.x0) + " м,  " + y0 + " = " +
                        n(*s.y0) + " м");
        } else if (s.y0) {
            doc.formula(std::string(tri ? "k_{x} = 0" : "M_{y} = 0") +
                        ": линия параллельна оси x,  y = " + y0 + " = " + n(*s.y0) + " м");
        } else {
            // Reached only with x0 set: hasLine is true and there is no y0, so σ has to vary along
            // x.
            doc.formula(std::string(tri ? "k_{y} = 0" : "M_{x} = 0") +
                        ": линия параллельна оси y,  x = " + x0 + " = " + n(*s.x0) + " м");
        }
        // fi is set for an oblique line only. The exact angle is printed first and the sheet's
        // whole degrees after it, because 3.14 and rounding down can move the latter by a degree.
        if (s.fi) {
            doc.formula("φ = arctg(" + n(*s.slope) + ") = " + fixed(*s.angle, 2) + "°");
            if (s.sheet.fi)
                doc.text("На листе fi = " + fixed(*s.sheet.fi, 0) +
                         " гр.: лист переводит радианы в градусы множителем 180/" + n(3.14) +
                         " и округляет вниз до целого градуса.");
        }
    }

    // step is only the number in the heading; the caller keeps the numbering.
    void kern(int step)
    {
        doc.heading(intText(step) + ". Ядро сечения");
        // kernKnown is false for two separate reasons: sizes that are not positive for the
        // standard shapes, and no usable outline for an Own section. Each gets its own text.
        if (!s.kernKnown && s.shape != SectionShape::Own) {
            doc.text("Размеры сечения не положительны: контура нет, ядро сечения не строится.");
            return;
        }
        if (!s.kernKnown) {
            doc.text("Для сечения своей формы контур неизвестен, поэтому ядро сечения указать "
                     "нельзя.");
            return;
        }
        // The triangle is left out because its kern formula needs I_xy as well, so these two radii
        // would not be enough.
        if (s.shape != SectionShape::Triangle)
            doc.formula("i_{x}^{2} = I_{x}/A = " + n(s.Ix / s.A) +
                        " м^{2},  i_{y}^{2} = I_{y}/A = " + n(s.Iy / s.A) + " м^{2}");
        switch (s.shape) {
        case SectionShape::Rectangle:
            doc.text("Ядро прямоугольника — ромб с полудиагоналями B/6 и H/6:");
            // Follows from the antipole rule: the side x = B/2 has a = 2/B, and a·i_y² =
            // (2/B)·B²/12 = B/6. For B = 0.6 that is 0.1.
            doc.formula("B/6 = " + n(s.B / 6) + " м,  H/6 = " + n(s.H / 6) + " м");
            break;
        case SectionShape::Circle:
            doc.text("Ядро круга — круг радиусом D/8:");
            // Here i² = D²/16 and a tangent has a = 2/D, which gives D/8.
            doc.formula("r_{я} = D/8 = " + n(s.kernRadius) + " м");
            break;
        case SectionShape::Triangle: {
            doc.text("Каждой стороне a·x + b·y = 1, взятой нейтральной линией, отвечает вершина "
                     "ядра (антиполюс стороны); при I_{xy} ≠ 0:");
            doc.formula("x_{я} = −(a·I_{y} + b·I_{xy})/A,  y_{я} = −(a·I_{xy} + b·I_{x})/A");
            std::string v;
            for (const KernPoint& p : s.kern)
                v += (v.empty() ? "" : ", ") + point(p.x, p.y);
            doc.formula("Вершины ядра: " + v);
            // With B = H = 3 the horizontal leg lies on y = −1, and its antipole comes out as
            // (−0.25; 0.5), a quarter of the opposite vertex (−1; 2).
            doc.text("Ядро — треугольник, подобный сечению с коэффициентом 1/4 относительно "
                     "центра тяжести: каждая его вершина лежит на медиане, на четверти пути от "
                     "центра тяжести к вершине сечения.");
            break;
        }
        case SectionShape::Own: {
            doc.text("Нейтральная линия, касающаяся контура, не пересекает сечение: ядро "
                     "ограничено антиполюсами сторон выпуклой оболочки контура. Каждой стороне "
                     "a·x + b·y = 1 отвечает вершина ядра:");
            // No I_xy term here, unlike the triangle, because an Own outline is given in its
            // principal axes.
            doc.formula("x_{я} = −a·i_{y}^{2},  y_{я} = −b·i_{x}^{2}");
            std::string v;
            for (const KernPoint& p : s.kern)
                v += (v.empty() ? "" : ", ") + point(p.x, p.y);
            doc.formula("Вершины ядра: " + v);
            break;
        }
        }
        // Once the kern is known, the solver leaves insideKern empty only for N = 0, so this test
        // has to come before it is dereferenced.
        if (!s.insideKern) {
            doc.text("N = 0: точки равнодействующей нет, нейтральная линия проходит через центр "
                     "сечения.");
            return;
        }
        // The resultant lies inside the kern exactly when σ has one sign over the section, and
        // that sign is N's. A point on the kern's edge counts as inside.
        if (*s.insideKern)
            doc.text("Точка равнодействующей " + point(*s.xF, *s.yF) +
                     " лежит внутри ядра сечения: всё сечение " +
                     (s.N > 0 ? "сжато" : "растянуто") +
                     ", нейтральная линия сечение не пересекает.");
        else
            doc.text("Точка равнодействующей " + point(*s.xF, *s.yF) +
                     " лежит вне ядра сечения: нейтральная линия пересекает сечение, в нём есть и "
                     "сжатая, и растянутая зоны.");
    }

    void check(const SectionUnits& u)
    {
        // Written as a negated comparison so that NaN is turned away together with zero and
        // negative values; without a limit no heading is added at all.
        if (!u.sigma || !(*u.sigma > 0))
            return;
        doc.heading("Проверка прочности ([σ] = " + t.num(*u.sigma) + " МПа)");
        if (s.points.empty()) {
            doc.text("Крайние точки сечения своей формы неизвестны: проверку выполнить нельзя.");
            return;
        }
        double big = 0;
        for (const StressPoint& p : s.points)
            big = std::max(big, std::abs(p.sigma));
        // The limit comes in MPa while stresses are in pascals.
        const double allowed = *u.sigma * 1e6;
        // Compression and tension share one limit, so the largest magnitude is compared; reaching
        // the limit exactly still passes.
        const bool holds = big <= allowed;
        doc.formula("|σ|_{max} = " + t.stress(big) + " " + (holds ? "≤" : ">") +
                    " [σ] = " + t.num(*u.sigma) + " МПа");
        // Relative to the limit: 120 against 160 MPa gives a margin of 25 %, and 200 against 160
        // gives −25, printed below as an overload of 25 %.
        const double margin = (allowed - big) / allowed * 100;
        if (holds)
            doc.text("Условие прочности выполнено, запас " + n(margin) + " %.");
        else
            doc.text("Условие прочности не выполнено, перегрузка " + n(-margin) + " %.");
    }

    // The sheet's own drawing of the section, with the kern (red), the
    // resultant's point and the neutral line (blue) over it.
    void picture(int step)
    {
        // solveSectionAs writes into the problem it is given, and the member is const, so the
        // redraw works on a copy.
        SectionProblem copy = problem;
        Picture pic;
        const SectionSolution solution = solveSectionAs(copy, s.shape);
        // Leaves before the heading is written, so a failed drawing adds no empty section.
        if (drawSectionScreen(copy, solution, pic) != SectionRefusal::None)
            return;
        const double k = sectionScale(copy, solution.result);
        // The overlay's origin has to be the centroid. For the triangle it lies a third of the leg
        // to the right of 4000: with k = 1000 and B = 3 it falls at 5000.
        const double cx =
                s.shape == SectionShape::Triangle ? 4000 + std::floor(k * copy.B / 3) : 4000;
        // Both map metres from the centroid to drawing units; y is subtracted because the
        // picture's y grows downwards.
        const auto px = [&](double x) { return float(cx + k * x); };
        const auto py = [&](double y) { return float(4000 - k * y); };
        pic.setForeColor(kRed);
        if (s.kernKnown && s.shape == SectionShape::Circle) {
            pic.circle(px(0), py(0), float(k * s.kernRadius));
        } else if (s.kernKnown) {
            for (std::size_t i = 0; i < s.kern.size(); ++i) {
                // The modulo joins the last vertex to the first and so closes the polygon.
                const KernPoint p = s.kern[i], q = s.kern[(i + 1) % s.kern.size()];
                pic.line(px(p.x), py(p.y), px(q.x), py(q.y));
            }
        }
        if (s.xF) {
            // The cross is 80 units to each side whatever the scale, so it stays visible on any
            // section. It is drawn in the red set for the kern.
            const float x = px(*s.xF), y = py(*s.yF);
            pic.line(x - 80, y - 80, x + 80, y + 80);
            pic.line(x - 80, y + 80, x + 80, y - 80);
        }
        if (s.hasLine) {
            pic.setForeColor(kBlue);
            // Converts 2500 drawing units back to metres, so an oblique line spans the same width
            // of the picture at every scale.
            const double half = 2500 / k; // metres either side of the centre
            if (s.slope)
                pic.line(px(-half), py(*s.y0 - *s.slope * half), px(half),
                         py(*s.y0 + *s.slope * half));
            else
                pic.line(px(*s.x0), py(-half), px(*s.x0), py(half));
        }
        pic.setForeColor(kBlack);
        doc.heading(intText(step) + ". Рисунок");
        doc.text("Сечение, как на листе; красным — ядро сечения и точка равнодействующей (×), "
                 "синим — нейтральная линия.");
        // The sheet's labels stand where the sheet puts them unless that is
        // beyond the part shown (a far neutral line's fi, a long My).
        pic.keepTextsInside(800, 400, 800 + 6600, 400 + 6800);
        // The rectangle is the one just used to keep the labels inside, so the two have to change
        // together. pic is moved from here and must not be used afterwards.
        doc.picture(std::move(pic), 800, 400, 6600, 6800);
    }
};

} // namespace

SolutionDocument sectionDocument(const SectionWorked& s, const SectionProblem& problem,
                                 const SectionUnits& u, char sep)
{
    Writer w(s, problem, sep);
    w.doc.title = "Решение: внецентренное растяжение - сжатие";
    // A refused section has no filled figures or optional fields, so none of the steps below may
    // run on it.
    if (!s.ok()) {
        w.doc.text("Сечение не построено: решения нет.");
        return w.doc;
    }
    w.rule();
    w.properties();
    w.resultants();
    w.stresses();
    w.line();
    // The first four headings carry their numbers in their own text; from here on the number is
    // passed in.
    w.kern(5);
    w.picture(6);
    // Comes last and has no number, because it may add nothing when no limit is given.
    w.check(u);
    return w.doc;
}

} // namespace krivel
