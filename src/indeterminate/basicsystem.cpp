// SPDX-License-Identifier: GPL-3.0-or-later
#include "indeterminate/basicsystem.h"

#include <algorithm>
#include <cassert>

namespace krivel {

double spanResultant(double l1, double l2, double q1, double q2)
{
    return (q1 + q2) / 2 * (l2 - l1);
}

double spanMomentAbout(double l1, double l2, double q1, double q2, double about)
{
    // Simpson's rule, exact for the quadratic q(x)*(x - about).
    const double e1 = l1 - about, e2 = l2 - about;
    return (l2 - l1) * (q1 * (2 * e1 + e2) + q2 * (e1 + 2 * e2)) / 6;
}

IndeterminateBeam indeterminateBeam(const BeamModel& model)
{
    IndeterminateBeam b;
    b.length = model.length;
    std::vector<int> order(model.supports.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int x, int y) { return model.supports[x].at < model.supports[y].at; });
    for (int i : order) {
        b.supports.push_back(model.supports[i]);
        b.supportNumbers.push_back(i + 1);
    }
    for (const BeamForce& f : model.forces)
        if (f.value != 0)
            b.forces.push_back(f);
    for (const BeamCouple& c : model.couples)
        if (c.value != 0)
            b.couples.push_back(c);
    for (BeamSpan d : model.spans) {
        if ((d.q1 == 0 && d.q2 == 0) || d.l1 == d.l2)
            continue;
        if (d.l1 > d.l2) { // the same load, named from its other end
            std::swap(d.l1, d.l2);
            std::swap(d.q1, d.q2);
        }
        b.spans.push_back(d);
    }

    b.points = {0, b.length};
    for (const BeamSupport& s : b.supports)
        b.points.push_back(s.at);
    for (const BeamForce& f : b.forces)
        b.points.push_back(f.at);
    for (const BeamCouple& c : b.couples)
        b.points.push_back(c.at);
    for (const BeamSpan& d : b.spans) {
        b.points.push_back(d.l1);
        b.points.push_back(d.l2);
    }
    std::sort(b.points.begin(), b.points.end());
    b.points.erase(std::unique(b.points.begin(), b.points.end()), b.points.end());
    return b;
}

namespace {

// Q and M on one piece from the items right of it, in the piece's own t.
struct RightSums {
    double a = 0; // the piece's start
    Poly Q, M;

    // An upward force F at x right of the piece: Q -= F, M += F*(x - z).
    void force(double F, double x)
    {
        Q.c[0] -= F;
        M.c[0] += F * (x - a);
        M.c[1] -= F;
    }
    void couple(double C) { M.c[0] += C; }
    // A linear load wholly right of the piece: resultant W, first moment S
    // about the piece's start.
    void whole(double W, double S)
    {
        Q.c[0] -= W;
        M.c[0] += S;
        M.c[1] -= W;
    }
    // A linear load from the section to l2, where it is q2, of slope k:
    // with d = l2 - z, Q -= q2*d - k*d^2/2 and M += q2*d^2/2 - k*d^3/6.
    void partial(double q2, double k, double l2)
    {
        const double D = l2 - a;
        Q.addScaled(distancePower(D, 1), -q2);
        Q.addScaled(distancePower(D, 2), k / 2);
        M.addScaled(distancePower(D, 2), q2 / 2);
        M.addScaled(distancePower(D, 3), -k / 6);
    }
};

// The loads and the reactions of a basic system: every item of it as the
// right-part sums take it.
struct Items {
    const IndeterminateBeam& beam;
    std::vector<double> reactionAt; // places of the vertical reactions
    std::vector<double> reaction;
    double wallAt = 0, wallMoment = 0; // a cantilever's wall couple
    bool wall = false;

