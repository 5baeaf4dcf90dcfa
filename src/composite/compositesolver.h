// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// solveComposite: the geometric properties of a composite section, exact in
// double, in the course's order.
//
//  1. Each part i (compositepart.h): A_i, its own centroid (x_i, y_i) and its
//     own central Ix_i, Iy_i, Ixy_i. A hole counts with A_i and its moments
//     negative.
//  2. The centroid: A = sum A_i, Sx = sum A_i*y_i, Sy = sum A_i*x_i,
//     xC = Sy/A, yC = Sx/A.
//  3. About the central axes parallel to the given ones, with the distances
//     a_i = y_i - yC (to the central x axis) and b_i = x_i - xC:
//         Ix  = sum (Ix_i  + a_i^2*A_i)
//         Iy  = sum (Iy_i  + b_i^2*A_i)
//         Ixy = sum (Ixy_i + a_i*b_i*A_i)
//  4. The principal central axes: tg 2*alpha0 = -2*Ixy/(Ix - Iy),
//         I_max, I_min = (Ix + Iy)/2 +- sqrt(((Ix - Iy)/2)^2 + Ixy^2).
//     alpha0 is measured from the x axis, positive counterclockwise, to the
//     axis u of I_max = I_u; v, the axis of I_min = I_v, is u turned by +90
//     degrees. The course's rule: alpha0 from the arctangent (|alpha0| <= 45
//     degrees) turns the axis of the larger of Ix, Iy into u — x when
//     Ix > Iy, y when Ix < Iy; with Ix = Iy, u is x turned by -45 degrees
//     for Ixy > 0 and +45 for Ixy < 0. With Ix = Iy and Ixy = 0 every
//     central axis is principal: u is x, alpha0 = 0.
//     Ixy and Ix - Iy within the rounding noise of their sums (1E-12 of the
//     sum of the magnitudes of their terms) count as zero, so that a
//     symmetric section keeps its axes of symmetry.
//  5. The radii of gyration i = sqrt(I/A), and the section moduli about the
//     principal axes W_u = I_u/v_max, W_v = I_v/u_max, where v_max and u_max
//     are the distances from the u and v axes to the farthest point of the
//     solid parts' outlines (polygon vertices; on a circle or a half circle
//     the exact farthest point of the arc). Holes lie inside the solid and
//     reach no farther.
// The solve reads the problem and never changes it.
#include "composite/compositepart.h"
#include "composite/compositeproblem.h"

#include <vector>

namespace krivel {

// Why a section cannot be computed; checked in this order, the parts in turn.
enum class CompositeRefusal {
    None,            // the section is computed
    NoParts,         // the section has no part
    TooManyParts,    // more than kMaxCompositeParts parts
    BadDimension,    // a part's b, h or d is zero, negative or no finite number
    BadPlacement,    // a reference point's coordinate is no finite number
    BadGivenData,    // a given part's A, Ix or Iy is not positive, or Ix*Iy <= Ixy^2
                     // (no real section has that), or a value is not finite
    BadGivenOutline, // a given part's outline has fewer than 3 vertices or a non-finite one
    AreaNotPositive, // the total area is zero or negative: the holes take away all the solid
    TooLarge         // a result leaves the range of double (dimensions far too large)
};

// The Russian message of a refusal (empty for None).
const char* refusalMessage(CompositeRefusal refusal);

// One row of the worked solution's tables; every value signed as it enters
// the sums (negative A_i and moments for a hole).
struct CompositePartTerms {
    PartKind kind = PartKind::Rectangle;
    bool hole = false;
    double A = 0;
    PlanePoint centroid; // (x_i, y_i) in the given axes
    double Ix = 0;       // own central moments, turned and mirrored
    double Iy = 0;
    double Ixy = 0;
    double Sx = 0;  // A_i*y_i
    double Sy = 0;  // A_i*x_i
    double a = 0;   // y_i - yC
    double b = 0;   // x_i - xC
    double a2A = 0; // a_i^2*A_i
    double b2A = 0; // b_i^2*A_i
    double abA = 0; // a_i*b_i*A_i
};

struct CompositeResult {
    std::vector<CompositePartTerms> parts; // in the problem's order
    std::vector<PlacedPart> placed;        // the parts' outlines, in the given axes

    double A = 0;
    double Sx = 0, Sy = 0;          // the static moments about the given axes
    PlanePoint centroid;            // (xC, yC)
    double Ix = 0, Iy = 0, Ixy = 0; // about the central axes parallel to x and y

    // The principal central axes (point 4 above).
    double alpha0 = 0;               // radians from x to u, in (-pi/2, pi/2]
    double alpha0Table = 0;          // the arctangent's value, in [-pi/4, pi/4]
    bool uFromY = false;             // u is y turned by alpha0Table (Ix < Iy), else x
    bool everyAxisPrincipal = false; // Ix = Iy and Ixy = 0
    double Iu = 0, Iv = 0;           // I_max, I_min
    double Iuv = 0;                  // the check: (Ix - Iy)/2*sin 2a0 + Ixy*cos 2a0, ~0

    double ix = 0, iy = 0, iu = 0, iv = 0; // radii of gyration sqrt(I/A)

    double vMax = 0, uMax = 0; // farthest distances from the u and v axes
    PlanePoint farthestFromU;  // the outline's point at vMax
    PlanePoint farthestFromV;  // the outline's point at uMax
    double Wu = 0, Wv = 0;     // Iu/vMax, Iv/uMax
};

struct CompositeSolution {
    CompositeRefusal refusal = CompositeRefusal::None;
    int refusedPart = -1;   // the refused part's index from 0, -1 for the whole section
    CompositeResult result; // meaningful when ok()
    bool ok() const { return refusal == CompositeRefusal::None; }
};

CompositeSolution solveComposite(const CompositeProblem& problem);

} // namespace krivel
