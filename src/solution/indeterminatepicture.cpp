// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/indeterminatepicture.h"

#include "draw/glyphs.h"

#include <algorithm>
#include <cmath>

namespace krivel {

namespace {

// Draws a solved beam onto a DrawTarget, either as a scheme or with a diagram below it. Positions
// along the beam are scaled to one fixed strip, so the beam and the diagram under it line up
// whatever the length. Both public drawing routines start with beamOf, which lays down the beam,
// its supports and any inserted hinges. The scheme then adds loads and redundants, while the
// diagram takes its scale from diagramExtreme and traces the pieces one by one. Pen width and
// colour are state held by the target: beamAndSupports sets black and width 1 at the start, and
// code that turns to red goes back to black when done.
constexpr double kX0 = 700;
constexpr double kWidth = 7000;
constexpr double kBeamY = 1000;
constexpr double kBase = 2900;
constexpr double kOrdinate = 800;
constexpr double kStep = 20;   // twips between traced points
constexpr int kHatchEvery = 5; // traced points between hatch lines

float f(double v) { return static_cast<float>(v); }

struct Frame {
    double length;
    // Rounds to the nearest twip. The length must not be zero; with length 4, z = 1 gives 700 +
    // 0.25 * 7000 = 2450.
    int32_t x(double z) const
    {
        return static_cast<int32_t>(std::lround(kX0 + z / length * kWidth));
    }
};

// A wall at the left (side -1) or the right (side +1) end: a stroke across
// the beam and the hatching behind it.
void wall(DrawTarget& t, int32_t x, int side)
{
    t.setDrawWidth(2);
    t.line(f(x), f(kBeamY - 300), f(x), f(kBeamY + 300));
    t.setDrawWidth(1);
    // Stopping before 3 keeps the hatching within the wall's stroke: the last line runs from y =
    // 1200 to 1300.
    for (int i = -3; i < 3; ++i) {
        const double y = kBeamY + i * 100;
        t.line(f(x), f(y), f(x + side * 100), f(y + 100));
    }
}

void beamAndSupports(DrawTarget& t, const IndeterminateSolution& s, bool asHinges)
{
    const Frame fr{s.beam.length};
    t.setForeColor(kBlack);
    t.setDrawWidth(2);
    t.line(f(kX0), f(kBeamY), f(kX0 + kWidth), f(kBeamY));
    t.setDrawWidth(1);
    const auto& sup = s.beam.supports;
    for (std::size_t i = 0; i < sup.size(); ++i) {
        const int32_t x = fr.x(sup[i].at);
        // With asHinges a fixed end is drawn as a hinge too, its moment having been released.
        // Otherwise the hatching goes to the left only when the support lies at exactly 0.
        if (sup[i].kind == SupportKind::Fixed && !asHinges)
            wall(t, x, sup[i].at == 0 ? -1 : 1);
        else
            sharn(t, x, static_cast<int32_t>(kBeamY));
        // The support's letter under it.
        t.text(Slot::Label1, f(x - 60), f(kBeamY + 300), std::string(1, char('A' + i)));
    }
}

std::string subscript(int n)
{
    // Strings rather than chars, since each subscript digit takes several bytes in UTF-8. The
    // number must not be negative, because a minus sign would index outside the table; 12 gives
    // "₁₂".
    static const char* const digits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string out;
    for (const char c : std::to_string(n))
        out += digits[c - '0'];
    return out;
}

void loads(DrawTarget& t, const IndeterminateSolution& s)
{
    const Frame fr{s.beam.length};
    const auto y = static_cast<int32_t>(kBeamY);
    for (const BeamForce& force : s.beam.forces)
        sila(t, fr.x(force.at), y, force.value > 0 ? 1 : 0);
    for (const BeamCouple& c : s.beam.couples)
        moment(t, fr.x(c.at), y, c.value > 0 ? 1 : 0);
    for (const BeamSpan& d : s.beam.spans) {
        // Only exactly equal ends count as uniform. Past this branch the ends differ, so the
        // larger magnitude below cannot be zero and the division by it is sound.
        if (d.q1 == d.q2) {
            rasn(t, fr.x(d.l1), fr.x(d.l2), y, d.q1 > 0 ? 1 : 0);
            continue;
        }
        // A varying load: its ordinates in proportion, the larger one as
        // tall as the uniform glyph's, drawn on the side the load comes from
        // (above the beam for a downward load).
        const double big = std::max(std::abs(d.q1), std::abs(d.q2));
        // y grows downwards, so a positive q ends below the beam. With q1 = 10 and q2 = -5 the
        // ends lie at 1200 and 900, and the outline crosses the beam between them.
        const auto top = [&](double q) {
            return kBeamY + (q > 0 ? 200 : -200) * std::abs(q) / big;
        };
        // Starting at the first ordinate makes the first outline segment zero-length; the other
        // four join the five ordinates.
        double px = fr.x(d.l1), py = top(d.q1);
        for (int i = 0; i <= 4; ++i) {
            const double z = d.l1 + (d.l2 - d.l1) * i / 4;
            const double q = d.q1 + (d.q2 - d.q1) * i / 4;
            const double x = fr.x(z), h = top(q);
            t.line(f(x), f(kBeamY), f(x), f(h));
            t.line(f(px), f(py), f(x), f(h));
            px = x;
            py = h;
        }
    }
}

// The given beam, or the basic system: every support a hinge and a small
// circle on the beam for every hinge inserted over an intermediate support.
void beamOf(DrawTarget& t, const IndeterminateSolution& s, IndeterminateScheme scheme)
{
    const Frame fr{s.beam.length};
    // A cantilever basic system keeps its walls, so for it no support turns into a hinge and no
    // circle is drawn.
    const bool basic = scheme != IndeterminateScheme::Given && !s.basic.cantilever;
    beamAndSupports(t, s, basic);
    if (basic)
        for (const Redundant& x : s.basic.redundants)
            if (x.kind == RedundantKind::SupportMoment)
                t.circle(f(fr.x(x.at)), f(kBeamY), 50);
}

} // namespace

void drawIndeterminateScheme(DrawTarget& t, const IndeterminateSolution& s,
                             IndeterminateScheme scheme)
{
    const Frame fr{s.beam.length};
    beamOf(t, s, scheme);
    // Only the bare basic system goes without loads.
    if (scheme != IndeterminateScheme::Basic)
        loads(t, s);
    if (scheme == IndeterminateScheme::Equivalent) {
        t.setForeColor(kRed);
        for (std::size_t i = 0; i < s.basic.redundants.size(); ++i) {
            const Redundant& x = s.basic.redundants[i];
            const int32_t at = fr.x(x.at);
            const auto y = static_cast<int32_t>(kBeamY);
            // A pair of moments either side of an inserted hinge, one at a wall.
            if (x.kind == RedundantKind::SupportMoment) {
                moment(t, at - 250, y, 1);
                moment(t, at + 250, y, 0);
            } else {
                moment(t, x.at == 0 ? at + 250 : at - 250, y, x.at == 0 ? 1 : 0);
            }
            // Numbered from 1 in the order of the redundants list, so the first one is X₁.
            t.text(Slot::Label1, f(at - 100), f(kBeamY - 900), "X" + subscript(int(i) + 1));
        }
        t.setForeColor(kBlack);
    }
}

// Tests both ends of every piece and the places inside it where the derivative changes sign. At a
// jump the two neighbouring pieces each offer their own value for the same point. The comparison
// is strict, so of equal magnitudes the first found stays: -5 at z = 1 wins over 5 at z = 3.
Extreme diagramExtreme(const IndeterminateSolution& s, const std::vector<Poly>& pieces)
{
    Extreme e;
    bool first = true;
    const auto take = [&](double v, double z) {
        if (first || std::abs(v) > std::abs(e.value)) {
            e = {v, z};
            first = false;
        }
    };
    for (std::size_t k = 0; k < s.beam.pieces(); ++k) {
        const double a = s.beam.points[k], h = s.beam.pieceLength(k);
        // Each polynomial takes the distance from its own piece's start, hence 0 and h here and a
        // added only to the reported place.
        take(pieces[k](0), a);
        for (double t : signChanges(derivative(pieces[k]), h))
            take(pieces[k](t), a + t);
        take(pieces[k](h), a + h);
    }
    return e;
}

void drawIndeterminateDiagram(DrawTarget& t, const IndeterminateSolution& s,
                              IndeterminateScheme beam, const std::vector<Poly>& pieces,
                              const std::string& name, const std::string& caption)
{
    beamOf(t, s, beam);
    const Extreme e = diagramExtreme(s, pieces);
    t.setDrawWidth(2);
    t.line(f(kX0), f(kBase), f(kX0 + kWidth), f(kBase));
    t.setDrawWidth(1);
    t.text(Slot::Label1, f(kX0 + kWidth + 200), f(kBase - 200), name);
    // A diagram that is zero throughout gets zoom 0, which avoids dividing by zero and traces it
    // along the baseline. An extreme of -40 gives zoom 20 and an ordinate at 2900 + 800 = 3700.
    const double zoom = e.value == 0 ? 0 : kOrdinate / std::abs(e.value);
    const double L = s.beam.length;
    const int steps = static_cast<int>(kWidth / kStep);
    // Each piece traced on its own, so that a jump stands as a vertical line.
    double px = kX0, py = kBase;
    int count = 0;
    for (std::size_t k = 0; k < s.beam.pieces(); ++k) {
        const double a = s.beam.points[k], b = s.beam.points[k + 1];
        // Grid indices falling inside the piece, out of 350 steps for the whole beam. For L = 6
        // and a piece from 1 to 3 they run from 59 to 175; the exact ends are added by point(a)
        // and point(b), so no corner is cut.
        const int from = static_cast<int>(std::ceil(a / L * steps));
        const int to = static_cast<int>(std::floor(b / L * steps));
        const auto point = [&](double z) {
            const double x = kX0 + z / L * kWidth;
            const double y = kBase - pieces[k](z - a) * zoom;
            t.line(f(px), f(py), f(x), f(y));
            px = x;
            py = y;
        };
        point(a);
        for (int i = from; i <= to; ++i) {
            point(L * i / steps);
            // The count carries on from piece to piece, so the hatching does not restart at each
            // joint.
            if (count++ % kHatchEvery == 0)
                t.line(f(px), f(py), f(px), f(kBase));
        }
        point(b);
    }
    t.line(f(px), f(py), f(px), f(kBase));
    if (e.value == 0)
        return;
    const double x = kX0 + e.at / L * kWidth;
    const double y = kBase - e.value * zoom;
    const bool up = e.value > 0;
    t.setForeColor(kRed);
    t.line(f(x), f(kBase), f(x), f(y));
    const double half = kBase - e.value * zoom / 2;
    // The caption goes towards the middle of the picture: to the right of an extreme in the left
    // half, otherwise to the left.
    const bool right = x <= kX0 + kWidth / 2;
    const double lead = right ? x + 200 : x - 200;
    t.line(f(x), f(half), f(lead), f(up ? half - 400 : half + 500));
    double chars = 0;
    // Counts code points by skipping UTF-8 continuation bytes; counting bytes would push a caption
    // with non-ASCII letters too far left.
    for (const char c : caption)
        chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    // On the left side the caption's estimated end must stop 300 twips short of the extreme. Ten
    // characters at x = 5700 start at 5700 - 300 - 1350 = 4050.
    const double left = right ? x + 300 : x - 300 - chars * 135;
    t.text(Slot::Label1, f(left), f(up ? half - 600 : half + 500), caption);
    t.setForeColor(kBlack);
}

} // namespace krivel
