// SPDX-License-Identifier: GPL-3.0-or-later
#include "indeterminate/indeterminatesolver.h"

#include "basic/vectorstate.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace krivel {

namespace {

// m_i on span k of the chain (nodes k..k+1), in the span's own t.
Poly unitOnSpan(const Redundant& x, std::size_t k, double h)
{
    // Span k touches the redundant's node either with its right end or with its left one. For node
    // 2, span 1 rises, span 2 falls and the others give the zero polynomial; a node at an end of
    // the chain has one such span only.
    if (int(k) + 1 == x.node)
        return linearPoly(0, 1 / h); // rising to 1 at its node
    if (int(k) == x.node)
        return linearPoly(1, -1 / h); // falling from 1 at its node
    return {};
}

// Exact comparison is enough, since unitOnSpan returns an untouched Poly where the diagram is
// absent. Skipping those spans also keeps empty terms out of the lists.
bool isZero(const Poly& p)
{
    return std::all_of(p.c.begin(), p.c.end(), [](double c) { return c == 0; });
}

// Computes the coefficients and load terms of the canonical equations, and keeps each Vereshchagin
// term for deformationCheck. For one redundant between two spans of length 1, each span gives 1/3,
// so delta is 2/3. Redundants that share no span keep the 0 set here.
void flexibilities(IndeterminateSolution& s)
{
    const std::vector<Redundant>& xs = s.basic.redundants;
    const std::size_t n = xs.size();
    const std::vector<BeamSupport>& nodes = s.beam.supports;
    s.delta.assign(n, std::vector<double>(n, 0.0));
    s.deltaTerms.assign(n, std::vector<std::vector<VereshchaginTerm>>(n));
    s.deltaP.assign(n, 0.0);
    s.deltaPTerms.assign(n, {});
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
                const double a = nodes[k].at, b = nodes[k + 1].at;
                const Poly mi = unitOnSpan(xs[i], k, b - a), mj = unitOnSpan(xs[j], k, b - a);
                if (!isZero(mi) && !isZero(mj))
                    s.delta[i][j] += vereshchagin(mi, mj, a, b, s.deltaTerms[i][j]);
            }
        // The load terms go piece by piece, not span by span, because M_P is a single polynomial
        // only between neighbouring characteristic points. M_P comes first, giving the areas; the
        // straight m_i gives the ordinates, as the rule requires.
        for (std::size_t k = 0; k < s.beam.pieces(); ++k) {
            const Poly& mi = s.basic.unitMoments[i][k];
            if (!isZero(mi))
                s.deltaP[i] += vereshchagin(s.basic.loadMoment[k], mi, s.beam.points[k],
                                            s.beam.points[k + 1], s.deltaPTerms[i]);
        }
    }
}

// Superposes the diagrams, so X must be solved already. It starts from a copy of M_P, leaving the
// basic system as it was. Q is taken by differentiating M, so the two agree on every piece.
void finalDiagrams(IndeterminateSolution& s)
{
    const std::size_t pieces = s.beam.pieces();
    s.moment = s.basic.loadMoment;
    for (std::size_t i = 0; i < s.X.size(); ++i)
        for (std::size_t k = 0; k < pieces; ++k)
            s.moment[k].addScaled(s.basic.unitMoments[i][k], s.X[i]);
    s.shear.resize(pieces);
    for (std::size_t k = 0; k < pieces; ++k)
        s.shear[k] = derivative(s.moment[k]);
}

// Places are compared exactly, without a tolerance, and several forces at one place add up.
double forcesAt(const IndeterminateBeam& b, double z)
{
    double f = 0;
    for (const BeamForce& force : b.forces)
        if (force.at == z)
            f += force.value;
    return f;
}
double couplesAt(const IndeterminateBeam& b, double z)
{
    double c = 0;
    for (const BeamCouple& couple : b.couples)
        if (couple.at == z)
            c += couple.value;
    return c;
}

