#include "beam/beamsolver.h"

#include "basic/int16.h"
#include "basic/parse.h"
#include "basic/rounding.h"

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

constexpr double kNoise = 1e-5;

} // namespace

BeamSolver::BeamSolver(const BeamProblem& p) : m_scheme(p.scheme)
{
    const auto lo = parseNumber(p.lo, p.separator);
    const auto loRounded = lo ? roundToInt32(*lo) : std::nullopt;
    if (!loRounded || *loRounded <= 0) {
        m_refusal = BeamRefusal::LengthNotPositive;
        return;
    }
    if (*loRounded > 7000) {
        m_refusal = BeamRefusal::LengthTooLong;
        return;
    }
    m_scale = static_cast<int16_t>(idiv(7000, *loRounded));
    m_length = *lo * m_scale;
    if (m_length > 7000) {
        m_refusal = BeamRefusal::LengthNotWhole;
        return;
    }
    const auto n = roundToInt16(m_length);
    if (!n) {
        m_refusal = BeamRefusal::Overflow;
        return;
    }
    m_n = *n;

    if (p.zoom != 0) {
        const auto shown = parseSingle(p.uv, p.separator);
        m_manualZoom = shown ? *shown : static_cast<float>(p.zoom);
    }

    if (m_scheme == SupportScheme::TwoHinges) {
        const auto ps = parseNumber(p.ps, p.separator);
        const auto vs = parseNumber(p.vs, p.separator);
        if (!ps || !vs) {
            m_refusal = BeamRefusal::HingeNotNumber;
            return;
        }
        m_ps = *ps;
        m_vs = *vs;
    }
    if (!readLoads(p))
        return;
    if (m_scheme == SupportScheme::TwoHinges)
        solveHinges();
    else
        solveFixedEnd();
}

bool BeamSolver::readLoads(const BeamProblem& p)
{
    const auto ks = loadCount(p.ks, p.separator);
    const auto km = loadCount(p.km, p.separator);
    const auto krn = loadCount(p.krn, p.separator);
    if (!ks || !km || !krn) {
        m_refusal = BeamRefusal::BadCount;
        return false;
    }
    const bool fixed = m_scheme == SupportScheme::FixedLeft;
    for (int i = 1; i <= *ks; ++i) {
        const PointForce& f = p.forces.at(i);
        if (f.value == 0 || (f.dir != 0 && f.dir != 1))
            continue;
        const auto at = mul16(f.pos, m_scale);
        if (!at || (fixed && !mul16(f.value, f.pos))) {
            m_refusal = BeamRefusal::Overflow;
            return false;
        }
        m_forces.push_back({f, *at});
    }
    for (int i = 1; i <= *km; ++i) {
        const PointMoment& m = p.moments.at(i);
        if (m.value == 0)
            continue;
        const auto at = mul16(m.pos, m_scale);
        if (!at) {
            m_refusal = BeamRefusal::Overflow;
            return false;
        }
        m_moments.push_back({m, *at});
    }
    for (int i = 1; i <= *krn; ++i) {
        const SpanLoad& d = p.spanLoads.at(i);
        if (d.q == 0 || d.l1 == d.l2 || (d.dir != 0 && d.dir != 1))
            continue;
        const auto span = sub16(d.l2, d.l1);
        const auto w = span ? mul16(*span, d.q) : std::nullopt;
        const auto at1 = mul16(d.l1, m_scale);
        const auto at2 = mul16(d.l2, m_scale);
        if (!w || !at1 || !at2) {
            m_refusal = BeamRefusal::Overflow;
            return false;
        }
        m_spans.push_back({d, *at1, *at2, *w, d.l1 + *span / 2.0});
    }
    return true;
}

void BeamSolver::solveHinges()
{
    // Moment sum about the first hinge, then R2 from it and R1 from the
    // vertical sum.
    SingleSum ms;
    for (const ForceTerm& f : m_forces) {
        const double t = (m_ps - f.load.pos) * f.load.value;
        ms.add(f.load.dir == 0 ? t : -t);
    }
    for (const MomentTerm& m : m_moments) {
        if (m.load.dir == 0)
            ms.add(-static_cast<double>(m.load.value));
        else if (m.load.dir == 1)
            ms.add(m.load.value);
    }
    for (const SpanTerm& d : m_spans) {
        const double t = (m_ps - d.load.l1 - (d.load.l2 - d.load.l1) / 2.0) * d.w;
        ms.add(d.load.dir == 0 ? t : -t);
    }
    if (ms.value != 0) {
        if (m_vs == m_ps) {
            m_refusal = BeamRefusal::HingesCoincide;
            return;
        }
        m_R2 = static_cast<float>(static_cast<double>(ms.value) / (m_vs - m_ps));
    }
    SingleSum v;
    for (const ForceTerm& f : m_forces)
        v.add(f.load.dir == 0 ? -f.load.value : f.load.value);
    for (const SpanTerm& d : m_spans)
        v.add(d.load.dir == 0 ? -d.w : d.w);
    m_R1 = static_cast<float>(static_cast<double>(v.value) - static_cast<double>(m_R2));
}

