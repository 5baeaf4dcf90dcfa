// SPDX-License-Identifier: GPL-3.0-or-later
// The section's worked solution against hand-solved sections: properties,
// resultants, stresses at the corners, the neutral line, the kern.
#include "solution/sectiondocument.h"
#include "solution/sectionsolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace krivel {
namespace {

SectionProblem section(const char* combo, int16_t B, int16_t H, int16_t D = 0)
{
    SectionProblem p;
    p.comboText = combo;
    p.B = B;
    p.H = H;
    p.D = D;
    return p;
}
void force(SectionProblem& p, int16_t F, float X, float Y, int16_t dir)
{
    const int i = std::stoi(p.ksText) + 1;
    p.force(i) = {F, X, Y, dir};
    p.ksText = std::to_string(i);
}

TEST(SectionSolution, RectangleWorkedExample)
{
    SectionProblem p = section("Прямоугольник", 2, 4);
    force(p, 100, 1, 1, 1);
    const SectionWorked s = solveSectionExactly(p, SectionShape::Rectangle);
    ASSERT_TRUE(s.ok());
    EXPECT_DOUBLE_EQ(s.A, 8);
    EXPECT_DOUBLE_EQ(s.Ix, 32.0 / 3);
    EXPECT_DOUBLE_EQ(s.Iy, 8.0 / 3);
    EXPECT_DOUBLE_EQ(s.N, 100);
    EXPECT_DOUBLE_EQ(s.sigmaN, 12.5);
    ASSERT_EQ(s.points.size(), 4u);
    // sigma = 12.5 + 9.375*y + 37.5*x at the four corners.
    EXPECT_DOUBLE_EQ(s.points[0].sigma, 68.75);  // top right, the sheet's A
    EXPECT_DOUBLE_EQ(s.points[1].sigma, -6.25);  // top left
    EXPECT_DOUBLE_EQ(s.points[2].sigma, -43.75); // bottom left
    EXPECT_DOUBLE_EQ(s.points[3].sigma, 31.25);  // bottom right
    EXPECT_EQ(s.sheet.corner, Corner::TopRight);
    EXPECT_FLOAT_EQ(*s.sheet.sigmaA, float(s.points[0].sigma));
    EXPECT_DOUBLE_EQ(s.high->sigma, 68.75);
    EXPECT_DOUBLE_EQ(s.low->sigma, -43.75);
    EXPECT_NEAR(*s.y0, -4.0 / 3, 1e-15);
    EXPECT_NEAR(*s.x0, -1.0 / 3, 1e-15);
    EXPECT_DOUBLE_EQ(*s.slope, -4);
    EXPECT_EQ(*s.fi, *s.sheet.fi);
    EXPECT_EQ(*s.fi, -77);
    // Kern: rhombus (0, -H/6), (B/6, 0), (0, H/6), (-B/6, 0); the point (1, 1) is outside.
    ASSERT_EQ(s.kern.size(), 4u);
    EXPECT_NEAR(s.kern[0].y, -4.0 / 6, 1e-15);
    EXPECT_NEAR(s.kern[1].x, 2.0 / 6, 1e-15);
    EXPECT_EQ(*s.xF, 1);
    EXPECT_EQ(*s.yF, 1);
    ASSERT_TRUE(s.insideKern);
    EXPECT_FALSE(*s.insideKern);

    const std::string t = sectionDocument(s, p, {}, '.').plainText();
    for (const char* expected :
         {"A = B·H = 2·4 = 8 м2", "Ix = B·H3/12 = 2·43/12 = 10.66667 м4", "N = 100 = 100 Н",
          "xF = My/N = 100/100 = 1 м", "верхний правый угол (точка A листа) | 1 | 2 | 68.75",
          "φ = arctg(−4) = −75.96°", "На листе fi = −77 гр.: лист переводит радианы",
          "B/6 = 0.3333333 м,  H/6 = 0.6666667 м", "лежит вне ядра сечения",
          "y0 = −σN·Ix/Mx = −1.333333 м",
          // A force into the section compresses it: sigma > 0 is compression.
          "Поэтому N > 0 и σ > 0 — сжатие", "σmax = 68.75 Па (сжатие), верхний правый угол (1; 2)",
          "σmin = −43.75 Па (растяжение), нижний левый угол (−1; −2)",
          "нижний левый угол | −1 | −2 | −43.75 | растяжение"}) {
        EXPECT_NE(t.find(expected), std::string::npos) << expected << "\n" << t;
    }
}

struct SectionCase {
    const char* name;
    SectionProblem problem;
    SectionShape shape;
    double A, Ix, Iy, sigmaMax, sigmaMin;
    bool inside;
};

TEST(SectionSolution, HandSolvedSections)
{
    std::vector<SectionCase> cases;
    {
        SectionProblem p = section("Круг", 0, 0, 10);
        force(p, 100, 0, 0, 1);
        const double A = 78.5;
        cases.push_back({"circle_central_tension", p, SectionShape::Circle, A, 490.625, 490.625,
                         100 / A, 100 / A, true});
    }
    {
        // e = 2 m off a D = 10 circle: outside the kern (r = 1.25); sigma = N/A ± N*e*R/I.
        SectionProblem p = section("Круг", 0, 0, 10);
        force(p, 100, 0, 2, 0);
        const double A = 78.5, I = 490.625;
        cases.push_back({"circle_eccentric_compression", p, SectionShape::Circle, A, I, I,
                         -100 / A + 200 * 5 / I, -100 / A - 200 * 5 / I, false});
    }
    {
        // Right triangle 3 x 6: A = 9, Ix = 18, Iy = 4.5; a force at the centre.
        SectionProblem p = section("Пр. треугольник", 3, 6);
        force(p, 90, 0, 0, 0);
        cases.push_back({"triangle_central_compression", p, SectionShape::Triangle, 9, 18, 4.5, -10,
                         -10, true});
    }
    {
        // Rectangle 6 x 6 (A = 36, W = 36), force 360 at (1, 0): on the kern's vertex B/6.
        SectionProblem p = section("Прямоугольник", 6, 6);
        force(p, 360, 1, 0, 1);
        cases.push_back({"rectangle_on_kern_vertex", p, SectionShape::Rectangle, 36, 108, 108, 20,
                         0, true});
    }
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SectionWorked s = solveSectionExactly(c.problem, c.shape);
        ASSERT_TRUE(s.ok());
        EXPECT_NEAR(s.A, c.A, 1e-12);
        EXPECT_NEAR(s.Ix, c.Ix, 1e-9);
        EXPECT_NEAR(s.Iy, c.Iy, 1e-9);
        double hi = -1e300, lo = 1e300;
        for (const StressPoint& pt : s.points) {
            hi = std::max(hi, pt.sigma);
            lo = std::min(lo, pt.sigma);
        }
        EXPECT_NEAR(hi, c.sigmaMax, 1e-9);
        EXPECT_NEAR(lo, c.sigmaMin, 1e-9);
        ASSERT_TRUE(s.insideKern);
        EXPECT_EQ(*s.insideKern, c.inside);
    }
}

