// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/beamsolution.h"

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
    for (std::size_t i = 0; i < s.model.supports.size(); ++i) {
        const BeamSupport& at = s.model.supports[i];
        const SupportReaction& R = s.pieces.reactions.at(i);
        switch (at.kind) {
        case SupportKind::Hinge:
            if (zLoads <= at.at)
                r.force(R.force, at.at);
            break;
        case SupportKind::Fixed:
            if (at.at > 0) {
                if (zLoads <= at.at) {
                    r.force(R.force, at.at);
                    r.M[0] += R.couple;
                }
            } else if (zPoint <= 0) {
                // The wall counts at the left end's own sample, like a force,
                // as the sheet has it: the reaction enters Q and the wall's
                // moment M, at the wall itself (no lever arm even where the
                // sample lies a fraction of a twip from it).
                r.Q[0] -= R.force;
                r.M[0] += R.couple;
            }
            break;
        }
    }
    return r;
}

// The reactions by the names the course gives them.
void nameReactions(BeamWorked& s)
{
    const std::vector<SupportReaction>& R = s.pieces.reactions;
    switch (s.scheme) {
    case SupportScheme::TwoHinges:
        s.RA = R.at(0).force;
        s.RB = R.at(1).force;
        break;
    case SupportScheme::FixedLeft:
        s.R0 = R.at(0).force;
        s.M0 = R.at(0).couple;
        break;
    }
    s.residualY = s.pieces.residualY;
    s.residualM = s.pieces.residualM;
    s.magnitude = s.pieces.magnitude;
}

// The pieces' Q and M (in z itself), with the zero of Q inside a segment.
void segments(BeamWorked& s)
{
    for (const BeamPiece& piece : s.pieces.pieces) {
        BeamSegment seg;
        seg.from = piece.from;
        seg.to = piece.to;
        seg.Q = {piece.shear[0], piece.shear[1]};
        seg.M = {piece.moment[0], piece.moment[1], piece.moment[2]};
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
    // A sheet that builds has a model: its texts read, its counts in range.
    s.model = *beamModel(p);
    s.lo = s.model.length;
    s.ps = solved.ps;
    s.vs = solved.vs;
    for (const BeamForce& f : s.model.forces)
        s.forces.push_back({int(s.forces.size()) + 1, f.at, f.value});
    for (const BeamCouple& c : s.model.couples)
        s.couples.push_back({int(s.couples.size()) + 1, c.at, c.value});
    for (const BeamSpan& t : s.model.spans) {
        BeamSolutionSpan d;
        d.index = int(s.spans.size()) + 1;
        d.l1 = t.l1;
        d.l2 = t.l2;
        d.q = t.q1;
        d.W = d.q * (d.l2 - d.l1);
        d.centre = d.l1 + (d.l2 - d.l1) / 2;
        s.spans.push_back(d);
    }
    // The bending task's schemes are statically determinate.
    s.pieces = beamPieces(s.model, *staticReactions(s.model));
    nameReactions(s);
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
