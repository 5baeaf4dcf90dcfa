// SPDX-License-Identifier: GPL-3.0-or-later
// krivel_web_dump: builds problems through the core's C interface and writes
// everything each build shows (web/webbuild.h) to standard output. The same
// source is compiled natively and to WebAssembly; the two outputs must be
// the same bytes.
//
//   krivel_web_dump FILE...           each problem file, with '.' and ','
//   krivel_web_dump --examples        the help's example problems
//   krivel_web_dump --random N SEED   N random problems, written and read
//                                     back through the problem file
//   krivel_web_dump --entries N SEED  N random texts typed into the boxes the
//                                     windows check: refusal and kept value
//
// The random problems come from a generator of its own (splitmix64), so
// that both builds make the same ones.
#include "help/helppictures.h"
#include "problemfile/problemfile.h"
#include "web/capi.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace krivel;

class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) { }
    uint64_t next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % uint64_t(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }

private:
    uint64_t m_state;
};

// A length or count as a student types it: mostly whole, now and then with
// a fraction, an exponent, blanks or something the build refuses.
std::string typed(Random& r, int value, char sep)
{
    switch (r.below(40)) {
    case 0:
        return std::to_string(value) + sep + std::to_string(r.below(10));
    case 1:
        return " " + std::to_string(value) + " ";
    case 2:
        return std::to_string(value) + "e0";
    case 3:
        return r.chance(50) ? "" : "x";
    default:
        return std::to_string(value);
    }
}

std::string randomBeam(Random& r, char sep)
{
    BeamEntries e;
    BeamProblem& p = e.problem;
    p.separator = sep;
    const int lo = r.between(1, r.chance(80) ? 20 : 400);
    e.twoHinges = r.chance(60);
    e.fixedEnd = !e.twoHinges && r.chance(95);
    p.scheme = e.twoHinges ? SupportScheme::TwoHinges : SupportScheme::FixedLeft;
    p.lo = typed(r, lo, sep);
    p.ps = typed(r, r.between(0, lo), sep);
    p.vs = typed(r, r.between(0, lo), sep);
    const auto pos = [&] {
        return int16_t(r.chance(95) ? r.between(0, lo) : r.between(-5, lo + 5));
    };
    const auto value = [&] {
        return int16_t(r.chance(97) ? r.between(0, 50) : r.between(-32768, 32767));
    };
    const auto dir = [&] { return int16_t(r.chance(97) ? r.below(2) : r.between(-1, 3)); };
    const int ks = r.below(11), km = r.below(11), krn = r.below(11);
    for (int i = 1; i <= kLoadSlots; ++i) {
        if (i > 10 && !r.chance(5))
            continue;
        p.forces.at(i) = {pos(), value(), dir()};
        p.moments.at(i) = {pos(), value(), dir()};
        int16_t a = pos(), b = pos();
        if (r.chance(85) && a > b)
            std::swap(a, b);
        p.spanLoads.at(i) = {a, b, value(), dir()};
    }
    p.ks = typed(r, ks, sep);
    p.km = typed(r, km, sep);
    p.krn = typed(r, krn, sep);
    if (r.chance(20)) {
        p.zoom = int16_t(r.between(1, 1000));
        p.uv = std::to_string(p.zoom);
    }
    return writeProblem(e);
}

float randomCoordinate(Random& r)
{
    switch (r.below(4)) {
    case 0:
        return float(r.between(-10, 10));
    case 1:
        return float(r.between(-1000, 1000)) / 100;
    case 2:
        return float(r.between(-100000, 100000)) / 7919.0f;
    default:
        return 0;
    }
}

std::string randomSection(Random& r, char sep)
{
    SectionEntries e;
    SectionProblem& p = e.problem;
    p.decimalSeparator = sep;
    const char* kinds[] = {"Прямоугольник", "Пр. треугольник", "Круг", "Свой Ix", "Квадрат"};
    p.comboText = kinds[r.chance(97) ? r.below(4) : 4];
    p.B = int16_t(r.between(r.chance(95) ? 1 : 0, 20));
    p.H = int16_t(r.between(r.chance(95) ? 1 : 0, 20));
    p.D = int16_t(r.between(r.chance(95) ? 1 : 0, 20));
    if (p.comboText == std::string("Свой Ix")) {
        p.Ix = float(r.between(1, 5000)) / 64;
        p.Iy = float(r.between(1, 5000)) / 64;
        p.S = float(r.between(1, 500)) / 8;
        e.ixText = std::to_string(int(p.Ix));
        e.iyText = std::to_string(int(p.Iy));
        e.sText = std::to_string(int(p.S));
    }
    const int n = r.below(26);
    for (int i = 1; i <= kSectionForceSlots; ++i) {
        if (i > n && !r.chance(5))
            continue;
        SectionForce& f = p.force(i);
        f.F = int16_t(r.chance(97) ? r.between(0, 1000) : r.between(-32768, 32767));
        f.X = randomCoordinate(r);
        f.Y = randomCoordinate(r);
        f.dir = int16_t(r.chance(97) ? r.below(2) : r.between(-1, 3));
    }
    p.ksText = typed(r, n, sep);
    return writeProblem(e);
}

