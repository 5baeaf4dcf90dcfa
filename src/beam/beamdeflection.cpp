// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/beamdeflection.h"

#include "basic/parse.h"
#include "beam/beamsolver.h"

#include <algorithm>
#include <cmath>

namespace krivel {

const char* refusalMessage(DeflectionRefusal refusal)
{
    switch (refusal) {
    case DeflectionRefusal::None:
    case DeflectionRefusal::NoSheet:
        return "";
    case DeflectionRefusal::SupportsMeet:
        return "Прогибы не определены: обе опоры в одной точке.";
    case DeflectionRefusal::SupportOffBeam:
        return "Прогибы не определены: опора лежит вне стержня.";
    }
    return "";
}

double LocalPolynomial::at(double t) const
{
    return (((c[4] * t + c[3]) * t + c[2]) * t + c[1]) * t + c[0];
}

namespace {

using Force = ElasticLoads::Force;
using Couple = ElasticLoads::Couple;
using Span = ElasticLoads::Span;
using Loads = ElasticLoads;

// The loads that take part in the sums, exactly as the solver selects them:
// a force or span load of a dir other than 0 / 1 is left out, a couple of
// another dir takes no part either.
Loads readLoads(const BeamProblem& p)
{
    Loads out;
    const int ks = loadCount(p.ks, p.separator).value_or(0);
    const int km = loadCount(p.km, p.separator).value_or(0);
    const int krn = loadCount(p.krn, p.separator).value_or(0);
    for (int i = 1; i <= ks; ++i) {
        const PointForce& f = p.forces.at(i);
        if (f.value != 0 && (f.dir == 0 || f.dir == 1))
            out.forces.push_back({double(f.pos), f.dir == 1 ? double(f.value) : -double(f.value)});
    }
    for (int i = 1; i <= km; ++i) {
        const PointMoment& m = p.moments.at(i);
        if (m.value != 0 && (m.dir == 0 || m.dir == 1))
            out.couples.push_back({double(m.pos), m.dir == 1 ? double(m.value) : -double(m.value)});
    }
    for (int i = 1; i <= krn; ++i) {
        const SpanLoad& d = p.spanLoads.at(i);
        if (d.q != 0 && d.l1 != d.l2 && (d.dir == 0 || d.dir == 1))
            out.spans.push_back(
                    {double(d.l1), double(d.l2), d.dir == 1 ? double(d.q) : -double(d.q)});
    }
    return out;
}

using Poly = std::array<double, 5>;

// Adds k * (d - t)^n, n = 0..2, to p (in the local coordinate t).
void addPower(Poly& p, double k, double d, int n)
{
    switch (n) {
    case 0:
        p[0] += k;
        break;
    case 1:
        p[0] += k * d;
        p[1] -= k;
        break;
    default:
        p[0] += k * d * d;
        p[1] -= 2 * k * d;
        p[2] += k;
        break;
    }
}

// Mx on a segment starting at `from`, with the set of counted loads decided
// at the segment's middle `mid`: each load right of the section, as the sheet
// counts it (a span load whose left edge is right of the section counts whole
// at its centre; one the section cuts counts with its part right of it).
Poly momentOn(const Loads& loads, double from, double mid, const BeamDeflection& r,
              SupportScheme scheme, double ps, double vs)
{
    Poly p{};
    // An upward force F at a, right of the section: + F * (a - z).
    for (const Force& f : loads.forces)
        if (f.at >= mid)
            addPower(p, f.value, f.at - from, 1);
    for (const Couple& c : loads.couples)
        if (c.at >= mid)
            addPower(p, c.value, 0, 0);
    for (const Span& s : loads.spans) {
        if (mid <= s.l1) {
            const double w = (s.l2 - s.l1) * s.q;
            addPower(p, w, s.l1 + (s.l2 - s.l1) / 2 - from, 1);
        } else if (mid < s.l2) {
            addPower(p, s.q / 2, s.l2 - from, 2);
        }
    }
    if (scheme == SupportScheme::TwoHinges) {
        // Reactions are signed like a downward load.
        if (mid <= ps)
            addPower(p, -r.R1, ps - from, 1);
        if (mid <= vs)
            addPower(p, -r.R2, vs - from, 1);
    }
    return p;
}

// The integral from 0 to t of p, plus c0.
Poly integral(const Poly& p, double c0)
{
    Poly q{};
    q[0] = c0;
    for (int i = 0; i < 4; ++i)
        q[static_cast<size_t>(i) + 1] = p[static_cast<size_t>(i)] / (i + 1);
    return q;
}

double evaluate(const Poly& p, double t) { return LocalPolynomial{p}.at(t); }

// Real roots of a + b*t + c*t^2 strictly inside (0, len), ascending.
std::vector<double> quadraticRoots(const Poly& m, double len)
{
    const double a = m[2], b = m[1], c = m[0];
    std::vector<double> roots;
    const double scale = std::fabs(a) * len * len + std::fabs(b) * len + std::fabs(c);
    if (scale == 0)
        return roots;
    if (std::fabs(a) * len * len <= 1e-14 * scale) {
        if (b != 0)
            roots.push_back(-c / b);
    } else {
        const double disc = b * b - 4 * a * c;
        if (disc >= 0) {
            // The stable pair of formulas: no cancellation in either root.
            const double qv = -0.5 * (b + std::copysign(std::sqrt(disc), b));
            roots.push_back(qv / a);
            if (qv != 0)
                roots.push_back(c / qv);
        }
    }
    std::vector<double> inside;
    for (double t : roots)
        if (t > 0 && t < len)
            inside.push_back(t);
    std::sort(inside.begin(), inside.end());
    return inside;
}

// The root of the monotone f on [lo, hi] where it changes sign, to the last bit.
template <class F>
double bisect(F f, double lo, double hi)
{
    double flo = f(lo);
    for (int i = 0; i < 200; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi)
            break;
        const double fm = f(mid);
        if ((fm < 0) == (flo < 0)) {
            lo = mid;
            flo = fm;
        } else {
            hi = mid;
        }
    }
    return lo + (hi - lo) / 2;
}

// Keeps the signed value of largest magnitude; of equal magnitudes the first.
void keepLargest(double v, double z, double& best, double& at, bool& any)
{
    if (!any || std::fabs(v) > std::fabs(best)) {
        best = v;
        at = z;
        any = true;
    }
}

const DeflectionSegment* segmentAt(const std::vector<DeflectionSegment>& segments, double z)
{
    if (segments.empty())
        return nullptr;
    for (const DeflectionSegment& s : segments)
        if (z <= s.to)
            return &s;
    return &segments.back();
}

} // namespace

