// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/sectiondocument.h"

#include "basic/numbertext.h"
#include "draw/colors.h"
#include "section/sectionsheet.h"
#include "solution/solutiontext.h"

#include <cmath>

namespace krivel {

namespace {

constexpr Color kBlue = 0xC00000; // RGB 0, 0, 192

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

class Writer {
public:
    Writer(const SectionWorked& s, char sep) : s(s), t(sep) { }
    SolutionDocument doc;
    const SectionWorked& s;
    SolutionText t;

    std::string n(double v) const { return t.num(v); }
    std::string a(double v) const { return t.abs(v); }
    std::string point(double x, double y) const { return "(" + n(x) + "; " + n(y) + ")"; }

    void properties()
    {
        doc.heading("1. Геометрические характеристики сечения");
        const std::string B = n(s.B), H = n(s.H), D = n(s.D);
        switch (s.shape) {
        case SectionShape::Rectangle:
            doc.text("Прямоугольник B × H = " + B + " × " + H + " м.");
            doc.formula("A = B·H = " + B + "·" + H + " = " + n(s.A) + " м^{2}");
            doc.formula("I_{x} = B·H^{3}/12 = " + B + "·" + H + "^{3}/12 = " + n(s.Ix) + " м^{4}");
            doc.formula("I_{y} = H·B^{3}/12 = " + H + "·" + B + "^{3}/12 = " + n(s.Iy) + " м^{4}");
            break;
        case SectionShape::Triangle:
            doc.text("Прямоугольный треугольник с катетами B = " + B + " м (вдоль x) и H = " + H +
                     " м (вдоль y); оси проходят через его центр тяжести. Площадь и моменты "
                     "инерции — "
                     "этого треугольника; лист изображает сечение условно.");
            doc.formula("A = B·H/2 = " + B + "·" + H + "/2 = " + n(s.A) + " м^{2}");
            doc.formula("I_{x} = B·H^{3}/36 = " + B + "·" + H + "^{3}/36 = " + n(s.Ix) + " м^{4}");
            doc.formula("I_{y} = H·B^{3}/36 = " + H + "·" + B + "^{3}/36 = " + n(s.Iy) + " м^{4}");
            break;
        case SectionShape::Circle:
            doc.text("Круг диаметром D = " + D + " м (π = " + n(3.14) + ", как на листе).");
            doc.formula("A = π·D^{2}/4 = " + n(3.14) + "·" + D + "^{2}/4 = " + n(s.A) + " м^{2}");
            doc.formula("I_{x} = I_{y} = π·D^{4}/64 = " + n(3.14) + "·" + D +
                        "^{4}/64 = " + n(s.Ix) + " м^{4}");
            break;
        case SectionShape::Own:
            doc.text("Сечение своей формы: характеристики заданы.");
            doc.formula("A = " + n(s.A) + " м^{2},  I_{x} = " + n(s.Ix) +
                        " м^{4},  I_{y} = " + n(s.Iy) + " м^{4}");
            break;
        }
    }

    void resultants()
    {
        doc.heading("2. Продольная сила и изгибающие моменты");
        doc.text("Сила, направленная в сечение, берётся со знаком +, из сечения — со знаком −.");
        std::string N = "N = ", Mx = "M_{x} = ", My = "M_{y} = ";
        bool first = true;
        for (const SectionTerm& f : s.forces) {
            N += SolutionText::term(f.F < 0, a(f.F), first);
            const std::string y = f.Y < 0 ? "(" + n(f.Y) + ")" : n(f.Y);
            const std::string x = f.X < 0 ? "(" + n(f.X) + ")" : n(f.X);
            Mx += SolutionText::term(f.F < 0, a(f.F) + "·" + y, first);
            My += SolutionText::term(f.F < 0, a(f.F) + "·" + x, first);
            first = false;
        }
        if (first) {
            N += "0";
            Mx += "0";
            My += "0";
        }
        doc.formula(N + " = " + n(s.N) + " Н");
        doc.formula(Mx + " = " + n(s.Mx) + " Н·м");
        doc.formula(My + " = " + n(s.My) + " Н·м");
        if (s.xF) {
            doc.text("Точка приложения равнодействующей:");
            doc.formula("x_{F} = M_{y}/N = " + n(s.My) + "/" + n(s.N) + " = " + n(*s.xF) +
                        " м,  y_{F} = M_{x}/N = " + n(s.Mx) + "/" + n(s.N) + " = " + n(*s.yF) +
                        " м");
        } else {
            doc.text("N = 0: сечение испытывает чистый изгиб, точки равнодействующей нет.");
        }
    }

