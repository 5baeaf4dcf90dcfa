// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BeamPieces: the one exact representation of a beam's shear force Q, bending
// moment M, slope theta and deflection v, computed once per problem from a
// BeamModel and its support reactions; the worked solution and the
// deflections both read it.
//
// Units and signs as in the model: z in L from the left end, forces and
// reactions in q*L and + upwards, couples in q*L^2 and + counter-clockwise;
// EI is constant, so EI*theta is in q*L^3 and EI*v in q*L^4, v + upwards and
// theta = dv/dz + counter-clockwise.
//
// Q and M follow the sheet's rule: sums over the part of the beam right of
// the section, a load (or a support) standing at the section counting as
// right of it. An upward force F at a gives Q -= F and M += F*(a - z); a
// counter-clockwise couple m gives M += m; a distributed load counts whole
// (at its resultant) for a section at or left of l1 and with its part right
// of the section for l1 < z < l2 (a load entered with l1 > l2 thus counts
// whole, with a negative resultant, left of l1 and nowhere else). So a simply
// supported beam under a downward load has M > 0, and the elastic line is
//     EI * v''(z) = M(z).
//
// The characteristic points are the ends, every support and every force,
// couple and load edge inside the beam; on the piece between two of them Q
// is a polynomial of degree <= 2, M <= 3, EI*theta <= 4 and EI*v <= 5 (a
// uniform load: 1, 2, 3, 4). Q and M are kept in z itself, as the course
// writes them; M again, EI*theta and EI*v, whose high powers would lose the
// digits of a long beam, in the piece's own t = z - from:
//     EI*theta(z) = EI*theta0 + integral_0^z M,
//     EI*v(z)     = EI*v0 + EI*theta0*z + integral_0^z integral_0^s M.
// The initial parameters theta0 = theta(0), v0 = v(0) come from the supports:
// a fixed end gives theta = v = 0 there, two hinges v = 0 at both.
#include "beam/beammodel.h"

#include <array>
#include <optional>
#include <vector>

namespace krivel {

// The reaction of one support: its force (+ upwards) and, at a fixed end,
// its moment (+ counter-clockwise; 0 for a hinge).
struct SupportReaction {
    double force = 0;  // q*L
    double couple = 0; // q*L^2
};

// The reactions of a statically determinate support set, one per support in
// the model's order: two hinges anywhere (they share a place only when the
// loads' moment about it vanishes; the first then takes the whole load), or
// one fixed end, at the left end or at the right. nullopt for any other set,
// which statics alone cannot solve.
//     two hinges at a, b:  R_b = -M_a / (b - a),  R_a = -Y - R_b
//     fixed end at c:      R = -Y,  m = -(M_0 - Y*c)
// with Y the loads' vertical sum, M_a their moment about a (each load by its
// own arm) and M_0 their moment about z = 0.
std::optional<std::vector<SupportReaction>> staticReactions(const BeamModel& model);

// c[0] + c[1]*t + ... + c[5]*t^5.
using PiecePolynomial = std::array<double, 6>;
double evaluate(const PiecePolynomial& p, double t);

struct BeamPiece {
    double from = 0, to = 0;      // L
    PiecePolynomial shear{};      // Q in z, q*L
    PiecePolynomial moment{};     // M in z, q*L^2
    PiecePolynomial momentT{};    // M again, in t = z - from
    PiecePolynomial slope{};      // EI*theta in t, q*L^3
    PiecePolynomial deflection{}; // EI*v in t, q*L^4
};

// Why the elastic line cannot be given (Q and M still are).
enum class ElasticRefusal {
    None,
    SupportsMeet,   // the two hinges stand at one place: the beam could turn about it
    SupportOffBeam, // a support outside 0..length: no beam there to rest on it
    NoSupport,      // neither a fixed end nor two hinges to fix theta0 and v0
};

struct BeamPieces {
    std::vector<SupportReaction> reactions; // as given, one per support
    // The whole beam's equilibrium with its reactions: the vertical sum and
    // the moment sum about z = 0, both zero up to rounding, and the sum of
    // the magnitudes of their terms (the scale of that rounding).
    double residualY = 0, residualM = 0, magnitude = 0;

    std::vector<double> points;    // the characteristic points, 0 .. length
    std::vector<BeamPiece> pieces; // one between each two points

    ElasticRefusal elastic = ElasticRefusal::None;
    double theta0 = 0, v0 = 0; // EI*theta(0), EI*v(0) (0 unless elastic is None)

    // The piece that holds z: the first whose `to` is not left of z (the
    // last for z beyond the beam); nullptr when there is none.
    const BeamPiece* pieceAt(double z) const;
    double shearAt(double z) const;
    double momentAt(double z) const;
    double slopeAt(double z) const;
    double deflectionAt(double z) const;
};

// The pieces of the model's beam under the loads and the given reactions
// (staticReactions, or those of a statically indeterminate solve).
BeamPieces beamPieces(const BeamModel& model, const std::vector<SupportReaction>& reactions);

} // namespace krivel
