// SPDX-License-Identifier: GPL-3.0-or-later
#include "section/sectionsheet.h"

#include "basic/numbertext.h"
#include "basic/parse.h"
#include "basic/rounding.h"

#include <algorithm>
#include <cmath>

namespace krivel {

namespace {
// The sheet's texts.
constexpr const char* kForceUnit = "H";
constexpr const char* kMxPrefix = "Mx= ";
constexpr const char* kMyPrefix = "My= ";
constexpr const char* kMomentUnit = "H*м";
constexpr const char* kFiPrefix = "fi= ";
constexpr const char* kFiUnit = "гр.";
constexpr const char* kCornerPrefix = "A  ";
constexpr const char* kStressUnit = "Па";

constexpr double kCy = 4000; // y of the centre on both sheets

// How far around the sheet a drawing reaches, in twips: some 700 inches,
// far beyond any window or page, and well inside the single range.
constexpr double kReach = 1e6;

// Liang-Barsky: cuts the segment to the square |x|, |y| <= kReach; false when
// nothing of it lies inside (or a coordinate is not a number).
bool clip(double& x1, double& y1, double& x2, double& y2)
{
    if (std::fabs(x1) <= kReach && std::fabs(y1) <= kReach && std::fabs(x2) <= kReach &&
        std::fabs(y2) <= kReach)
        return true;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + kReach, kReach - x1, y1 + kReach, kReach - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy, bx = x1 + t1 * dx, by = y1 + t1 * dy;
    x1 = ax, y1 = ay, x2 = bx, y2 = by;
    return true;
}

class Sheet {
public:
    Sheet(DrawTarget& t, const SectionMedium& m, char sep) : m_t(t), m_m(m), m_sep(sep) { }