// The right triangle 3 x 6 with its right angle at the bottom left: the
// textbook's closed forms, and the worked example of 100 N into the section
// at (0.5; 1).
TEST(SectionSolution, RightTriangleHasItsProductOfInertiaAndPrincipalAxes)
{
    const double B = 3, H = 6;
    SectionProblem p = section("Пр. треугольник", 3, 6);
    force(p, 100, 0.5f, 1, 1);
    const SectionWorked s = solveSectionExactly(p, SectionShape::Triangle);
    ASSERT_TRUE(s.ok());
    EXPECT_DOUBLE_EQ(s.Ixy, -B * B * H * H / 72); // -4.5
    // tg 2α0 = 2*Ixy/(Iy - Ix) = 2/3; I_max,min = (Ix + Iy)/2 ± √(((Ix - Iy)/2)² + Ixy²).
    EXPECT_NEAR(*s.alpha0, std::atan(2.0 / 3) / 2 * 180 / M_PI, 1e-12); // 16.85°
    const double mid = (18 + 4.5) / 2, r = std::hypot((18 - 4.5) / 2, 4.5);
    EXPECT_NEAR(s.Iu, mid + r, 1e-12); // Ix > Iy: u is the major axis
    EXPECT_NEAR(s.Iv, mid - r, 1e-12);
    // sigma = 11.11 + 11.11*y + 22.22*x (not 11.11 + 5.556*y + 11.11*x).
    EXPECT_NEAR(s.sigmaN, 100.0 / 9, 1e-12);
    EXPECT_NEAR(s.ky, 100.0 / 9, 1e-12);
    EXPECT_NEAR(s.kx, 200.0 / 9, 1e-12);
    ASSERT_EQ(s.points.size(), 3u);
    EXPECT_NEAR(s.points[0].sigma, -100.0 / 3, 1e-9); // right angle (-1; -2)
    EXPECT_NEAR(s.points[1].sigma, 100.0 / 3, 1e-9);  // (2; -2)
    EXPECT_NEAR(s.points[2].sigma, 100.0 / 3, 1e-9);  // (-1; 4)
    EXPECT_NEAR(*s.y0, -1, 1e-12);
    EXPECT_NEAR(*s.x0, -0.5, 1e-12);
    // The kern is the section scaled by 1/4 about the centroid: one kern
    // vertex a quarter of the way to each of the section's vertices.
    ASSERT_EQ(s.kern.size(), 3u);
    for (const StressPoint& v : s.points) {
        SCOPED_TRACE(v.name);
        bool found = false;
        for (const KernPoint& k : s.kern)
            found = found || (std::abs(k.x - v.x / 4) < 1e-12 && std::abs(k.y - v.y / 4) < 1e-12);
        EXPECT_TRUE(found);
    }
    // (0.5; 1) lies beyond the kern's hypotenuse: both signs in the section.
    EXPECT_FALSE(*s.insideKern);

    const std::string t = sectionDocument(s, p, {}, '.').plainText();
    for (const char* expected :
         {"Ixy = −B2·H2/72 = −32·62/72 = −4.5 м4", "α0 = 16.85°", "Iu = Ix·cos2α0",
          "σ = 11.11111 + 11.11111·y + 22.22222·x (Па, x и y в м)",
          "вершина прямого угла | −1 | −2 | −33.33333 | растяжение", "σmax = 33.33333 Па (сжатие)",
          "σmin = −33.33333 Па (растяжение)", "y = −(kx/ky)·x − σN/ky = −1 − 2·x (м)",
          "Вершины ядра: ", "подобный сечению с коэффициентом 1/4"}) {
        EXPECT_NE(t.find(expected), std::string::npos) << expected << "\n" << t;
    }
}