    void stresses()
    {
        doc.heading("3. Нормальные напряжения");
        doc.formula("σ = N/A + M_{x}·y/I_{x} + M_{y}·x/I_{y}");
        const double ky = s.Ix != 0 ? s.Mx / s.Ix : 0, kx = s.Iy != 0 ? s.My / s.Iy : 0;
        doc.formula("σ = " + n(s.N) + "/" + n(s.A) + SolutionText::term(s.Mx < 0, a(s.Mx), false) +
                    "·y/" + n(s.Ix) + SolutionText::term(s.My < 0, a(s.My), false) + "·x/" +
                    n(s.Iy) + " = " + n(s.sigmaN) + SolutionText::term(ky < 0, a(ky), false) +
                    "·y" + SolutionText::term(kx < 0, a(kx), false) + "·x  (Па)");
        if (s.points.empty()) {
            doc.text("Форма сечения неизвестна, поэтому напряжения в его крайних точках не "
                     "определяются; σ_{N} = N/A = " +
                     n(s.sigmaN) + " Па.");
            return;
        }
        std::vector<std::vector<std::string>> rows{{"Точка", "x, м", "y, м", "σ, Па"}};
        for (const StressPoint& p : s.points) {
            std::string name = p.name;
            if (s.shape == SectionShape::Rectangle && s.sheet.corner != Corner::None &&
                p.name == cornerName(s.sheet.corner))
                name += " (точка A листа)";
            rows.push_back({name, n(p.x), n(p.y), n(p.sigma)});
        }
        doc.table(rows);
        if (s.tension)
            doc.formula("σ_{max} = " + n(s.tension->sigma) + " Па (растяжение), " +
                        s.tension->name + " " + point(s.tension->x, s.tension->y));
        if (s.compression)
            doc.formula("σ_{min} = " + n(s.compression->sigma) + " Па (сжатие), " +
                        s.compression->name + " " + point(s.compression->x, s.compression->y));
        if (s.shape == SectionShape::Rectangle && s.sheet.sigmaA)
            doc.text("На листе у точки A показано |σ| = " +
                     singleText(*s.sheet.sigmaA, t.separator()) + " Па.");
    }

    void line()
    {
        doc.heading("4. Нейтральная линия");
        if (!s.hasLine) {
            doc.text("M_{x} = M_{y} = 0: напряжения во всех точках сечения одинаковы, "
                     "нейтральной линии нет.");
            return;
        }
        doc.formula("σ_{N} + M_{x}·y/I_{x} + M_{y}·x/I_{y} = 0");
        if (s.slope) {
            doc.formula("y = −(M_{y}·I_{x})/(I_{y}·M_{x})·x − σ_{N}·I_{x}/M_{x} = " +
                        t.polynomial({*s.y0, *s.slope}, "x", 1) + " (м)");
        } else {
            doc.formula("x = −σ_{N}·I_{y}/M_{y} = " + n(*s.x0) + " м (линия параллельна оси y)");
        }
        if (s.x0 && s.y0)
            doc.formula("Отрезки на осях: x_{0} = −σ_{N}·I_{y}/M_{y} = " + n(*s.x0) +
                        " м,  y_{0} = −σ_{N}·I_{x}/M_{x} = " + n(*s.y0) + " м");
        else if (s.y0)
            doc.formula("Отрезок на оси y: y_{0} = " + n(*s.y0) + " м (линия параллельна оси x)");
        if (s.fi)
            doc.formula("fi = arctg(" + n(*s.slope) + ")·180/" + n(3.14) + " = " +
                        doubleText(*s.fi, t.separator()) +
                        " гр. (с округлением вниз, как на листе)");
    }

