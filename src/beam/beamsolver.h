// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// solveBeam: reactions, shear force Qy and bending moment Mx of a statically
// determinate beam, sampled once per twip of its drawn length.
//
// Units: lengths and positions in L, forces and reactions in q*L, moments in
// q*L^2, distributed loads in q. The beam is drawn kBeamTwips long: `scale`
// twips per L, sample c = 0..n lies `offset(c)` twips right of the left end.
//
// Sign conventions
//  - Reactions (R1 at ps, R2 at vs, R0 at the fixed left end) are signed like a
//    downward load: a beam loaded downwards between its supports has negative
//    reactions. M0, the fixed-end moment, is signed like a clockwise moment.
//  - Qy and Mx at a section are summed over the part of the beam right of it.
//    A downward force there adds +F to Qy and -F*a to Mx (a = its distance to
//    the right); a counter-clockwise couple adds its value to Mx. So a simply
//    supported beam under a downward load has positive Mx.
//
// Arithmetic (the shown digits depend on it)
//  - scale = 7000 \ round(lo) (integer division); pos*scale, l1*scale,
//    l2*scale, l2 - l1, W = (l2 - l1)*q and, at the fixed end, value*pos are
//    16-bit results, formed wider and refused when they do not fit. So are the
//    places the screen sheet forms beside them: 700 + pos*scale of every drawn
//    load, round(700 + ps*scale) of a hinge, and the distributed-load glyph's
//    (l2*scale - l1*scale)*3.
//  - Every sum starts at 0 and is held as a single: each term is computed in
//    double, each new partial sum is rounded to float.
//  - Sample c = 0..n, n = round(lo*scale), lies s = lo*scale - c twips right of
//    the left end, z = s/scale L, and its x on a sheet is round(x0 + s).
//  - One rule places every load against a sample, by s itself: a force, a
//    couple or a hinge at `at` twips counts when at >= s (a point load at the
//    section counts as lying right of it), the wall's reaction and moment when
//    s <= 0; a distributed load from at1 to at2 counts whole when s <= at1 and
//    with its part (at2 - s) right of the section when at1 < s < at2. With a
//    whole lo (and many a fractional one: 3.6 draws 6300 twips) every s is a
//    whole twip and the samples lie on the loads; otherwise (3.519:
//    s = 6158.25 - c) they lie a fraction of a twip beside them, and each
//    shows the beam's own state there, the last one too unless it lies at or
//    left of the wall. (Deciding the point loads by round(s) and the load
//    edges by s once counted the forces at 3 but not the loads ending there at
//    s = 5250.25, a state found nowhere on the beam.)
//  - The walk fills the samples load by load: the loads in the order the sums
//    take them, each over the samples where it counts and those only. Each
//    sample's sum then receives the same terms in the same order as when it is
//    summed on its own (sampleSums), so the floats are the same to the bit.
//  - Extremes: |v| >= |max| replaces, so of equal magnitudes the leftmost
//    sample wins. An extreme within the rounding noise of its own sum
//    (|v| <= 1E-5 * the sum of the magnitudes of the terms at that sample) is
//    taken as 0: a force exactly over a hinge leaves a float residue in Mx
//    that is no moment at all.
#include "beam/beamproblem.h"

#include <cstdint>
#include <vector>

