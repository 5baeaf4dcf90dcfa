// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key: over many templates, every cell is the number text the
// worked solution writes for the sheet the task window hands over, and its
// value agrees with the textbook's statics worked here on their own (the
// reactions from the two equilibrium equations, |Q| and |M| on a fine grid,
// σ = N/A + Mx·y/Ix + My·x/Iy with the general form for the triangle).
#include "variants/answerkey.h"

#include "section/sectionsolver.h"
#include "solution/builtsheet.h"
#include "solution/sectiondocument.h"
#include "solution/solutiontext.h"
#include "variants/checker.h"
#include "variants/generation.h"
#include "variants/variantentries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>

namespace krivel {
namespace {

// The key's row `row` as column name -> cell.
std::map<std::string, std::string> keyRow(const CsvTable& key, std::size_t row)
{
    std::map<std::string, std::string> cells;
    for (std::size_t c = 0; c < key.rows[0].size(); ++c)
        if (!key.rows[row][c].empty())
            cells[key.rows[0][c]] = key.rows[row][c];
    return cells;
}

double number(const std::string& text)
{
    const auto v = readAnswerNumber(text);
    EXPECT_TRUE(v) << text;
    return v.value_or(NAN);
}

bool hasLine(const std::string& text, const std::string& start, const std::string& end)
{
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t stop = std::min(text.find('\n', from), text.size());
        const std::string line = text.substr(from, stop - from);
        if (line.rfind(start, 0) == 0 && line.size() >= end.size() &&
            line.compare(line.size() - end.size(), end.size(), end) == 0)
            return true;
        from = stop + 1;
    }
    return false;
}

// ---- the beam, worked here -------------------------------------------------

struct Load {
    double at = 0, value = 0; // + upwards / + counter-clockwise
};
struct Spread {
    double l1 = 0, l2 = 0, q = 0; // + upwards
};
struct Beam {
    bool hinges = true;
    double a = 0, b = 0, length = 0;
    std::vector<Load> forces, couples;
    std::vector<Spread> spans;
    double RA = 0, RB = 0, R0 = 0, M0 = 0;

