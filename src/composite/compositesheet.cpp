// SPDX-License-Identifier: GPL-3.0-or-later
#include "composite/compositesheet.h"

#include "composite/compositehatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace krivel {

namespace {
// Draws a solved composite section on a DrawTarget: part outlines, hatching, axes and the computed
// values. compositeScale fits the section's box to the sheet, Sheet maps cm to twips through that
// scale, and drawComposite issues the strokes in order, using the same box to place the ends of
// the axes. A refused solution returns its refusal before anything is drawn. The screen and page
// entry points differ only in the CompositeMedium they pass.
constexpr double kHatchTwips = 110;     // the hatch lines' spacing on the sheet
constexpr double kCentralReach = 250;   // the central axes beyond the box
constexpr double kGivenReach = 450;     // the given axes beyond the box
constexpr double kPrincipalReach = 650; // the principal axes' frame beyond the box
// For a half circle each step spans 3.75°, so a chord strays from the arc by about 0.05% of the
// radius.
constexpr int kArcSteps = 48;           // segments of a half circle's arc
constexpr double kPi = 3.14159265358979323846;

struct Box {
    double left, right, bottom, top; // cm
};

Box sectionBox(const CompositeResult& r)
{
    Box b{0, 0, 0, 0}; // the given origin is in the box
    // The centroid is taken in as well, since the central and principal axes start from it and it
    // may lie outside every part.
    b.left = std::min(b.left, r.centroid.x);
    b.right = std::max(b.right, r.centroid.x);
    b.bottom = std::min(b.bottom, r.centroid.y);
    b.top = std::max(b.top, r.centroid.y);
    for (const PlacedPart& p : r.placed) {
        // Measured from the origin along (1, 0) and (0, 1), the signed distances are plain x and
        // y, and an arc counts by its full bulge. A part without an outline yields 0 and 0, which
        // the box already holds.
        const OutlineExtent ex = outlineExtent(p, {0, 0}, {1, 0});
        const OutlineExtent ey = outlineExtent(p, {0, 0}, {0, 1});
        b.left = std::min(b.left, ex.low);
        b.right = std::max(b.right, ex.high);
        b.bottom = std::min(b.bottom, ey.low);
        b.top = std::max(b.top, ey.high);
    }
    return b;
}

// Maps cm to twips and passes strokes to the target. X and Y leave the medium's shift out; line,
// circle and text add it once on output, so callers must not add it themselves. The target, medium
// and scale are held by reference and must outlive the object.
class Sheet {
public:
    Sheet(DrawTarget& t, const CompositeMedium& m, const CompositeScale& s) : m_t(t), m_m(m), m_s(s)
    {
    }
    // Twips of a point in cm.
    double X(double x) const { return kCompositeCx + m_s.k * (x - m_s.middle.x); }
    // The minus turns the section's upward y into the sheet's downward y: with k = 100, a point 2
    // cm above the middle lands 200 twips above kCompositeCy.
    double Y(double y) const { return kCompositeCy - m_s.k * (y - m_s.middle.y); }

    void line(double x1, double y1, double x2, double y2)
    {
        m_t.line(static_cast<float>(x1 + m_m.shift), static_cast<float>(y1),
                 static_cast<float>(x2 + m_m.shift), static_cast<float>(y2));
    }
    void lineCm(PlanePoint a, PlanePoint b) { line(X(a.x), Y(a.y), X(b.x), Y(b.y)); }
    void circle(double x, double y, double r)
    {
        m_t.circle(static_cast<float>(x + m_m.shift), static_cast<float>(y), static_cast<float>(r));
    }
    // An arrow head at (x, y) for a line coming along (dx, dy) (unit, twips).
    void arrow(double x, double y, double dx, double dy)
    {
        // The two barbs run back from the tip, turned 0.4 rad either way. For direction (1, 0)
        // they end 110.5 twips behind it and 46.7 above and below. A direction that is not a unit
        // vector would scale them.
        const double len = 120, c = std::cos(0.4), s = std::sin(0.4);
        line(x, y, x - len * (dx * c - dy * s), y - len * (dy * c + dx * s));
        line(x, y, x - len * (dx * c + dy * s), y - len * (dy * c - dx * s));
    }
    void text(Slot slot, double left, double top, const std::string& text, Color color)
    {
        const float l = static_cast<float>(left + m_m.shift), tp = static_cast<float>(top);
        // On a page the colour is the target's fore colour, put back to black so that later
        // strokes do not inherit it. Otherwise the colour belongs to the slot and the fore colour
        // stays as it was.
        if (m_m.page) {
            m_t.setForeColor(color);
            m_t.text(slot, l, tp, text);
            m_t.setForeColor(kBlack);
        } else {
            m_t.setSlotColor(slot, color);
            m_t.text(slot, l, tp, text);
        }
    }
    DrawTarget& target() { return m_t; }

private:
    DrawTarget& m_t;
    const CompositeMedium& m_m;
    const CompositeScale& m_s;
};

void outline(Sheet& s, const PlacedPart& p)
{
    const std::size_t n = p.polygon.size();
    // A polygon is closed by the modulo. Two points are a half circle's diameter, drawn once;
    // closing it would draw the same line twice.
    if (n >= 3)
        for (std::size_t i = 0; i < n; ++i)
            s.lineCm(p.polygon[i], p.polygon[(i + 1) % n]);
    else if (n == 2)
        s.lineCm(p.polygon[0], p.polygon[1]);
    if (!p.arc)
        return;
    const PartArc& a = *p.arc;
    if (a.sweep >= 2 * kPi - 1e-12) {
        // The radius in twips is a difference of two X values, so the centre cancels and k *
        // radius remains.
        s.circle(s.X(a.centre.x), s.Y(a.centre.y), s.X(a.centre.x + a.radius) - s.X(a.centre.x));
        return;
    }
    PlanePoint prev{a.centre.x + a.radius * std::cos(a.start),
                    a.centre.y + a.radius * std::sin(a.start)};
    for (int i = 1; i <= kArcSteps; ++i) {
        const double t = a.start + a.sweep * i / kArcSteps;
        const PlanePoint next{a.centre.x + a.radius * std::cos(t),
                              a.centre.y + a.radius * std::sin(t)};
        s.lineCm(prev, next);
        prev = next;
    }
}

// The letters of the given axes, as strokes some 120 twips high.
void letterX(Sheet& s, double x, double y)
{
    s.line(x - 45, y - 60, x + 45, y + 60);
    s.line(x - 45, y + 60, x + 45, y - 60);
}
void letterY(Sheet& s, double x, double y)
{
    s.line(x - 45, y - 60, x, y + 10);
    s.line(x + 45, y - 60, x - 35, y + 110);
}
} // namespace

