// SPDX-License-Identifier: GPL-3.0-or-later
// Random problems through the core: every beam and section problem the
// windows can hand over is solved and drawn on the screen and on the page.
// Each ends in a sheet or in one of the program's refusals; nothing crashes,
// hangs, draws a NaN or an infinite coordinate, or lets a 16-bit value wrap;
// a beam sheet's reactions balance its loads, a rectangle's sigmaA is the
// stress at its corner A.
#include "beam/beamsheet.h"
#include "beam/beamsolver.h"
#include "beam/beamtexts.h"
#include "robust/randomproblems.h"
#include "robust/robustrun.h"
#include "section/sectionsheet.h"
#include "section/sectionsolver.h"
#include "support/recordingtarget.h"
#include "support/testshell.h"

#include "basic/parse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

namespace krivel::robust {
namespace {

using Clock = std::chrono::steady_clock;

// Failures by kind; only the first few of each kind are spelled out with
// their inputs, the rest are counted. The first case of all is kept for a
// test's closing message.
class Faults {
public:
    void add(const std::string& kind, int index, const std::string& inputs,
             const std::string& detail)
    {
        const std::string what =
                kind + " in case #" + std::to_string(index) + ": " + detail + "\n" + inputs;
        if (m_first.empty())
            m_first = what;
        if (++m_count[kind] <= 3)
            ADD_FAILURE() << what;
    }
    bool any() const { return !m_count.empty(); }
    const std::string& first() const { return m_first; }
    void print() const
    {
        for (const auto& [kind, n] : m_count)
            std::cout << "[ robust ] fault \"" << kind << "\": " << n << " cases\n";
    }

private:
    std::map<std::string, int> m_count;
    std::string m_first;
};

// The first op that is not finite, or (limit > 0) beyond +-limit twips; "" when none.
std::string badOp(const RecordingTarget& t, double limit)
{
    for (const DrawOp& op : t.ops()) {
        const float xs[] = {op.a, op.b, op.c, op.d};
        for (float v : xs)
            if (!std::isfinite(v) || (limit > 0 && std::fabs(v) > limit))
                return op.str();
        std::string lower = op.text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos)
            return op.str();
    }
    return "";
}

// One equation of statics: the sum of its terms and the sum of their magnitudes.
struct Balance {
    double sum = 0, magnitude = 0;
    void add(double term)
    {
        sum += term;
        magnitude += std::fabs(term);
    }
    // Holds to single precision, relative to the magnitudes involved.
    bool holds() const { return std::fabs(sum) <= 1e-5 * magnitude + 1e-9; }
};

// Statics of the beam from its loads and the reactions the sheet found: sum of
// vertical forces (downwards positive) and sum of moments about the left end
// (counter-clockwise positive). Reactions are signed like downward loads; the
// fixed end's moment like a clockwise couple.
void balance(const BeamProblem& p, const BeamResult& r, Balance& vertical, Balance& moment)
{
    const bool hinges = p.scheme == SupportScheme::TwoHinges;
    const double ps = hinges ? *parseNumber(p.ps, p.separator) : 0;
    const double vs = hinges ? *parseNumber(p.vs, p.separator) : 0;
    double reach = std::fabs(ps) + std::fabs(vs); // lever arms of the reactions
    const auto load = [&](double down, double at) {
        vertical.add(down);
        moment.add(-down * at);
        // the hinge reactions balance this load about ps: its lever arm to them counts too
        moment.magnitude += std::fabs(down) * reach;
    };
    for (int i = 1, n = *loadCount(p.ks, p.separator); i <= n; ++i) {
        const PointForce& f = p.forces.at(i);
        if (f.dir == 0 || f.dir == 1)
            load(f.dir == 0 ? f.value : -f.value, f.pos);
    }
    for (int i = 1, n = *loadCount(p.km, p.separator); i <= n; ++i) {
        const PointMoment& m = p.moments.at(i);
        if (m.dir == 0 || m.dir == 1)
            moment.add(m.dir == 1 ? m.value : -m.value);
    }
    for (int i = 1, n = *loadCount(p.krn, p.separator); i <= n; ++i) {
        const SpanLoad& d = p.spanLoads.at(i);
        if (d.dir != 0 && d.dir != 1)
            continue;
        const double w = (static_cast<double>(d.l2) - d.l1) * d.q; // resultant at the middle
        load(d.dir == 0 ? w : -w, (static_cast<double>(d.l1) + d.l2) / 2);
    }
    if (hinges) {
        vertical.add(r.R1);
        vertical.add(r.R2);
        moment.add(-r.R1 * ps);
        moment.add(-r.R2 * vs);
    } else {
        vertical.add(r.R0);
        moment.add(-r.M0);
    }
}

const char* beamRefusalName(BeamRefusal r)
{
    switch (r) {
    case BeamRefusal::None:
        return "sheet";
    case BeamRefusal::LengthNotPositive:
        return "LengthNotPositive";
    case BeamRefusal::LengthTooLong:
        return "LengthTooLong";
    case BeamRefusal::LengthNotWhole:
        return "LengthNotWhole";
    case BeamRefusal::HingeNotNumber:
        return "HingeNotNumber";
    case BeamRefusal::HingesCoincide:
        return "HingesCoincide";
    case BeamRefusal::Overflow:
        return "Overflow";
    case BeamRefusal::BadCount:
        return "BadCount";
    }
    return "not a refusal of the program";
}

const char* sectionRefusalName(SectionRefusal r)
{
    switch (r) {
    case SectionRefusal::None:
        return "sheet";
    case SectionRefusal::NoShape:
        return "NoShape";
    case SectionRefusal::BadForceCount:
        return "BadForceCount";
    case SectionRefusal::ZeroArea:
        return "ZeroArea";
    case SectionRefusal::ZeroDiameter:
        return "ZeroDiameter";
    case SectionRefusal::OwnZeroArea:
        return "OwnZeroArea";
    case SectionRefusal::OwnZeroIy:
        return "OwnZeroIy";
    case SectionRefusal::OwnZeroIx:
        return "OwnZeroIx";
    case SectionRefusal::TooLarge:
        return "TooLarge";
    }
    return "not a refusal of the program";
}

void printTally(const char* what, int problems, const std::map<std::string, int>& outcomes,
                double longestMs)
{
    std::cout << "[ robust ] " << what << ": " << problems << " problems, longest build "
              << longestMs << " ms\n";
    for (const auto& [name, n] : outcomes)
        std::cout << "[ robust ]   " << name << ": " << n << "\n";
}

constexpr double kBeamLimit = 2147483648.0; // beam glyph anchors are 32-bit
constexpr double kSlowMs = 2000;            // one build slower than this is a fault

TEST(RandomProblems, BeamsEndInASheetOrARefusalAndBalance)
{
    const uint64_t seed = runSeed();
    const int count = scaled(6000);
    std::cout << "[ robust ] beams: seed " << seed << " (KRIVEL_SEED repeats it)\n";
    Watchdog watchdog(std::chrono::seconds(30));
    Faults faults;
    std::map<std::string, int> outcomes;
    double longestMs = 0;

    for (int i = 0; i < count; ++i) {
        Rng rng(caseSeed(seed, static_cast<uint64_t>(i)));
        const BeamProblem p = randomBeam(rng);
        const std::string inputs = describe(p);
        watchdog.start("beam case #" + std::to_string(i) + "\n" + inputs);
        const bool hinges = p.scheme == SupportScheme::TwoHinges;

        const auto t0 = Clock::now();
        RecordingTarget screen, page;
        test::FakeTable table;
        const BeamSolution shown = solveBeam(p);
        (hinges ? sharnir : zadelka)(screen, p, shown);
        if (shown.ok()) {
            otchet(table, p, shown.result);
            (hinges ? sharnir1 : zadelka1)(page, p, shown, screen.labelSlots(), table.text);
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        watchdog.stop();
        longestMs = std::max(longestMs, ms);
        if (ms > kSlowMs)
            faults.add("slow build", i, inputs, std::to_string(ms) + " ms");

        const std::string name = beamRefusalName(shown.refusal);
        ++outcomes[name];
        if (!shown.ok()) {
            if (!screen.ops().empty())
                faults.add("refused sheet drew", i, inputs, screen.strs().front());
            continue;
        }
        if (page.ops().empty())
            faults.add("page drew nothing for a shown sheet", i, inputs, "");
        const BeamResult& a = shown.result;
        for (const RecordingTarget* t : {&screen, &page})
            if (const std::string op = badOp(*t, kBeamLimit); !op.empty())
                faults.add(t == &screen ? "bad op on the screen" : "bad op on the page", i, inputs,
                           op);
        const float values[] = {a.R1, a.R2, a.R0, a.M0, a.Qmax, a.Mmax, a.zoomQ, a.zoomM};
        if (!std::all_of(std::begin(values), std::end(values),
                         [](float v) { return std::isfinite(v); }) ||
            !std::all_of(a.shear.begin(), a.shear.end(),
                         [](float v) { return std::isfinite(v); }) ||
            !std::all_of(a.moment.begin(), a.moment.end(),
                         [](float v) { return std::isfinite(v); }))
            faults.add("result not finite", i, inputs, "");
        Balance vertical, moment;
        balance(p, a, vertical, moment);
        if (!vertical.holds() || !moment.holds()) {
            std::ostringstream d;
            d.precision(9);
            d << "R1 " << a.R1 << " R2 " << a.R2 << " R0 " << a.R0 << " M0 " << a.M0
              << "; vertical " << vertical.sum << " of " << vertical.magnitude << ", moment "
              << moment.sum << " of " << moment.magnitude;
            faults.add("no equilibrium", i, inputs, d.str());
        }
    }
    printTally("beams", count, outcomes, longestMs);
    faults.print();
}

// Corner A of a B x H rectangle about its centre, x to the right, y upwards.
bool cornerOf(Corner c, double B, double H, double& x, double& y)
{
    switch (c) {
    case Corner::BottomRight:
        x = B / 2, y = -H / 2;
        return true;
    case Corner::BottomLeft:
        x = -B / 2, y = -H / 2;
        return true;
    case Corner::TopLeft:
        x = -B / 2, y = H / 2;
        return true;
    case Corner::TopRight:
        x = B / 2, y = H / 2;
        return true;
    case Corner::None:
        return false;
    }
    return false;
}

void runSections(Reach reach, int count, Faults& faults)
{
    const char* what = reach == Reach::Near ? "sections" : "sections with forces anywhere";
    const uint64_t seed = runSeed() ^ (reach == Reach::Near ? 0x5EC7104ull : 0xFA2ull);
    std::cout << "[ robust ] " << what << ": seed " << runSeed() << " (KRIVEL_SEED repeats it)\n";
    Watchdog watchdog(std::chrono::seconds(30));
    std::map<std::string, int> outcomes;
    double longestMs = 0;

    for (int i = 0; i < count; ++i) {
        Rng rng(caseSeed(seed, static_cast<uint64_t>(i)));
        const SectionProblem given = randomSection(rng, reach);
        const std::string inputs = describe(given);
        watchdog.start("section case #" + std::to_string(i) + "\n" + inputs);

        const SectionSolution solution = solveSection(given);
        const auto shape = given.shape();
        SectionProblem p = given;
        RecordingTarget screen, page;
        SectionRefusal refusal = solution.refusal, printed = SectionRefusal::None;
        const auto t0 = Clock::now();
        if (shape) {
            refusal = drawSectionScreen(p, solution, screen);
            if (refusal == SectionRefusal::None)
                printed = drawSectionPage(p, solution, page, screen.labelSlots());
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        watchdog.stop();
        longestMs = std::max(longestMs, ms);
        if (ms > kSlowMs)
            faults.add("slow build", i, inputs, std::to_string(ms) + " ms");

        const std::string name = sectionRefusalName(refusal);
        ++outcomes[name];
        if (refusal != solution.refusal)
            faults.add("sheet and solver disagree", i, inputs,
                       name + " / " + sectionRefusalName(solution.refusal));
        if (refusal != SectionRefusal::None) {
            if (!screen.ops().empty())
                faults.add("refused sheet drew", i, inputs, screen.strs().front());
            if (p.B != given.B || p.H != given.H || p.Ix != given.Ix || p.Iy != given.Iy)
                faults.add("refused build changed the problem", i, inputs, name);
            continue;
        }
        if (printed != SectionRefusal::None)
            faults.add("page refused a shown sheet", i, inputs, sectionRefusalName(printed));
        for (const RecordingTarget* t : {&screen, &page})
            if (const std::string op = badOp(*t, 0); !op.empty())
                faults.add(t == &screen ? "bad op on the screen" : "bad op on the page", i, inputs,
                           op);

        const SectionResult& r = solution.result;
        const double values[] = {r.A,
                                 r.Ix,
                                 r.Iy,
                                 r.N,
                                 r.Mx,
                                 r.My,
                                 r.sigmaN,
                                 r.y0,
                                 r.fi.value_or(0),
                                 r.sigmaA.value_or(0),
                                 r.Ixy,
                                 r.ky,
                                 r.kx};
        if (!std::all_of(std::begin(values), std::end(values),
                         [](double v) { return std::isfinite(v); })) {
            std::ostringstream d;
            d.precision(9);
            d << "A " << r.A << " Ix " << r.Ix << " Iy " << r.Iy << " N " << r.N << " Mx " << r.Mx
              << " My " << r.My << " sigmaN " << r.sigmaN;
            faults.add("result not finite", i, inputs, d.str());
            continue;
        }
        double x = 0, y = 0;
        if (r.sigmaA && cornerOf(r.corner, given.B, given.H, x, y)) {
            ++outcomes["sheet with sigmaA (checked at A)"];
            const double terms[] = {r.sigmaN, r.Mx * y / r.Ix, r.My * x / r.Iy};
            const double sigma = std::fabs(terms[0] + terms[1] + terms[2]);
            const double magnitude =
                    std::fabs(terms[0]) + std::fabs(terms[1]) + std::fabs(terms[2]);
            if (std::fabs(*r.sigmaA - sigma) > 1e-5 * magnitude + 1e-30) {
                std::ostringstream d;
                d.precision(9);
                d << "sigmaA " << *r.sigmaA << ", sigma at the corner " << sigma;
                faults.add("sigmaA is not the stress at A", i, inputs, d.str());
            }
            // A is the corner farthest from the neutral line: none is more stressed.
            for (const Corner c :
                 {Corner::BottomRight, Corner::BottomLeft, Corner::TopLeft, Corner::TopRight}) {
                double cx = 0, cy = 0;
                cornerOf(c, given.B, given.H, cx, cy);
                const double other = std::fabs(r.sigmaN + r.Mx * cy / r.Ix + r.My * cx / r.Iy);
                if (given.B > 0 && given.H > 0 && other > *r.sigmaA + 1e-5 * magnitude + 1e-30) {
                    std::ostringstream d;
                    d.precision(9);
                    d << "sigmaA " << *r.sigmaA << " at corner " << static_cast<int>(r.corner)
                      << ", " << other << " at corner " << static_cast<int>(c) << ", y0 " << r.y0
                      << ", fi " << *r.fi;
                    faults.add("A is not the most stressed corner", i, inputs, d.str());
                }
            }
        }
    }
    printTally(what, count, outcomes, longestMs);
    faults.print();
}

TEST(RandomProblems, SectionsEndInASheetOrARefusal)
{
    Faults faults;
    runSections(Reach::Near, scaled(8000), faults);
}

// The smallest builds that show the fault below: one force on a 2 x 2
// rectangle (k = 1000 twips per metre), each text one an input box accepts.
TEST(RandomProblems, OneForceFarOffTheSectionStaysFinite)
{
    struct Case {
        const char* name;
        int16_t F;
        float X, Y;
    };
    const Case cases[] = {
            {"mark_beyond_the_single_range", 1, 1e36f, 0}, // k*X = 1E+39
            {"moment_beyond_the_single_range", 32767, 0,
             1e35f}, // k*Y = 1E+38 fits, F*Y = 3.3E+39 does not
    };
    std::string faulty;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProblem p;
        p.B = p.H = 2;
        p.ksText = "1";
        p.force(1) = {c.F, c.X, c.Y, 1};
        RecordingTarget screen;
        const SectionRefusal refusal = pryam(p, solveSection(p), screen);
        const std::string op = badOp(screen, 0);
        if (!op.empty())
            faulty += std::string(" ") + c.name + ": " + op + " (" + sectionRefusalName(refusal) +
                    ");";
    }
    EXPECT_TRUE(faulty.empty()) << "a force far off the section draws at infinity or shows INF:"
                                << faulty;
}

// A force far off the section (an input box takes any finite single, e.g.
// X = 1E+36) makes F*X or k*X leave the single's range: such a build is
// refused (Mx or My would be infinite) or its mark lies beyond the sheet's
// reach and is not drawn.
TEST(RandomProblems, SectionsWithForcesAnywhere)
{
    Faults faults;
    runSections(Reach::Anywhere, scaled(2000), faults);
    EXPECT_FALSE(faults.any())
            << "forces far off the section overflow the single range; first case:\n"
            << faults.first();
}

} // namespace
} // namespace krivel::robust