// Reads the reactions off the final diagrams, so finalDiagrams must have run. With a load of -1
// over a two-hinge beam of length 2, Q starts at 1 and ends at -1, and both reactions are 1. A
// force of -2 standing on the left hinge leaves Q unchanged but raises that reaction to 1 - 0 + 2
// = 3.
void reactions(IndeterminateSolution& s)
{
    const IndeterminateBeam& b = s.beam;
    const std::size_t last = b.pieces() - 1;
    for (std::size_t i = 0; i < b.supports.size(); ++i) {
        const BeamSupport& sup = b.supports[i];
        SupportResult r;
        r.kind = sup.kind;
        r.at = sup.at;
        r.number = b.supportNumbers[i];
        r.basic = s.basic.reactions[i];
        // Q just left and just right of the support; 0 beyond the ends.
        const auto k = std::size_t(std::lower_bound(b.points.begin(), b.points.end(), sup.at) -
                                   b.points.begin());
        // Piece k - 1 ends at the support and piece k begins there. At the left end k is 0 and at
        // the right end it is last + 1, where the missing neighbour must not be indexed.
        const double left = k == 0 ? 0 : s.shear[k - 1](b.pieceLength(k - 1));
        const double right = k > last ? 0 : s.shear[k](0);
        r.reaction = right - left - forcesAt(b, sup.at);
        // The check admits fixed ends only at 0 and at the length, so a fixed end not at 0 is the
        // right one. Hinges keep the moment 0.
        if (sup.kind == SupportKind::Fixed)
            r.moment = sup.at == 0 ? -s.moment[0](0) - couplesAt(b, 0)
                                   : s.moment[last](b.pieceLength(last)) - couplesAt(b, b.length);
        s.supports.push_back(r);
    }
}

// Sums loads and reactions, with moments taken about z = 0. For the load of -1 over length 2 on
// two hinges, the forces give -2 + 1 + 1 = 0 and the moments -2 + 0 + 2 = 0, while the magnitudes
// add up to 8. The residuals are to be judged against that sum, as rounding seldom leaves them
// exactly 0.
void staticCheck(IndeterminateSolution& s)
{
    double y = 0, m = 0, big = 0;
    const auto add = [&](double fy, double mz) {
        y += fy;
        m += mz;
        big += std::abs(fy) + std::abs(mz);
    };
    for (const BeamForce& f : s.beam.forces)
        add(f.value, f.value * f.at);
    for (const BeamCouple& c : s.beam.couples)
        add(0, c.value);
    for (const BeamSpan& d : s.beam.spans)
        add(spanResultant(d.l1, d.l2, d.q1, d.q2), spanMomentAbout(d.l1, d.l2, d.q1, d.q2, 0));
    for (const SupportResult& r : s.supports)
        add(r.reaction, r.reaction * r.at + r.moment);
    s.residualY = y;
    s.residualM = m;
    s.staticMagnitude = big;
}

// Integrates the final M times m_i directly from the polynomials rather than reusing the
// Vereshchagin sums, so it tests those sums and the solved X by a second route. The magnitude does
// come from the stored terms, those of delta scaled by X, and so needs flexibilities to have run.
void deformationCheck(IndeterminateSolution& s)
{
    const std::size_t n = s.X.size();
    s.deformation.assign(n, 0.0);
    s.deformationMagnitude.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < s.beam.pieces(); ++k) {
            const Poly& mi = s.basic.unitMoments[i][k];
            if (!isZero(mi))
                s.deformation[i] += integrate(product(s.moment[k], mi), s.beam.pieceLength(k));
        }
        double big = 0;
        for (const VereshchaginTerm& t : s.deltaPTerms[i])
            big += std::abs(t.product());
        for (std::size_t j = 0; j < n; ++j)
            for (const VereshchaginTerm& t : s.deltaTerms[i][j])
                big += std::abs(s.X[j] * t.product());
        s.deformationMagnitude[i] = big;
    }
}

void deflections(IndeterminateSolution& s)
{
    const IndeterminateBeam& b = s.beam;
    const std::size_t pieces = b.pieces();
    s.slope.resize(pieces);
    s.deflection.resize(pieces);
    // The particular part: theta = v = 0 at the left end; each piece starts
    // where the one before it ended.
    double theta = 0, v = 0;
    std::vector<double> vAt(pieces + 1, 0.0), thetaAt(pieces + 1, 0.0);
    for (std::size_t k = 0; k < pieces; ++k) {
        const double h = b.pieceLength(k);
        Poly t = antiderivative(s.moment[k]);
        // The end values of the previous piece become the constant terms, which keeps slope and
        // deflection continuous from piece to piece.
        t.c[0] += theta;
        Poly d = antiderivative(t);
        d.c[0] += v;
        s.slope[k] = t;
        s.deflection[k] = d;
        theta = t(h);
        v = d(h);
        thetaAt[k + 1] = theta;
        vAt[k + 1] = v;
    }
    const auto pointIndex = [&](double z) {
        return std::size_t(std::lower_bound(b.points.begin(), b.points.end(), z) -
                           b.points.begin());
    };
    // The two constants: theta0 and v0 at the left end.
    double theta0 = 0, v0 = 0;
    const BeamSupport& first = b.supports.front();
    const BeamSupport& lastSupport = b.supports.back();
    if (first.kind == SupportKind::Fixed && first.at == 0) {
        theta0 = v0 = 0;
    } else if (lastSupport.kind == SupportKind::Fixed && lastSupport.at == b.length) {
        // Brings the slope and then the deflection at the right end to 0: the rigid motion v0 +
        // theta0 * z has to cancel what the particular part reached there.
        theta0 = -thetaAt[pieces];
        v0 = -theta0 * b.length - vAt[pieces];
    } else {
        // Without a fixed end the check demands at least two hinges, no two at one place, so both
        // indices exist and z2 - z1 is not 0. With hinges at 0 and 2 and particular values 0 and
        // -1, theta0 is 0.5 and v0 is 0, and v at 2 becomes -1 + 0.5 * 2 = 0.
        const double z1 = b.supports[0].at, z2 = b.supports[1].at;
        const double f1 = vAt[pointIndex(z1)], f2 = vAt[pointIndex(z2)];
        theta0 = -(f2 - f1) / (z2 - z1);
        v0 = -f1 - theta0 * z1;
    }
    for (std::size_t k = 0; k < pieces; ++k) {
        s.slope[k].c[0] += theta0;
        // v0 + theta0 * z is rewritten in the piece's own t, with z = points[k] + t: the part at
        // points[k] joins the constant term and theta0 the linear one.
        s.deflection[k].c[0] += v0 + theta0 * b.points[k];
        s.deflection[k].c[1] += theta0;
    }
}

