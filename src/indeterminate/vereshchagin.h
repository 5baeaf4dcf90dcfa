// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mohr's integral of two diagrams by Vereshchagin's rule: over a stretch
// where one diagram is linear, the integral of the product is the area of
// the other one times the linear diagram's ordinate under that area's
// centroid. The diagram that gives the area is split into figures whose
// centroids are known, so that every term is one area and one ordinate
// (EI constant, left out: each term is EI times its share):
//  - the triangle of its value at the stretch's left end, 0 at the right
//    (area A*h/2, centroid h/3 from the left end),
//  - the triangle of its value at the right end (B*h/2, at 2h/3),
//  - what is left, zero at both ends, as a quadratic parabola
//    alpha*t*(t - h) (area -alpha*h^3/6, centroid at h/2) and, under a
//    linearly varying load, a cubic one beta*t^2*(t - h) (area -beta*h^4/12,
//    centroid at 3h/5), t from the left end.
// Both bulges have a centroid whatever their size: a cubic bulge taken whole
// would have none where its area is zero and its moment is not.
#include "indeterminate/polynomial.h"

#include <vector>

namespace krivel {

enum class FigureKind {
    LeftTriangle,  // the value at the left end, 0 at the right
    RightTriangle, // the value at the right end, 0 at the left
    Parabola,      // alpha*t*(t - h)
    CubicParabola, // beta*t^2*(t - h)
};

struct VereshchaginTerm {
    double from = 0, to = 0; // the stretch, L
    FigureKind figure = FigureKind::LeftTriangle;
    double area = 0;     // of the figure
    double centroid = 0; // its centroid's place, L
    double ordinate = 0; // of the linear diagram there
    double product() const { return area * ordinate; }
};

struct Figure {
    FigureKind kind;
    double area;
    double centroid; // from the stretch's left end
};

// The figures of p (degree three at most) over 0..h, those of area 0 (or
// within 1E-13 of the largest one's, the rounding of p) left out.
std::vector<Figure> figuresOf(const Poly& p, double h);

// The terms of the integral of `area` times the linear `linear` over the
// stretch from..to (L; both polynomials in the stretch's own t), appended to `terms`; returns
// their sum.
double vereshchagin(const Poly& area, const Poly& linear, double from, double to,
                    std::vector<VereshchaginTerm>& terms);

} // namespace krivel