void BeamSolver::solveFixedEnd()
{
    SingleSum m0;
    for (const ForceTerm& f : m_forces) {
        const int product = f.load.value * f.load.pos; // checked to fit 16 bits
        m0.add(f.load.dir == 0 ? -product : product);
    }
    for (const MomentTerm& m : m_moments) {
        if (m.load.dir == 0)
            m0.add(-static_cast<double>(m.load.value));
        else if (m.load.dir == 1)
            m0.add(m.load.value);
    }
    for (const SpanTerm& d : m_spans) {
        const double t = (-d.load.l1 - (d.load.l2 - d.load.l1) / 2.0) * d.w;
        m0.add(d.load.dir == 0 ? t : -t);
    }
    m_M0 = m0.value;
    SingleSum r0;
    for (const ForceTerm& f : m_forces)
        r0.add(f.load.dir == 0 ? -f.load.value : f.load.value);
    for (const SpanTerm& d : m_spans)
        r0.add(d.load.dir == 0 ? -d.w : d.w);
    m_R0 = r0.value;
}

BeamSolver::Sample BeamSolver::shear(int c) const
{
    const double s = m_length - c;
    const int sInt = *roundToInt16(s); // 0 <= s <= lo*scale, which fits
    const double z = s / m_scale;
    SingleSum q;
    for (const ForceTerm& f : m_forces)
        if (f.at >= sInt)
            q.add(f.load.dir == 0 ? f.load.value : -f.load.value);
    for (const SpanTerm& d : m_spans) {
        double part;
        if (s <= d.at1)
            part = d.w;
        else if (s < d.at2)
            part = (d.load.l2 - z) * d.load.q;
        else
            continue;
        q.add(d.load.dir == 0 ? part : -part);
    }
    if (m_scheme == SupportScheme::TwoHinges) {
        if (s <= m_ps * m_scale)
            q.add(m_R1);
        if (s <= m_vs * m_scale)
            q.add(m_R2);
    } else if (sInt < 1) {
        q.add(m_R0);
    }
    return {q.value, q.magnitude};
}

BeamSolver::Sample BeamSolver::moment(int c) const
{
    const double s = m_length - c;
    const int sInt = *roundToInt16(s);
    const double z = s / m_scale;
    SingleSum m;
    for (const ForceTerm& f : m_forces)
        if (f.at >= sInt) {
            const double t = (f.load.pos - z) * f.load.value;
            m.add(f.load.dir == 0 ? -t : t);
        }
    for (const MomentTerm& k : m_moments)
        if (k.at >= sInt) {
            if (k.load.dir == 0)
                m.add(-static_cast<double>(k.load.value));
            else if (k.load.dir == 1)
                m.add(k.load.value);
        }
    for (const SpanTerm& d : m_spans) {
        double t;
        if (s <= d.at1)
            t = (d.centre - z) * d.w;
        else if (s < d.at2)
            t = (d.load.l2 - z) * (d.load.l2 - z) * d.load.q / 2;
        else
            continue;
        m.add(d.load.dir == 0 ? -t : t);
    }
    if (m_scheme == SupportScheme::TwoHinges) {
        if (s <= m_ps * m_scale)
            m.add(-(m_ps - z) * m_R1);
        if (s <= m_vs * m_scale)
            m.add(-(m_vs - z) * m_R2);
    } else if (sInt < 1) {
        m.add(-static_cast<double>(m_M0));
    }
    return {m.value, m.magnitude};
}

BeamResults BeamSolver::solve(int x0) const
{
    BeamResults r;
    r.scale = m_scale;
    r.length = m_length;
    r.samples = m_n;
    r.x0 = x0;
    r.R1 = m_R1;
    r.R2 = m_R2;
    r.M0 = m_M0;
    r.R0 = m_R0;
    if (m_refusal != BeamRefusal::None)
        return r;

    const auto xOf = [&](int c) {
        const auto x = roundToInt16(x0 + m_length - c);
        return x ? *x : int16_t(x0 < 0 ? INT16_MIN : INT16_MAX);
    };
    r.shear.resize(static_cast<size_t>(m_n) + 1);
    r.moment.resize(static_cast<size_t>(m_n) + 1);
    int cQ = 0, cM = 0;
    double magQ = 0, magM = 0;
    r.zQ = r.zM = static_cast<int16_t>(x0);
    for (int c = 0; c <= m_n; ++c) {
        const Sample q = shear(c);
        const Sample m = moment(c);
        r.shear[static_cast<size_t>(c)] = q.value;
        r.moment[static_cast<size_t>(c)] = m.value;
        if (std::fabs(q.value) >= std::fabs(r.Qmax)) {
            r.Qmax = q.value;
            cQ = c;
            magQ = q.magnitude;
        }
        if (std::fabs(m.value) >= std::fabs(r.Mmax)) {
            r.Mmax = m.value;
            cM = c;
            magM = m.magnitude;
        }
    }
    // A diagram whose extreme is rounding noise is a zero diagram: every
    // sample then is noise too, so it is drawn flat and marks nothing.
    if (std::fabs(r.Qmax) <= kNoise * magQ) {
        r.Qmax = 0;
        cQ = m_n;
    }
    if (std::fabs(r.Mmax) <= kNoise * magM) {
        r.Mmax = 0;
        cM = m_n;
    }
    r.zQ = xOf(cQ);
    r.zM = xOf(cM);

    const auto zoomFor = [&](float extreme) -> float {
        if (extreme == 0)
            return 0;
        if (m_manualZoom != 0)
            return m_manualZoom;
        return static_cast<float>(800.0 / std::fabs(static_cast<double>(extreme)));
    };
    r.zoomQ = zoomFor(r.Qmax);
    r.zoomM = zoomFor(r.Mmax);
    return r;
}

} // namespace krivel
