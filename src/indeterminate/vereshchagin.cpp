// SPDX-License-Identifier: GPL-3.0-or-later
#include "indeterminate/vereshchagin.h"

#include <cassert>

namespace krivel {

std::vector<Figure> figuresOf(const Poly& p, double h)
{
    assert(p.degree() <= 3);
    std::vector<Figure> f;
    const double A = p(0), B = p(h);
    if (A != 0)
        f.push_back({FigureKind::LeftTriangle, A * h / 2, h / 3});
    if (B != 0)
        f.push_back({FigureKind::RightTriangle, B * h / 2, 2 * h / 3});
    // p - (A + (B - A)*t/h) = t*(t - h)*(alpha + beta*t) = alpha*t*(t - h) + beta*t^2*(t - h):
    // its t^3 coefficient is beta, its t^2 coefficient alpha - beta*h.
    const double beta = p.c[3];
    const double alpha = p.c[2] + beta * h;
    if (alpha != 0)
        f.push_back({FigureKind::Parabola, -alpha * h * h * h / 6, h / 2});
    if (beta != 0)
        f.push_back({FigureKind::CubicParabola, -beta * h * h * h * h / 12, 3 * h / 5});
    return f;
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