// A place or value of the indeterminate window as typed: whole or with a
// fraction in the separator, now and then blank, negative or no number.
std::string typedNumber(Random& r, int tenths, char sep)
{
    switch (r.below(120)) {
    case 0:
        return "";
    case 1:
        return "x";
    case 2:
        return "-" + std::to_string(tenths / 10);
    default:
        return tenths % 10 ? std::to_string(tenths / 10) + sep + std::to_string(tenths % 10)
                           : std::to_string(tenths / 10);
    }
}

std::string randomIndeterminate(Random& r, char sep)
{
    IndeterminateEntries e;
    const int length = r.between(1, 20) * 10; // tenths of L
    e.length = typedNumber(r, length, sep);
    e.fixedLeft = r.chance(40);
    e.fixedRight = r.chance(30);
    const int hinges = r.below(kMaxHinges + 1);
    for (int i = 0; i < hinges; ++i)
        e.hinges[std::size_t(r.below(kMaxHinges))] =
                typedNumber(r, r.chance(95) ? r.between(0, length) : length + 10, sep);
    const auto place = [&] { return typedNumber(r, r.between(0, length), sep); };
    const auto value = [&] { return typedNumber(r, r.between(1, 50), sep); };
    for (int i = 0; i < kMaxIndeterminateLoads; ++i) {
        if (r.chance(25))
            e.forces[std::size_t(i)] = {place(), value(), r.chance(30)};
        if (r.chance(15))
            e.couples[std::size_t(i)] = {place(), value(), r.chance(50)};
        if (r.chance(20)) {
            int a = r.between(0, length), b = r.between(0, length);
            if (r.chance(90) && a > b)
                std::swap(a, b);
            e.spans[std::size_t(i)] = {typedNumber(r, a, sep), typedNumber(r, b, sep), value(),
                                       r.chance(50) ? "" : value(), r.chance(20)};
        }
    }
    return writeProblem(e);
}

// The indeterminate beams of the help's theory and the window's schemes: two
// spans under q, a propped cantilever with a force, a beam fixed at both
// ends under a couple and a trapezoid, three spans with an overhang.
std::vector<std::string> exampleIndeterminates()
{
    std::vector<std::string> texts;
    IndeterminateEntries two;
    two.length = "2";
    two.hinges = {"0", "1", "2"};
    two.spans[0] = {"0", "2", "1", "", false};
    texts.push_back(writeProblem(two));
    IndeterminateEntries propped;
    propped.length = "4";
    propped.fixedLeft = true;
    propped.hinges = {"4"};
    propped.forces[0] = {"2", "1", false};
    texts.push_back(writeProblem(propped));
    IndeterminateEntries walls;
    walls.length = "6";
    walls.fixedLeft = walls.fixedRight = true;
    walls.couples[0] = {"2", "1.5", true};
    walls.spans[2] = {"1", "5", "1", "3", false};
    texts.push_back(writeProblem(walls));
    IndeterminateEntries spans;
    spans.length = "10";
    spans.hinges = {"0", "3", "", "6", "8"};
    spans.forces[1] = {"10", "2", false};
    spans.spans[0] = {"0", "8", "1", "", false};
    spans.couples[4] = {"4.5", "2", false};
    texts.push_back(writeProblem(spans));
    return texts;
}

// What the builds came to, for the summary on standard error.
struct {
    long builds = 0, sheets = 0, refused = 0;
} tally;

// Half the builds ask «Решение» with some of its fields typed, in the build's
// separator, now and then one the window refuses.
void build(Random* r, const std::string& name, const std::string& text, char sep)
{
    std::string in[6];
    if (r && r->chance(50)) {
        const int typical[6] = {10, 2, 160, 200, 1840, 250};
        for (int i = 0; i < 6; ++i) {
            if (!r->chance(60))
                continue;
            const int eighths = typical[i] * r->between(1, 40);
            in[i] = std::to_string(eighths / 8) + sep + std::to_string(eighths % 8 * 125);
            if (r->chance(3))
                in[i] = r->chance(50) ? "-1" : "x";
        }
    }
    const std::string out =
            krivel_build(text.c_str(), sep, in[0].c_str(), in[1].c_str(), in[2].c_str(),
                         in[3].c_str(), in[4].c_str(), in[5].c_str());
    std::cout << "=== " << name << " separator " << sep << '\n' << out;
    ++tally.builds;
    if (out.find("\"sheet\": []") == std::string::npos)
        ++tally.sheets;
    if (out.find("\"messages\": []") == std::string::npos)
        ++tally.refused;
}

