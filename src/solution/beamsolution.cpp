// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/beamsolution.h"

#include "basic/parse.h"
#include "beam/beamsheet.h"

#include <algorithm>
#include <cmath>

namespace krivel {

namespace {

// Q and M of the loads right of a section as polynomials in z: which loads
// count is decided at (zLoads for distributed loads and supports, zPoint for
// forces and couples).
struct RightPart {
    std::array<double, 2> Q{};
    std::array<double, 3> M{};

    // An upward force F at a, right of the section: Q -= F, M += F*(a - z).
    void force(double F, double a)
    {
        Q[0] -= F;
        M[0] += F * a;
        M[1] -= F;
    }
    // Upward q from the section to b: Q -= q*(b - z), M += q*(b - z)^2/2.
    void partial(double q, double b)
    {
        Q[0] -= q * b;
        Q[1] += q;
        M[0] += q * b * b / 2;
        M[1] -= q * b;
        M[2] += q / 2;
    }
};

RightPart rightPart(const BeamWorked& s, double zLoads, double zPoint)
{
    RightPart r;
    for (const BeamSolutionForce& f : s.forces)
        if (f.at >= zPoint)
            r.force(f.value, f.at);
    for (const BeamSolutionCouple& c : s.couples)
        if (c.at >= zPoint)
            r.M[0] += c.value;
    for (const BeamSolutionSpan& d : s.spans) {
        if (zLoads <= d.l1)
            r.force(d.W, d.centre);
        else if (zLoads < d.l2)
            r.partial(d.q, d.l2);
    }
    if (s.scheme == SupportScheme::TwoHinges) {
        if (zLoads <= s.ps)
            r.force(s.RA, s.ps);
        if (zLoads <= s.vs)
            r.force(s.RB, s.vs);
    } else if (zPoint <= 0) { // the wall counts at the left end's own sample, like a force
        // As the sheet: the reaction enters Q and the wall's moment M, at the
        // wall itself (no lever arm even where the sample lies a fraction
        // of a twip from it).
        r.Q[0] -= s.R0;
        r.M[0] += s.M0;
    }
    return r;
}

void equilibrium(BeamWorked& s)
{
    // About the left end, counter-clockwise positive: a force F at a gives F*a.
    double y = 0, m = 0, big = 0;
    const auto add = [&](double fy, double mz) {
        y += fy;
        m += mz;
        big += std::abs(fy) + std::abs(mz);
    };
    for (const BeamSolutionForce& f : s.forces)
        add(f.value, f.value * f.at);
    for (const BeamSolutionCouple& c : s.couples)
        add(0, c.value);
    for (const BeamSolutionSpan& d : s.spans)
        add(d.W, d.W * d.centre);
    if (s.scheme == SupportScheme::TwoHinges) {
        // Sum of the moments about A (ps) of the loads, counter-clockwise +.
        const double loadsAboutA = m - y * s.ps;
        const double loadsAboutB = m - y * s.vs;
        if (s.vs != s.ps) {
            s.RB = -loadsAboutA / (s.vs - s.ps);
            s.RA = -loadsAboutB / (s.ps - s.vs);
        } else {
            // One support point: the sheet lets it carry the whole load.
            s.RB = 0;
            s.RA = -y;
        }
        add(s.RA, s.RA * s.ps);
        add(s.RB, s.RB * s.vs);
    } else {
        s.R0 = -y;
        s.M0 = -m;
        add(s.R0, 0);
        add(0, s.M0);
    }
    s.residualY = y;
    s.residualM = m;
    s.magnitude = big;
}

void segments(BeamWorked& s)
{
    std::vector<double> points{0, s.lo};
    const auto inside = [&](double z) {
        if (z > 0 && z < s.lo)
            points.push_back(z);
    };
    if (s.scheme == SupportScheme::TwoHinges) {
        inside(s.ps);
        inside(s.vs);
    }
    for (const auto& f : s.forces)
        inside(f.at);
    for (const auto& c : s.couples)
        inside(c.at);
    for (const auto& d : s.spans) {
        inside(d.l1);
        inside(d.l2);
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());

    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        BeamSegment seg;
        seg.from = points[i];
        seg.to = points[i + 1];
        const double mid = (seg.from + seg.to) / 2;
        const RightPart r = rightPart(s, mid, mid);
        seg.Q = r.Q;
        seg.M = r.M;
        // Only a change of sign inside the segment makes an extreme of M: a
        // Q that reaches zero at an end (the free end of an overhang, where
        // Q = -q*z) only touches it, and the rounding of Q's coefficients
        // must not turn that end into a point just inside.
        const double qa = seg.shear(seg.from), qb = seg.shear(seg.to);
        const double noise = 1e-12 * std::max({std::abs(qa), std::abs(qb), s.magnitude, 1e-300});
        if ((qa > noise && qb < -noise) || (qa < -noise && qb > noise)) {
            const double z0 = seg.from + (seg.to - seg.from) * qa / (qa - qb);
            if (z0 > seg.from && z0 < seg.to)
                seg.z0 = z0;
        }
        s.segments.push_back(seg);
    }
}

void extremes(BeamWorked& s)
{
    // Left to right, a larger magnitude replaces: the leftmost place wins ties.
    const auto take = [](double v, double z, double& ext, double& at, bool& first) {
        if (first || std::abs(v) > std::abs(ext)) {
            ext = v;
            at = z;
            first = false;
        }
    };
    bool firstQ = true, firstM = true;
    // The left end itself: there every load counts, and a load reaching past
    // the end (a span from a negative l1) leaves a value of its own.
    take(s.shearAt(0), 0, s.Qext, s.zQ, firstQ);
    take(s.momentAt(0), 0, s.Mext, s.zM, firstM);
    for (const BeamSegment& seg : s.segments) {
        take(seg.shear(seg.from), seg.from, s.Qext, s.zQ, firstQ);
        take(seg.shear(seg.to), seg.to, s.Qext, s.zQ, firstQ);
        take(seg.moment(seg.from), seg.from, s.Mext, s.zM, firstM);
        if (seg.z0)
            take(seg.moment(*seg.z0), *seg.z0, s.Mext, s.zM, firstM);
        take(seg.moment(seg.to), seg.to, s.Mext, s.zM, firstM);
    }
}

} // namespace

