// SPDX-License-Identifier: GPL-3.0-or-later
#include "indeterminate/polynomial.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace krivel {

int Poly::degree() const
{
    for (int k = kMaxPolyDegree; k > 0; --k)
        if (c[k] != 0)
            return k;
    return 0;
}

Poly linearPoly(double c0, double c1)
{
    Poly p;
    p.c[0] = c0;
    p.c[1] = c1;
    return p;
}

Poly derivative(const Poly& p)
{
    Poly d;
    for (int k = 1; k <= kMaxPolyDegree; ++k)
        d.c[k - 1] = k * p.c[k];
    return d;
}

Poly antiderivative(const Poly& p)
{
    assert(p.c[kMaxPolyDegree] == 0);
    Poly a;
    for (int k = 0; k < kMaxPolyDegree; ++k)
        a.c[k + 1] = p.c[k] / (k + 1);
    return a;
}

Poly product(const Poly& a, const Poly& b)
{
    const int da = a.degree(), db = b.degree();
    assert(da + db <= kMaxPolyDegree);
    Poly p;
    for (int i = 0; i <= da; ++i)
        for (int j = 0; j <= db; ++j)
            p.c[i + j] += a.c[i] * b.c[j];
    return p;
}

Poly distancePower(double D, int k)
{
    // The binomial expansion of (D - t)^k.
    static constexpr int kBinomial[6][6] = {{1},          {1, 1},          {1, 2, 1},
                                            {1, 3, 3, 1}, {1, 4, 6, 4, 1}, {1, 5, 10, 10, 5, 1}};
    Poly p;
    for (int j = 0; j <= k; ++j) {
        double term = kBinomial[k][j];
        for (int m = 0; m < k - j; ++m)
            term *= D;
        p.c[j] = (j % 2 == 0) ? term : -term;
    }
    return p;
}

double integrate(const Poly& p, double h) { return antiderivative(p)(h); }

namespace {

// The sign change of p in (a, b), where p(a) and p(b) have opposite signs and
// p is monotone: bisection until the interval cannot shrink.
double bisect(const Poly& p, double a, double b)
{
    double fa = p(a);
    for (int i = 0; i < 200; ++i) {
        const double m = a + (b - a) / 2;
        if (m <= a || m >= b)
            break;
        const double fm = p(m);
        if (fm == 0)
            return m;
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return a + (b - a) / 2;
}

// The places in (0, h) where p is zero or changes its direction: the sign
// changes of the derivative, and of that one's derivative, down to degree 1.
std::vector<double> criticalPoints(const Poly& p, double h)
{
    const int d = p.degree();
    if (d <= 1)
        return {};
    return signChanges(derivative(p), h);
}

} // namespace

std::vector<double> signChanges(const Poly& p, double h)
{
    std::vector<double> roots;
    const int d = p.degree();
    if (d == 0 || !(h > 0))
        return roots;
    if (d == 1) {
        const double t = -p.c[0] / p.c[1];
        if (t > 0 && t < h)
            roots.push_back(t);
        return roots;
    }
    // Between consecutive critical points p is monotone: one change at most.
    std::vector<double> edges{0};
    for (double t : criticalPoints(p, h))
        edges.push_back(t);
    edges.push_back(h);
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const double a = edges[i], b = edges[i + 1];
        const double fa = p(a), fb = p(b);
        if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
            const double t = bisect(p, a, b);
            if (t > 0 && t < h)
                roots.push_back(t);
        }
    }
    // A touch at a critical point is not a change of sign; a change exactly
    // at a critical point (fa or fb == 0 inside) is caught there.
    for (std::size_t i = 1; i + 1 < edges.size(); ++i) {
        const double t = edges[i];
        if (p(t) == 0) {
            const double before = p(edges[i - 1]), after = p(edges[i + 1]);
            if ((before < 0 && after > 0) || (before > 0 && after < 0))
                roots.push_back(t);
        }
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

} // namespace krivel