    // Q and M at z from the part right of it, as the course writes them:
    // M sagging positive (an upward force at x > z gives +F·(x − z), a
    // counter-clockwise couple +C), Q with a downward force +F. A load or a
    // hinge at z itself counts when `atZ` (the value just left of z); the
    // fixed end's reactions stand left of every section.
    double moment(double z, bool atZ) const
    {
        const auto right = [&](double x) { return atZ ? x >= z : x > z; };
        double m = 0;
        for (const Load& f : forces)
            m += right(f.at) ? f.value * (f.at - z) : 0;
        for (const Load& c : couples)
            m += right(c.at) ? c.value : 0;
        for (const Spread& s : spans) {
            const double from = std::max(z, s.l1);
            if (s.l2 > from)
                m += s.q * (s.l2 - from) * ((from + s.l2) / 2 - z);
        }
        if (hinges)
            m += (right(a) ? RA * (a - z) : 0) + (right(b) ? RB * (b - z) : 0);
        return m;
    }
    double shear(double z, bool atZ) const
    {
        const auto right = [&](double x) { return atZ ? x >= z : x > z; };
        double q = 0;
        for (const Load& f : forces)
            q -= right(f.at) ? f.value : 0;
        for (const Spread& s : spans) {
            const double from = std::max(z, s.l1);
            q -= s.l2 > from ? s.q * (s.l2 - from) : 0;
        }
        if (hinges)
            q -= (right(a) ? RA : 0) + (right(b) ? RB : 0);
        return q;
    }
};

Beam workedHere(const ProblemFile& f)
{
    const BeamProblem& p = f.beam.problem;
    Beam b;
    b.hinges = f.beam.twoHinges;
    b.length = std::stod(p.lo);
    b.a = std::stod(p.ps);
    b.b = std::stod(p.vs);
    const auto sign = [](int dir) { return dir == 1 ? 1.0 : -1.0; };
    for (int i = 1; i <= std::stoi(p.ks); ++i) {
        const PointForce& x = p.forces.at(i);
        if (x.value != 0 && (x.dir == 0 || x.dir == 1))
            b.forces.push_back({double(x.pos), sign(x.dir) * x.value});
    }
    for (int i = 1; i <= std::stoi(p.km); ++i) {
        const PointMoment& x = p.moments.at(i);
        if (x.dir == 0 || x.dir == 1)
            b.couples.push_back({double(x.pos), sign(x.dir) * x.value});
    }
    for (int i = 1; i <= std::stoi(p.krn); ++i) {
        const SpanLoad& x = p.spanLoads.at(i);
        if (x.q != 0 && x.l1 != x.l2 && (x.dir == 0 || x.dir == 1))
            b.spans.push_back({double(x.l1), double(x.l2), sign(x.dir) * x.q});
    }
    // The sums of the loads and of their moments about the left end.
    double sumY = 0, sumM = 0;
    for (const Load& l : b.forces)
        sumY += l.value, sumM += l.value * l.at;
    for (const Load& c : b.couples)
        sumM += c.value;
    for (const Spread& s : b.spans) {
        const double w = s.q * (s.l2 - s.l1);
        sumY += w, sumM += w * (s.l1 + s.l2) / 2;
    }
    if (b.hinges) {
        // ΣM about 0: sumM + RA·a + RB·b = 0; ΣY: sumY + RA + RB = 0.
        b.RB = -(sumM - sumY * b.a) / (b.b - b.a);
        b.RA = -sumY - b.RB;
    } else {
        b.R0 = -sumY;
        b.M0 = -sumM;
    }
    return b;
}

std::string beamTemplate(std::mt19937& rng)
{
    const auto pick = [&rng](int lo, int hi) {
        return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
    };
    const int forces = pick(1, 3);
    std::string slots, rules;
    for (int i = 1; i <= forces; ++i) {
        const std::string s = std::to_string(i);
        slots += std::string(i > 1 ? ", " : "") + "{\"slot\": " + s +
                ", \"pos\": 1, \"value\": 1, \"dir\": 0}";
        rules += ", \"forces[" + s + "].pos\": {\"from\": 0, \"to\": \"lo\"}" + ", \"forces[" + s +
                "].value\": {\"choice\": [1, 2, 3, 7, 10]}" + ", \"forces[" + s +
                "].dir\": {\"choice\": [0, 1]}";
    }
    const bool mixed = rng() % 2;
    return "{\"format\": \"krivel-problem\", \"version\": 1, \"task\": \"beam\",\n"
           "\"beam\": {\"lo\": \"10\", \"ps\": \"0\", \"vs\": \"10\", \"twoHinges\": true, "
           "\"fixedEnd\": true, \"ks\": \"" +
            std::to_string(forces) +
            "\", \"km\": \"1\", \"krn\": \"1\", \"zoom\": 0, \"forces\": [" + slots +
            "], \"moments\": [{\"slot\": 1, \"pos\": 2, \"value\": 3, \"dir\": 1}], "
            "\"spanLoads\": [{\"slot\": 1, \"l1\": 0, \"l2\": 2, \"q\": 2, \"dir\": 0}]},\n"
            "\"variants\": {\"lo\": {\"from\": " +
            std::to_string(pick(4, 8)) + ", \"to\": " + std::to_string(pick(9, 16)) +
            "}, \"ps\": {\"from\": 0, \"to\": 2}, \"vs\": {\"from\": \"lo-2\", \"to\": \"lo\"}" +
            (mixed ? ", \"twoHinges\": {\"choice\": [true, false]}" : "") + rules +
            ", \"moments[1].pos\": {\"from\": 0, \"to\": \"lo\"}"
            ", \"moments[1].value\": {\"from\": -4, \"to\": 4}"
            ", \"spanLoads[1].l1\": {\"from\": 0, \"to\": \"lo-1\"}"
            ", \"spanLoads[1].l2\": {\"from\": \"spanLoads[1].l1+1\", \"to\": \"lo\"}"
            ", \"spanLoads[1].q\": {\"choice\": [1, 2, 4]}"
            ", \"spanLoads[1].dir\": {\"choice\": [0, 1]}}}\n";
}

void expectBeamRow(const ProblemFile& f, const std::map<std::string, std::string>& row)
{
    const SolvedSheet solved = solveSheet(BuiltSheet::ofBeam(f.beam.problem));
    const std::string doc = solutionDocument(solved, {}).plainText();
    const Beam b = workedHere(f);
    const BeamWorked& w = solved.beam;
    const SolutionText t('.');
    const double scale = std::max(1.0, w.magnitude);
    // The statics worked here, to the 7 digits of the text.
    const auto close = [&](const char* column, double v) {
        const double k = number(row.at(column));
        EXPECT_NEAR(k, v, 1e-6 * std::max(1.0, std::abs(v)) + 1e-11 * scale) << column;
    };
    if (b.hinges) {
        EXPECT_EQ(row.count("R0 [q·L]"), 0u);
        close("RA [q·L]", b.RA);
        close("RB [q·L]", b.RB);
        if (b.a != b.b) {
            EXPECT_TRUE(hasLine(doc, "RA = ", " = " + row.at("RA [q·L]") + " q·L")) << doc;
            EXPECT_TRUE(hasLine(doc, "RB = ", " = " + row.at("RB [q·L]") + " q·L")) << doc;
        }
    } else {
        EXPECT_EQ(row.count("RA [q·L]"), 0u);
        close("R0 [q·L]", b.R0);
        close("M0 [q·L²]", b.M0);
        EXPECT_TRUE(hasLine(doc, "R0 = " + row.at("R0 [q·L]") + " q·L", "")) << doc;
        EXPECT_TRUE(hasLine(doc, "M0 = " + row.at("M0 [q·L²]") + " q·L2", "")) << doc;
    }
    // The extremes as the solution names them, and as a fine grid finds them.
    EXPECT_TRUE(hasLine(doc,
                        "|Q|max = " + row.at("|Q|max [q·L]") +
                                " q·L при z = " + row.at("z(|Q|max) [L]") + " L",
                        ""))
            << doc;
    EXPECT_TRUE(hasLine(doc,
                        "|M|max = " + row.at("|M|max [q·L²]") +
                                " q·L2 при z = " + row.at("z(|M|max) [L]") + " L",
                        ""))
            << doc;
    double qGrid = 0, mGrid = 0;
    // Every load stands at a whole L: a grid of 1/1000 L holds every
    // characteristic point.
    for (int i = 0; i <= static_cast<int>(b.length) * 1000; ++i) {
        const double z = i / 1000.0;
        for (const bool side : {true, false}) {
            if (side && i == 0) // nothing lies left of the left end
                continue;
            qGrid = std::max(qGrid, std::abs(b.shear(z, side)));
            mGrid = std::max(mGrid, std::abs(b.moment(z, side)));
        }
    }
    const double q = number(row.at("|Q|max [q·L]")), m = number(row.at("|M|max [q·L²]"));
    EXPECT_NEAR(q, qGrid, 1e-5 * std::max(1.0, qGrid));
    EXPECT_NEAR(m, mGrid, 1e-5 * std::max(1.0, mGrid)) << variantText(f) << doc;
    // At its place the extreme is reached from one side or the other.
    const double zM = number(row.at("z(|M|max) [L]"));
    const double atM =
            std::max(std::abs(b.moment(zM, false)), zM > 0 ? std::abs(b.moment(zM, true)) : 0);
    EXPECT_NEAR(atM, m, 1e-5 * std::max(1.0, m));
    const double zQ = number(row.at("z(|Q|max) [L]"));
    const double atQ =
            std::max(std::abs(b.shear(zQ, false)), zQ > 0 ? std::abs(b.shear(zQ, true)) : 0);
    EXPECT_NEAR(atQ, q, 1e-5 * std::max(1.0, q));
    EXPECT_EQ(row.at("|M|max [q·L²]"), t.abs(w.Mext, scale));
}

TEST(AnswerKeyTest, TheBeamsKeyIsItsSolutionOverManyTemplates)
{
    std::mt19937 rng(20261226);
    int rows = 0;
    for (int k = 0; k < 25; ++k) {
        const TemplateRead t = readTemplate(beamTemplate(rng), '.');
        ASSERT_TRUE(t.value) << t.error;
        const Variants v = generateVariants(*t.value, 12, static_cast<std::uint64_t>(k));
        ASSERT_EQ(v.variants.size(), 12u) << v.error;
        const CsvTable key = answerKey(v.variants, '.');
        ASSERT_EQ(key.rows.size(), 13u);
        EXPECT_EQ(key.rows[0][0], "Вариант");
        for (std::size_t i = 0; i < v.variants.size(); ++i) {
            SCOPED_TRACE("template " + std::to_string(k) + ", variant " + std::to_string(i + 1));
            EXPECT_EQ(key.rows[i + 1][0], std::to_string(i + 1));
            expectBeamRow(v.variants[i], keyRow(key, i + 1));
            ++rows;
        }
    }
    EXPECT_EQ(rows, 300);
}

// ---- the section, worked here ----------------------------------------------

std::string sectionTemplate(std::mt19937& rng)
{
    const int forces = 1 + static_cast<int>(rng() % 3);
    std::string slots, rules;
    for (int i = 1; i <= forces; ++i) {
        const std::string s = std::to_string(i);
        slots += std::string(i > 1 ? ", " : "") + "{\"slot\": " + s +
                ", \"F\": 100, \"X\": 0, \"Y\": 0, \"dir\": 1}";
        rules += ", \"forces[" + s + "].F\": {\"choice\": [50, 100, 250, 1000]}" + ", \"forces[" +
                s + "].X\": {\"from\": -0.75, \"to\": 0.75, \"step\": 0.25}" + ", \"forces[" + s +
                "].Y\": {\"from\": -1, \"to\": 1, \"step\": 0.5}" + ", \"forces[" + s +
                "].dir\": {\"choice\": [0, 1]}";
    }
    return "{\"format\": \"krivel-problem\", \"version\": 1, \"task\": \"section\",\n"
           "\"section\": {\"shape\": \"Круг\", \"ks\": \"" +
            std::to_string(forces) +
            "\", \"ixText\": \"0\", \"iyText\": \"0\", \"sText\": \"0\", \"B\": 1, \"H\": 1, "
            "\"D\": 1, \"Ix\": 0, \"Iy\": 0, \"S\": 0, \"forces\": [" +
            slots +
            "]},\n\"variants\": {\"shape\": {\"choice\": [\"Прямоугольник\", \"Пр. треугольник\", "
            "\"Круг\"]}, \"B\": {\"from\": 1, \"to\": 4}, \"H\": {\"from\": 1, \"to\": 5}, \"D\": "
            "{\"from\": 1, \"to\": 3}" +
            rules + "}}\n";
}

void expectSectionRow(const ProblemFile& f, const std::map<std::string, std::string>& row)
{
    // As the window builds: the solve's write-back stands in the problem.
    SectionProblem p = f.section.problem;
    applySolution(p, solveSection(p));
    const SolvedSheet solved = solveSheet(BuiltSheet::ofSection(p, *p.shape()));
    const SectionWorked& w = solved.section;
    const std::string doc = solutionDocument(solved, {}).plainText();
    const SolutionText t('.');

    double N = 0, Mx = 0, My = 0;
    for (int i = 1; i <= std::stoi(p.ksText); ++i) {
        const SectionForce& x = p.forces.at(i);
        if (x.dir != 0 && x.dir != 1)
            continue;
        const double F = x.dir == 1 ? x.F : -x.F;
        N += F, Mx += F * double(x.Y), My += F * double(x.X);
    }
    EXPECT_NEAR(number(row.at("N [Н]")), N, 1e-6 * std::abs(N) + 1e-9);
    EXPECT_NEAR(number(row.at("Mx [Н·м]")), Mx, 1e-6 * std::abs(Mx) + 1e-9);
    EXPECT_NEAR(number(row.at("My [Н·м]")), My, 1e-6 * std::abs(My) + 1e-9);
    EXPECT_TRUE(hasLine(doc, "N = ", " = " + row.at("N [Н]") + " Н")) << doc;
    EXPECT_TRUE(hasLine(doc, "Mx = ", " = " + row.at("Mx [Н·м]") + " Н·м")) << doc;
    EXPECT_TRUE(hasLine(doc, "My = ", " = " + row.at("My [Н·м]") + " Н·м")) << doc;

    const double B = p.B, H = p.H, D = p.D;
    double A = 0, Ix = 0, Iy = 0, Ixy = 0;
    switch (*p.shape()) {
    case SectionShape::Rectangle:
        A = B * H, Ix = B * H * H * H / 12, Iy = H * B * B * B / 12;
        break;
    case SectionShape::Triangle:
        A = B * H / 2, Ix = B * H * H * H / 36, Iy = H * B * B * B / 36;
        Ixy = -B * B * H * H / 72;
        break;
    case SectionShape::Circle: // π as the sheet takes it
        A = 3.14 * D * D / 4, Ix = Iy = 3.14 * D * D * D * D / 64;
        break;
    case SectionShape::Own:
        FAIL();
    }
    const double det = Ix * Iy - Ixy * Ixy;
    double sigmaScale = std::abs(w.sigmaN);
    for (const StressPoint& pt : w.points)
        sigmaScale = std::max(sigmaScale, std::abs(pt.sigma));
    std::size_t sigmas = 0;
    for (const StressPoint& pt : w.points) {
        const std::string column = "σ " + pt.name + " [Па]";
        ASSERT_EQ(row.count(column), 1u) << column;
        ++sigmas;
        const double sigma =
                N / A + ((Mx * Iy - My * Ixy) * pt.y + (My * Ix - Mx * Ixy) * pt.x) / det;
        EXPECT_NEAR(number(row.at(column)), sigma,
                    1e-6 * std::abs(sigma) + 1e-6 * std::abs(N / A) + 1e-9)
                << column;
        // The solution's text, but 0 for a residue of rounding.
        EXPECT_EQ(row.at(column), t.num(pt.sigma, sigmaScale)) << column;
    }
    EXPECT_EQ(sigmas, w.points.size());
    if (w.fi) {
        char two[32];
        std::snprintf(two, sizeof two, "%.2f", number(row.at("fi [°]")));
        std::string shown = two; // as the solution writes it, with its minus sign
        if (shown[0] == '-')
            shown.replace(0, 1, "−");
        EXPECT_TRUE(hasLine(doc, "φ = arctg(", " = " + shown + "°")) << doc;
    } else {
        EXPECT_EQ(row.count("fi [°]"), 0u);
    }
}

TEST(AnswerKeyTest, TheSectionsKeyIsItsSolutionOverManyTemplates)
{
    std::mt19937 rng(7);
    for (int k = 0; k < 20; ++k) {
        const TemplateRead t = readTemplate(sectionTemplate(rng), '.');
        ASSERT_TRUE(t.value) << t.error;
        const Variants v = generateVariants(*t.value, 15, static_cast<std::uint64_t>(k));
        ASSERT_EQ(v.variants.size(), 15u) << v.error;
        const CsvTable key = answerKey(v.variants, '.');
        for (std::size_t i = 0; i < v.variants.size(); ++i) {
            SCOPED_TRACE("template " + std::to_string(k) + ", variant " + std::to_string(i + 1));
            expectSectionRow(v.variants[i], keyRow(key, i + 1));
        }
    }
}

TEST(AnswerKeyTest, ColumnsFollowTheAnswersAndTheLocalesSeparators)
{
    // A fixed end and two hinges in one group: both kinds of reaction, each
    // row filling its own; a decimal comma and ';' between the cells.
    const std::string file =
            "{\"format\": \"krivel-problem\", \"version\": 1, \"task\": \"beam\",\n"
            "\"beam\": {\"lo\": \"4\", \"ps\": \"0\", \"vs\": \"4\", \"twoHinges\": true, "
            "\"fixedEnd\": true, \"ks\": \"1\", \"km\": \"0\", \"krn\": \"0\", \"zoom\": 0, "
            "\"forces\": [{\"slot\": 1, \"pos\": 1, \"value\": 1, \"dir\": 0}], \"moments\": [], "
            "\"spanLoads\": []},\n"
            "\"variants\": {\"twoHinges\": {\"choice\": [true, false]}}}\n";
    const TemplateRead t = readTemplate(file, ',');
    ASSERT_TRUE(t.value) << t.error;
    const Variants v = generateVariants(*t.value, 2, 1);
    ASSERT_EQ(v.variants.size(), 2u) << v.error;
    const bool firstHinged = v.variants[0].beam.twoHinges;
    const CsvTable key = answerKey(v.variants, ',');
    const CsvRow header{"Вариант",       "RA [q·L]",      "RB [q·L]",
                        "R0 [q·L]",      "M0 [q·L²]",     "|Q|max [q·L]",
                        "z(|Q|max) [L]", "|M|max [q·L²]", "z(|M|max) [L]"};
    EXPECT_EQ(key.rows[0], header);
    // Two hinges 4 L apart, F = 1 down at 1 L: RA = 3/4, RB = 1/4, |M|max =
    // 3/4 at the force; the fixed end: R0 = 1, M0 = 1 (counter-clockwise).
    const CsvRow hinged{"", "0,75", "0,25", "", "", "0,75", "0", "0,75", "1"};
    const CsvRow fixed{"", "", "", "1", "1", "1", "0", "1", "0"};
    CsvRow first = key.rows[1], second = key.rows[2];
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(second[0], "2");
    first[0] = second[0] = "";
    EXPECT_EQ(first, firstHinged ? hinged : fixed);
    EXPECT_EQ(second, firstHinged ? fixed : hinged);
    const std::string csv = writeCsv(key, csvFieldSeparator(','));
    EXPECT_EQ(csv.substr(0, csv.find('\r')),
              "Вариант;RA [q·L];RB [q·L];R0 [q·L];M0 [q·L²];|Q|max [q·L];z(|Q|max) [L];"
              "|M|max [q·L²];z(|M|max) [L]");
}

} // namespace
} // namespace krivel