CompositeScale compositeScale(const CompositeResult& r)
{
    const Box b = sectionBox(r);
    const double side = std::max(b.right - b.left, b.top - b.bottom);
    CompositeScale s;
    // One factor serves both directions, set by the longer side, so shapes keep their proportions.
    // A box of zero size takes 1 to avoid dividing by zero.
    s.k = side > 0 ? kCompositeFit / side : 1;
    s.middle = {(b.left + b.right) / 2, (b.bottom + b.top) / 2};
    return s;
}

std::string compositeValueText(double v, char sep)
{
    // Zero must leave before the logarithm below, which has no finite value for it.
    if (v == 0 || !std::isfinite(v))
        return v == 0 ? "0" : "—";
    const int e = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    // Keeps four significant digits: 123.456 has e = 2 and one decimal, giving 123.5; 0.012346 has
    // e = -2 and five, giving 0.01235. From 10000 up the clamp to 0 keeps all integer digits.
    const int decimals = std::clamp(3 - e, 0, 12);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string t = buf;
    // Zeros are stripped only after a decimal point, otherwise 1000 would shrink to 1. 2.000
    // becomes 2. and then 2.
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.')
            t.pop_back();
    }
    // A tiny negative such as -1e-14 prints as zeros at 12 decimals and is stripped to -0.
    if (t == "-0")
        t = "0";
    // The separator comes last because the stripping above looks for a point.
    std::replace(t.begin(), t.end(), '.', sep);
    return t;
}