double BeamWorked::shearAt(double z, double zPoint) const
{
    const RightPart r = rightPart(*this, z, zPoint);
    return r.Q[0] + r.Q[1] * z;
}

double BeamWorked::momentAt(double z, double zPoint) const
{
    const RightPart r = rightPart(*this, z, zPoint);
    return (r.M[2] * z + r.M[1]) * z + r.M[0];
}

BeamWorked solveBeamExactly(const BeamProblem& p)
{
    BeamWorked s;
    s.scheme = p.scheme;
    const BeamSolution sheet = solveBeam(p);
    s.refusal = sheet.refusal;
    if (!s.ok())
        return s;
    const BeamResult& solved = sheet.result;
    s.lo = parseNumber(p.lo, p.separator).value_or(0);
    s.ps = solved.ps;
    s.vs = solved.vs;
    for (const ForceTerm& t : solved.forces)
        s.forces.push_back({int(s.forces.size()) + 1, double(t.load.pos),
                            t.load.dir == 1 ? double(t.load.value) : -double(t.load.value)});
    for (const MomentTerm& t : solved.moments)
        if (t.load.dir == 0 || t.load.dir == 1)
            s.couples.push_back({int(s.couples.size()) + 1, double(t.load.pos),
                                 t.load.dir == 1 ? double(t.load.value) : -double(t.load.value)});
    for (const SpanTerm& t : solved.spans) {
        BeamSolutionSpan d;
        d.index = int(s.spans.size()) + 1;
        d.l1 = t.load.l1;
        d.l2 = t.load.l2;
        d.q = t.load.dir == 1 ? double(t.load.q) : -double(t.load.q);
        d.W = d.q * (d.l2 - d.l1);
        d.centre = d.l1 + (d.l2 - d.l1) / 2;
        s.spans.push_back(d);
    }
    equilibrium(s);
    segments(s);
    extremes(s);

    s.sheet = solved;
    // The places as the screen sheet marks them: the extreme's whole twip.
    const auto onScreen = [&solved](int c) {
        return (std::nearbyint(kScreenX0 + solved.offset(c)) - kScreenX0) / double(solved.scale);
    };
    s.sheetZQ = onScreen(solved.cQ);
    s.sheetZM = onScreen(solved.cM);
    return s;
}

} // namespace krivel
