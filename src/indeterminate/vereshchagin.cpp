// SPDX-License-Identifier: GPL-3.0-or-later
#include "indeterminate/vereshchagin.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace krivel {

std::vector<Figure> figuresOf(const Poly& p, double h)
{
    assert(p.degree() <= 3);
    const double A = p(0), B = p(h);
    // p - (A + (B - A)*t/h) = t*(t - h)*(alpha + beta*t) = alpha*t*(t - h) + beta*t^2*(t - h):
    // its t^3 coefficient is beta, its t^2 coefficient alpha - beta*h.
    const double beta = p.c[3];
    const double alpha = p.c[2] + beta * h;
    const Figure all[] = {{FigureKind::LeftTriangle, A * h / 2, h / 3},
                          {FigureKind::RightTriangle, B * h / 2, 2 * h / 3},
                          {FigureKind::Parabola, -alpha * h * h * h / 6, h / 2},
                          {FigureKind::CubicParabola, -beta * h * h * h * h / 12, 3 * h / 5}};
    // A figure far below the largest one of its piece is the rounding of
    // the diagram's coefficients (M_P at an inserted hinge is 0 only up to
    // it), not a figure of the diagram.
    double largest = 0;
    for (const Figure& f : all)
        largest = std::max(largest, std::abs(f.area));
    std::vector<Figure> figures;
    for (const Figure& f : all)
        if (f.area != 0 && std::abs(f.area) > 1e-13 * largest)
            figures.push_back(f);
    return figures;
}

double vereshchagin(const Poly& area, const Poly& linear, double from, double to,
                    std::vector<VereshchaginTerm>& terms)
{
    assert(linear.degree() <= 1);
    double sum = 0;
    for (const Figure& f : figuresOf(area, to - from)) {
        const double ordinate = linear(f.centroid);
        if (ordinate == 0)
            continue;
        VereshchaginTerm t{from, to, f.kind, f.area, from + f.centroid, ordinate};
        terms.push_back(t);
        sum += t.product();
    }
    return sum;
}

} // namespace krivel
