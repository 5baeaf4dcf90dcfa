// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The basic system (основная система) of the method of forces, its load
// diagram M_P and its unit diagrams m_i.
//
// Units as in the beam model: places in L, forces in q*L, moments in q*L^2,
// distributed loads in q. Signs: loads and reactions + upwards, couples and
// the walls' reaction moments + counter-clockwise; M is + where the beam
// sags (its lower fibres stretched), Q = dM/dz, as the bending task draws
// them: Q and M at a section are the sums over the part right of it.
//
// The choice of the redundants, as the course makes it:
//  - every support becomes a hinge of a chain of simply supported spans: a
//    hinge is inserted over every intermediate support, and a fixed end
//    becomes a hinge (its moment dropped). The nodes of the chain are the
//    supports, left to right; the outermost spans carry the overhangs as
//    cantilevers;
//  - the redundant X_i is the bending moment at its node: at an intermediate
//    support the pair of moments the inserted hinge releases (the support
//    moment of the three-moment equation), at a fixed end the moment the
//    wall gave (at the left wall X = -M_A, at the right one X = M_B, with
//    M_A, M_B its reaction moments counter-clockwise), numbered left to
//    right;
//  - m_i is the diagram of X_i = 1: 1 at its node, falling linearly to 0 at
//    the neighbouring nodes, 0 elsewhere;
//  - a point load standing exactly on a node belongs to the span left of it
//    (the first span at the leftmost node), so a couple there leaves the
//    span right of the node with M_P = 0 at its hinge: at an intermediate
//    support X_i is the bending moment just right of it (M jumps there by
//    such a couple); at a wall, the relation to M_A or M_B above holds
//    whatever couple stands on the wall;
//  - a beam held by one fixed end alone (a cantilever, n = 0) is its own
//    basic system, with the wall's reaction and moment.
// A distributed load over several spans is split at the nodes, each part
// carried by its span.
#include "beam/beammodel.h"
#include "indeterminate/polynomial.h"

#include <vector>

namespace krivel {

enum class RedundantKind {
    SupportMoment,  // the bending moment over an intermediate support
    FixedEndMoment, // the moment of a fixed end turned into a hinge
};

struct Redundant {
    RedundantKind kind = RedundantKind::SupportMoment;
    int node = 0;  // its support in the sorted list (the chain's node)
    double at = 0; // L
};

// The beam as both the basic system and the final solution read it: the
// supports left to right, the loads that act (value or q not 0, a
// distributed load of some length, its ends ordered l1 < l2 with their q).
struct IndeterminateBeam {
    double length = 0;
    std::vector<BeamSupport> supports; // sorted by place
    std::vector<int> supportNumbers;   // each one's number in the model's list, 1-based
    std::vector<BeamForce> forces;
    std::vector<BeamCouple> couples;
    std::vector<BeamSpan> spans;
    // The characteristic points: 0, the length, every support and every
    // load's place and ends, sorted, each once. Piece k runs from points[k]
    // to points[k + 1]; every diagram is one polynomial on each piece.
    std::vector<double> points;
    std::size_t pieces() const { return points.empty() ? 0 : points.size() - 1; }
    double pieceLength(std::size_t k) const { return points[k + 1] - points[k]; }
};

IndeterminateBeam indeterminateBeam(const BeamModel& model);

struct BasicSystem {
    bool cantilever = false;       // one fixed end only: the beam is its own basic system
    std::vector<double> reactions; // vertical reaction at each support, + upwards
    double wallMoment = 0;         // the cantilever's wall, + counter-clockwise
    std::vector<Redundant> redundants;
    std::vector<Poly> loadMoment;               // M_P on each piece
    std::vector<Poly> loadShear;                // Q_P on each piece
    std::vector<std::vector<Poly>> unitMoments; // m_i on each piece
};

BasicSystem basicSystem(const IndeterminateBeam& beam);

// The first moment about `about` of the linear load from l1 (q1) to l2 (q2),
// + counter-clockwise for an upward load right of `about`; and its resultant.
double spanResultant(double l1, double l2, double q1, double q2);
double spanMomentAbout(double l1, double l2, double q1, double q2, double about);

} // namespace krivel
