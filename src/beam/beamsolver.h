#pragma once
// BeamSolver: reactions, shear force Qy and bending moment Mx of a statically
// determinate beam, sampled once per twip of its drawn length.
//
// Units: lengths in L, forces and reactions in q*L, moments in q*L^2,
// distributed loads in q. Drawing: `scale` twips per L, beam x0 .. x0 + lo*scale.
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
//    16-bit results, formed wider and refused when they do not fit.
//  - Every sum starts at 0 and is held as a single: each term is computed in
//    double, each new partial sum is rounded to float.
//  - Sample c = 0..n, n = round(lo*scale), lies s = lo*scale - c twips right of
//    the left end: s_int = round(s) decides forces and couples (a force at
//    the section counts as lying right of it), s decides distributed loads and
//    hinges, z = s/scale (L) is the lever arm. Its x on a sheet is
//    round(x0 + s). The walk runs right to left.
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

struct BeamResults {
    int16_t scale = 0;   // twips per L
    double length = 0;   // lo * scale: drawn length in twips
    int16_t samples = 0; // n; samples c = 0..n
    int x0 = 0;          // sheet x of the left end used for zQ, zM

    float R1 = 0, R2 = 0; // two hinges: reactions at ps and vs, positive downwards
    float M0 = 0, R0 = 0; // fixed end: moment (positive clockwise), reaction

    float Qmax = 0; // signed shear force of largest magnitude
    int16_t zQ = 0; // its sheet x
    float Mmax = 0; // signed bending moment of largest magnitude
    int16_t zM = 0; // its sheet x

    // Vertical scales of the diagrams, twips per unit: the manual zoom, or
    // 800 / |extreme|; 0 for a diagram that is zero (drawn flat).
    float zoomQ = 0;
    float zoomM = 0;

    std::vector<float> shear;  // Qy of sample c, c = 0..n
    std::vector<float> moment; // Mx of sample c
};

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

class BeamSolver {
public:
    // Reads the problem's texts and the counted slots and computes the
    // reactions; refusal() says when that is impossible.
    explicit BeamSolver(const BeamProblem& problem);

    BeamRefusal refusal() const { return m_refusal; }

    // Reactions, every sample and the extremes, for a sheet whose beam starts
    // at x = x0 (700 on the screen, 2400 on the page). Needs refusal() None.
    BeamResults solve(int x0) const;

    // One sample: the value (single) and the sum of the magnitudes of its terms.
    struct Sample {
        float value = 0;
        double magnitude = 0;
    };
    Sample shear(int c) const;
    Sample moment(int c) const;

    // The loads that are drawn (value, q not 0; l1 != l2); a force or a
    // distributed load of another dir is left out, a couple of another dir
    // stays (its stroke is drawn, it takes part in no sum).
    const std::vector<ForceTerm>& forces() const { return m_forces; }
    const std::vector<MomentTerm>& moments() const { return m_moments; }
    const std::vector<SpanTerm>& spans() const { return m_spans; }

    int16_t scale() const { return m_scale; }
    double length() const { return m_length; }
    double ps() const { return m_ps; }
    double vs() const { return m_vs; }

private:
    bool readLoads(const BeamProblem& p);
    void solveHinges();
    void solveFixedEnd();

    BeamRefusal m_refusal = BeamRefusal::None;
    SupportScheme m_scheme = SupportScheme::TwoHinges;
    int16_t m_scale = 0;
    double m_length = 0;
    int16_t m_n = 0;
    double m_ps = 0, m_vs = 0;
    float m_R1 = 0, m_R2 = 0, m_M0 = 0, m_R0 = 0;
    float m_manualZoom = 0; // 0 = automatic
    std::vector<ForceTerm> m_forces;
    std::vector<MomentTerm> m_moments;
    std::vector<SpanTerm> m_spans;
};

} // namespace krivel