CompositeRefusal drawComposite(const CompositeSolution& sol, DrawTarget& t,
                               const CompositeMedium& m, char sep)
{
    if (!sol.ok())
        return sol.refusal;
    const CompositeResult& r = sol.result;
    const CompositeScale scale = compositeScale(r);
    Sheet s(t, m, scale);
    if (m.pen != 0)
        t.setDrawWidth(m.pen);
    t.setForeColor(kBlack);

    const Box b = sectionBox(r);
    // In twips top is the smaller number, so reaching beyond the box means subtracting from top
    // and adding to bottom.
    const double left = s.X(b.left), right = s.X(b.right), top = s.Y(b.top), bottom = s.Y(b.bottom);

    // The parts: outlines, the solid hatched, each own centroid.
    std::vector<bool> hole;
    // hatchSection pairs flags and parts by index, so r.parts and r.placed must keep the same
    // order.
    for (const CompositePartTerms& p : r.parts)
        hole.push_back(p.hole);
    for (const PlacedPart& p : r.placed)
        outline(s, p);
    // Dividing by k turns the spacing into cm, so the lines stay 110 twips apart at any scale: k =
    // 220 gives 0.5 cm.
    for (const HatchSegment& h : hatchSection(r.placed, hole, kHatchTwips / scale.k))
        s.lineCm(h.from, h.to);
    for (const PlacedPart& p : r.placed) {
        if (m.partsOnly)
            break;
        s.circle(s.X(p.centroid.x), s.Y(p.centroid.y), 40);
        s.circle(s.X(p.centroid.x), s.Y(p.centroid.y), 20);
    }

    // The given axes through the origin.
    const double ox = s.X(0), oy = s.Y(0);
    s.line(left - 200, oy, right + kGivenReach, oy);
    s.arrow(right + kGivenReach, oy, 1, 0);
    letterX(s, right + kGivenReach + 30, oy + 160);
    s.line(ox, bottom + 200, ox, top - kGivenReach);
    s.arrow(ox, top - kGivenReach, 0, -1);
    letterY(s, ox + 130, top - kGivenReach + 40);
    if (m.partsOnly)
        return CompositeRefusal::None;

    // The central axes through C.
    const double cx = s.X(r.centroid.x), cy = s.Y(r.centroid.y);
    // This reach is 200 twips short of the given axes' reach, so the arrow heads stay apart even
    // when C lies on a given axis.
    s.line(left - kCentralReach, cy, right + kCentralReach, cy);
    s.arrow(right + kCentralReach, cy, 1, 0);
    s.line(cx, bottom + kCentralReach, cx, top - kCentralReach);
    s.arrow(cx, top - kCentralReach, 0, -1);
    s.circle(cx, cy, 80);
    s.line(cx - 80, cy, cx + 80, cy);
    s.line(cx, cy - 80, cx, cy + 80);
    s.text(Slot::maq, right + kCentralReach + 40, cy - 250, "xc", kBlack);
    s.text(Slot::mam, cx + 80, top - kCentralReach - 260, "yc", kBlack);

    // The principal axes: u turned from x by alpha0, v from u by +90°, each
    // through C to the frame kPrincipalReach around the box, wherever C lies.
    const double frame[4] = {left - kPrincipalReach, right + kPrincipalReach, top - kPrincipalReach,
                             bottom + kPrincipalReach};
    const auto reach = [&](double dx, double dy) {
        // Finds the distance from C along a unit direction to the first frame side it meets. With
        // the right side 1000 away and the bottom 600, direction (0.6, 0.8) gives min(1667, 750) =
        // 750. Components near zero are skipped, as that side is never met. This t hides the draw
        // target inside the lambda.
        double t = 1e9;
        if (dx > 1e-12)
            t = std::min(t, (frame[1] - cx) / dx);
        if (dx < -1e-12)
            t = std::min(t, (frame[0] - cx) / dx);
        if (dy > 1e-12)
            t = std::min(t, (frame[3] - cy) / dy);
        if (dy < -1e-12)
            t = std::min(t, (frame[2] - cy) / dy);
        return t;
    };
    // The y components are negated for the downward sheet: alpha0 = 30° gives u = (0.866, -0.5)
    // and v = (-0.5, -0.866).
    const double ux = std::cos(r.alpha0), uy = -std::sin(r.alpha0); // on the sheet
    const double vx = -std::sin(r.alpha0), vy = -std::cos(r.alpha0);
    const double uOn = reach(ux, uy), uBack = reach(-ux, -uy);
    const double vOn = reach(vx, vy), vBack = reach(-vx, -vy);
    t.setForeColor(kRed);
    s.line(cx - uBack * ux, cy - uBack * uy, cx + uOn * ux, cy + uOn * uy);
    s.arrow(cx + uOn * ux, cy + uOn * uy, ux, uy);
    s.line(cx - vBack * vx, cy - vBack * vy, cx + vOn * vx, cy + vOn * vy);
    s.arrow(cx + vOn * vx, cy + vOn * vy, vx, vy);
    t.setForeColor(kBlack);
    // The letter stands 120 twips past the arrow head along the axis; the fixed offsets allow for
    // text being placed by its top left corner.
    s.text(Slot::Label5, cx + (uOn + 120) * ux - 60, cy + (uOn + 120) * uy - 120, "u", kRed);
    s.text(Slot::Label6, cx + (vOn + 120) * vx - 60, cy + (vOn + 120) * vy - 120, "v", kRed);

    // The values.
    s.text(Slot::Label1, 240, 240, "A= " + compositeValueText(r.A, sep) + " см^2", kBlack);
    s.text(Slot::Label2, 240, 480, "Iu= " + compositeValueText(r.Iu, sep) + " см^4", kBlack);
    s.text(Slot::Label3, 240, 720, "Iv= " + compositeValueText(r.Iv, sep) + " см^4", kBlack);
    // alpha0 is in radians, as the cosines above use it, and is shown in degrees.
    s.text(Slot::Label4, 240, 960, "α0= " + compositeValueText(r.alpha0 * 180 / kPi, sep) + " гр.",
           kBlack);
    return CompositeRefusal::None;
}

CompositeRefusal drawCompositeScreen(const CompositeSolution& solution, DrawTarget& window,
                                     char sep)
{
    return drawComposite(solution, window, CompositeMedium{}, sep);
}

CompositeRefusal drawCompositePage(const CompositeSolution& solution, DrawTarget& page, char sep)
{
    return drawComposite(solution, page, CompositeMedium{kCompositePageShift, 2, true}, sep);
}

} // namespace krivel