namespace krivel {
namespace {

TEST(AnswerKeyTest, AStressThatIsOnlyRoundingIsZeroAndAZeroAnswerPasses)
{
    // A right triangle B = 3, H = 2 under 200 N into the section at
    // (−0.25; 0.5) and 50 N out of it at (−0.25; −1): N = 150, Mx = 150,
    // My = −37.5, and with A = 3, Ix = 2/3, Iy = 1.5, Ixy = −0.5
    //   σ = 50 + 275·y + 66.67·x,
    // which is exactly 0 at the right vertex (2; −2/3).
    ProblemFile f;
    f.task = ProblemTask::Section;
    SectionProblem& p = f.section.problem;
    p.comboText = "Пр. треугольник";
    p.ksText = "2";
    p.B = 3;
    p.H = 2;
    p.forces.at(1) = {200, -0.25f, 0.5f, 1};
    p.forces.at(2) = {50, -0.25f, -1, 0};
    const Answers a = problemAnswers(f, '.');
    ASSERT_EQ(a.error, "");
    const SolvedSheet solved = solveSheet(builtSheetOf(f));
    double residue = 1;
    for (const StressPoint& pt : solved.section.points)
        if (pt.name == "правая вершина")
            residue = pt.sigma;
    EXPECT_NE(residue, 0); // the double sums leave a trace of rounding
    EXPECT_LT(std::abs(residue), 1e-10);
    const CsvTable key = answerKey({f}, '.');
    const auto row = keyRow(key, 1);
    EXPECT_EQ(row.at("σ правая вершина [Па]"), "0");
    EXPECT_EQ(row.at("N [Н]"), "150");
    EXPECT_EQ(row.at("Mx [Н·м]"), "150");
    EXPECT_EQ(row.at("My [Н·м]"), "−37.5");
    // The worked solution's table of the vertices says so too.
    const std::string doc = sectionDocument(solved.section, p, {}, '.').plainText();
    const std::size_t at = doc.find("правая вершина |");
    ASSERT_NE(at, std::string::npos) << doc;
    const std::string line = doc.substr(at, doc.find('\n', at) - at);
    EXPECT_NE(line.find("| 0 | напряжений нет"), std::string::npos) << line;
    // A student who finds no stress there is right.
    CsvTable answers{{{"Вариант", "σ правая вершина [Па]"}, {"1", "0"}}};
    const CheckReport r = checkAnswers(key, answers, 1);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.variants[0].right, 1);
}

} // namespace
} // namespace krivel
