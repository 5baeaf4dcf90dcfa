// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/beamsolver.h"

#include "basic/int16.h"
#include "basic/parse.h"
#include "basic/rounding.h"
#include "basic/vectorstate.h"
#include "beam/beamscheme.h"

#include <algorithm>
#include <cmath>

namespace krivel {

const char* refusalMessage(BeamRefusal refusal)
{
    switch (refusal) {
    case BeamRefusal::None:
        return "";
    case BeamRefusal::LengthNotPositive:
        return "Длина стержня должна быть положительным числом !";
    case BeamRefusal::LengthTooLong:
        return "Длина стержня не должна превышать 7000 !";
    case BeamRefusal::LengthNotWhole:
        return "Длина стержня должна быть целым числом !";
    case BeamRefusal::HingeNotNumber:
        return "Положения шарниров должны быть числами !";
    case BeamRefusal::HingesCoincide:
        return "Опоры совпадают: задайте разные положения шарниров !";
    case BeamRefusal::Overflow:
        return "Нагрузка слишком велика или лежит далеко за стержнем !";
    case BeamRefusal::BadCount:
        return "Количество нагрузок должно быть целым числом от 0 до 25 !";
    }
    return "";
}

namespace {

// A sum held as a single: each term in double, each partial sum rounded to
// float. It also adds up the magnitudes of its terms (the noise yardstick).
struct SingleSum {
    float value = 0;
    double magnitude = 0;
    void add(double term)
    {
        value = static_cast<float>(static_cast<double>(value) + term);
        magnitude += std::fabs(term);
    }
};
// The same sum without the yardstick, for the walk over every sample.
struct ValueSum {
    float value = 0;
    void add(double term) { value = static_cast<float>(static_cast<double>(value) + term); }
};

constexpr double kNoise = 1e-5;

// The terms of the sample sums, signed once: a sum of the negated term is the
// negated sum term for term, bit for bit, so the walk adds what the rules say.
struct SignedForce {
    int at;       // pos * scale
    double pos;   // L
    double shear; // +F downwards, -F upwards
};
struct SignedCouple {
    int at;
    double value; // +M counter-clockwise, -M clockwise
};
struct SignedSpan {
    double at1, at2; // twips
    double l2;       // L
    double q;        // +q downwards, -q upwards
    double w;        // +W downwards, -W upwards
    double centre;   // L
};

// Everything the sums of one sample read.
struct Walk {
    SupportScheme scheme;
    double length, scale, ps, vs, psAt, vsAt;
    float R1, R2, M0, R0;
    std::vector<SignedForce> forces;
    std::vector<SignedCouple> couples;
    std::vector<SignedSpan> spans;

    template <class Sum>
    Sum shear(int c) const
    {
        const double s = length - c;
        const double z = s / scale;
        Sum q;
        for (const SignedForce& f : forces)
            if (f.at >= s)
                q.add(f.shear);
        for (const SignedSpan& d : spans) {
            if (s <= d.at1)
                q.add(d.w);
            else if (s < d.at2)
                q.add((d.l2 - z) * d.q);
        }
        switch (scheme) {
        case SupportScheme::TwoHinges:
            if (s <= psAt)
                q.add(R1);
            if (s <= vsAt)
                q.add(R2);
            break;
        case SupportScheme::FixedLeft:
            if (s <= 0)
                q.add(R0);
            break;
        }
        return q;
    }

