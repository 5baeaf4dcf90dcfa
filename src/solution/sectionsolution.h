// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked solution of an eccentrically loaded section, exact in double
// from the problem's values (the sheet keeps singles and pi = 3.14; the
// solution keeps pi = 3.14 as well, so that its numbers are the sheet's).
//
//     sigma(x, y) = N/A + Mx*y/Ix + My*x/Iy
//
// x, y in metres from the centre the sheet draws, x to the right, y upwards.
// A force into the section counts as + (as the sheet counts it) and
// compresses the bar: N > 0 and sigma > 0 are compression, sigma < 0 tension.
//
// The right triangle (right angle at the bottom left, leg B along x, leg H
// along y) has Ixy = -B^2*H^2/72 about its central axes parallel to the legs,
// which are therefore not principal; its stress takes the general form
//     sigma = N/A + ((Mx*Iy - My*Ixy)*y + (My*Ix - Mx*Ixy)*x)/(Ix*Iy - Ixy^2),
// and its principal axes u, v lie at alpha0 (counter-clockwise from x) with
// tan(2*alpha0) = 2*Ixy/(Iy - Ix).
//
// The kern is the region of resultant points that stress the whole section
// one way: for the rectangle the rhombus with half-diagonals B/6 and H/6,
// for the circle the circle of radius D/8, for the right triangle the
// triangle of the antipoles of its three sides, which is the section scaled
// by 1/4 about its centroid, for an own section with a handed-over outline
// the polygon of the antipoles of its convex hull's sides (the lines that
// touch the outline without cutting it). The antipole of the line a*x + b*y = 1 is
//     xF = -(a*Iy + b*Ixy)/A,    yF = -(a*Ixy + b*Ix)/A.
#include "section/sectionproblem.h"
#include "section/sectionsolver.h"

#include <optional>
#include <string>
#include <vector>

namespace krivel {

struct SectionTerm {
    int index = 0; // slot number
    double F = 0;  // signed: + into the section
    double X = 0, Y = 0;
};

struct StressPoint {
    std::string name; // "верхний правый угол", "точка контура"...
    double x = 0, y = 0;
    double sigma = 0; // Pa
};

struct KernPoint {
    double x = 0, y = 0;
};

struct SectionWorked {
    SectionRefusal refusal = SectionRefusal::None;
    bool ok() const { return refusal == SectionRefusal::None; }
    SectionShape shape = SectionShape::Rectangle;
    double B = 0, H = 0, D = 0;

    double A = 0, Ix = 0, Iy = 0;
    double Ixy = 0; // the triangle's product of inertia, else 0
    // The principal axes, when Ixy != 0: u at alpha0 degrees from x
    // (counter-clockwise), I_u and I_v about them.
    std::optional<double> alpha0;
    double Iu = 0, Iv = 0;
    std::vector<SectionTerm> forces;
    double N = 0, Mx = 0, My = 0;
    double sigmaN = 0;
    // sigma = sigmaN + ky*y + kx*x (Mx/Ix and My/Iy when Ixy = 0).
    double ky = 0, kx = 0;

    // The resultant's point, when N != 0.
    std::optional<double> xF, yF;

    // An own section's handed-over outline (x along u, y along v).
    std::optional<SectionOutline> outline;

    std::vector<StressPoint> points;      // corners, or the circle's extreme points; an outline's
                                          // corners and, where an arc holds one, its extremes
    std::optional<StressPoint> high, low; // largest and smallest sigma (when points are known)

    // Neutral line sigma = 0.
    bool hasLine = false;         // ky or kx not 0 (Mx or My, when Ixy = 0)
    std::optional<double> x0, y0; // intercepts on the axes
    std::optional<double> slope;  // dy/dx, when ky != 0
    std::optional<double> fi;     // Int(arctan(slope)*180/3.14), ky and kx != 0 (the sheet's)
    std::optional<double> angle;  // arctan(slope) in degrees, exact

    bool kernKnown = false;         // not for an own section without an outline
    std::vector<KernPoint> kern;    // polygon, counter-clockwise (rectangle, triangle)
    double kernRadius = 0;          // circle
    std::optional<bool> insideKern; // when N != 0 and the kern is known

    SectionResult sheet; // what the sheet computes (singles), for its labels
};

// The sheet's own solve of the problem as a section of `shape`, with what the
// build leaves in the problem (Ix, Iy; B = H = 1 for an own section) applied
// to `problem`, as the window does before it draws.
SectionSolution solveSectionAs(SectionProblem& problem, SectionShape shape);

// Solves a copy: the problem itself is left as it is.
SectionWorked solveSectionExactly(const SectionProblem& problem, SectionShape shape);

// sigma at (x, y).
double stressAt(const SectionWorked& s, double x, double y);

} // namespace krivel