    // A line is cut to the reach of the sheet (kReach twips around it), so a
    // neutral line of a huge slope or a mark far off the section keeps its
    // true course across the window without leaving the single range.
    void line(double x1, double y1, double x2, double y2)
    {
        x1 += m_m.shift;
        x2 += m_m.shift;
        if (!clip(x1, y1, x2, y2))
            return;
        m_t.line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                 static_cast<float>(y2));
    }
    // A circle wholly beyond the reach is not drawn: it could never be seen.
    void circle(double x, double y, double r)
    {
        x += m_m.shift;
        if (!(std::fabs(x) <= kReach && std::fabs(y) <= kReach))
            return;
        m_t.circle(static_cast<float>(x), static_cast<float>(y), static_cast<float>(r));
    }
    void intoMark(double x, double y)
    {
        circle(x, y, 100);
        line(x - 100, y - 100, x + 100, y + 100);
        line(x - 100, y + 100, x + 100, y - 100);
    }
    void outMark(double x, double y)
    {
        circle(x, y, 100);
        for (int r = 50; r >= 1; --r)
            circle(x, y, r);
    }
    // A mark pair for a signed value: the into-mark at `pos` when v > 0, at `neg` when v < 0.
    void couple(double v, double px, double py, double nx, double ny)
    {
        if (v > 0) {
            intoMark(px, py);
            outMark(nx, ny);
        } else if (v < 0) {
            intoMark(nx, ny);
            outMark(px, py);
        }
    }
    // Slot `s` with `text` at (left, top), as the medium shows a label.
    void label(Slot s, double left, double top, const std::string& text, bool red = false)
    {
        const float l = static_cast<float>(std::clamp(left + m_m.shift, -kReach, kReach));
        const float tp = static_cast<float>(std::clamp(top, -kReach, kReach));
        m_m.label(m_t, m_m, s, l, tp, text, red);
    }
    std::string single(float v) const { return singleText(v, m_sep); }
    std::string dbl(double v) const { return doubleText(v, m_sep); }

private:
    DrawTarget& m_t;
    const SectionMedium& m_m;
    char m_sep;
};

void rectangleOutline(Sheet& s, double k, double B, double H)
{
    const double hb = Int(k * B / 2), hh = Int(k * H / 2), c = 4000;
    s.line(c - hb, c - hh, c + hb, c - hh);
    s.line(c - hb, c + hh, c + hb, c + hh);
    s.line(c - hb, c - hh, c - hb, c + hh);
    s.line(c + hb, c - hh, c + hb, c + hh);
    s.line(c - hb, c, 4500 + hb, c);
    s.line(4500 + hb, c, 4400 + hb, 4100);
    s.line(4500 + hb, c, 4400 + hb, 3900);
    s.line(c, c + hh, c, 3500 - hh);
    s.line(c, 3500 - hh, 3900, 3600 - hh);
    s.line(c, 3500 - hh, 4100, 3600 - hh);
}

// An own section's handed-over outline around the centre (4000, 4000): each
// contour at the scale the forces use, and the x and y axes (the section's u
// and v) with arrows, reaching beyond the outline as the rectangle's do.
void ownOutline(Sheet& s, double k, const SectionOutline& outline)
{
    const double c = 4000;
    double reachX = 0, reachY = 0;
    for (const OutlineContour& contour : outline.contours) {
        const std::size_t n = contour.points.size();
        for (std::size_t i = 0; n > 1 && i < n; ++i) {
            const OutlinePoint& a = contour.points[i];
            const OutlinePoint& b = contour.points[(i + 1) % n];
            s.line(c + k * a.x, c - k * a.y, c + k * b.x, c - k * b.y);
            if (!contour.hole)
                reachX = std::max(reachX, std::abs(a.x)), reachY = std::max(reachY, std::abs(a.y));
        }
    }
    const double hb = Int(k * reachX), hh = Int(k * reachY);
    s.line(c - hb, c, 4500 + hb, c);
    s.line(4500 + hb, c, 4400 + hb, 4100);
    s.line(4500 + hb, c, 4400 + hb, 3900);
    s.line(c, c + hh, c, 3500 - hh);
    s.line(c, 3500 - hh, 3900, 3600 - hh);
    s.line(c, 3500 - hh, 4100, 3600 - hh);
}

// Whether an own section is drawn by its handed-over outline (else as the unit square).
bool hasOwnOutline(const SectionProblem& p, const SectionResult& r)
{
    return r.shape == SectionShape::Own && p.outline && outlineReach(*p.outline) > 0;
}

// The right triangle the solve computes: the right angle at the bottom left,
// leg B along x and leg H along y, the centroid (cx, 4000) B/3 right of the
// left leg and H/3 above the bottom one; the x axis from the left leg to
// beyond the right vertex, the y axis up from the bottom leg, with arrows.
void triangleOutline(Sheet& s, double k, double B, double H)
{
    const double b = Int(k * B), h = Int(k * H), b3 = Int(k * B / 3), c = 4000;
    const double bottom = c + Int(k * H / 3), top = bottom - h;
    s.line(c, bottom, c, top);
    s.line(c, bottom, c + b, bottom);
    s.line(c, top, c + b, bottom);
    s.line(c, c, 4500 + b, c);
    s.line(4500 + b, c, 4400 + b, 3900);
    s.line(4500 + b, c, 4400 + b, 4100);
    s.line(c + b3, bottom, c + b3, top - 500);
    s.line(c + b3, top - 500, 4100 + b3, top - 400);
    s.line(c + b3, top - 500, 3900 + b3, top - 400);
}

// The outline radius is the true radius at the scale the forces use, k*D/2.
void circleOutline(Sheet& s, double k, double D)
{
    const double R = Int(k * D / 2), c = 4000;
    s.circle(c, c, R);
    s.line(c - R, c, 4500 + R, c);
    s.line(4500 + R, c, 4400 + R, 3900);
    s.line(4500 + R, c, 4400 + R, 4100);
    s.line(c, c + R, c, 3500 - R);
    s.line(c, 3500 - R, 4100, 3600 - R);
    s.line(c, 3500 - R, 3900, 3600 - R);
}

// The single of a product of singles: formed in double and rounded once
// (a partial product kept as single would round twice, 797 showing as
// 796.9999). The products here are about N itself, well inside the range.
float product(double a, double b, double c = 1) { return static_cast<float>(a * b * c); }

} // namespace

// |sigmaN*A| as the kind shows it in Label1: |B*sigmaN*H| for the rectangle,
// the circle's area and product in double.
std::string sectionForceText(const SectionProblem& p, const SectionResult& r)
{
    const char sep = p.decimalSeparator;
    switch (r.shape) {
    case SectionShape::Rectangle:
        return singleText(std::fabs(product(r.B, r.sigmaN, r.H)), sep);
    case SectionShape::Triangle:
        return singleText(std::fabs(product(r.sigmaN, static_cast<float>(r.A))), sep);
    case SectionShape::Circle:
        return doubleText(std::fabs(static_cast<double>(p.D) * p.D * 3.14 / 4 * r.sigmaN), sep);
    case SectionShape::Own:
        return singleText(std::fabs(product(r.sigmaN, p.S)), sep);
    }
    return {};
}