    template <class Sum>
    Sum moment(int c) const
    {
        const double s = length - c;
        const double z = s / scale;
        Sum m;
        for (const SignedForce& f : forces)
            if (f.at >= s)
                m.add((f.pos - z) * -f.shear);
        for (const SignedCouple& k : couples)
            if (k.at >= s)
                m.add(k.value);
        for (const SignedSpan& d : spans) {
            if (s <= d.at1)
                m.add((d.centre - z) * -d.w);
            else if (s < d.at2)
                m.add((d.l2 - z) * (d.l2 - z) * -d.q / 2);
        }
        switch (scheme) {
        case SupportScheme::TwoHinges:
            if (s <= psAt)
                m.add(-(ps - z) * R1);
            if (s <= vsAt)
                m.add(-(vs - z) * R2);
            break;
        case SupportScheme::FixedLeft:
            if (s <= 0)
                m.add(-static_cast<double>(M0));
            break;
        }
        return m;
    }
};

double down(int16_t value, int16_t dir) { return dir == 0 ? value : -static_cast<double>(value); }

// The loads that take part, with their 16-bit products; false when one of
// them does not fit.
bool readLoads(const BeamProblem& p, BeamResult& r, BeamRefusal& refusal)
{
    const auto ks = loadCount(p.ks, p.separator);
    const auto km = loadCount(p.km, p.separator);
    const auto krn = loadCount(p.krn, p.separator);
    if (!ks || !km || !krn) {
        refusal = BeamRefusal::BadCount;
        return false;
    }
    // At a fixed end the wall's moment sums value*pos in 16 bits.
    bool fixed = false;
    switch (r.scheme) {
    case SupportScheme::TwoHinges:
        break;
    case SupportScheme::FixedLeft:
        fixed = true;
        break;
    }
    refusal = BeamRefusal::Overflow;
    for (int i = 1; i <= *ks; ++i) {
        const PointForce& f = p.forces.at(i);
        if (f.value == 0 || (f.dir != 0 && f.dir != 1))
            continue;
        const auto at = mul16(f.pos, r.scale);
        if (!at || (fixed && !mul16(f.value, f.pos)))
            return false;
        r.forces.push_back({f, *at});
    }
    for (int i = 1; i <= *km; ++i) {
        const PointMoment& m = p.moments.at(i);
        if (m.value == 0)
            continue;
        const auto at = mul16(m.pos, r.scale);
        if (!at)
            return false;
        r.moments.push_back({m, *at});
    }
    for (int i = 1; i <= *krn; ++i) {
        const SpanLoad& d = p.spanLoads.at(i);
        if (d.q == 0 || d.l1 == d.l2 || (d.dir != 0 && d.dir != 1))
            continue;
        const auto span = sub16(d.l2, d.l1);
        const auto w = span ? mul16(*span, d.q) : std::nullopt;
        const auto at1 = mul16(d.l1, r.scale);
        const auto at2 = mul16(d.l2, r.scale);
        if (!w || !at1 || !at2)
            return false;
        r.spans.push_back({d, *at1, *at2, *w, d.l1 + *span / 2.0});
    }
    refusal = BeamRefusal::None;
    return true;
}

// The 16-bit places the screen sheet forms from the drawn loads and hinges:
// x0 + pos*scale of each load, round(x0 + at*scale) of a hinge, and the
// distributed-load glyph's (x2 - x1)*3 for its ordinate at 3/4 of the span.
bool screenPlacesFit(const BeamResult& r)
{
    const auto onScreen = [](int16_t at) { return add16(at, kScreenX0).has_value(); };
    for (const ForceTerm& f : r.forces)
        if (!onScreen(f.at))
            return false;
    for (const MomentTerm& m : r.moments)
        if (!onScreen(m.at))
            return false;
    for (const SpanTerm& d : r.spans) {
        if (!onScreen(d.at1) || !onScreen(d.at2))
            return false;
        const auto drawn = sub16(d.at2, d.at1); // x2 - x1: the x0 of both cancels
        if (!drawn || !mul16(*drawn, 3))
            return false;
    }
    switch (r.scheme) {
    case SupportScheme::TwoHinges:
        for (double at : {r.ps, r.vs})
            if (!roundToInt16(at * r.scale + kScreenX0))
                return false;
        break;
    case SupportScheme::FixedLeft:
        break;
    }
    return true;
}

// Moment sum about the first hinge, then R2 from it and R1 from the vertical
// sum.
BeamRefusal solveHinges(BeamResult& r)
{
    SingleSum ms;
    for (const ForceTerm& f : r.forces) {
        const double t = (r.ps - f.load.pos) * f.load.value;
        ms.add(f.load.dir == 0 ? t : -t);
    }
    for (const MomentTerm& m : r.moments) {
        if (m.load.dir == 0)
            ms.add(-static_cast<double>(m.load.value));
        else if (m.load.dir == 1)
            ms.add(m.load.value);
    }
    for (const SpanTerm& d : r.spans) {
        const double t = (r.ps - d.load.l1 - (d.load.l2 - d.load.l1) / 2.0) * d.w;
        ms.add(d.load.dir == 0 ? t : -t);
    }
    if (ms.value != 0) {
        if (r.vs == r.ps)
            return BeamRefusal::HingesCoincide;
        r.R2 = static_cast<float>(static_cast<double>(ms.value) / (r.vs - r.ps));
    }
    SingleSum v;
    for (const ForceTerm& f : r.forces)
        v.add(f.load.dir == 0 ? -f.load.value : f.load.value);
    for (const SpanTerm& d : r.spans)
        v.add(d.load.dir == 0 ? -d.w : d.w);
    r.R1 = static_cast<float>(static_cast<double>(v.value) - static_cast<double>(r.R2));
    return BeamRefusal::None;
}

void solveFixedEnd(BeamResult& r)
{
    SingleSum m0;
    for (const ForceTerm& f : r.forces) {
        const int product = f.load.value * f.load.pos; // checked to fit 16 bits
        m0.add(f.load.dir == 0 ? -product : product);
    }
    for (const MomentTerm& m : r.moments) {
        if (m.load.dir == 0)
            m0.add(-static_cast<double>(m.load.value));
        else if (m.load.dir == 1)
            m0.add(m.load.value);
    }
    for (const SpanTerm& d : r.spans) {
        const double t = (-d.load.l1 - (d.load.l2 - d.load.l1) / 2.0) * d.w;
        m0.add(d.load.dir == 0 ? t : -t);
    }
    r.M0 = m0.value;
    SingleSum r0;
    for (const ForceTerm& f : r.forces)
        r0.add(f.load.dir == 0 ? -f.load.value : f.load.value);
    for (const SpanTerm& d : r.spans)
        r0.add(d.load.dir == 0 ? -d.w : d.w);
    r.R0 = r0.value;
}

Walk walkOf(const BeamResult& r)
{
    Walk w{r.scheme,
           r.length,
           static_cast<double>(r.scale),
           r.ps,
           r.vs,
           r.ps * r.scale,
           r.vs * r.scale,
           r.R1,
           r.R2,
           r.M0,
           r.R0,
           {},
           {},
           {}};
    for (const ForceTerm& f : r.forces)
        w.forces.push_back({f.at, static_cast<double>(f.load.pos), down(f.load.value, f.load.dir)});
    for (const MomentTerm& m : r.moments)
        if (m.load.dir == 0 || m.load.dir == 1)
            w.couples.push_back({m.at, -down(m.load.value, m.load.dir)});
    for (const SpanTerm& d : r.spans)
        w.spans.push_back({static_cast<double>(d.at1), static_cast<double>(d.at2),
                           static_cast<double>(d.load.l2), down(d.load.q, d.load.dir),
                           down(d.w, d.load.dir), d.centre});
    return w;
}

// The first sample c = 0..n + 1 whose place s = length - c lies at or left
// of `at` (strictly left when `strict`): a load at `at` counts from it on.
// s falls as c grows, so the guess from the difference is only nudged.
int firstSample(double length, int n, double at, bool strict)
{
    const auto holds = [&](int c) {
        const double s = length - c;
        return strict ? s < at : s <= at;
    };
    const double guess = std::ceil(length - at);
    int c = !(guess > 0) ? 0 : guess > n + 1 ? n + 1 : static_cast<int>(guess);
    while (c > 0 && holds(c - 1))
        --c;
    while (c <= n && !holds(c))
        ++c;
    return c;
}

// sum[c] for c in [from, end), the term in double and the new sum rounded to
// float, as ValueSum::add does.
template <class Term>
void fill(float* sum, int from, int end, Term term)
{
    for (int c = from; c < end; ++c)
        sum[c] = static_cast<float>(static_cast<double>(sum[c]) + term(c));
}

// Qy and Mx of every sample, load by load (see the header): forces, then
// couples (Mx only), then distributed loads, then the reactions, each over
// its own samples. z[c] is the lever arm of sample c.
void fillSamples(const Walk& w, int n, float* shear, float* moment, const double* z)
{
    const int end = n + 1;
    const auto first = [&](double at, bool strict) { return firstSample(w.length, n, at, strict); };
    for (const SignedForce& f : w.forces) {
        const int from = first(f.at, false);
        const double q = f.shear, down = -f.shear, pos = f.pos;
        fill(shear, from, end, [q](int) { return q; });
        fill(moment, from, end, [=](int c) { return (pos - z[c]) * down; });
    }
    for (const SignedCouple& k : w.couples) {
        const double value = k.value;
        fill(moment, first(k.at, false), end, [value](int) { return value; });
    }
    for (const SignedSpan& d : w.spans) {
        const int part = first(d.at2, true), whole = first(d.at1, false);
        const double l2 = d.l2, q = d.q, wd = d.w, centre = d.centre;
        fill(shear, part, whole, [=](int c) { return (l2 - z[c]) * q; });
        fill(moment, part, whole, [=](int c) { return (l2 - z[c]) * (l2 - z[c]) * -q / 2; });
        fill(shear, whole, end, [wd](int) { return wd; });
        fill(moment, whole, end, [=](int c) { return (centre - z[c]) * -wd; });
    }
    switch (w.scheme) {
    case SupportScheme::TwoHinges: {
        const struct {
            double place, at;
            float R;
        } hinges[] = {{w.psAt, w.ps, w.R1}, {w.vsAt, w.vs, w.R2}};
        for (const auto& h : hinges) {
            const int from = first(h.place, false);
            const double at = h.at;
            const float R = h.R;
            fill(shear, from, end, [R](int) { return R; });
            fill(moment, from, end, [=](int c) { return -(at - z[c]) * R; });
        }
        break;
    }
    case SupportScheme::FixedLeft: {
        const int from = first(0, false);
        const double R0 = w.R0, M0 = -static_cast<double>(w.M0);
        fill(shear, from, end, [R0](int) { return R0; });
        fill(moment, from, end, [M0](int) { return M0; });
        break;
    }
    }
}

// The sample of largest magnitude, the last (leftmost) of equal ones, as a
// walk replacing its extreme whenever |v| >= |extreme| would find it. The
// magnitudes are taken by blocks of 64, eight running maxima a block so that
// the comparisons need not wait on each other (a maximum is the same whatever
// the grouping); then only the last block reaching the largest is searched.
void largest(const float* v, int count, float& extreme, int& at)
{
    constexpr int kBlock = 64;
    float top = 0;
    int last = 0; // one past the last block reaching `top`
    for (int from = 0; from < count; from += kBlock) {
        const int to = std::min(count, from + kBlock);
        float tops[8] = {};
        int c = from;
        for (; c + 8 <= to; c += 8)
            for (int k = 0; k < 8; ++k)
                tops[k] = std::max(tops[k], std::fabs(v[c + k]));
        float block = 0;
        for (; c < to; ++c)
            block = std::max(block, std::fabs(v[c]));
        for (float t : tops)
            block = std::max(block, t);
        if (block >= top) {
            top = block;
            last = to;
        }
    }
    extreme = 0;
    at = 0;
    for (int c = last - 1; c >= 0; --c)
        if (std::fabs(v[c]) == top) {
            extreme = v[c];
            at = c;
            return;
        }
}

// Every sample, the extremes and the zooms.
void walk(BeamResult& r, float manualZoom)
{
    const Walk w = walkOf(r);
    const int n = r.samples;
    const size_t count = static_cast<size_t>(n) + 1;
    r.shear.assign(count, 0.0f);
    r.moment.assign(count, 0.0f);
    std::vector<double> z(count);
    clearUpperVectorState(); // the allocations above may have left them in use
    for (int c = 0; c <= n; ++c)
        z[static_cast<size_t>(c)] = (w.length - c) / w.scale;
    fillSamples(w, n, r.shear.data(), r.moment.data(), z.data());
    float Qmax = 0, Mmax = 0;
    int cQ = 0, cM = 0;
    largest(r.shear.data(), n + 1, Qmax, cQ);
    largest(r.moment.data(), n + 1, Mmax, cM);
    // A diagram whose extreme is rounding noise is a zero diagram: every
    // sample then is noise too, so it is drawn flat and marks nothing.
    if (std::fabs(Qmax) <= kNoise * w.shear<SingleSum>(cQ).magnitude) {
        Qmax = 0;
        cQ = r.samples;
    }
    if (std::fabs(Mmax) <= kNoise * w.moment<SingleSum>(cM).magnitude) {
        Mmax = 0;
        cM = r.samples;
    }
    r.Qmax = Qmax;
    r.cQ = cQ;
    r.zQ = r.offset(cQ) / r.scale;
    r.Mmax = Mmax;
    r.cM = cM;
    r.zM = r.offset(cM) / r.scale;

    const auto zoomFor = [&](float extreme) -> float {
        if (extreme == 0)
            return 0;
        if (manualZoom != 0)
            return manualZoom;
        return static_cast<float>(kAutoZoomTwips / std::fabs(static_cast<double>(extreme)));
    };
    r.zoomQ = zoomFor(r.Qmax);
    r.zoomM = zoomFor(r.Mmax);
}

} // namespace

SampleMagnitudes sampleMagnitudes(const BeamResult& r)
{
    const Walk w = walkOf(r);
    SampleMagnitudes out;
    for (int c = 0; c <= r.samples; ++c) {
        out.shear.push_back(w.shear<SingleSum>(c).magnitude);
        out.moment.push_back(w.moment<SingleSum>(c).magnitude);
    }
    return out;
}

SampleSums sampleSums(const BeamResult& r)
{
    const Walk w = walkOf(r);
    SampleSums out;
    for (int c = 0; c <= r.samples; ++c) {
        out.shear.push_back(w.shear<ValueSum>(c).value);
        out.moment.push_back(w.moment<ValueSum>(c).value);
    }
    return out;
}

namespace {

// Everything of the solve before its walk: the texts read, the loads with
// their 16-bit products, the reactions, the screen's places checked.
BeamRefusal prepare(const BeamProblem& p, BeamResult& r)
{
    r.scheme = p.scheme;
    const auto lo = parseNumber(p.lo, p.separator);
    const auto loRounded = lo ? roundToInt32(*lo) : std::nullopt;
    if (!loRounded || *loRounded <= 0)
        return BeamRefusal::LengthNotPositive;
    if (*loRounded > kBeamTwips)
        return BeamRefusal::LengthTooLong;
    r.scale = static_cast<int16_t>(idiv(kBeamTwips, *loRounded));
    r.length = *lo * r.scale;
    if (r.length > kBeamTwips)
        return BeamRefusal::LengthNotWhole;
    const auto n = roundToInt16(r.length);
    if (!n)
        return BeamRefusal::Overflow;
    r.samples = *n;

    if (schemeEntry(r.scheme).readsHinges) {
        const auto ps = parseNumber(p.ps, p.separator);
        const auto vs = parseNumber(p.vs, p.separator);
        if (!ps || !vs)
            return BeamRefusal::HingeNotNumber;
        r.ps = *ps;
        r.vs = *vs;
    }
    BeamRefusal why = BeamRefusal::None;
    if (!readLoads(p, r, why))
        return why;
    switch (r.scheme) {
    case SupportScheme::TwoHinges:
        why = solveHinges(r);
        if (why != BeamRefusal::None)
            return why;
        break;
    case SupportScheme::FixedLeft:
        solveFixedEnd(r);
        break;
    }
    if (!screenPlacesFit(r))
        return BeamRefusal::Overflow;
    return BeamRefusal::None;
}

} // namespace

bool beamUnloaded(const BeamProblem& problem)
{
    const auto isZero = [&problem](const std::string& t) {
        const auto v = parseNumber(t, problem.separator);
        return v && *v == 0;
    };
    return isZero(problem.ks) && isZero(problem.km) && isZero(problem.krn);
}

BeamRefusal beamRefusal(const BeamProblem& p)
{
    BeamResult r;
    return prepare(p, r);
}

BeamSolution solveBeam(const BeamProblem& p)
{
    BeamSolution out;
    out.refusal = prepare(p, out.result);
    if (!out.ok())
        return out;
    float manualZoom = 0; // 0 = automatic
    if (p.zoom != 0) {
        const auto shown = parseSingle(p.uv, p.separator);
        manualZoom = shown ? *shown : static_cast<float>(p.zoom);
    }
    walk(out.result, manualZoom);
    return out;
}

} // namespace krivel
