// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/beampieces.h"

#include <algorithm>
#include <cmath>

namespace krivel {

namespace {

// The resultant of a distributed load, + upwards, and its moment about z = 0
// (counter-clockwise +).
struct Resultant {
    double W = 0, aboutZero = 0;
};
Resultant resultantOf(const BeamSpan& d)
{
    if (d.q1 == d.q2) {
        const double W = d.q1 * (d.l2 - d.l1);
        return {W, W * (d.l1 + (d.l2 - d.l1) / 2)};
    }
    const double len = d.l2 - d.l1;
    const double W = (d.q1 + d.q2) / 2 * len;
    return {W, W * d.l1 + len * len * (d.q1 + 2 * d.q2) / 6};
}

// The loads' vertical sum Y, their moment about z = 0 and the magnitudes of
// both sums' terms, in one order: forces, couples, distributed loads.
struct Sums {
    double y = 0, m = 0, magnitude = 0;
    void add(double fy, double mz)
    {
        y += fy;
        m += mz;
        magnitude += std::abs(fy) + std::abs(mz);
    }
};
Sums loadSums(const BeamModel& model)
{
    Sums s;
    for (const BeamForce& f : model.forces)
        s.add(f.value, f.value * f.at);
    for (const BeamCouple& c : model.couples)
        s.add(0, c.value);
    for (const BeamSpan& d : model.spans) {
        const Resultant r = resultantOf(d);
        s.add(r.W, r.aboutZero);
    }
    return s;
}

// Adds k * (d - x)^n, n = 0..3, to p, a polynomial in x.
void addPower(PiecePolynomial& p, double k, double d, int n)
{
    switch (n) {
    case 0:
        p[0] += k;
        break;
    case 1:
        p[0] += k * d;
        p[1] -= k;
        break;
    case 2:
        p[0] += k * d * d;
        p[1] -= 2 * k * d;
        p[2] += k;
        break;
    default:
        p[0] += k * d * d * d;
        p[1] -= 3 * k * d * d;
        p[2] += 3 * k * d;
        p[3] -= k;
        break;
    }
}

// An upward force F at `at`, right of the section: Q -= F, M += F*(at - z).
void addForce(BeamPiece& piece, double F, double at)
{
    piece.shear[0] -= F;
    addPower(piece.moment, F, at, 1);
    addPower(piece.momentT, F, at - piece.from, 1);
}

// Q and M of the piece in z: what lies right of its middle, as the sheet
// counts it, in one order: forces, couples, distributed loads, supports. M
// is summed in z and, for the elastic line, in t = z - from, term by term
// (a long beam's M in t keeps the digits a shift of M in z would lose).
void loadPiece(BeamPiece& piece, const BeamModel& model,
               const std::vector<SupportReaction>& reactions)
{
    const double mid = (piece.from + piece.to) / 2;
    for (const BeamForce& f : model.forces)
        if (f.at >= mid)
            addForce(piece, f.value, f.at);
    for (const BeamCouple& c : model.couples)
        if (c.at >= mid) {
            piece.moment[0] += c.value;
            piece.momentT[0] += c.value;
        }
    for (const BeamSpan& d : model.spans) {
        if (mid <= d.l1) {
            if (d.q1 == d.q2) {
                addForce(piece, d.q1 * (d.l2 - d.l1), d.l1 + (d.l2 - d.l1) / 2);
            } else {
                const Resultant r = resultantOf(d);
                piece.shear[0] -= r.W;
                piece.moment[0] += r.aboutZero;
                piece.moment[1] -= r.W;
                piece.momentT[0] += r.aboutZero - r.W * piece.from;
                piece.momentT[1] -= r.W;
            }
        } else if (mid < d.l2) {
            // The part from the section to l2, u = l2 - z long: its intensity
            // q2 + s*(l2 - x), s = (q1 - q2)/(l2 - l1), gives
            //     Q -= q2*u + s*u^2/2,  M += q2*u^2/2 + s*u^3/6.
            const double u = d.l2 - piece.from;
            addPower(piece.shear, -d.q2, d.l2, 1);
            addPower(piece.moment, d.q2 / 2, d.l2, 2);
            addPower(piece.momentT, d.q2 / 2, u, 2);
            if (d.q1 != d.q2) {
                const double slope = (d.q1 - d.q2) / (d.l2 - d.l1);
                addPower(piece.shear, -slope / 2, d.l2, 2);
                addPower(piece.moment, slope / 6, d.l2, 3);
                addPower(piece.momentT, slope / 6, u, 3);
            }
        }
    }
    for (std::size_t i = 0; i < model.supports.size() && i < reactions.size(); ++i) {
        const BeamSupport& at = model.supports[i];
        if (at.at < mid)
            continue;
        addForce(piece, reactions[i].force, at.at);
        if (reactions[i].couple != 0) {
            piece.moment[0] += reactions[i].couple;
            piece.momentT[0] += reactions[i].couple;
        }
    }
}

// The integral from 0 to t of p, plus c0 (p's last power must be 0).
PiecePolynomial integral(const PiecePolynomial& p, double c0)
{
    PiecePolynomial q{};
    q[0] = c0;
    for (std::size_t i = 0; i + 1 < q.size(); ++i)
        q[i + 1] = p[i] / double(i + 1);
    return q;
}

// theta0 and v0 from the supports, given the particular solution (theta(0) =
// v(0) = 0) in `b`: the first fixed end, else the first two hinges.
void initialParameters(BeamPieces& b, const BeamModel& model)
{
    const BeamSupport* fixed = nullptr;
    std::vector<double> hinges;
    for (const BeamSupport& s : model.supports) {
        switch (s.kind) {
        case SupportKind::Fixed:
            if (!fixed)
                fixed = &s;
            break;
        case SupportKind::Hinge:
            hinges.push_back(s.at);
            break;
        }
    }
    if (!fixed && hinges.size() >= 2 && hinges[0] == hinges[1]) {
        b.elastic = ElasticRefusal::SupportsMeet;
        return;
    }
    for (const BeamSupport& s : model.supports)
        if (s.at < 0 || s.at > model.length) {
            b.elastic = ElasticRefusal::SupportOffBeam;
            return;
        }
    if (fixed) {
        b.theta0 = 0 - b.slopeAt(fixed->at);
        b.v0 = 0 - b.deflectionAt(fixed->at) - b.theta0 * fixed->at;
        return;
    }
    if (hinges.size() < 2) {
        b.elastic = ElasticRefusal::NoSupport;
        return;
    }
    const double ps = hinges[0], vs = hinges[1];
    const double vp = b.deflectionAt(ps), vq = b.deflectionAt(vs);
    b.theta0 = -(vq - vp) / (vs - ps);
    b.v0 = -vp - b.theta0 * ps;
}

} // namespace

double evaluate(const PiecePolynomial& p, double t)
{
    double v = 0;
    for (std::size_t i = p.size(); i-- > 0;)
        v = v * t + p[i];
    return v;
}

std::optional<std::vector<SupportReaction>> staticReactions(const BeamModel& model)
{
    std::vector<double> hinges, fixed;
    for (const BeamSupport& s : model.supports) {
        switch (s.kind) {
        case SupportKind::Hinge:
            hinges.push_back(s.at);
            break;
        case SupportKind::Fixed:
            fixed.push_back(s.at);
            break;
        }
    }
    const Sums loads = loadSums(model);
    if (hinges.size() == 2 && fixed.empty()) {
        const double a = hinges[0], b = hinges[1];
        if (a == b) // one support point: it carries the whole load
            return std::vector<SupportReaction>{{-loads.y, 0}, {0, 0}};
        // The loads' moment about a, each by its own arm (no cancellation
        // of two large moments about 0), and their vertical sum.
        double aboutA = 0, up = 0;
        for (const BeamForce& f : model.forces)
            aboutA += (f.at - a) * f.value;
        for (const BeamCouple& c : model.couples)
            aboutA += c.value;
        for (const BeamSpan& d : model.spans) {
            if (d.q1 == d.q2) {
                aboutA += (d.l1 + (d.l2 - d.l1) / 2 - a) * (d.l2 - d.l1) * d.q1;
            } else {
                const Resultant r = resultantOf(d);
                aboutA += r.aboutZero - r.W * a;
            }
        }
        for (const BeamForce& f : model.forces)
            up += f.value;
        for (const BeamSpan& d : model.spans)
            up += d.q1 == d.q2 ? (d.l2 - d.l1) * d.q1 : resultantOf(d).W;
        const double down = aboutA / (b - a); // R_b, + downwards
        return std::vector<SupportReaction>{{-(up - down), 0}, {-down, 0}};
    }
    if (fixed.size() == 1 && hinges.empty() && (fixed[0] == 0 || fixed[0] == model.length))
        return std::vector<SupportReaction>{{-loads.y, -(loads.m - loads.y * fixed[0])}};
    return std::nullopt;
}

const BeamPiece* BeamPieces::pieceAt(double z) const
{
    if (pieces.empty())
        return nullptr;
    for (const BeamPiece& p : pieces)
        if (z <= p.to)
            return &p;
    return &pieces.back();
}

double BeamPieces::shearAt(double z) const
{
    const BeamPiece* p = pieceAt(z);
    return p ? evaluate(p->shear, z) : 0;
}
double BeamPieces::momentAt(double z) const
{
    const BeamPiece* p = pieceAt(z);
    return p ? evaluate(p->moment, z) : 0;
}
double BeamPieces::slopeAt(double z) const
{
    const BeamPiece* p = pieceAt(z);
    return p ? evaluate(p->slope, z - p->from) : 0;
}
double BeamPieces::deflectionAt(double z) const
{
    const BeamPiece* p = pieceAt(z);
    return p ? evaluate(p->deflection, z - p->from) : 0;
}

BeamPieces beamPieces(const BeamModel& model, const std::vector<SupportReaction>& reactions)
{
    BeamPieces b;
    b.reactions = reactions;
    Sums sums = loadSums(model);
    for (std::size_t i = 0; i < model.supports.size() && i < reactions.size(); ++i) {
        const double at = model.supports[i].at;
        sums.add(reactions[i].force, reactions[i].force * at);
        if (model.supports[i].kind == SupportKind::Fixed)
            sums.add(0, reactions[i].couple);
    }
    b.residualY = sums.y;
    b.residualM = sums.m;
    b.magnitude = sums.magnitude;

    const double lo = model.length;
    b.points = {0, lo};
    const auto cut = [&](double z) {
        if (z > 0 && z < lo)
            b.points.push_back(z);
    };
    for (const BeamSupport& s : model.supports)
        cut(s.at);
    for (const BeamForce& f : model.forces)
        cut(f.at);
    for (const BeamCouple& c : model.couples)
        cut(c.at);
    for (const BeamSpan& d : model.spans) {
        cut(d.l1);
        cut(d.l2);
    }
    std::sort(b.points.begin(), b.points.end());
    b.points.erase(std::unique(b.points.begin(), b.points.end()), b.points.end());

    // The particular solution with theta(0) = v(0) = 0, piece by piece.
    double theta = 0, v = 0;
    for (std::size_t i = 0; i + 1 < b.points.size(); ++i) {
        BeamPiece piece;
        piece.from = b.points[i];
        piece.to = b.points[i + 1];
        loadPiece(piece, model, reactions);
        piece.slope = integral(piece.momentT, theta);
        piece.deflection = integral(piece.slope, v);
        theta = evaluate(piece.slope, piece.to - piece.from);
        v = evaluate(piece.deflection, piece.to - piece.from);
        b.pieces.push_back(piece);
    }
    initialParameters(b, model);
    if (b.elastic != ElasticRefusal::None) {
        for (BeamPiece& piece : b.pieces)
            piece.slope = piece.deflection = PiecePolynomial{};
        return b;
    }
    for (BeamPiece& piece : b.pieces) {
        piece.slope[0] += b.theta0;
        piece.deflection[0] += b.v0 + b.theta0 * piece.from;
        piece.deflection[1] += b.theta0;
    }
    return b;
}

} // namespace krivel