double BeamDeflection::slopeAt(double z) const
{
    const DeflectionSegment* s = segmentAt(segments, z);
    return s ? s->slope.at(z - s->from) : 0;
}

double BeamDeflection::deflectionAt(double z) const
{
    const DeflectionSegment* s = segmentAt(segments, z);
    return s ? s->deflection.at(z - s->from) : 0;
}

double BeamDeflection::momentAt(double z) const
{
    const DeflectionSegment* s = segmentAt(segments, z);
    return s ? s->moment.at(z - s->from) : 0;
}

BeamDeflection solveDeflection(const BeamProblem& p)
{
    BeamDeflection r;
    if (beamRefusal(p) != BeamRefusal::None) {
        r.refusal = DeflectionRefusal::NoSheet;
        return r;
    }
    const double lo = *parseNumber(p.lo, p.separator);
    const bool hinged = p.scheme == SupportScheme::TwoHinges;
    double ps = 0, vs = 0;
    if (hinged) {
        ps = *parseNumber(p.ps, p.separator);
        vs = *parseNumber(p.vs, p.separator);
        if (ps == vs) {
            r.refusal = DeflectionRefusal::SupportsMeet;
            return r;
        }
        if (ps < 0 || ps > lo || vs < 0 || vs > lo) {
            r.refusal = DeflectionRefusal::SupportOffBeam;
            return r;
        }
    }
    r.loads = readLoads(p);
    const Loads& loads = r.loads;
    r.scheme = p.scheme;
    r.lo = lo;
    r.ps = ps;
    r.vs = vs;

    // The reactions in double, from the same two sums as the sheet's.
    double up = 0; // the loads' vertical sum, upwards positive
    for (const Force& f : loads.forces)
        up += f.value;
    for (const Span& s : loads.spans)
        up += (s.l2 - s.l1) * s.q;
    if (hinged) {
        double aboutPs = 0;
        for (const Force& f : loads.forces)
            aboutPs += (f.at - ps) * f.value;
        for (const Couple& c : loads.couples)
            aboutPs += c.value;
        for (const Span& s : loads.spans)
            aboutPs += (s.l1 + (s.l2 - s.l1) / 2 - ps) * (s.l2 - s.l1) * s.q;
        r.R2 = aboutPs / (vs - ps);
        r.R1 = up - r.R2;
    } else {
        double aboutWall = 0;
        for (const Force& f : loads.forces)
            aboutWall += f.at * f.value;
        for (const Couple& c : loads.couples)
            aboutWall += c.value;
        for (const Span& s : loads.spans)
            aboutWall += (s.l1 + (s.l2 - s.l1) / 2) * (s.l2 - s.l1) * s.q;
        r.M0 = aboutWall;
        r.R0 = up;
    }

    // The characteristic points inside the beam.
    std::vector<double> cuts{0, lo};
    const auto cut = [&](double z) {
        if (z > 0 && z < lo)
            cuts.push_back(z);
    };
    if (hinged) {
        cut(ps);
        cut(vs);
    }
    for (const Force& f : loads.forces)
        cut(f.at);
    for (const Couple& c : loads.couples)
        cut(c.at);
    for (const Span& s : loads.spans) {
        cut(s.l1);
        cut(s.l2);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    // The particular solution with theta(0) = v(0) = 0, segment by segment.
    double theta = 0, v = 0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        DeflectionSegment s;
        s.from = cuts[i];
        s.to = cuts[i + 1];
        const Poly m = momentOn(loads, s.from, (s.from + s.to) / 2, r, p.scheme, ps, vs);
        const Poly th = integral(m, theta);
        const Poly dv = integral(th, v);
        s.moment.c = m;
        s.slope.c = th;
        s.deflection.c = dv;
        theta = evaluate(th, s.to - s.from);
        v = evaluate(dv, s.to - s.from);
        r.segments.push_back(s);
    }

    // The initial parameters from the supports, then added to every segment.
    if (hinged) {
        const double vp = r.deflectionAt(ps), vq = r.deflectionAt(vs);
        r.theta0 = -(vq - vp) / (vs - ps);
        r.v0 = -vp - r.theta0 * ps;
    }
    for (DeflectionSegment& s : r.segments) {
        s.slope.c[0] += r.theta0;
        s.deflection.c[0] += r.v0 + r.theta0 * s.from;
        s.deflection.c[1] += r.theta0;
    }

    bool anyV = false, anyTheta = false;
    for (const DeflectionSegment& s : r.segments) {
        const double len = s.to - s.from;
        const Poly& m = s.moment.c;
        const Poly& th = s.slope.c;
        const Poly& dv = s.deflection.c;
        std::vector<double> edges{0};
        for (double t : quadraticRoots(m, len))
            edges.push_back(t);
        edges.push_back(len);
        for (size_t k = 0; k < edges.size(); ++k) {
            keepLargest(evaluate(th, edges[k]), s.from + edges[k], r.thetaMax, r.zTheta, anyTheta);
            keepLargest(evaluate(dv, edges[k]), s.from + edges[k], r.vMax, r.zV, anyV);
            if (k + 1 == edges.size())
                break;
            const double a = edges[k], b = edges[k + 1];
            const double fa = evaluate(th, a), fb = evaluate(th, b);
            if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
                const double t = bisect([&](double x) { return evaluate(th, x); }, a, b);
                keepLargest(evaluate(dv, t), s.from + t, r.vMax, r.zV, anyV);
            }
        }
    }
    for (double z : cuts)
        r.points.push_back({z, r.slopeAt(z), r.deflectionAt(z)});
    return r;
}

PhysicalDeflection physicalDeflection(const BeamDeflection& d, double qKNm, double lM, double eGPa,
                                      double iCm4, double n)
{
    PhysicalDeflection out;
    out.vMaxMm = 1e5 * d.vMax * qKNm * std::pow(lM, 4) / (eGPa * iCm4);
    out.zMaxM = d.zV * lM;
    const double length = d.segments.empty() ? 0 : d.segments.back().to; // lo, in L
    out.limitMm = length * lM * 1000 / n;
    out.stiffEnough = std::fabs(out.vMaxMm) <= out.limitMm;
    return out;
}

} // namespace krivel