// A text typed into a checked box: whole numbers near the bounds, halves
// (rounded to even), fractions, exponents, signs, blanks, the other
// separator, what is no number at all.
std::string typedEntry(Random& r, char sep)
{
    const char other = sep == '.' ? ',' : '.';
    const int bounds[] = {0, 1, 10, 11, 25, 26, 1000, 1001, 7000, 32767, 32768, -32768, -32769};
    const int whole = r.chance(50) ? bounds[r.below(13)] : r.between(-50, 50);
    switch (r.below(16)) {
    case 0:
        return "";
    case 1:
        return std::string(1, "x-+e ,."[r.below(7)]);
    case 2:
        return std::to_string(whole) + sep + "5";
    case 3:
        return std::to_string(whole) + other + "5";
    case 4:
        return std::to_string(whole) + sep + std::to_string(r.below(1000));
    case 5: {
        // One draw a statement: both compilers then draw in the same order.
        const int mantissa = r.below(10);
        return std::to_string(mantissa) + "e" + std::to_string(r.between(-3, 6));
    }
    case 6:
        return " " + std::to_string(whole) + (r.chance(50) ? " " : "");
    case 7:
        return "+" + std::to_string(whole);
    case 8:
        return std::to_string(whole) + "abc";
    case 9:
        return std::string(1, sep) + std::to_string(r.below(100));
    case 10:
        return "1e40";
    default:
        return std::to_string(whole);
    }
}

void entries(long n, uint64_t seed)
{
    const char* fields[] = {
            "beam.lo",           "beam.ps",          "beam.vs",          "beam.ks",
            "beam.km",           "beam.krn",         "beam.zoom",        "beam.forces.value",
            "beam.spanLoads.l1", "section.ks",       "section.ixText",   "section.sText",
            "section.B",         "section.forces.F", "section.forces.X", "section.forces.Y"};
    Random r(seed);
    for (long i = 0; i < n; ++i) {
        const char sep = r.chance(50) ? '.' : ',';
        const char* field = fields[r.below(16)];
        const std::string text = typedEntry(r, sep);
        const std::string length = typedEntry(r, sep);
        std::cout << field << " «" << text << "» «" << length << "» " << sep << ": «"
                  << krivel_entry_value(field, text.c_str(), sep, length.c_str()) << "» "
                  << krivel_entry_refusal(field, text.c_str(), sep, length.c_str()) << '\n';
    }
}

} // namespace

int run(int argc, char** argv);

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const int status = run(argc, argv);
    std::cerr << "krivel_web_dump: " << tally.builds << " builds, " << tally.sheets << " sheets, "
              << tally.refused << " refused\n";
    return status;
}

int run(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--random") {
        const long n = std::atol(argv[2]);
        Random r(std::strtoull(argv[3], nullptr, 10));
        for (long i = 0; i < n; ++i) {
            const char sep = r.chance(70) ? '.' : ',';
            const int kind = r.below(3);
            const std::string text = kind == 0 ? randomBeam(r, sep)
                    : kind == 1                ? randomSection(r, sep)
                                               : randomIndeterminate(r, sep);
            std::cout << "--- problem " << i << '\n' << text;
            build(&r, "random " + std::to_string(i), text, sep);
        }
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--entries") {
        entries(std::atol(argv[2]), std::strtoull(argv[3], nullptr, 10));
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "--examples") {
        const BeamProblem beams[] = {exampleHingedBeam(), exampleCantilever(),
                                     exampleDeflectedBeam()};
        for (const BeamProblem& p : beams) {
            BeamEntries e;
            e.problem = p;
            e.twoHinges = p.scheme == SupportScheme::TwoHinges;
            e.fixedEnd = !e.twoHinges;
            build(nullptr, "example beam", writeProblem(e), '.');
        }
        SectionEntries section;
        section.problem = exampleSection();
        build(nullptr, "example section", writeProblem(section), '.');
        for (const std::string& text : exampleIndeterminates()) {
            build(nullptr, "example indeterminate", text, '.');
            build(nullptr, "example indeterminate", text, ',');
        }
        return 0;
    }
    if (argc < 2) {
        std::cerr << "usage: krivel_web_dump FILE... | --examples | --random N SEED | --entries N "
                     "SEED\n";
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "krivel_web_dump: cannot read " << argv[i] << '\n';
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        for (char sep : {'.', ','})
            build(nullptr, argv[i], text.str(), sep);
    }
    return 0;
}
