// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Poly: a polynomial of degree five at most in the local coordinate t of one
// piece of a beam (t = z - from, 0 <= t <= to - from). Every diagram of the
// method of forces is such a polynomial on each piece: M under a linearly
// varying load is cubic, EI*theta quartic, EI*v of degree five, so the
// diagrams, their products with the (linear) unit diagrams and their
// integrals stay exact in double arithmetic.
//
// Local coordinates keep the coefficients as large as the piece, not as the
// beam: t^5 on a piece of 2 L beside z^5 on a beam of 20 L.
#include <array>
#include <vector>

namespace krivel {

constexpr int kMaxPolyDegree = 5;

struct Poly {
    std::array<double, kMaxPolyDegree + 1> c{}; // c[k] * t^k

    double operator()(double t) const
    {
        double v = c[kMaxPolyDegree];
        for (int k = kMaxPolyDegree - 1; k >= 0; --k)
            v = v * t + c[k];
        return v;
    }
    Poly& operator+=(const Poly& o)
    {
        for (int k = 0; k <= kMaxPolyDegree; ++k)
            c[k] += o.c[k];
        return *this;
    }
    // this += factor * o
    void addScaled(const Poly& o, double factor)
    {
        for (int k = 0; k <= kMaxPolyDegree; ++k)
            c[k] += factor * o.c[k];
    }
    // The highest power with a coefficient other than 0 (0 for the zero polynomial).
    int degree() const;
};

Poly linearPoly(double c0, double c1);
Poly derivative(const Poly& p);
// The antiderivative that is 0 at t = 0.
Poly antiderivative(const Poly& p);
// The product; the degrees must add up to five at most (the caller's pieces
// multiply a diagram by a linear one, or two linear ones).
Poly product(const Poly& a, const Poly& b);
// (D - t)^k for k = 0..5 expanded in t: the distance to a point D right of
// the piece's start.
Poly distancePower(double D, int k);
// Integral over 0..h.
double integrate(const Poly& p, double h);
// The places strictly inside (0, h) where p changes sign, left to right:
// isolated between the roots of the derivative and narrowed by bisection to
// the last bit. A root of even multiplicity (a touch) is not a change of sign
// and is not listed.
std::vector<double> signChanges(const Poly& p, double h);

} // namespace krivel
