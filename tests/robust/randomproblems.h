// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random beam and section problems across the whole range the windows let a
// student type: the 16-bit ends, small realistic values, texts that are no
// numbers, both decimal separators. Every case is described in full so that a
// failing one can be typed in again by hand.
#include "beam/beamproblem.h"
#include "robust/robustrun.h"
#include "section/sectionproblem.h"

#include <cfloat>
#include <cstdint>
#include <sstream>
#include <string>

namespace krivel::robust {

// A 16-bit value: an edge, a small one near `near`, or any.
inline int16_t any16(Rng& r, int nearHi = 20)
{
    static const int16_t edges[] = {INT16_MIN, INT16_MIN + 1, -1000,         -1,       0, 1, 2, 999,
                                    7000,      7001,          INT16_MAX - 1, INT16_MAX};
    const long long roll = r.between(0, 9);
    if (roll < 2)
        return r.pick(edges);
    if (roll < 7)
        return static_cast<int16_t>(r.between(-nearHi / 4, nearHi));
    return static_cast<int16_t>(r.between(INT16_MIN, INT16_MAX));
}

// A direction: mostly 0 or 1, now and then another value (which takes no part).
inline int16_t anyDir(Rng& r)
{
    if (r.chance(0.9))
        return static_cast<int16_t>(r.between(0, 1));
    static const int16_t others[] = {-1, 2, INT16_MIN, INT16_MAX};
    return r.pick(others);
}

// A number text as a student might type it: a whole number, a fraction with
// either separator, blanks, an exponent, or no number at all.
inline std::string numberText(Rng& r, long long value, char sep)
{
    static const char* const bad[] = {"",     " ", "-",     "+",   "abc", "1e",  "..5", "1 000",
                                      "0x10", "∞", "1e400", "NaN", "inf", "--1", "5q"};
    const long long roll = r.between(0, 19);
    if (roll == 0)
        return r.pick(bad);
    if (roll == 1)
        return std::to_string(value) + (r.chance(0.5) ? ".5" : ",5");
    if (roll == 2)
        return " " + std::to_string(value) + " ";
    if (roll == 3)
        return std::to_string(value) + std::string(1, sep) + std::to_string(r.between(0, 999));
    if (roll == 4)
        return std::to_string(value) + "e0";
    return std::to_string(value);
}

inline std::string countText(Rng& r, int maxCount, char sep)
{
    static const char* const odd[] = {"-1", "11",  "25",  "26",  "32768", "",
                                      "x",  "2.5", "2,5", "3.5", " 2",    "+3"};
    if (r.chance(0.05))
        return r.pick(odd);
    return numberText(r, r.between(0, maxCount), sep);
}

// Seven in ten beams are tame (whole numbers, loads on or near the beam, counts
// in range) so that most reach a sheet; the rest are wild: any 16-bit value,
// any text.
inline BeamProblem randomBeam(Rng& r)
{
    BeamProblem p;
    const bool wild = r.chance(0.3);
    p.separator = r.chance(0.5) ? '.' : ',';
    p.scheme = r.chance(0.5) ? SupportScheme::TwoHinges : SupportScheme::FixedLeft;
    const auto text = [&](long long v) {
        return wild || r.chance(0.03) ? numberText(r, v, p.separator) : std::to_string(v);
    };
    long long lo;
    const long long roll = r.between(0, 9);
    if (roll < 7)
        lo = r.between(1, 40);
    else if (roll < 8 || !wild)
        lo = r.between(1, 7000);
    else if (roll < 9)
        lo = r.between(1, 32767);
    else {
        static const long long edges[] = {0, -1, 1, 7000, 7001, 32767, -32768};
        lo = r.pick(edges);
    }
    p.lo = text(lo);
    const int reach = static_cast<int>(lo > 0 && lo < 32767 ? lo : 20);
    // A position: on the beam, a little beyond either end, or (wild) anywhere.
    const auto pos = [&]() -> int16_t {
        if (wild && r.chance(0.3))
            return any16(r, reach);
        return static_cast<int16_t>(r.chance(0.9) ? r.between(0, reach)
                                                  : r.between(-reach / 2, reach * 2));
    };
    const auto value = [&]() -> int16_t {
        if (wild || r.chance(0.02))
            return any16(r, 50);
        return static_cast<int16_t>(r.between(-5, 50));
    };
    const auto dir = [&]() -> int16_t {
        return wild ? anyDir(r) : static_cast<int16_t>(r.between(0, 1));
    };
    p.ps = text(pos());
    p.vs = text(pos());
    p.ks = wild ? countText(r, 10, p.separator) : std::to_string(r.between(0, 10));
    p.km = wild ? countText(r, 10, p.separator) : std::to_string(r.between(0, 10));
    p.krn = wild ? countText(r, 10, p.separator) : std::to_string(r.between(0, 10));
    // Slots keep what earlier entries left, so every slot gets a value.
    for (int i = 1; i <= kLoadSlots; ++i) {
        p.forces.at(i) = {pos(), value(), dir()};
        p.moments.at(i) = {pos(), value(), dir()};
        p.spanLoads.at(i) = {pos(), pos(), value(), dir()};
    }
    p.zoom = r.chance(0.5) ? 0 : static_cast<int16_t>(r.between(0, 1000));
    p.uv = p.zoom == 0 ? "Automatic" : std::to_string(p.zoom);
    return p;
}

inline std::string describe(const BeamProblem& p)
{
    std::ostringstream o;
    o << (p.scheme == SupportScheme::TwoHinges ? "two hinges" : "fixed left end") << ", sep '"
      << p.separator << "', lo \"" << p.lo << "\" ps \"" << p.ps << "\" vs \"" << p.vs << "\" ks \""
      << p.ks << "\" km \"" << p.km << "\" krn \"" << p.krn << "\" zoom " << p.zoom << " uv \""
      << p.uv << "\"\n";
    for (int i = 1; i <= 10; ++i) {
        const PointForce& f = p.forces.at(i);
        const PointMoment& m = p.moments.at(i);
        const SpanLoad& d = p.spanLoads.at(i);
        o << "  " << i << ": force pos " << f.pos << " value " << f.value << " dir " << f.dir
          << " | couple pos " << m.pos << " value " << m.value << " dir " << m.dir << " | span "
          << d.l1 << ".." << d.l2 << " q " << d.q << " dir " << d.dir << "\n";
    }
    return o.str();
}

// A coordinate or own value: realistic, zero, tiny, huge, or the float's end.
inline float anyFloat(Rng& r, double realistic)
{
    static const float edges[] = {0.0f,  -0.0f,  1e-38f, -1e-38f, 1e-30f,   1e10f, -1e10f,
                                  1e30f, -1e30f, 1e38f,  FLT_MAX, -FLT_MAX, 1e-45f};
    const long long roll = r.between(0, 9);
    if (roll < 2)
        return r.pick(edges);
    if (roll < 8)
        return static_cast<float>(r.real(-realistic, realistic));
    return static_cast<float>(r.real(-1e6, 1e6));
}

inline float ownValue(Rng& r, double lowest)
{
    const double edges[] = {lowest, 0.5000001, 1, 32767, 32767.5};
    const long long roll = r.between(0, 9);
    if (roll < 2)
        return static_cast<float>(r.pick(edges));
    if (roll < 8)
        return static_cast<float>(r.real(lowest, 20));
    return static_cast<float>(r.real(lowest, 32767.5));
}

// Where the forces of a section problem stand: within a few metres of the
// centre, or anywhere a float reaches (what an input box lets through).
enum class Reach { Near, Anywhere };

inline SectionProblem randomSection(Rng& r, Reach reach)
{
    static const char* const combos[] = {"Прямоугольник", "Пр. треугольник", "Круг",
                                         "Свой Ix",       "Прямоугольник",   "Пр. треугольник",
                                         "Круг",          "Свой Ix",         "",
                                         "круг",          "Круг ",           "Квадрат"};
    SectionProblem p;
    p.comboText = r.pick(combos);
    p.decimalSeparator = r.chance(0.5) ? '.' : ',';
    p.ksText = countText(r, 25, p.decimalSeparator);
    p.B = r.chance(0.9) ? static_cast<int16_t>(r.between(0, 10)) : any16(r);
    p.H = r.chance(0.9) ? static_cast<int16_t>(r.between(0, 10)) : any16(r);
    p.D = r.chance(0.9) ? static_cast<int16_t>(r.between(0, 10)) : any16(r);
    // Own values as Text1..Text3 let them through (the text rounds to a
    // 16-bit whole number >= 0, and > 0 for S), or the record's initial 0.
    p.Ix = r.chance(0.3) ? 0.0f : ownValue(r, -0.5);
    p.Iy = r.chance(0.3) ? 0.0f : ownValue(r, -0.5);
    p.S = r.chance(0.3) ? 0.0f : ownValue(r, 0.5000001);
    const bool wild = reach == Reach::Anywhere;
    for (int i = 1; i <= kSectionForceSlots; ++i) {
        SectionForce& f = p.force(i);
        f.F = r.chance(0.8) ? static_cast<int16_t>(r.between(-10, 1000)) : any16(r);
        f.X = wild ? anyFloat(r, 5) : static_cast<float>(r.real(-5, 5));
        f.Y = wild ? anyFloat(r, 5) : static_cast<float>(r.real(-5, 5));
        f.dir = r.chance(0.95) ? static_cast<int16_t>(r.between(0, 1)) : anyDir(r);
    }
    return p;
}

inline std::string describe(const SectionProblem& p)
{
    std::ostringstream o;
    o.precision(9);
    o << "combo \"" << p.comboText << "\" ks \"" << p.ksText << "\" sep '" << p.decimalSeparator
      << "' B " << p.B << " H " << p.H << " D " << p.D << " Ix " << p.Ix << " Iy " << p.Iy << " S "
      << p.S << "\n";
    for (int i = 1; i <= kSectionForceSlots; ++i) {
        const SectionForce& f = p.force(i);
        o << "  " << i << ": F " << f.F << " X " << f.X << " Y " << f.Y << " dir " << f.dir << "\n";
    }
    return o.str();
}

} // namespace krivel::robust