namespace {
// The window: the slot shows the text, in red when asked.
void showInSlot(DrawTarget& t, const SectionMedium&, Slot s, float left, float top,
                const std::string& text, bool red)
{
    if (red)
        t.setSlotColor(s, kRed);
    t.text(s, left, top, text);
}

// The page: the caption the window's slot holds is printed, red in the fore colour.
void printCaption(DrawTarget& t, const SectionMedium& m, Slot s, float left, float top,
                  const std::string&, bool red)
{
    if (red)
        t.setForeColor(kRed);
    t.text(s, left, top, (*m.captions)[s].caption);
    if (red)
        t.setForeColor(kBlack);
}
} // namespace

SectionRefusal drawSection(const SectionProblem& p, const SectionSolution& sol, DrawTarget& t,
                           const SectionMedium& m)
{
    if (!sol.ok())
        return sol.refusal;
    const SectionResult& r = sol.result;
    const SectionShape shape = r.shape;
    Sheet s(t, m, p.decimalSeparator);
    if (m.pen != 0)
        t.setDrawWidth(m.pen);

    const double k = sectionScale(p, r);
    const double B = r.B, H = r.H;
    switch (shape) {
    case SectionShape::Rectangle:
        rectangleOutline(s, k, B, H);
        break;
    case SectionShape::Own:
        if (hasOwnOutline(p, r))
            ownOutline(s, k, *p.outline);
        else
            rectangleOutline(s, k, B, H);
        break;
    case SectionShape::Triangle:
        triangleOutline(s, k, B, H);
        break;
    case SectionShape::Circle:
        circleOutline(s, k, p.D);
        break;
    }
    const double cx = shape == SectionShape::Triangle ? 4000 + Int(k * B / 3) : 4000;

    // Forces (the count is good: the solve went ahead).
    const int n = forceCount(p).value_or(0);
    for (int i = 1; i <= n; ++i) {
        const SectionForce& f = p.forces.at(i);
        if (f.F == 0)
            continue;
        const double x = cx + Int(k * f.X), y = kCy - Int(k * f.Y);
        if (f.dir == 1)
            s.intoMark(x, y);
        else if (f.dir == 0)
            s.outMark(x, y);
    }

    // Resultant N.
    if (r.sigmaN > 0)
        s.intoMark(cx, kCy);
    else if (r.sigmaN < 0)
        s.outMark(cx, kCy);
    s.label(Slot::Label1, cx + 200, 3800, sectionForceText(p, r) + kForceUnit);

    // The couples of Mx (about the x axis, marks above and below) and My.
    s.couple(r.Mx, cx, 2500, cx, 5500);
    s.label(Slot::Label2, cx + 200, 2400, kMxPrefix + s.single(std::fabs(r.Mx)) + kMomentUnit);
    s.couple(r.My, cx + 1500, kCy, cx - 1500, kCy);
    s.label(Slot::Label3, cx + 1700, 3800, kMyPrefix + s.single(std::fabs(r.My)) + kMomentUnit);

    // Neutral line.
    if (r.hasNeutralLine()) {
        const double yL = kCy - neutralLineRise(r, k, -1000);
        const double yR = kCy - neutralLineRise(r, k, 1200);
        s.line(cx - 1000, yL, cx + 1200, yR);
        s.label(Slot::Label4, cx - 800, yL, kFiPrefix + s.dbl(*r.fi) + kFiUnit);
    } else if (r.lineAlongX()) {
        s.line(cx - 1000, kCy, cx + 1000, kCy);
    } else if (r.lineAlongY()) {
        s.line(cx, 5000, cx, 3000);
    }

    if (shape != SectionShape::Rectangle || !r.hasNeutralLine())
        return SectionRefusal::None;

    // Corner A: the Left places keep their fraction, the Top places are floored.
    if (r.corner != Corner::None) {
        const double halfB = k * B / 2, hh = Int(k * H / 2);
        const bool right = r.corner == Corner::BottomRight || r.corner == Corner::TopRight;
        const bool bottom = r.corner == Corner::BottomRight || r.corner == Corner::BottomLeft;
        const double left = right ? halfB + (cx + 100) : (cx - 100) - halfB;
        const double top = bottom ? hh + 4200 : 3700 - hh;
        s.label(Slot::Label5, left, top, kCornerPrefix + s.single(*r.sigmaA) + kStressUnit, true);
    }

    // Direction sketch left of the section, centred on (cx - 2500, 4000):
    // one segment along the neutral line, one across it.
    const double Ix = r.Ix, Iy = r.Iy, Mx = r.Mx, My = r.My;
    const double sl = My * Ix / (Iy * Mx);
    s.line(cx - 3000, Int(4000 - 500 * sl), cx - 2000, Int(4000 + 500 * sl));
    s.line(cx - 3000, Int(4000 - Iy * Mx * (-500) / (My * Ix)), cx - 2000,
           Int(4000 - Iy * Mx * 500 / (My * Ix)));
    return SectionRefusal::None;
}