// Tries both ends of each piece and the inner places where the derivative changes sign, so the
// slopes must be final before it runs. Both sides of a characteristic point are tried, since Q may
// jump there.
void extremes(IndeterminateSolution& s)
{
    bool firstQ = true, firstM = true, firstV = true;
    const auto take = [](double value, double at, Extreme& e, bool& first) {
        // The strict comparison keeps the leftmost of equal magnitudes, as pieces are visited left
        // to right. The flag lets the first value in even if it is 0, so the place is always one
        // on the beam.
        if (first || std::abs(value) > std::abs(e.value)) {
            e = {value, at};
            first = false;
        }
    };
    const IndeterminateBeam& b = s.beam;
    for (std::size_t k = 0; k < b.pieces(); ++k) {
        const double a = b.points[k], h = b.pieceLength(k);
        const Poly& Q = s.shear[k];
        const Poly& M = s.moment[k];
        const Poly& v = s.deflection[k];
        take(Q(0), a, s.Qext, firstQ);
        for (double t : signChanges(derivative(Q), h))
            take(Q(t), a + t, s.Qext, firstQ);
        take(Q(h), a + h, s.Qext, firstQ);

        take(M(0), a, s.Mext, firstM);
        for (double t : signChanges(Q, h)) {
            // For Q = 1 - t on a piece of length 2, M = t - t²/2 peaks at t = 1, and the pair
            // stored is a + 1 and 0.5.
            s.shearZeros.push_back({a + t, M(t)});
            take(M(t), a + t, s.Mext, firstM);
        }
        take(M(h), a + h, s.Mext, firstM);

        take(v(0), a, s.vext, firstV);
        for (double t : signChanges(s.slope[k], h))
            take(v(t), a + t, s.vext, firstV);
        take(v(h), a + h, s.vext, firstV);
    }
}

// A beam whose numbers the arithmetic cannot carry: refused, as the check
// would have refused it had it known.
IndeterminateSolution outOfRange(const IndeterminateSolution& s)
{
    IndeterminateSolution refused;
    refused.check = {IndeterminateRefusal::OutOfRange, 0};
    // Only the beam goes along; the other results stay at their defaults, so no half-computed
    // numbers reach the caller.
    refused.beam = s.beam;
    return refused;
}

} // namespace

std::size_t IndeterminateSolution::pieceAt(double z) const
{
    const auto& p = beam.points;
    // The search runs over the right ends of the pieces and takes the first not below z. With
    // points 0, 1 and 3, z = 1 falls in piece 0 and z = 2 in piece 1; a z beyond 3 would run past
    // the end and is held to the last piece.
    const auto it = std::lower_bound(p.begin() + 1, p.end(), z);
    const std::size_t k = std::size_t(it - (p.begin() + 1));
    return std::min(k, beam.pieces() - 1);
}

// Each piece's polynomial is written from its own left end, hence the shift by points[k], here and
// in the three functions below.
double IndeterminateSolution::shearAt(double z) const
{
    const std::size_t k = pieceAt(z);
    return shear[k](z - beam.points[k]);
}
double IndeterminateSolution::momentAt(double z) const
{
    const std::size_t k = pieceAt(z);
    return moment[k](z - beam.points[k]);
}
double IndeterminateSolution::slopeAt(double z) const
{
    const std::size_t k = pieceAt(z);
    return slope[k](z - beam.points[k]);
}
double IndeterminateSolution::deflectionAt(double z) const
{
    const std::size_t k = pieceAt(z);
    return deflection[k](z - beam.points[k]);
}

