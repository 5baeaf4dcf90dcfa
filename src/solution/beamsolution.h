// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked solution of a beam, exact in double from the problem's values.
//
// Forces, couples and loads are those the sheet counts (value, q not 0, dir 0
// or 1); positions in L from the left end, forces in q*L, moments in q*L^2.
// Here every force is signed + upwards and every couple + counter-clockwise;
// the reactions R_A (at ps), R_B (at vs) and R_0 (fixed end) are signed +
// upwards and M_0 + counter-clockwise, so the sheet's R1 = -R_A, R2 = -R_B,
// R0 = -R_0, M0 = -M_0.
//
// Q(z) and M(z) follow the sheet's rule: sums over the part right of the
// section; a load standing exactly at the section counts as lying right of
// it. On each segment between consecutive characteristic points Q is linear
// and M quadratic in z, written as coefficients in z itself as the course
// writes them; they are the beam's pieces (beam/beampieces.h), which the
// deflections read too, computed once per problem.
#include "beam/beammodel.h"
#include "beam/beampieces.h"
#include "beam/beamproblem.h"
#include "beam/beamsolver.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace krivel {

struct BeamSolutionForce {
    int index = 0;    // slot number, for the names F1, F2...
    double at = 0;    // L
    double value = 0; // q*L, + upwards
};
struct BeamSolutionCouple {
    int index = 0;
    double at = 0;
    double value = 0; // q*L^2, + counter-clockwise
};
struct BeamSolutionSpan {
    int index = 0;
    double l1 = 0, l2 = 0;
    double q = 0;      // q, + upwards
    double W = 0;      // resultant q*(l2 - l1), + upwards
    double centre = 0; // l1 + (l2 - l1)/2
};

struct BeamSegment {
    double from = 0, to = 0;   // L
    std::array<double, 2> Q{}; // Q(z) = Q[0] + Q[1]*z
    std::array<double, 3> M{}; // M(z) = M[0] + M[1]*z + M[2]*z^2
    std::optional<double> z0;  // Q(z0) = 0 strictly inside, with a distributed load
    double shear(double z) const { return Q[0] + Q[1] * z; }
    double moment(double z) const { return (M[2] * z + M[1]) * z + M[0]; }
};

struct BeamWorked {
    BeamRefusal refusal = BeamRefusal::None;
    bool ok() const { return refusal == BeamRefusal::None; }

    SupportScheme scheme = SupportScheme::TwoHinges;
    BeamModel model;   // the problem as read once
    BeamPieces pieces; // Q, M, theta and v piece by piece, with the reactions
    double lo = 0, ps = 0, vs = 0;
    // The loads that take part, numbered 1, 2... in slot order.
    std::vector<BeamSolutionForce> forces;
    std::vector<BeamSolutionCouple> couples;
    std::vector<BeamSolutionSpan> spans;

    double RA = 0, RB = 0; // two hinges, + upwards
    double R0 = 0, M0 = 0; // fixed end, + upwards / + counter-clockwise
    // Equilibrium of the whole beam with its reactions: sum of the vertical
    // forces and of the moments about the left end; both vanish up to rounding.
    double residualY = 0, residualM = 0;
    double magnitude = 0; // the sum of |term| over those sums: the scale of their rounding

    std::vector<BeamSegment> segments; // left to right, covering 0..lo

    double Qext = 0, zQ = 0; // signed Q of largest magnitude and its place (leftmost)
    double Mext = 0, zM = 0;

    // What the sheet shows (sampled once per twip): its extremes and places in L.
    BeamResult sheet;
    double sheetZQ = 0, sheetZM = 0;

    // Q and M at the section z, as the sheet decides which loads lie right
    // of it: forces and couples at or right of zPoint, distributed loads and
    // supports by z. zPoint = z unless the sample's place is rounded.
    double shearAt(double z, double zPoint) const;
    double momentAt(double z, double zPoint) const;
    double shearAt(double z) const { return shearAt(z, z); }
    double momentAt(double z) const { return momentAt(z, z); }
};

BeamWorked solveBeamExactly(const BeamProblem& problem);

} // namespace krivel