double sectionScale(const SectionProblem& p, const SectionResult& r)
{
    double k = 2000;
    switch (r.shape) {
    case SectionShape::Rectangle:
    case SectionShape::Triangle:
        k = 2000.0 / std::max(r.B, r.H);
        break;
    case SectionShape::Circle:
        k = 1000.0 / p.D;
        break;
    case SectionShape::Own:
        // The outline's farthest point 1000 twips from the centre, as the
        // rectangle's reach.
        if (hasOwnOutline(p, r))
            k = 1000.0 / outlineReach(*p.outline);
        break;
    }
    // Held as its number text: every use reads back 15 significant digits.
    const std::string text = doubleText(k, p.decimalSeparator);
    return parseNumber(text, p.decimalSeparator).value_or(k);
}

double neutralLineRise(const SectionResult& r, double k, double dx)
{
    if (r.shape == SectionShape::Triangle)
        return Int(k * ((r.kx * (-dx)) / (k * r.ky) - r.sigmaN / r.ky));
    const double Ix = r.Ix, Iy = r.Iy, Mx = r.Mx, My = r.My, sN = r.sigmaN;
    return Int(k * ((My * Ix * (-dx)) / (k * (Iy * Mx)) - sN * Ix / Mx));
}

double pageShift(SectionShape shape)
{
    switch (shape) {
    case SectionShape::Triangle:
        return 700;
    case SectionShape::Rectangle:
    case SectionShape::Circle:
    case SectionShape::Own:
        break;
    }
    return 1500;
}

SectionMedium screenMedium()
{
    SectionMedium m;
    m.label = showInSlot;
    return m;
}

SectionMedium pageMedium(SectionShape shape, const LabelSlots& captions)
{
    SectionMedium m;
    m.shift = pageShift(shape);
    m.pen = 2;
    m.label = printCaption;
    m.captions = &captions;
    return m;
}

SectionRefusal drawSectionScreen(const SectionProblem& p, const SectionSolution& s,
                                 DrawTarget& window)
{
    return drawSection(p, s, window, screenMedium());
}

SectionRefusal drawSectionPage(const SectionProblem& p, const SectionSolution& s, DrawTarget& page,
                               const LabelSlots& captions)
{
    return drawSection(p, s, page, pageMedium(s.result.shape, captions));
}

namespace {
// What a kind's entry point draws: the solution when it is of that kind, else
// nothing (a refusal with no message).
const SectionSolution& ofKind(SectionShape kind, const SectionSolution& s)
{
    static const SectionSolution otherKind{SectionRefusal::NoShape, {}};
    return s.ok() && s.result.shape != kind ? otherKind : s;
}
} // namespace

SectionRefusal pryam(const SectionProblem& p, const SectionSolution& s, DrawTarget& w)
{
    return drawSectionScreen(p, ofKind(SectionShape::Rectangle, s), w);
}
SectionRefusal treygolnik(const SectionProblem& p, const SectionSolution& s, DrawTarget& w)
{
    return drawSectionScreen(p, ofKind(SectionShape::Triangle, s), w);
}
SectionRefusal krug(const SectionProblem& p, const SectionSolution& s, DrawTarget& w)
{
    return drawSectionScreen(p, ofKind(SectionShape::Circle, s), w);
}
SectionRefusal svoi(const SectionProblem& p, const SectionSolution& s, DrawTarget& w)
{
    return drawSectionScreen(p, ofKind(SectionShape::Own, s), w);
}

SectionRefusal pryam1(const SectionProblem& p, const SectionSolution& s, DrawTarget& page,
                      const LabelSlots& c)
{
    return drawSectionPage(p, ofKind(SectionShape::Rectangle, s), page, c);
}
SectionRefusal treygolnik1(const SectionProblem& p, const SectionSolution& s, DrawTarget& page,
                           const LabelSlots& c)
{
    return drawSectionPage(p, ofKind(SectionShape::Triangle, s), page, c);
}
SectionRefusal krug1(const SectionProblem& p, const SectionSolution& s, DrawTarget& page,
                     const LabelSlots& c)
{
    return drawSectionPage(p, ofKind(SectionShape::Circle, s), page, c);
}
SectionRefusal svoi1(const SectionProblem& p, const SectionSolution& s, DrawTarget& page,
                     const LabelSlots& c)
{
    return drawSectionPage(p, ofKind(SectionShape::Own, s), page, c);
}

} // namespace krivel
