// SPDX-License-Identifier: GPL-3.0-or-later
// The deflection step of the worked solution: its universal equation gives
// the same elastic line as the segments, and the step shows the textbook's
// numbers of a uniformly loaded span.
#include "solution/builtsheet.h"
#include "solution/deflectiondocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace krivel {
namespace {

BeamProblem span10WithUniformLoad()
{
    BeamProblem p;
    p.lo = "10";
    p.ps = "0";
    p.vs = "10";
    p.krn = "1";
    p.spanLoads.at(1) = {0, 10, 1, 0};
    return p;
}

TEST(DeflectionStep, UniversalEquationIsTheElasticLine)
{
    std::mt19937 rng(1224);
    const auto between = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(rng);
    };
    int checked = 0;
    for (int n = 0; n < 2000; ++n) {
        BeamProblem p;
        const int lo = between(1, 20);
        p.lo = std::to_string(lo);
        if (between(0, 1)) {
            p.scheme = SupportScheme::FixedLeft;
        } else {
            p.ps = std::to_string(between(0, lo));
            p.vs = std::to_string(between(0, lo));
        }
        const int ks = between(0, 3), km = between(0, 3), krn = between(0, 3);
        p.ks = std::to_string(ks);
        p.km = std::to_string(km);
        p.krn = std::to_string(krn);
        for (int i = 1; i <= ks; ++i)
            p.forces.at(i) = {int16_t(between(-2, lo + 2)), int16_t(between(-9, 9)),
                              int16_t(between(0, 1))};
        for (int i = 1; i <= km; ++i)
            p.moments.at(i) = {int16_t(between(-2, lo + 2)), int16_t(between(-9, 9)),
                               int16_t(between(0, 1))};
        for (int i = 1; i <= krn; ++i) {
            const int a = between(-2, lo + 2), b = between(-2, lo + 2);
            p.spanLoads.at(i) = {int16_t(std::min(a, b)), int16_t(std::max(a, b)),
                                 int16_t(between(-5, 5)), int16_t(between(0, 1))};
        }
        const BeamDeflection d = solveDeflection(p);
        if (!d.ok())
            continue;
        const auto terms = universalTerms(p, d);
        ASSERT_TRUE(terms);
        double scale = 1e-12;
        for (int k = 0; k <= 40; ++k)
            scale = std::max(scale, std::fabs(d.deflectionAt(lo * k / 40.0)));
        for (int k = 0; k <= 40; ++k) {
            const double z = lo * k / 40.0;
            ASSERT_NEAR(universalDeflection(*terms, d, z), d.deflectionAt(z), 1e-9 * scale)
                    << "case " << n << " z " << z;
        }
        ++checked;
    }
    EXPECT_GT(checked, 800);
}

TEST(DeflectionStep, UniformlyLoadedSpanInNumbers)
{
    SolutionDocument doc;
    DeflectionUnits units;
    units.q = 10;
    units.L = 0.6; // a 6 m span
    units.I = 2550;
    addDeflectionStep(doc, span10WithUniformLoad(), 7, units, ',');
    const std::string text = doc.plainText();
    for (const char* expected : {
                 "7. Прогибы и углы поворота",
                 "EI·θ0 = −41,66667 q·L3,  EI·v0 = 0 q·L4",
                 // The reactions enter as upward forces of 5 at z = 0 and 10.
                 "EI·v(z) = EI·v0 + EI·θ0·z + 5·z3/3! − 1·z4/4!",
                 "|EI·v|max = 130,2083 q·L4 при z = 5 L, вниз",
                 "|EI·θ|max = 41,66667 q·L3 при z = 0 L",
                 // 5qL^4/384EI of a 6 m span under 10 kN/m, E = 200 GPa, I = 2550 cm^4.
                 "= 33,08824 мм при z = 3 м",
                 "[v] = l/200 = 30 мм: условие жёсткости не выполнено",
         })
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    bool picture = false;
    for (const Block& b : doc.blocks)
        picture = picture || (b.kind == Block::Kind::Picture && !b.picture.empty());
    EXPECT_TRUE(picture);
}

// A deflection beyond the span itself is no deflection of small-deflection
// theory: the solution says the beam is far too flexible (5qL^4/384EI of
// the 6 m span with I = 0.01 cm^4 is some 8.4 km).
TEST(DeflectionStep, DeflectionBeyondTheSpanIsCalledFarTooFlexible)
{
    const auto textWith = [](double I) {
        SolutionDocument doc;
        DeflectionUnits units;
        units.q = 10;
        units.L = 0.6;
        units.I = I;
        addDeflectionStep(doc, span10WithUniformLoad(), 7, units, '.');
        return doc.plainText();
    };
    const std::string limp = textWith(0.01);
    EXPECT_NE(limp.find("Прогиб больше длины стержня (l = 6000 мм): стержень слишком гибок"),
              std::string::npos)
            << limp;
    EXPECT_EQ(limp.find("E+"), std::string::npos) << limp; // no E-notation anywhere
    EXPECT_EQ(limp.find("E-"), std::string::npos) << limp;
    EXPECT_EQ(textWith(2550).find("слишком гибок"), std::string::npos);
}

TEST(DeflectionStep, ProposedSectionsAreCheckedWithoutATypedI)
{
    SolutionDocument doc;
    DeflectionUnits units;
    units.q = 10;
    units.L = 0.6;
    units.circleMm = 100;
    units.rectBMm = 50;
    units.rectHMm = 100;
    addDeflectionStep(doc, span10WithUniformLoad(), 7, units, '.');
    const std::string text = doc.plainText();
    // I = pi*10^4/64 = 490.8739 cm^4 and 5*10^3/12 = 416.6667 cm^4.
    EXPECT_NE(text.find("Круг d = 100 мм, I = π·d4/64 = 490.8739 см4"), std::string::npos) << text;
    EXPECT_NE(text.find("Прямоугольник 50×100 мм, I = b·h3/12 = 416.6667 см4"), std::string::npos)
            << text;
}

TEST(DeflectionStep, FollowsTheBeamsOwnStepsInTheWorkedSolution)
{
    SolutionInputs inputs;
    inputs.q = 10;
    inputs.L = 0.6;
    inputs.I = 2550;
    inputs.n = 250;
    const SolutionDocument doc =
            solutionDocument(BuiltSheet::ofBeam(span10WithUniformLoad()), inputs);
    const std::string text = doc.plainText();
    const size_t extremes = text.find(". Наибольшие значения");
    const size_t deflections = text.find(". Прогибы и углы поворота");
    ASSERT_NE(extremes, std::string::npos);
    ASSERT_NE(deflections, std::string::npos);
    EXPECT_LT(extremes, deflections);
    // Numbered right after the beam's last step, E = 200 GPa when not given.
    const int before = std::stoi(text.substr(text.rfind('\n', extremes) + 1));
    EXPECT_EQ(std::stoi(text.substr(text.rfind('\n', deflections) + 1)), before + 1);
    EXPECT_NE(text.find("[v] = l/250 = 24 мм"), std::string::npos) << text;
}

TEST(DeflectionStep, SaysWhyABeamHasNoElasticLine)
{
    BeamProblem p = span10WithUniformLoad();
    p.vs = "12";
    SolutionDocument doc;
    addDeflectionStep(doc, p, 7, {}, '.');
    EXPECT_NE(doc.plainText().find("Прогибы не определены: опора лежит вне стержня."),
              std::string::npos);
}

} // namespace
} // namespace krivel