// An isosceles right triangle (B = H): Ix = Iy, so tg 2α0 has no finite
// value and the principal axes lie at −45°: I_max,min = Ix ± |Ixy|, the
// minimum about u, which runs along the hypotenuse.
TEST(SectionSolution, IsoscelesRightTrianglesAxesAreAtFortyFiveDegrees)
{
    SectionProblem p = section("Пр. треугольник", 6, 6);
    force(p, 10, 0, 0, 1);
    const SectionWorked s = solveSectionExactly(p, SectionShape::Triangle);
    EXPECT_DOUBLE_EQ(*s.alpha0, -45);
    EXPECT_NEAR(s.Iu, 36 - 18, 1e-9); // Ix = 6^4/36 = 36, Ixy = -6^4/72 = -18
    EXPECT_NEAR(s.Iv, 36 + 18, 1e-9);
    const std::string t = sectionDocument(s, p, {}, '.').plainText();
    EXPECT_NE(t.find("2α0 = −90°,  α0 = −45.00°"), std::string::npos) << t;
    EXPECT_NE(t.find("Iu = Imin, Iv = Imax"), std::string::npos) << t;
}

// A force inside the triangle's kern (a quarter of the way to the top
// vertex, slightly in) compresses the whole section.
TEST(SectionSolution, ForceInsideTheTrianglesKernStressesItOneWay)
{
    SectionProblem p = section("Пр. треугольник", 3, 6);
    force(p, 10, -0.22f, 0.8f, 1);
    const SectionWorked s = solveSectionExactly(p, SectionShape::Triangle);
    ASSERT_TRUE(*s.insideKern);
    for (const StressPoint& v : s.points)
        EXPECT_GT(v.sigma, 0) << v.name;
    const std::string t = sectionDocument(s, p, {}, '.').plainText();
    EXPECT_NE(t.find("всё сечение сжато, нейтральная линия сечение не пересекает"),
              std::string::npos)
            << t;
    EXPECT_NE(t.find("Во всех точках сечения σ > 0: всё сечение сжато."), std::string::npos);
}