// Each step below reads what the earlier ones stored, so their order matters: the redundants need
// the flexibilities, the reactions the final diagrams, the checks the reactions and the stored
// terms, and the extremes the deflections. A refused beam comes back with only its check filled
// in.
IndeterminateSolution solveIndeterminate(const BeamModel& model)
{
    IndeterminateSolution s;
    s.check = checkIndeterminateBeam(model);
    if (!s.ok())
        return s;
    s.beam = indeterminateBeam(model);
    int reactionCount = 0;
    for (const BeamSupport& sup : s.beam.supports)
        reactionCount += sup.kind == SupportKind::Fixed ? 2 : 1;
    // Two equations of equilibrium remain for a beam without horizontal forces. Both ends fixed
    // and one hinge between them give 2 + 2 + 1 - 2 = 3.
    s.degree = reactionCount - 2;
    s.basic = basicSystem(s.beam);
    assert(int(s.basic.redundants.size()) == s.degree);

    flexibilities(s);
    // delta is a Gram matrix of the hat diagrams, positive definite: singular
    // only where a span's length vanished in the arithmetic.
    const auto X = solveCanonical(s.delta, s.deltaP);
    if (!X)
        return outOfRange(s);
    s.X = *X;
    finalDiagrams(s);
    reactions(s);
    staticCheck(s);
    deformationCheck(s);
    deflections(s);
    extremes(s);
    // Overflow does not stop the arithmetic but leaves infinities or NaN behind, so the results
    // are tested once at the end and the whole solution is refused if one of them is not finite.
    const auto finite = [](double v) { return std::isfinite(v); };
    const bool allFinite = std::all_of(s.X.begin(), s.X.end(), finite) && finite(s.residualY) &&
            finite(s.residualM) && finite(s.Qext.value) && finite(s.Mext.value) &&
            finite(s.vext.value) &&
            std::all_of(s.supports.begin(), s.supports.end(), [](const SupportResult& r) {
                               return std::isfinite(r.reaction) && std::isfinite(r.moment);
                           });
    return allFinite ? s : outOfRange(s);
}

DiagramSamples sampleDiagrams(const IndeterminateSolution& s, int count)
{
    DiagramSamples d;
    sampleDiagrams(s, count, d);
    return d;
}

void sampleDiagrams(const IndeterminateSolution& s, int count, DiagramSamples& d)
{
    const auto n = std::size_t(count);
    d.at.resize(n);
    d.shear.resize(n);
    d.moment.resize(n);
    const auto& p = s.beam.points;
    const std::size_t last = s.beam.pieces() - 1;
    // count samples enclose count - 1 steps, which is why count must be at least 2.
    const double step = s.beam.length / (count - 1);
    // Sample c lies at c*step (the last one at the length itself); piece k
    // takes the samples up to its right end, that one included, and the
    // last piece the rest. M is cubic and Q quadratic at most, so only those
    // powers are evaluated, in a loop without branches.
    const auto zOf = [&](std::size_t c) { return c + 1 == n ? s.beam.length : double(c) * step; };
    for (std::size_t c = 0; c < n; ++c)
        d.at[c] = zOf(c);
    clearUpperVectorState(); // a long scalar loop (basic/vectorstate.h)
    std::size_t c = 0;
    for (std::size_t k = 0; k <= last && c < n; ++k) {
        std::size_t end = n;
        if (k < last) {
            const double b = p[k + 1];
            // The division gives a first estimate of how many samples lie up to b, and the two
            // loops correct it where rounding put it off. For length 2, 5 samples and b = 1, the
            // step is 0.5 and the estimate 3, so samples 0 to 2 go to this piece. The sample on
            // the boundary belongs to the left piece, as in pieceAt.
            end = std::min(n, std::size_t(std::max(0.0, std::floor(b / step))) + 1);
            while (end > c && d.at[end - 1] > b)
                --end;
            while (end < n && d.at[end] <= b)
                ++end;
        }
        const double a = p[k];
        const auto& m = s.moment[k].c;
        const auto& q = s.shear[k].c;
        // A piece shorter than the step may hold no sample; end then equals c and the loop does
        // nothing.
        for (std::size_t i = c; i < end; ++i) {
            const double t = d.at[i] - a;
            d.moment[i] = ((m[3] * t + m[2]) * t + m[1]) * t + m[0];
            d.shear[i] = (q[2] * t + q[1]) * t + q[0];
        }
        c = std::max(c, end);
    }
}

} // namespace krivel
