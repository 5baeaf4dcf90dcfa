// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// solveSection: eccentric tension-compression of a bar, textbook theory.
//
// The stress at a point (x, y) of the section (metres from its centre, x to
// the right, y upwards) is
//     sigma(x, y) = sigmaN + Mx*y/Ix + My*x/Iy,    sigmaN = N/A,
// where N is the signed sum of the forces (into the section positive, so
// sigma > 0 is compression), Mx = sum of +-F*Y and My = sum of +-F*X. The
// neutral line is sigma = 0:
//     y(x) = -(My*Ix/(Iy*Mx))*x - sigmaN*Ix/Mx.
// Pi is 3.14 throughout. Units: N, N*m, Pa, m^4.
//
// The right triangle has its right angle at the bottom left: legs B along x
// and H along y, the centre at its centroid (B/3, H/3 from the legs). Its
// central axes parallel to the legs are not principal (Ixy != 0), so its
// stress takes the general form
//     sigma(x, y) = sigmaN + ky*y + kx*x,    Dxy = Ix*Iy - Ixy^2,
//     ky = (Mx*Iy - My*Ixy)/Dxy,    kx = (My*Ix - Mx*Ixy)/Dxy,
// and its neutral line is y(x) = -(kx/ky)*x - sigmaN/ky. For the other
// kinds Ixy = 0 and ky = Mx/Ix, kx = My/Iy.
//
// Section properties (B, H, D 16-bit integers; powers in double, kept as single):
//     Rectangle  Ix = H^3*B/12   Iy = B^3*H/12   A = B*H
//     Triangle   Ix = H^3*B/36   Iy = B^3*H/36   A = B*H/2   Ixy = -B^2*H^2/72
//     Circle     Ix = Iy = D^4*3.14/64           A = D^2*3.14/4 (double)
//     Own        the problem's Ix, Iy and S
// B*H is formed in a wide integer, so large sections keep their true area.
//
// Sums are kept as single: each term F*Y is formed in double and each new
// partial sum rounded to float. The solve reads the problem and never changes
// it. What a successful build leaves in the problem for the boxes and the
// next builds (the computed Ix, Iy of a standard kind, or B = H = 1 for Own,
// which the sheet draws as a unit square) comes back in the result, and
// applySolution puts it there; a refused build changes nothing.
#include "section/sectionproblem.h"

#include <optional>
#include <string>

namespace krivel {

// Why a build cannot be made. Each is checked before anything is drawn.
enum class SectionRefusal {
    None,          // the build goes ahead
    NoShape,       // the combo text selects no kind (the window says nothing)
    BadForceCount, // the ks text is not a whole number 0..25
    ZeroArea,      // Rectangle or Triangle with B*H = 0: A = 0, sigmaN = N/0
    ZeroDiameter,  // Circle with D = 0: A = 0 and the scale 1000/D divides by 0
    OwnZeroArea,   // Own with S = 0: sigmaN = N/0
    OwnZeroIy,     // Own with Iy = 0 while Mx and My are both non-zero (slope divides by Iy)
    OwnZeroIx,     // Own with Ix = 0 while Mx and My are both non-zero (sigma = Mx*y/Ix)
    TooLarge       // a sum or stress leaves the single range (a force far off the section,
                   // e.g. F*Y above 3.4E+38): it would show as infinity
};

// The Russian message the window shows for a refusal (empty for None and NoShape).
const char* refusalMessage(SectionRefusal refusal);

// Corner A of a rectangle: the corner on the other side of the x axis than
// the neutral line's crossing y0 of the y axis, chosen with the sign of fi.
enum class Corner { None, BottomRight, BottomLeft, TopLeft, TopRight };

struct SectionResult {
    SectionShape shape = SectionShape::Rectangle;
    double A = 0;     // area; a single's value except for the circle (double)
    float Ix = 0;     // m^4
    float Iy = 0;     // m^4
    float Ixy = 0;    // m^4, the product of inertia: the triangle's -B^2*H^2/72, else 0
    float N = 0;      // N, into the section positive
    float Mx = 0;     // N*m, sum of +-F*Y
    float My = 0;     // N*m, sum of +-F*X
    float sigmaN = 0; // Pa, N/A rounded to single

    // The dimensions the sheet draws and the build leaves in the problem:
    // the problem's B and H, or 1 and 1 for Own (the unit square).
    int16_t B = 0;
    int16_t H = 0;

    // The triangle's stress gradient (see above): sigma = sigmaN + ky*y + kx*x.
    double ky = 0, kx = 0;

    // Whether the neutral line leans against both axes: Mx != 0 and My != 0
    // (the triangle: ky != 0 and kx != 0). Then its slope, -My*Ix/(Iy*Mx)
    // (the triangle: -kx/ky), gives fi = Int(arctan(slope)*180/3.14), whole
    // degrees rounded down.
    bool hasNeutralLine() const
    {
        return shape == SectionShape::Triangle ? ky != 0 && kx != 0 : Mx != 0 && My != 0;
    }
    // A neutral line parallel to the x axis (only y enters sigma), or to the y axis.
    bool lineAlongX() const
    {
        return !hasNeutralLine() && (shape == SectionShape::Triangle ? ky != 0 : Mx != 0);
    }
    bool lineAlongY() const
    {
        return !hasNeutralLine() && (shape == SectionShape::Triangle ? kx != 0 : My != 0);
    }
    std::optional<double> fi;

    // Rectangle with a neutral line only: y0 = -sigmaN*Ix/Mx (single), the
    // corner A (None when fi = 0) and sigmaA = |sigma| at A, single.
    float y0 = 0;
    Corner corner = Corner::None;
    std::optional<float> sigmaA;
};

struct SectionSolution {
    SectionRefusal refusal = SectionRefusal::None;
    SectionResult result; // meaningful when ok()
    bool ok() const { return refusal == SectionRefusal::None; }
};

// Solves for the kind the combo text selects (NoShape when it selects none).
SectionSolution solveSection(const SectionProblem& problem);

// What a successful build leaves in the problem: Ix and Iy (a standard kind's
// computed values; Own's own), B and H (1 and 1 for Own). A refused solution
// changes nothing.
void applySolution(SectionProblem& problem, const SectionSolution& solution);

} // namespace krivel
