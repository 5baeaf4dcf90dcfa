// SPDX-License-Identifier: GPL-3.0-or-later
// The composite section's worked solution against sections solved by hand:
// the document's text carries the textbook's figures in the course's order.
#include "solution/compositedocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace krivel {
namespace {

CompositePart rectangle(double x, double y, double b, double h, bool hole = false)
{
    CompositePart p;
    p.kind = PartKind::Rectangle;
    p.at = {x, y};
    p.b = b;
    p.h = h;
    p.hole = hole;
    return p;
}

CompositePart circle(double x, double y, double d, bool hole)
{
    CompositePart p;
    p.kind = PartKind::Circle;
    p.at = {x, y};
    p.d = d;
    p.hole = hole;
    return p;
}

CompositePart triangle(double b, double h)
{
    CompositePart p;
    p.kind = PartKind::RightTriangle;
    p.b = b;
    p.h = h;
    return p;
}

// Channel № 20 of the tables: A = 23,4 cm², Ix = 1520, Iy = 113 cm⁴, z0 = 2,07 cm.
CompositePart channel20()
{
    CompositePart p;
    p.kind = PartKind::Given;
    p.given.name = "Швеллер № 20У (ГОСТ 8240-97)";
    p.given.A = 23.4;
    p.given.Ix = 1520;
    p.given.Iy = 113;
    p.given.centroid = {2.07, 10};
    p.given.outline = {{0, 0},       {7.6, 0},    {7.6, 0.9}, {0.52, 0.9},
                       {0.52, 19.1}, {7.6, 19.1}, {7.6, 20},  {0, 20}};
    p.turn = PartTurn::Deg90;
    return p;
}

std::string documentText(const std::vector<CompositePart>& parts, char sep = ',')
{
    CompositeProblem problem;
    problem.parts = parts;
    return compositeDocument(problem, solveComposite(problem), sep).plainText();
}

void expectAll(const std::string& text, const std::vector<std::string>& pieces)
{
    for (const std::string& piece : pieces)
        EXPECT_NE(text.find(piece), std::string::npos) << "missing: " << piece << "\n" << text;
}

TEST(CompositeDocument, TSectionInTheCoursesOrder)
{
    // The web 2 x 10 under the flange 12 x 2: A = 44, yC = 364/44 = 8,272727;
    // a = −36/11 and 30/11; Ix = 18724/33 = 567,3939, Iy = 884/3 = 294,6667.
    const std::string text = documentText({rectangle(-1, 0, 2, 10), rectangle(-6, 10, 12, 2)});
    expectAll(text,
              {"1. Прямоугольник 2 × 10 см", "A1 = b·h = 2·10 = 20 см2",
               "Ix = b·h3/12 = 2·103/12 = 166,6667 см4", "2 | Прямоугольник 12 × 2 см | 24",
               "A = ΣAi = 20 + 24 = 44 см2", "Sx = ΣAi·yi = 100 + 264 = 364 см3",
               "yC = Sx/A = 364/44 = 8,272727 см", "1 | −3,272727 | 0 | 214,2149",
               "2 | 2,727273 | 0 | 178,5124", "= 567,3939 см4", "Iy = Σ(Iy i + bi2·Ai)",
               "= 294,6667 см4", "Ixy = 0: центральные оси x и y — главные. Ix > Iy",
               "Iu = Imax = 567,3939 см4,  Iv = Imin = 294,6667 см4",
               "Iu + Iv = 567,3939 + 294,6667 = 862,0606 см4;  Ix + Iy = 567,3939 + "
               "294,6667 = 862,0606 см4",
               "Iuv = (Ix − Iy)/2·sin 2α0 + Ixy·cos 2α0 = 0 см4",
               // W_u from the bottom 91/11 below C, W_v from the flange's tips.
               "Wu = Iu/vmax = 567,3939/8,272727 = 68,58608 см3",
               "Wv = Iv/umax = 294,6667/6 = 49,11111 см3", "8. Рисунок"});
    // The steps come in the course's order.
    const char* steps[] = {"1. Части",   "2. Центр",    "3. Расстояния", "4. Моменты",
                           "5. Главные", "6. Проверки", "7. Радиусы",    "8. Рисунок"};
    std::size_t at = 0;
    for (const char* step : steps) {
        const std::size_t found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step;
        at = found;
    }
}

TEST(CompositeDocument, ChannelOnAPlateTakesUFromTheLargerMoment)
{
    // The channel on its back on a plate 24 x 1: A = 47,4, yC = 0,7687342,
    // Ix = 193,2555 < Iy = 2672, so u is the y axis.
    const std::string text = documentText({channel20(), rectangle(-22, -1, 24, 1)});
    expectAll(text,
              {"Швеллер № 20У (ГОСТ 8240-97): характеристики по строке таблицы",
               "A1 = 23,4 см2,  Ix = 1520 см4,  Iy = 113 см4",
               "Часть повёрнута на 90°: Ix и Iy меняются местами", "A = ΣAi = 23,4 + 24 = 47,4 см2",
               "yC = Sx/A", "= 0,7687342 см", "= 193,2555 см4", "= 2672 см4",
               "Iy > Ix, поэтому ось максимума u — это ось y",
               "Iu = Imax = 2672 см4,  Iv = Imin = 193,2555 см4"});
}

TEST(CompositeDocument, AHoleEntersEverySumNegative)
{
    // A plate 20 x 30 less a hole d = 10 at (10, 20): A = 600 − 25π = 521,4602,
    // yC = 14,24692, Ix = 42249,90, Iy = 19509,13.
    const std::string text = documentText({rectangle(0, 0, 20, 30), circle(10, 20, 10, true)}, '.');
    expectAll(text,
              {"Отверстие: круг d = 10 см", "его площадь и моменты инерции входят",
               "A = ΣAi = 600 − 78.53982 = 521.4602 см2", "yC = Sx/A", "= 14.24692 см",
               "Ix = Iy = π·d4/64 = π·104/64 = 490.8739 см4",
               "2 | Отверстие: круг d = 10 см | −78.53982 | 10 | 20 | −490.8739 | −490.8739 | 0",
               "= 42249.9 см4", "= 19509.13 см4"});
}

TEST(CompositeDocument, TheRuleForAlpha0TurnsTheAxisOfTheLargerMoment)
{
    // A right triangle alone, b along x, h along y, right angle at the lower left:
    // Ix = b*h^3/36, Iy = h*b^3/36, Ixy = −b²h²/72.
    // 3 x 6: Ix = 18 > Iy = 4,5, Ixy = −4,5, tg 2α0 = 9/13,5 = 0,6666667,
    //        α0 = 16,85° from x; Imax = 11,25 + √(6,75² + 4,5²) = 19,36249.
    // 6 x 3: Ix = 4,5 < Iy = 18, tg 2α0 = −0,6666667, −16,85° from y: 73,15° from x.
    const std::string tall = documentText({triangle(3, 6)});
    expectAll(tall,
              {"Ixy = −b2·h2/72 = −32·62/72 = −4,5 см4",
               "tg 2α0 = −2·Ixy/(Ix − Iy) = −2·(−4,5)/(18 − 4,5) = 0,6666667", "α0 = 16,85°",
               "поворотом оси x на 16,85°", "Iu = Imax = 19,36249 см4", "Iv = Imin = 3,13751 см4"});
    const std::string wide = documentText({triangle(6, 3)});
    expectAll(wide,
              {"= −0,6666667",
               "поворотом оси y на −16,85°, то есть она повёрнута от оси x "
               "на 73,15°",
               "Iu = Imax = 19,36249 см4"});
    // The principal moment from the turned axes agrees with the formula's.
    expectAll(wide, {"Iu = Ix·cos2α0 + Iy·sin2α0 − Ixy·sin 2α0 = 19,36249 см4 (α0 = 73,15°)"});
}

TEST(CompositeDocument, EveryNumberTakesTheSeparatorAndARefusalSaysWhy)
{
    const std::string text = documentText({channel20(), rectangle(-22, -1, 24, 1), triangle(3, 6)});
    EXPECT_FALSE(std::regex_search(text, std::regex("[0-9]\\.[0-9]"))) << text;

    CompositeProblem bad;
    bad.parts = {rectangle(0, 0, 1, 1), rectangle(0, 0, 0, 1)};
    const SolutionDocument doc = compositeDocument(bad, solveComposite(bad), ',');
    EXPECT_NE(doc.plainText().find("Часть 2: Размеры части (b, h, d) должны быть положительными"),
              std::string::npos);
}

TEST(CompositeDocument, ThePictureShowsEveryPartAndTheAxes)
{
    CompositeProblem problem;
    problem.parts = {rectangle(-1, 0, 2, 10), rectangle(-6, 10, 12, 2), circle(0, 5, 1, true)};
    const SolutionDocument doc = compositeDocument(problem, solveComposite(problem), ',');
    const Block* picture = nullptr;
    for (const Block& b : doc.blocks)
        if (b.kind == Block::Kind::Picture)
            picture = &b;
    ASSERT_NE(picture, nullptr);
    std::vector<std::string> texts;
    int lines = 0;
    for (const PictureOp& op : picture->picture.ops()) {
        if (op.kind == PictureOp::Kind::Text) {
            texts.push_back(op.text);
            const TextBox box = textBox(op);
            EXPECT_GE(box.left, picture->left);
            EXPECT_LE(box.right, picture->left + picture->width);
            EXPECT_GE(box.top, picture->top);
            EXPECT_LE(box.bottom, picture->top + picture->height);
        }
        if (op.kind == PictureOp::Kind::Line) {
            ++lines;
            EXPECT_GE(op.a, picture->left);
            EXPECT_LE(op.a, picture->left + picture->width);
            EXPECT_GE(op.b, picture->top);
            EXPECT_LE(op.b, picture->top + picture->height);
        }
    }
    for (const char* label : {"C1", "C2", "C3", "C", "x", "y", "u", "v"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
    EXPECT_GE(lines, 4 + 4 + 40 + 4); // two rectangles, the hole's chords, four axes
}

} // namespace
} // namespace krivel
