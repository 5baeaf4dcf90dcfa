// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// solveIndeterminate: a beam on any admitted supports (indeterminatecheck.h)
// by the method of forces, exact in double on the pieces between the
// characteristic points.
//
// The steps, as the worked solution shows them:
//  1. the degree of indeterminacy n = (reactions) - 2, a hinge giving one
//     reaction and a fixed end two (the horizontal one is not counted);
//  2. the basic system, M_P and the unit diagrams m_i (basicsystem.h);
//  3. delta_ij = integral of m_i*m_j dz and Delta_iP = integral of M_P*m_i dz
//     (times EI), by Vereshchagin's rule term by term (vereshchagin.h):
//     delta_ij over each span of the chain, the areas of m_i and the
//     ordinates of m_j; Delta_iP over each piece, the areas of M_P and the
//     ordinates of m_i;
//  4. the canonical equations delta*X + Delta = 0 (canonical.h);
//  5. M = M_P + sum X_i*m_i and Q = dM/dz on every piece;
//  6. the reactions from the final diagrams: a vertical reaction is the
//     jump of Q over its support less the forces standing there (Q is 0
//     beyond the ends), a wall's moment M_A = -M(0+) - C(0) at the left
//     end and M_B = M(l-) - C(l) at the right, C the couples standing there;
//  7. the checks: the static one (sum of the vertical forces and of the
//     moments about the left end, loads and reactions) and the deformation
//     one (integral of M*m_i dz for every i), each beside the sum of the
//     magnitudes of its terms, the yardstick of its rounding;
//  8. EI*theta and EI*v by integrating EI*v'' = M piece by piece, the two
//     constants from v = theta = 0 at a fixed end (the left one first), or
//     v = 0 at the two leftmost hinges; v = 0 at every other support and
//     theta = 0 at the other fixed end then hold by the solution itself.
//
// Units: places in L, forces in q*L, moments in q*L^2, EI*theta in q*L^3,
// EI*v in q*L^4. Signs: forces, reactions and v + upwards, couples and the
// walls' moments + counter-clockwise, M + sagging (Q and M summed over the
// part right of a section, as the bending task draws them).
#include "beam/beammodel.h"
#include "indeterminate/basicsystem.h"
#include "indeterminate/canonical.h"
#include "indeterminate/indeterminatecheck.h"
#include "indeterminate/vereshchagin.h"

#include <vector>

namespace krivel {

struct SupportResult {
    SupportKind kind = SupportKind::Hinge;
    double at = 0;       // L
    int number = 0;      // its number in the model's list, 1-based
    double reaction = 0; // vertical, + upwards
    double moment = 0;   // a fixed end's reaction moment, + counter-clockwise
    double basic = 0;    // its vertical reaction in the basic system under the loads
};

// A signed value of largest magnitude and its place (the leftmost of equals).
struct Extreme {
    double value = 0;
    double at = 0;
};

// A place strictly inside a piece where Q changes sign, and M there.
struct ShearZero {
    double at = 0;
    double moment = 0;
};

struct IndeterminateSolution {
    IndeterminateCheck check;
    bool ok() const { return check.ok(); }

    IndeterminateBeam beam; // the supports sorted, the loads that act, the pieces
    int degree = 0;         // n
    BasicSystem basic;

    Matrix delta;                                                       // delta_ij * EI
    std::vector<std::vector<std::vector<VereshchaginTerm>>> deltaTerms; // [i][j]
    std::vector<double> deltaP;                                         // Delta_iP * EI
    std::vector<std::vector<VereshchaginTerm>> deltaPTerms;             // [i]
    std::vector<double> X;                                              // the redundants, q*L^2

    std::vector<Poly> moment, shear;     // M and Q on each piece
    std::vector<Poly> slope, deflection; // EI*theta and EI*v on each piece
    std::vector<SupportResult> supports; // left to right

    double residualY = 0, residualM = 0; // the static check
    double staticMagnitude = 0;
    std::vector<double> deformation; // integral of M*m_i dz, each i
    std::vector<double> deformationMagnitude;

    Extreme Qext, Mext, vext;
    std::vector<ShearZero> shearZeros;

    // The diagrams at z: inside a piece its polynomial; at a characteristic
    // point the value just left of it (a point load at the section counts as
    // lying right of it, as the bending task takes it), at 0 the value just
    // right of the left end.
    std::size_t pieceAt(double z) const;
    double shearAt(double z) const;
    double momentAt(double z) const;
    double slopeAt(double z) const;
    double deflectionAt(double z) const;
};

IndeterminateSolution solveIndeterminate(const BeamModel& model);

// Q and M at count places evenly spread over the beam, 0 and the length
// included (count >= 2), each as momentAt and shearAt give it.
struct DiagramSamples {
    std::vector<double> at, shear, moment;
};
DiagramSamples sampleDiagrams(const IndeterminateSolution& s, int count);
// The same into `out`, whose vectors keep their storage from one call to the
// next (a sheet drawn again and again allocates nothing).
void sampleDiagrams(const IndeterminateSolution& s, int count, DiagramSamples& out);

} // namespace krivel