    void kern(int step)
    {
        doc.heading(intText(step) + ". Ядро сечения");
        if (!s.kernKnown && s.shape != SectionShape::Own) {
            doc.text("Размеры сечения не положительны: контура нет, ядро сечения не строится.");
            return;
        }
        if (!s.kernKnown) {
            doc.text("Для сечения своей формы контур неизвестен, поэтому ядро сечения указать "
                     "нельзя.");
            return;
        }
        doc.formula("i_{x}^{2} = I_{x}/A = " + n(s.Ix / s.A) +
                    " м^{2},  i_{y}^{2} = I_{y}/A = " + n(s.Iy / s.A) + " м^{2}");
        switch (s.shape) {
        case SectionShape::Rectangle:
            doc.text("Ядро прямоугольника — ромб с полудиагоналями B/6 и H/6:");
            doc.formula("B/6 = " + n(s.B / 6) + " м,  H/6 = " + n(s.H / 6) + " м");
            break;
        case SectionShape::Circle:
            doc.text("Ядро круга — круг радиусом D/8:");
            doc.formula("r_{я} = D/8 = " + n(s.kernRadius) + " м");
            break;
        case SectionShape::Triangle: {
            doc.text("Ядро треугольника — треугольник, вершины которого соответствуют "
                     "нейтральным линиям по сторонам: x_{я} = −i_{y}^{2}/x_{0}, "
                     "y_{я} = −i_{x}^{2}/y_{0}.");
            std::string v;
            for (const KernPoint& p : s.kern)
                v += (v.empty() ? "" : ", ") + point(p.x, p.y);
            doc.formula("Вершины ядра: " + v);
            break;
        }
        case SectionShape::Own:
            break;
        }
        if (!s.insideKern) {
            doc.text("N = 0: точки равнодействующей нет, нейтральная линия проходит через центр "
                     "сечения.");
            return;
        }
        if (*s.insideKern)
            doc.text("Точка равнодействующей " + point(*s.xF, *s.yF) +
                     " лежит внутри ядра сечения: всё сечение " +
                     (s.N > 0 ? "растянуто" : "сжато") +
                     ", нейтральная линия сечение не пересекает.");
        else
            doc.text("Точка равнодействующей " + point(*s.xF, *s.yF) +
                     " лежит вне ядра сечения: нейтральная линия пересекает сечение, в нём есть и "
                     "растянутая, и сжатая зоны.");
    }

    void check(const SectionUnits& u)
    {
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
        const double allowed = *u.sigma * 1e6;
        const bool holds = big <= allowed;
        doc.formula("|σ|_{max} = " + n(big) + " Па " + (holds ? "≤" : ">") +
                    " [σ] = " + n(allowed) + " Па");
        const double margin = (allowed - big) / allowed * 100;
        if (holds)
            doc.text("Условие прочности выполнено, запас " + n(margin) + " %.");
        else
            doc.text("Условие прочности не выполнено, перегрузка " + n(-margin) + " %.");
    }

    // The sheet's own drawing of the section, with the kern (red), the
    // resultant's point and the neutral line (blue) over it.
    void picture(const SectionProblem& problem, int step)
    {
        SectionProblem copy = problem;
        Picture pic;
        const SectionSolution solution = solveSectionAs(copy, s.shape);
        if (drawSectionScreen(copy, solution, pic) != SectionRefusal::None)
            return;
        const double k = sectionScale(copy, solution.result);
        const double cx =
                s.shape == SectionShape::Triangle ? 4000 + std::floor(k * copy.B / 3) : 4000;
        const auto px = [&](double x) { return float(cx + k * x); };
        const auto py = [&](double y) { return float(4000 - k * y); };
        pic.setForeColor(kRed);
        if (s.kernKnown && s.shape == SectionShape::Circle) {
            pic.circle(px(0), py(0), float(k * s.kernRadius));
        } else if (s.kernKnown) {
            for (std::size_t i = 0; i < s.kern.size(); ++i) {
                const KernPoint p = s.kern[i], q = s.kern[(i + 1) % s.kern.size()];
                pic.line(px(p.x), py(p.y), px(q.x), py(q.y));
            }
        }
        if (s.xF) {
            const float x = px(*s.xF), y = py(*s.yF);
            pic.line(x - 80, y - 80, x + 80, y + 80);
            pic.line(x - 80, y + 80, x + 80, y - 80);
        }
        if (s.hasLine) {
            pic.setForeColor(kBlue);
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
        doc.picture(std::move(pic), 800, 400, 6600, 6800);
    }
};

} // namespace

SolutionDocument sectionDocument(const SectionWorked& s, const SectionProblem& problem,
                                 const SectionUnits& u, char sep)
{
    Writer w(s, sep);
    w.doc.title = "Решение: внецентренное растяжение - сжатие";
    if (!s.ok()) {
        w.doc.text("Сечение не построено: решения нет.");
        return w.doc;
    }
    w.properties();
    w.resultants();
    w.stresses();
    w.line();
    w.kern(5);
    w.picture(problem, 6);
    w.check(u);
    return w.doc;
}

} // namespace krivel
