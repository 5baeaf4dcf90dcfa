// SPDX-License-Identifier: GPL-3.0-or-later
// The selection of rolled profiles in the beam's worked solution: the next
// larger I-beam and channel of the tables with their stress and per cent
// worked out here from the standards' rows, a row exactly met, W beyond the
// tables, and the deflection with a profile's Ix against the textbook's
// closed forms of a simply supported span.
#include "solution/beamdocument.h"
#include "solution/builtsheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace krivel {
namespace {

// A span of `lo` L on hinges at its ends.
BeamProblem simpleSpan(const std::string& lo)
{
    BeamProblem p;
    p.lo = lo;
    p.ps = "0";
    p.vs = lo;
    return p;
}

// The uniform load 1·q over the whole span of 10 L: |M|max = q·l²/8 = 12.5 q·L².
BeamProblem uniformlyLoaded()
{
    BeamProblem p = simpleSpan("10");
    p.krn = "1";
    p.spanLoads.at(1) = {0, 10, 1, 0};
    return p;
}

// The force 1·q·L, downwards, in the middle of a span of 4 L: |M|max = F·l/4 = q·L².
BeamProblem centralForce()
{
    BeamProblem p = simpleSpan("4");
    p.ks = "1";
    p.forces.at(1) = {2, 1, 0};
    return p;
}

std::string solutionText(const BeamProblem& p, double q, double L, double sigma)
{
    SolutionInputs in;
    in.q = q, in.L = L, in.sigma = sigma;
    return solutionDocument(BuiltSheet::ofBeam(p), in).plainText();
}

void expectLines(const std::string& text, std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// The deflection in mm the document gives for the section of `caption`
// ("… : |v|max = … = X мм при z = …").
double deflectionMm(const std::string& text, const std::string& caption)
{
    const std::size_t at = text.find(caption + ", Ix = ");
    if (at == std::string::npos)
        return NAN;
    const std::size_t mm = text.find(" мм при z", at);
    const std::size_t eq = text.rfind(" = ", mm);
    return std::stod(text.substr(eq + 3, mm - eq - 3));
}

// q = 2.436 kN/m, L = 1 m: |M|max = 12.5·2.436 = 30.45 kN·m; at [σ] = 160 MPa
// W = 30.45·10³ / 160 = 190.3125 cm³.
// I-beams (ГОСТ 8239-89): № 20 Wx = 184 < W ≤ № 20а Wx = 203, so № 20а:
//   σmax = 30.45·10³ / 203 = 150 MPa, (150 − 160)/160·100 = −6.25 %;
//   № 20 would carry 30.45·10³ / 184 = 165.4891 MPa, 5.489/160 = +3.43 % ≤ 5 %.
// Channels (ГОСТ 8240-97): № 20У Wx = 152 < W ≤ № 22У Wx = 192, so № 22У:
//   σmax = 30.45·10³ / 192 = 158.59375 MPa, −1.40625/160·100 = −0.88 %;
//   № 20У would carry 200.3289 MPa, +25.21 % > 5 %.
TEST(ProfileSelection, NextLargerProfileBetweenTwoRows)
{
    const std::string t = solutionText(uniformlyLoaded(), 2.436, 1, 160);
    expectLines(t,
                {"= 190.3125 см3", "Двутавр (ГОСТ 8239‑89): № 20а, Wx = 203 см3 ≥ W",
                 "σmax = |M|max / Wx = 30.45·103 / (203·10−6) Па = 150 МПа",
                 "(σmax − [σ]) / [σ]·100 % = −6.25 %: профиль недонапряжён на 6.25 %.",
                 "Курс допускает перенапряжение до 5 %, поэтому подходит и № 20 (Wx = 184 "
                 "см3, σmax = 165.4891 МПа, перенапряжение 3.43 %).",
                 "Швеллер (ГОСТ 8240‑97): № 22У, Wx = 192 см3 ≥ W",
                 "σmax = |M|max / Wx = 30.45·103 / (192·10−6) Па = 158.5938 МПа",
                 "= −0.88 %: профиль недонапряжён на 0.88 %. Курс допускает перенапряжение "
                 "до 5 %; у № 20У оно было бы 25.21 %, поэтому он не подходит."});
}

// A W exactly at a row's Wx takes that row, however M / [σ] rounds:
// |M|max = q·L² = 32.48 kN·m at [σ] = 160 MPa is W = 203 cm³, № 20а's Wx;
// 3.97 kN·m at 100 MPa is 39.7 cm³, that of № 10, the smallest I-beam.
TEST(ProfileSelection, RowExactlyMetIsTaken)
{
    const std::string t = solutionText(centralForce(), 32.48, 1, 160);
    expectLines(t,
                {"Двутавр (ГОСТ 8239‑89): № 20а, Wx = 203 см3 ≥ W",
                 "= 0 %: профиль нагружен ровно до [σ]."});
    // № 20 with Wx = 184: 32.48·10³/184 = 176.5217 MPa, +10.33 %.
    expectLines(t, {"у № 20 оно было бы 10.33 %, поэтому он не подходит."});

    const std::string smallest = solutionText(centralForce(), 3.97, 1, 100);
    expectLines(smallest,
                {"Двутавр (ГОСТ 8239‑89): № 10, Wx = 39.7 см3 ≥ W",
                 "профиль нагружен ровно до [σ]. Курс допускает перенапряжение до 5 "
                 "%; это наименьший профиль таблицы."});
    const auto d = beamDesign(solveBeamExactly(centralForce()), BeamUnits{3.97, 1, 100});
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->iBeam.row);
    EXPECT_EQ(d->iBeam.row->number, "10");
}

// Beyond the tables: № 60 has Wx = 2560 cm³, channel № 40У 761 cm³. With
// |M|max = 12.5·q·L² = 500 kN·m at 160 MPa W = 3125 cm³ exceeds both; at
// 200 kN·m W = 1250 cm³ only the channels run out.
TEST(ProfileSelection, BeyondTheTableNoProfileIsEnough)
{
    const std::string t = solutionText(uniformlyLoaded(), 40, 1, 160);
    expectLines(t,
                {"= 3125 см3",
                 "Двутавр (ГОСТ 8239‑89): ни один профиль таблицы не подходит — даже у "
                 "наибольшего, № 60, Wx = 2560 см3 < W.",
                 "Швеллер (ГОСТ 8240‑97): ни один профиль таблицы не подходит — даже у "
                 "наибольшего, № 40У, Wx = 761 см3 < W."});
    EXPECT_EQ(t.find("Двутавр № "), std::string::npos) << t; // no deflection of a profile

    const std::string channelsOut = solutionText(uniformlyLoaded(), 16, 1, 160);
    // W = 200·10³/160 = 1250 cm³: I-beam № 50 (№ 45 1231 < 1250 ≤ 1589), channels out.
    expectLines(channelsOut, {"№ 50, Wx = 1589 см3 ≥ W", "даже у наибольшего, № 40У"});
    EXPECT_NE(channelsOut.find("Двутавр № 50, Ix = 39727 см4: "), std::string::npos);
    EXPECT_EQ(channelsOut.find("Швеллер № "), std::string::npos);
}

// A beam without moment asks for no section and names no profile.
TEST(ProfileSelection, NoMomentNoProfile)
{
    BeamProblem p = simpleSpan("4");
    const std::string t = solutionText(p, 1, 1, 160);
    EXPECT_EQ(t.find("Двутавр"), std::string::npos) << t;
    EXPECT_EQ(t.find("Швеллер"), std::string::npos) << t;
}

// The deflection with each chosen profile's Ix, E = 200 GPa unless given,
// against v = 5·q·l⁴/(384·E·I) and v = P·l³/(48·E·I).
TEST(ProfileSelection, DeflectionWithTheProfilesIx)
{
    struct Case {
        const char* name;
        BeamProblem problem;
        double q, L, sigma, E;
        const char* caption;
        double IxCm4; // the standard's row
        double closedFormMm;
    };
    // Uniform load: q = 2.436 kN/m over l = 10 m.
    const auto udl = [](double E, double Ix) {
        return 5 * 2436.0 * std::pow(10.0, 4) / (384 * E * 1e9 * Ix * 1e-8) * 1e3;
    };
    // Central force P = q·L = 32.48 kN over l = 4 m.
    const auto central = [](double E, double Ix) {
        return 32480.0 * std::pow(4.0, 3) / (48 * E * 1e9 * Ix * 1e-8) * 1e3;
    };
    const Case cases[] = {
            {"udl I-beam", uniformlyLoaded(), 2.436, 1, 160, 200, "Двутавр № 20а", 2030,
             udl(200, 2030)},
            {"udl channel", uniformlyLoaded(), 2.436, 1, 160, 200, "Швеллер № 22У", 2110,
             udl(200, 2110)},
            {"force I-beam, E given", centralForce(), 32.48, 1, 160, 70, "Двутавр № 20а", 2030,
             central(70, 2030)},
            // W = 203 cm³: channel № 22У (Wx = 192) < W ≤ № 24У (242).
            {"force channel", centralForce(), 32.48, 1, 160, 200, "Швеллер № 24У", 2900,
             central(200, 2900)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolutionInputs in;
        in.q = c.q, in.L = c.L, in.sigma = c.sigma, in.E = c.E;
        const std::string t = solutionDocument(BuiltSheet::ofBeam(c.problem), in).plainText();
        const double mm = deflectionMm(t, c.caption);
        EXPECT_NEAR(mm, c.closedFormMm, 1e-6 * c.closedFormMm) << t;
        char ix[32];
        std::snprintf(ix, sizeof ix, ", Ix = %g см4: ", c.IxCm4);
        EXPECT_NE(t.find(c.caption + std::string(ix)), std::string::npos) << t;
    }
    // A typed I is the student's section: the profiles are not checked then.
    SolutionInputs typed;
    typed.q = 2.436, typed.L = 1, typed.sigma = 160, typed.I = 2550;
    const std::string t =
            solutionDocument(BuiltSheet::ofBeam(uniformlyLoaded()), typed).plainText();
    EXPECT_EQ(t.find("Двутавр № 20а, Ix"), std::string::npos) << t;
    EXPECT_NE(t.find("I = 2550 см4: "), std::string::npos) << t;
}

} // namespace
} // namespace krivel
