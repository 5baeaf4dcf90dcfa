// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BeamProblem: a statically determinate beam as the beam window states it.
// Lengths are in L (from the left end of the beam), forces in q*L, moments in
// q*L^2, distributed loads in q; every load field is a 16-bit whole number.
//
// The scalar fields are kept as the texts the student typed: the solvers read
// and convert them at build time, with the decimal separator `separator`.
// The three load tables have 25 slots numbered 1..25; slots are never cleared,
// and a count text says how many leading slots are in use.
#include "basic/slots.h"

#include <cstdint>
#include <optional>
#include <string>

namespace krivel {

// dir: 1 = upwards, 0 = downwards; any other value takes no part and is not drawn.
struct PointForce {
    int16_t pos = 0;   // L
    int16_t value = 0; // q*L
    int16_t dir = 0;
};

// dir: 1 = counter-clockwise, 0 = clockwise; any other value takes no part
// (its glyph still shows the vertical stroke).
struct PointMoment {
    int16_t pos = 0;   // L
    int16_t value = 0; // q*L^2
    int16_t dir = 0;
};

// Uniform load from l1 to l2 of intensity q; dir as for a force.
struct SpanLoad {
    int16_t l1 = 0; // L
    int16_t l2 = 0; // L
    int16_t q = 0;  // q
    int16_t dir = 0;
};

enum class SupportScheme {
    TwoHinges, // hinged supports at ps and vs
    FixedLeft  // clamped at the left end, free at the right; ps and vs unused
};

// Every sheet draws the beam this many twips long: scale = 7000 \ round(lo)
// twips per L.
constexpr int kBeamTwips = 7000;
// The left end of the beam on the screen sheet (the page draws it at 2400).
// The screen places loads and hinges in 16 bits, so the solve checks them
// there.
constexpr int kScreenX0 = 700;

// The load tables: 25 one-based slots each (basic/slots.h).
constexpr int kLoadSlots = kSlots;
template <class T>
using LoadTable = Slots<T>;

struct BeamProblem {
    std::string lo = "0";  // beam length
    std::string ps = "0";  // first hinge
    std::string vs = "0";  // second hinge
    std::string ks = "0";  // number of forces
    std::string km = "0";  // number of moments
    std::string krn = "0"; // number of distributed loads
    SupportScheme scheme = SupportScheme::TwoHinges;
    LoadTable<PointForce> forces;
    LoadTable<PointMoment> moments;
    LoadTable<SpanLoad> spanLoads;
    int16_t zoom = 0;             // 0 = automatic, else 1..1000
    std::string uv = "Automatic"; // the zoom as the window shows it
    char separator = '.';         // decimal separator of the texts
};

// How many leading slots a count text puts in use: the one count rule
// (basic/slots.h).
inline std::optional<int> loadCount(const std::string& countText, char separator)
{
    return slotCount(countText, separator);
}

} // namespace krivel
