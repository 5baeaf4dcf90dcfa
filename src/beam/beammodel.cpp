// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/beammodel.h"

#include "basic/parse.h"
#include "beam/beamproblem.h"
#include "beam/beamscheme.h"

namespace krivel {

namespace {

// + upwards (dir 1), + counter-clockwise for a couple.
double signedValue(int16_t value, int16_t dir) { return dir == 1 ? double(value) : -double(value); }

// Has to be asked before signedValue, which would count any direction other than 1 as downwards or
// clockwise.
bool takesPart(int16_t dir) { return dir == 0 || dir == 1; }

} // namespace

std::optional<BeamModel> beamModel(const BeamProblem& p)
{
    const auto lo = parseNumber(p.lo, p.separator);
    if (!lo)
        return std::nullopt;
    double ps = 0, vs = 0;
    // In a scheme that reads no hinges, ps and vs stay 0 and an unreadable text in either does not
    // refuse the model.
    if (schemeEntry(p.scheme).readsHinges) {
        const auto a = parseNumber(p.ps, p.separator);
        const auto b = parseNumber(p.vs, p.separator);
        if (!a || !b)
            return std::nullopt;
        ps = *a;
        vs = *b;
    }
    const auto ks = loadCount(p.ks, p.separator);
    const auto km = loadCount(p.km, p.separator);
    const auto krn = loadCount(p.krn, p.separator);
    if (!ks || !km || !krn)
        return std::nullopt;

    BeamModel m;
    m.length = *lo;
    m.supports = schemeSupports(p.scheme, *lo, ps, vs);
    // Slots count from 1, so i doubles as the load's number. A skipped slot leaves a gap: if only
    // slots 1 and 3 take part, their indices are 1 and 3.
    for (int i = 1; i <= *ks; ++i) {
        const PointForce& f = p.forces.at(i);
        if (f.value != 0 && takesPart(f.dir))
            m.forces.push_back({i, double(f.pos), signedValue(f.value, f.dir)});
    }
    for (int i = 1; i <= *km; ++i) {
        const PointMoment& c = p.moments.at(i);
        if (c.value != 0 && takesPart(c.dir))
            m.couples.push_back({i, double(c.pos), signedValue(c.value, c.dir)});
    }
    for (int i = 1; i <= *krn; ++i) {
        const SpanLoad& d = p.spanLoads.at(i);
        // Only equal edges drop the load; reversed ones pass unswapped. The sign comes from q and
        // dir together: q = -2 with dir 0 gives +2, an upward load.
        if (d.q != 0 && d.l1 != d.l2 && takesPart(d.dir)) {
            const double q = signedValue(d.q, d.dir);
            m.spans.push_back({i, double(d.l1), double(d.l2), q, q});
        }
    }
    return m;
}

} // namespace krivel