// Where the sheet shows a figure that is not the exact one, the solution
// gives the exact one and says why: the circle's N label is sigmaN (a
// single) times the area in double (100.000001490116 for 100 N on D = 10); fi is taken with 180/3.14 and rounded
// down (arctg(-1) shows as -46, exactly -45.00°).
TEST(SectionDocument, SaysWhyTheSheetsFiguresDiffer)
{
    SectionProblem c = section("Круг", 0, 0, 10);
    force(c, 100, 0, 0, 1);
    const std::string circle =
            sectionDocument(solveSectionExactly(c, SectionShape::Circle), c, {}, '.').plainText();
    for (const char* expected : {"На листе N показана как 100.000001490116 H", "точно |N| = 100 Н",
                                 "Во всех точках сечения σ > 0: всё сечение сжато.",
                                 "σmax = 1.273885 Па (сжатие)", "σmin = 1.273885 Па (сжатие)"})
        EXPECT_NE(circle.find(expected), std::string::npos) << expected << "\n" << circle;

    // A square 2 x 2 with a force at (1; 1): slope -1.
    SectionProblem r = section("Прямоугольник", 2, 2);
    force(r, 10, 1, 1, 0);
    const SectionWorked s = solveSectionExactly(r, SectionShape::Rectangle);
    EXPECT_EQ(*s.sheet.fi, -46);
    const std::string square = sectionDocument(s, r, {}, '.').plainText();
    for (const char* expected : {"φ = arctg(−1) = −45.00°", "На листе fi = −46 гр.",
                                 "множителем 180/3.14 и округляет вниз"})
        EXPECT_NE(square.find(expected), std::string::npos) << expected << "\n" << square;
    // A rectangle's label agrees with the exact N: no word about it.
    EXPECT_EQ(square.find("N показана как"), std::string::npos) << square;
}

// Large stresses in the unit that keeps 1..4 digits before the separator,
// never in E-notation.
TEST(SectionDocument, StressesInKiloAndMegapascals)
{
    SectionProblem p = section("Прямоугольник", 1, 1);
    p.decimalSeparator = ',';
    force(p, 30000, 0.1f, 0.2f, 0);
    const std::string t =
            sectionDocument(solveSectionExactly(p, SectionShape::Rectangle), p, {}, ',')
                    .plainText();
    // sigma = -30000 - 30000*0.2*12*y - 30000*0.1*12*x: -84 kPa at the top right.
    EXPECT_NE(t.find("σmin = −84 кПа (растяжение), верхний правый угол (0,5; 0,5)"),
              std::string::npos)
            << t;
    EXPECT_NE(t.find("σ, кПа"), std::string::npos) << t;
    EXPECT_EQ(t.find("E+"), std::string::npos) << t;
    // The minus sign is U+2212 (after the title, which names the task).
    EXPECT_EQ(t.find("-", t.find('\n')), std::string::npos) << t;
}

TEST(SectionDocument, OwnSectionHasNoKernAndStrengthCheckSaysTheMargin)
{
    SectionProblem own = section("Свой Ix", 0, 0);
    own.Ix = 2;
    own.Iy = 3;
    own.S = 4;
    force(own, 8, 1, 1, 1);
    const std::string t =
            sectionDocument(solveSectionExactly(own, SectionShape::Own), own, SectionUnits{1}, '.')
                    .plainText();
    EXPECT_NE(t.find("ядро сечения указать нельзя"), std::string::npos) << t;
    EXPECT_NE(t.find("проверку выполнить нельзя"), std::string::npos) << t;

    SectionProblem p = section("Прямоугольник", 2, 4);
    force(p, 100, 1, 1, 1);
    const SectionWorked s = solveSectionExactly(p, SectionShape::Rectangle);
    // |σ|max = 68.75 Pa against 1E-4 MPa = 100 Pa: 31.25 % margin; against 5E-5 MPa overloaded.
    const std::string ok = sectionDocument(s, p, SectionUnits{1e-4}, '.').plainText();
    EXPECT_NE(ok.find("Условие прочности выполнено, запас 31.25 %"), std::string::npos) << ok;
    const std::string bad = sectionDocument(s, p, SectionUnits{5e-5}, '.').plainText();
    EXPECT_NE(bad.find("не выполнено, перегрузка 37.5 %"), std::string::npos) << bad;
    // The picture is the sheet's own drawing plus the kern, the point and the line.
    const SolutionDocument d = sectionDocument(s, p, {}, '.');
    bool picture = false;
    for (const Block& b : d.blocks)
        if (b.kind == Block::Kind::Picture) {
            picture = true;
            EXPECT_GT(b.picture.ops().size(), 20u);
        }
    EXPECT_TRUE(picture);
}

} // namespace
} // namespace krivel
