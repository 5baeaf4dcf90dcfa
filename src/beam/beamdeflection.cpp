// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/beamdeflection.h"

#include "beam/beamsolver.h"

#include <algorithm>
#include <cmath>

namespace krivel {

const char* refusalMessage(DeflectionRefusal refusal)
{
    // None and NoSheet both give an empty text, so an empty message does not by itself mean that
    // deflections exist.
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

double LocalPolynomial::at(double t) const { return evaluate(c, t); }

namespace {

using Poly = PiecePolynomial;

// Real roots of a + b*t + c*t^2 strictly inside (0, len), ascending.
std::vector<double> quadraticRoots(const Poly& m, double len)
{
    // In the code below a is the quadratic coefficient, m[2], and c the constant, m[0].
    const double a = m[2], b = m[1], c = m[0];
    std::vector<double> roots;
    // An upper bound for the polynomial's size on the piece. When it is zero the polynomial
    // vanishes throughout and has no separate roots to report.
    const double scale = std::fabs(a) * len * len + std::fabs(b) * len + std::fabs(c);
    if (scale == 0)
        return roots;
    // A quadratic term this small relative to the rest is treated as absent, because dividing by
    // it would magnify rounding noise. If b is zero too, the polynomial is a constant without
    // roots.
    if (std::fabs(a) * len * len <= 1e-14 * scale) {
        if (b != 0)
            roots.push_back(-c / b);
    } else {
        const double disc = b * b - 4 * a * c;
        if (disc >= 0) {
            // The stable pair of formulas: no cancellation in either root.
            const double qv = -0.5 * (b + std::copysign(std::sqrt(disc), b));
            // For t^2 - 3t + 2, disc is 1 and qv is 2, which gives the roots 2/1 = 2 and 2/2 = 1.
            // qv is zero only when b and disc are, and then the root 0 is already in the list.
            roots.push_back(qv / a);
            if (qv != 0)
                roots.push_back(c / qv);
        }
    }
    // Roots at the ends are dropped because the caller adds both ends itself. A double root may
    // stay in twice, which only makes an interval of no length.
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
    // The loop normally ends when no double is left strictly between lo and hi; the count is only
    // a bound.
    for (int i = 0; i < 200; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi)
            break;
        const double fm = f(mid);
        // Zero counts as positive here. lo keeps the sign it started with and hi the other one, so
        // the sign change stays between them.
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
    // Relies on the segments being in ascending order. A point on a joint belongs to the segment
    // on its left, and a point past the end uses the last segment's polynomial.
    for (const DeflectionSegment& s : segments)
        if (z <= s.to)
            return &s;
    return &segments.back();
}

} // namespace

double BeamDeflection::slopeAt(double z) const
{
    // The polynomials are in the distance from the segment's own start, hence z - from. With no
    // segments, as after a refusal, the result is 0.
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
    // beamModel is asked only once beamRefusal has found nothing. A missing model or missing
    // reactions both end as NoSheet.
    const auto model = beamRefusal(p) == BeamRefusal::None ? beamModel(p) : std::nullopt;
    if (!model) {
        r.refusal = DeflectionRefusal::NoSheet;
        return r;
    }
    const auto reactions = staticReactions(*model);
    if (!reactions) {
        r.refusal = DeflectionRefusal::NoSheet;
        return r;
    }
    return deflectionOf(*model, beamPieces(*model, *reactions), p.scheme);
}

BeamDeflection deflectionOf(const BeamModel& model, const BeamPieces& pieces, SupportScheme scheme)
{
    BeamDeflection r;
    // A refusal returns before any result is filled in, so the other fields then keep their
    // initial values.
    switch (pieces.elastic) {
    case ElasticRefusal::None:
        break;
    case ElasticRefusal::SupportsMeet:
        r.refusal = DeflectionRefusal::SupportsMeet;
        return r;
    case ElasticRefusal::SupportOffBeam:
        r.refusal = DeflectionRefusal::SupportOffBeam;
        return r;
    case ElasticRefusal::NoSupport:
        r.refusal = DeflectionRefusal::NoSheet;
        return r;
    }
    r.scheme = scheme;
    r.lo = model.length;
    r.supports = model.supports;
    r.reactions = pieces.reactions;
    // The sheet's names and signs of the reactions (like a downward load, the
    // wall's moment clockwise).
    switch (scheme) {
    case SupportScheme::TwoHinges:
        r.ps = model.supports.at(0).at;
        r.vs = model.supports.at(1).at;
        r.R1 = -pieces.reactions.at(0).force;
        r.R2 = -pieces.reactions.at(1).force;
        break;
    case SupportScheme::FixedLeft:
        r.R0 = -pieces.reactions.at(0).force;
        r.M0 = -pieces.reactions.at(0).couple;
        break;
    }
    for (const BeamForce& f : model.forces)
        r.loads.forces.push_back({f.at, f.value});
    for (const BeamCouple& c : model.couples)
        r.loads.couples.push_back({c.at, c.value});
    for (const BeamSpan& d : model.spans)
        r.loads.spans.push_back({d.l1, d.l2, d.q1});
    r.theta0 = pieces.theta0;
    r.v0 = pieces.v0;
    // The segments must be complete before the search for the extremes and before slopeAt and
    // deflectionAt are called for the points below.
    for (const BeamPiece& piece : pieces.pieces)
        r.segments.push_back(
                {piece.from, piece.to, {piece.momentT}, {piece.slope}, {piece.deflection}});

    bool anyV = false, anyTheta = false;
    for (const DeflectionSegment& s : r.segments) {
        const double len = s.to - s.from;
        const Poly& m = s.moment.c;
        const Poly& th = s.slope.c;
        const Poly& dv = s.deflection.c;
        // The slope's derivative is the moment, so the slope can peak only at an end of the
        // segment or at a root of the moment. Between neighbouring edges the moment keeps its sign
        // and the slope is monotone, so it crosses zero at most once there, and that crossing is
        // where the deflection can peak.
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
            // Both signs must be strict: a slope that is zero at an edge needs no bisection, as
            // the deflection there has already been compared.
            if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
                const double t = bisect([&](double x) { return evaluate(th, x); }, a, b);
                keepLargest(evaluate(dv, t), s.from + t, r.vMax, r.zV, anyV);
            }
        }
    }
    // At a joint these values come from the left segment, by the rule of segmentAt.
    for (double z : pieces.points)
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
    // The permitted deflection is the beam's length over n, in millimetres: length 3, lM 2 and n
    // 200 give 6000 / 200 = 30. n must not be zero.
    out.limitMm = length * lM * 1000 / n;
    // The sign of the deflection does not matter here, and a value exactly at the limit passes.
    out.stiffEnough = std::fabs(out.vMaxMm) <= out.limitMm;
    return out;
}

} // namespace krivel