    RightSums sums(std::size_t k) const
    {
        RightSums r;
        const double a = beam.points[k], b = beam.points[k + 1];
        const double mid = a + (b - a) / 2;
        r.a = a;
        for (const BeamForce& f : beam.forces)
            if (f.at > mid)
                r.force(f.value, f.at);
        for (const BeamCouple& c : beam.couples)
            if (c.at > mid)
                r.couple(c.value);
        for (const BeamSpan& d : beam.spans) {
            if (mid < d.l1) {
                r.whole(spanResultant(d.l1, d.l2, d.q1, d.q2),
                        spanMomentAbout(d.l1, d.l2, d.q1, d.q2, a));
            } else if (mid < d.l2) {
                r.partial(d.q2, (d.q2 - d.q1) / (d.l2 - d.l1), d.l2);
            }
        }
        for (std::size_t i = 0; i < reactionAt.size(); ++i)
            if (reactionAt[i] > mid)
                r.force(reaction[i], reactionAt[i]);
        if (wall && wallAt > mid)
            r.couple(wallMoment);
        return r;
    }
};

// The span of the chain a point load at x belongs to: the one left of its
// node, the first at the leftmost node, the outermost for an overhang.
std::size_t spanOfPoint(const std::vector<double>& nodes, double x)
{
    const std::size_t spans = nodes.size() - 1;
    for (std::size_t k = 0; k < spans; ++k)
        if (x <= nodes[k + 1])
            return k;
    return spans - 1;
}

struct SpanLoadSums {
    double force = 0;  // sum of the upward loads
    double moment = 0; // their moment about the span's left node, + counter-clockwise
};

// The basic reactions of a chain of simply supported spans between the nodes.
std::vector<double> chainReactions(const IndeterminateBeam& beam, const std::vector<double>& nodes)
{
    const std::size_t spans = nodes.size() - 1;
    std::vector<SpanLoadSums> sums(spans);
    const auto add = [&](std::size_t k, double F, double momentAboutZero) {
        sums[k].force += F;
        sums[k].moment += momentAboutZero - F * nodes[k];
    };
    for (const BeamForce& f : beam.forces)
        add(spanOfPoint(nodes, f.at), f.value, f.value * f.at);
    for (const BeamCouple& c : beam.couples)
        sums[spanOfPoint(nodes, c.at)].moment += c.value;
    for (const BeamSpan& d : beam.spans) {
        // Split at the nodes; each part to the span it lies on (an overhang's
        // part to the outermost span).
        const double k = (d.q2 - d.q1) / (d.l2 - d.l1);
        const auto qAt = [&](double x) { return d.q1 + k * (x - d.l1); };
        std::vector<double> cuts{d.l1};
        for (double n : nodes)
            if (n > d.l1 && n < d.l2)
                cuts.push_back(n);
        cuts.push_back(d.l2);
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const double x1 = cuts[i], x2 = cuts[i + 1];
            const double qa = i == 0 ? d.q1 : qAt(x1);
            const double qb = i + 2 == cuts.size() ? d.q2 : qAt(x2);
            const std::size_t s = spanOfPoint(nodes, x1 + (x2 - x1) / 2);
            sums[s].force += spanResultant(x1, x2, qa, qb);
            sums[s].moment += spanMomentAbout(x1, x2, qa, qb, nodes[s]);
        }
    }
    std::vector<double> r(nodes.size(), 0.0);
    for (std::size_t k = 0; k < spans; ++k) {
        // About the left node: R_right*(l) + moment = 0; then the vertical sum.
        const double right = -sums[k].moment / (nodes[k + 1] - nodes[k]);
        r[k + 1] += right;
        r[k] += -sums[k].force - right;
    }
    return r;
}

} // namespace

BasicSystem basicSystem(const IndeterminateBeam& beam)
{
    BasicSystem s;
    const std::size_t pieces = beam.pieces();
    std::vector<double> nodes;
    for (const BeamSupport& sup : beam.supports)
        nodes.push_back(sup.at);
    Items items{beam, nodes, {}};

    if (nodes.size() == 1) {
        // A cantilever: the wall carries everything, force and moment.
        assert(beam.supports[0].kind == SupportKind::Fixed);
        s.cantilever = true;
        const double w = nodes[0];
        double force = 0, moment = 0; // about the wall, counter-clockwise
        for (const BeamForce& f : beam.forces) {
            force += f.value;
            moment += f.value * (f.at - w);
        }
        for (const BeamCouple& c : beam.couples)
            moment += c.value;
        for (const BeamSpan& d : beam.spans) {
            force += spanResultant(d.l1, d.l2, d.q1, d.q2);
            moment += spanMomentAbout(d.l1, d.l2, d.q1, d.q2, w);
        }
        s.reactions = {-force};
        s.wallMoment = -moment;
        items.reaction = s.reactions;
        items.wall = true;
        items.wallAt = w;
        items.wallMoment = s.wallMoment;
    } else {
        s.reactions = chainReactions(beam, nodes);
        items.reaction = s.reactions;
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const bool end = k == 0 || k + 1 == nodes.size();
            if (!end)
                s.redundants.push_back({RedundantKind::SupportMoment, int(k), nodes[k]});
            else if (beam.supports[k].kind == SupportKind::Fixed)
                s.redundants.push_back({RedundantKind::FixedEndMoment, int(k), nodes[k]});
        }
    }

    s.loadMoment.resize(pieces);
    s.loadShear.resize(pieces);
    for (std::size_t k = 0; k < pieces; ++k) {
        const RightSums r = items.sums(k);
        s.loadMoment[k] = r.M;
        s.loadShear[k] = r.Q;
    }

    for (const Redundant& x : s.redundants) {
        std::vector<Poly> m(pieces);
        const double at = x.at;
        const double left = x.node > 0 ? nodes[x.node - 1] : at;
        const double right = x.node + 1 < int(nodes.size()) ? nodes[x.node + 1] : at;
        for (std::size_t k = 0; k < pieces; ++k) {
            const double a = beam.points[k], b = beam.points[k + 1];
            if (a >= left && b <= at && at > left)
                m[k] = linearPoly((a - left) / (at - left), 1 / (at - left));
            else if (a >= at && b <= right && right > at)
                m[k] = linearPoly((right - a) / (right - at), -1 / (right - at));
        }
        s.unitMoments.push_back(m);
    }
    return s;
}

} // namespace krivel