namespace krivel {

// Why a beam cannot be built. The window shows refusalMessage() and keeps
// every entry.
enum class BeamRefusal {
    None,              // the beam can be solved and drawn
    LengthNotPositive, // lo is no number or rounds to 0 or less
    LengthTooLong,     // lo rounds above 7000: the scale would be 0
    LengthNotWhole,    // a fractional lo that rounds down (2.4 -> scale 3500) would draw
                       // the beam longer than its 7000 twips, off the sheet
    HingeNotNumber,    // ps or vs is no number (two hinges)
    HingesCoincide,    // ps = vs while the moment sum about ps is not 0
    Overflow,          // a 16-bit product or sum leaves -32768..32767
    BadCount,          // a count text is not a whole number 0..25
};

// The Russian message of a refusal (empty for None).
const char* refusalMessage(BeamRefusal refusal);

// The automatic zoom: the largest ordinate of a diagram is drawn this many
// twips from its baseline.
constexpr double kAutoZoomTwips = 800;

// A load that takes part in the build, with its 16-bit products.
struct ForceTerm {
    PointForce load;
    int16_t at = 0; // pos * scale
};
struct MomentTerm {
    PointMoment load;
    int16_t at = 0; // pos * scale
};
struct SpanTerm {
    SpanLoad load;
    int16_t at1 = 0;   // l1 * scale
    int16_t at2 = 0;   // l2 * scale
    int16_t w = 0;     // W = (l2 - l1) * q
    double centre = 0; // l1 + (l2 - l1) / 2
};

struct BeamResult {
    SupportScheme scheme = SupportScheme::TwoHinges;
    int16_t scale = 0;     // twips per L
    double length = 0;     // lo * scale: drawn length in twips
    int16_t samples = 0;   // n; samples c = 0..n
    double ps = 0, vs = 0; // the hinges (L); two hinges only

    float R1 = 0, R2 = 0; // two hinges: reactions at ps and vs, positive downwards
    float M0 = 0, R0 = 0; // fixed end: moment (positive clockwise), reaction

    float Qmax = 0; // signed shear force of largest magnitude
    double zQ = 0;  // its position, L from the left end
    int cQ = 0;     // its sample
    float Mmax = 0; // signed bending moment of largest magnitude
    double zM = 0;  // its position (L)
    int cM = 0;     // its sample

    // Vertical scales of the diagrams, twips per unit: the manual zoom, or
    // 800 / |extreme|; 0 for a diagram that is zero (drawn flat).
    float zoomQ = 0;
    float zoomM = 0;

    std::vector<float> shear;  // Qy of sample c, c = 0..n
    std::vector<float> moment; // Mx of sample c

    // The loads that are drawn (value, q not 0; l1 != l2); a force or a
    // distributed load of another dir is left out, a couple of another dir
    // stays (its stroke is drawn, it takes part in no sum).
    std::vector<ForceTerm> forces;
    std::vector<MomentTerm> moments;
    std::vector<SpanTerm> spans;

    // Twips right of the beam's left end where sample c lies: lo*scale - c.
    double offset(int c) const { return length - c; }
};

struct BeamSolution {
    BeamRefusal refusal = BeamRefusal::None;
    BeamResult result; // meaningful when ok()
    bool ok() const { return refusal == BeamRefusal::None; }
};

// Reads the problem's texts and its counted slots, and solves the beam of its
// scheme: every sample, the reactions and the extremes, or why it cannot be.
BeamSolution solveBeam(const BeamProblem& problem);

// Whether the beam window refuses the problem before any solve: every count
// reads as 0, so the beam carries no load at all («СТЕРЖЕНЬ НЕ НАГРУЖЕН»).
bool beamUnloaded(const BeamProblem& problem);

// Why solveBeam would refuse the problem (None when it builds), found without
// its walk over the samples: for a consumer that needs the verdict only.
BeamRefusal beamRefusal(const BeamProblem& problem);

// The sums of the magnitudes of the terms of Qy and of Mx at every sample of
// a solved beam: the yardsticks of their float noise, for comparing the
// samples with another model.
struct SampleMagnitudes {
    std::vector<double> shear, moment; // sample c = 0..n
};
SampleMagnitudes sampleMagnitudes(const BeamResult& result);

// Qy and Mx of every sample of a solved beam, each sample summed on its own,
// term by term in the order of the rules above: the walk must give these
// floats to the bit.
struct SampleSums {
    std::vector<float> shear, moment; // sample c = 0..n
};
SampleSums sampleSums(const BeamResult& result);

} // namespace krivel
