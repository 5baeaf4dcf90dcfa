// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Slopes and deflections of the beam by the method of initial parameters.
//
// EI is constant along the beam, so everything is in the program's relative
// units: z in L from the left end, Mx in q*L^2, EI*theta in q*L^3 and EI*v in
// q*L^4. The deflection v is positive upwards and the slope theta = dv/dz
// positive counter-clockwise; with the program's sign rule for Mx (summed
// over the part right of the section, positive when a simply supported beam
// sags under a downward load) the elastic line is
//     EI * v''(z) = Mx(z),
// so a downward load between two hinges deflects the beam downwards (v < 0).
//
// Mx(z), EI*theta(z) and EI*v(z) are the beam's pieces (beam/beampieces.h),
// exact in double from the problem's values (reactions included), not from
// the sheet's samples; the worked solution reads the same pieces. On every
// segment between consecutive characteristic points (the ends, the supports,
// every force, couple and load edge inside the beam) Mx is a polynomial of
// degree <= 2, EI*theta of degree <= 3 and EI*v <= 4:
//     EI*theta(z) = EI*theta0 + integral_0^z Mx,
//     EI*v(z)     = EI*v0 + EI*theta0*z + integral_0^z integral_0^s Mx.
// The initial parameters theta0 = theta(0) and v0 = v(0) come from the
// supports: two hinges v(ps) = v(vs) = 0; a fixed end v = theta = 0 there.
// Nothing here reads the sheet's samples: whether the beam builds at all is
// the sheet's verdict (beamRefusal), found without its walk.
//
// The largest |v| is found exactly: at a segment end or where theta = 0
// inside a segment (theta is monotone between the roots of Mx, so each root
// is bracketed and found by bisection to the last bit); the largest |theta|
// at a segment end or where Mx = 0.
#include "beam/beammodel.h"
#include "beam/beampieces.h"
#include "beam/beamproblem.h"

#include <array>
#include <vector>

namespace krivel {

// Why the deflections of a beam cannot be given.
enum class DeflectionRefusal {
    None,
    NoSheet,        // the beam itself cannot be built (the sheet says why)
    SupportsMeet,   // two hinges at one place: the beam could turn about it
    SupportOffBeam, // a hinge outside 0..lo: no beam there to rest on it
};

// The Russian text of a refusal (empty for None).
const char* refusalMessage(DeflectionRefusal refusal);

// c[0] + c[1]*t + ... + c[5]*t^5 in the local coordinate t = z - from of
// its segment (kept local so that long beams keep their digits).
struct LocalPolynomial {
    PiecePolynomial c{};
    double at(double t) const;
};

// The loads that take part, in L and signed: forces and loads + upwards,
// couples + counter-clockwise (a span load keeps l1 > l2 when so given).
struct ElasticLoads {
    struct Force {
        double at, value;
    };
    struct Couple {
        double at, value;
    };
    struct Span {
        double l1, l2, q;
    };
    std::vector<Force> forces;
    std::vector<Couple> couples;
    std::vector<Span> spans;
};

struct DeflectionSegment {
    double from = 0, to = 0;    // L
    LocalPolynomial moment;     // Mx, q*L^2
    LocalPolynomial slope;      // EI*theta, q*L^3
    LocalPolynomial deflection; // EI*v, q*L^4
};

struct DeflectionPoint {
    double z = 0;          // L
    double slope = 0;      // EI*theta, q*L^3
    double deflection = 0; // EI*v, q*L^4
};

struct BeamDeflection {
    DeflectionRefusal refusal = DeflectionRefusal::None;
    bool ok() const { return refusal == DeflectionRefusal::None; }

    SupportScheme scheme = SupportScheme::TwoHinges;
    double lo = 0, ps = 0, vs = 0; // L
    ElasticLoads loads;
    std::vector<BeamSupport> supports;      // the model's, in its order
    std::vector<SupportReaction> reactions; // one per support, + upwards / + counter-clockwise

    double theta0 = 0; // EI*theta(0), q*L^3
    double v0 = 0;     // EI*v(0), q*L^4
    // The reactions in double, signed as the sheet signs them (like a
    // downward load; M0 like a clockwise couple).
    double R1 = 0, R2 = 0, R0 = 0, M0 = 0;

    std::vector<DeflectionSegment> segments; // left to right, covering 0..lo
    std::vector<DeflectionPoint> points;     // the characteristic points, left to right

    double vMax = 0;     // signed EI*v of largest magnitude
    double zV = 0;       // its place, L (the leftmost of equal magnitudes)
    double thetaMax = 0; // signed EI*theta of largest magnitude
    double zTheta = 0;

    // EI*theta and EI*v at any z in 0..lo.
    double slopeAt(double z) const;
    double deflectionAt(double z) const;
    double momentAt(double z) const;
};

// The slopes and deflections of the problem's beam, in its own scheme.
BeamDeflection solveDeflection(const BeamProblem& problem);
// The same from the beam's model and its pieces solved already (the worked
// solution's), so that a problem is solved once for both.
BeamDeflection deflectionOf(const BeamModel& model, const BeamPieces& pieces, SupportScheme scheme);

// The largest deflection in physical units and the stiffness check
// |v|max <= l/n, l = lo*L the beam's length. With q in kN/m, the unit length
// L in m, E in GPa and I in cm^4, EI is E*I*1E-2 kN*m^2 and
// v = EI*v [q*L^4] * q*L^4 / EI, so
//     v [mm] = 1E5 * vMax * q * L^4 / (E * I).
struct PhysicalDeflection {
    double vMaxMm = 0;  // signed, upwards positive
    double zMaxM = 0;   // its place, m from the left end
    double limitMm = 0; // l/n in mm
    bool stiffEnough = false;
};
// Needs q, L, E, I and n positive and finite (the window checks them).
PhysicalDeflection physicalDeflection(const BeamDeflection& d, double qKNm, double lM, double eGPa,
                                      double iCm4, double n);

} // namespace krivel
