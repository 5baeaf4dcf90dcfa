// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/sectionsolution.h"

#include <algorithm>
#include <cmath>

namespace krivel {

namespace {
// Works out a section under axial force and bending in double precision, keeping the intermediate
// figures a written solution needs. solveSectionExactly first runs the sheet's solver on a copy of
// the problem and stops if it refuses. Otherwise the steps fill one SectionWorked in a fixed
// order: properties, force sums, stress gradient, stress points, neutral line, kern; later steps
// read what earlier ones stored. Optional fields stay empty where a quantity does not exist, and
// both later steps and readers branch on that.
constexpr double kPi = 3.14;                       // the sheet's
constexpr double kTruePi = 3.14159265358979323846; // the exact figures'

void properties(SectionWorked& s, const SectionProblem& p)
{
    const double B = p.B, H = p.H, D = p.D;
    switch (s.shape) {
    case SectionShape::Rectangle:
        s.A = B * H;
        s.Ix = H * H * H * B / 12;
        s.Iy = B * B * B * H / 12;
        break;
    case SectionShape::Triangle:
        s.A = B * H / 2;
        s.Ix = H * H * H * B / 36;
        s.Iy = B * B * B * H / 36;
        s.Ixy = -(B * B * H * H) / 72;
        break;
    case SectionShape::Circle:
        s.A = D * D * kPi / 4;
        s.Ix = s.Iy = D * D * D * D * kPi / 64;
        break;
    // The figures are taken as given, and Ixy is not touched, so these axes are treated as
    // principal.
    case SectionShape::Own:
        s.A = p.S;
        s.Ix = p.Ix;
        s.Iy = p.Iy;
        break;
    }
}

// sigma's gradient, and the principal axes when x and y are not principal.
void gradient(SectionWorked& s)
{
    // Only the triangle assigns Ixy, so an exact test is enough. A zero moment skips its division,
    // so a zero moment of inertia cannot turn 0/0 into NaN.
    if (s.Ixy == 0) {
        s.ky = s.Mx != 0 ? s.Mx / s.Ix : 0;
        s.kx = s.My != 0 ? s.My / s.Iy : 0;
        return;
    }
    // Solves M_x = k_y·I_x + k_x·I_xy and M_y = k_y·I_xy + k_x·I_y for the two slopes. For B = H =
    // 3 the determinant is 2.25² − 1.125² ≈ 3.797.
    const double det = s.Ix * s.Iy - s.Ixy * s.Ixy;
    s.ky = (s.Mx * s.Iy - s.My * s.Ixy) / det;
    s.kx = (s.My * s.Ix - s.Mx * s.Ixy) / det;
    // tan(2*alpha0) = 2*Ixy/(Iy - Ix); for Ix = Iy the quotient is -infinity
    // (Ixy < 0) and alpha0 = -45 degrees.
    const double alpha = 0.5 * std::atan(2 * s.Ixy / (s.Iy - s.Ix));
    s.alpha0 = alpha * 180 / kTruePi;
    const double c = std::cos(alpha), sn = std::sin(alpha);
    s.Iu = s.Ix * c * c + s.Iy * sn * sn - s.Ixy * 2 * sn * c;
    s.Iv = s.Ix * sn * sn + s.Iy * c * c + s.Ixy * 2 * sn * c;
}

void extremes(SectionWorked& s);
void outlinePoints(SectionWorked& s, const SectionOutline& outline);

// The corners (or the circle's outline points of largest and smallest sigma).
void stressPoints(SectionWorked& s)
{
    const double B = s.B, H = s.H;
    // The stress is evaluated as the point is added, so the force sums and sigmaN have to be ready
    // by now.
    const auto add = [&s](const char* name, double x, double y) {
        s.points.push_back({name, x, y, stressAt(s, x, y)});
    };
    switch (s.shape) {
    case SectionShape::Rectangle:
        // The four names are compared as text with cornerName() when the document marks the
        // sheet's point A.
        add("верхний правый угол", B / 2, H / 2);
        add("верхний левый угол", -B / 2, H / 2);
        add("нижний левый угол", -B / 2, -H / 2);
        add("нижний правый угол", B / 2, -H / 2);
        break;
    case SectionShape::Triangle:
        // Measured from the centroid, a third of each leg from the right angle: for B = 3, x runs
        // from −1 to 2.
        add("вершина прямого угла", -B / 3, -H / 3);
        add("правая вершина", 2 * B / 3, -H / 3);
        add("верхняя вершина", -B / 3, 2 * H / 3);
        break;
    case SectionShape::Circle: {
        const double R = s.D / 2;
        const double gx = s.kx, gy = s.ky;
        const double g = std::hypot(gx, gy);
        if (g == 0) {
            add("любая точка контура", R, 0);
        } else {
            // On a circle the extremes lie along the gradient, at sigmaN ± R·g. With gx = 3, gy =
            // 4 and R = 0.5, g is 5, the point is (0.3; 0.4) and the stress there exceeds sigmaN
            // by 2.5.
            add("точка контура с наибольшим σ", R * gx / g, R * gy / g);
            add("точка контура с наименьшим σ", -R * gx / g, -R * gy / g);
        }
        break;
    }
    case SectionShape::Own:
        if (s.outline)
            outlinePoints(s, *s.outline);
        // Returns past the shared extremes() call because outlinePoints() makes its own. Without
        // an outline, the points, high and low stay empty.
        return;
    }
    extremes(s);
}

// The strict comparisons keep the first of several equal points.
void extremes(SectionWorked& s)
{
    for (const StressPoint& pt : s.points) {
        if (!s.high || pt.sigma > s.high->sigma)
            s.high = pt;
        if (!s.low || pt.sigma < s.low->sigma)
            s.low = pt;
    }
}

// An outline's corners (outlineCorners), numbered along the contours; sigma
// is linear, so its extremes lie on the convex hull's points, and one that
// falls on an arc's point (no corner) joins the list as that point.
void outlinePoints(SectionWorked& s, const SectionOutline& outline)
{
    const std::vector<OutlinePoint> corners = outlineCorners(outline);
    for (std::size_t i = 0; i < corners.size(); ++i)
        s.points.push_back({"вершина " + std::to_string(i + 1), corners[i].x, corners[i].y,
                            stressAt(s, corners[i].x, corners[i].y)});
    // This first pass covers the corners only and sets the mark that an arc point has to beat to
    // be listed.
    extremes(s);
    std::optional<StressPoint> high, low;
    for (const OutlinePoint& p : convexHull(outline)) {
        if (p.corner)
            continue;
        const double sigma = stressAt(s, p.x, p.y);
        // The point has to beat both the corners and the best arc point so far, so at most one is
        // added at each end and ties go to the corner.
        if ((!s.high || sigma > s.high->sigma) && (!high || sigma > high->sigma))
            high = StressPoint{"точка дуги с наибольшим σ", p.x, p.y, sigma};
        if ((!s.low || sigma < s.low->sigma) && (!low || sigma < low->sigma))
            low = StressPoint{"точка дуги с наименьшим σ", p.x, p.y, sigma};
    }
    for (const std::optional<StressPoint>& extra : {high, low})
        if (extra)
            s.points.push_back(*extra);
    s.high.reset();
    s.low.reset();
    extremes(s);
}

void neutralLine(SectionWorked& s)
{
    // With a product of inertia the line follows from kx and ky; otherwise straight from the
    // moments. Either way a missing x0 or y0 means the line never crosses that axis.
    if (s.Ixy != 0) {
        s.hasLine = s.ky != 0 || s.kx != 0;
        if (s.kx != 0)
            s.x0 = -s.sigmaN / s.kx;
        if (s.ky != 0) {
            s.y0 = -s.sigmaN / s.ky;
            s.slope = -s.kx / s.ky;
            s.angle = std::atan(*s.slope) * 180 / kTruePi;
        }
        // Repeats the sheet's conversion with 3.14 and rounding down: for slope −1 it gives −45.02
        // and so −46, while angle above is −45.
        if (s.ky != 0 && s.kx != 0)
            s.fi = std::floor(std::atan(*s.slope) * 180 / kPi);
        return;
    }
    s.hasLine = s.Mx != 0 || s.My != 0;
    if (!s.hasLine)
        return;
    if (s.My != 0)
        s.x0 = -s.sigmaN * s.Iy / s.My;
    if (s.Mx != 0) {
        s.y0 = -s.sigmaN * s.Ix / s.Mx;
        s.slope = -(s.My * s.Ix) / (s.Iy * s.Mx);
        s.angle = std::atan(*s.slope) * 180 / kTruePi;
    }
    if (s.Mx != 0 && s.My != 0)
        s.fi = std::floor(std::atan(*s.slope) * 180 / kPi);
}

void kern(SectionWorked& s)
{
    const double ix2 = s.Ix / s.A, iy2 = s.Iy / s.A;
    std::vector<KernPoint> outline;
    const bool sized = s.shape == SectionShape::Circle ? s.D > 0
            : s.shape == SectionShape::Own             ? s.A > 0 && s.Ix > 0 && s.Iy > 0
                                                       : (s.B > 0 && s.H > 0);
    if (!sized)
        return; // a negative dimension (the window lets it through) has no outline
    switch (s.shape) {
    case SectionShape::Rectangle:
        // Listed counterclockwise. The antipoles keep that direction, and the inside test at the
        // end relies on it.
        outline = {
                {s.B / 2, s.H / 2}, {-s.B / 2, s.H / 2}, {-s.B / 2, -s.H / 2}, {s.B / 2, -s.H / 2}};
        break;
    case SectionShape::Triangle:
        outline = {{-s.B / 3, -s.H / 3}, {2 * s.B / 3, -s.H / 3}, {-s.B / 3, 2 * s.H / 3}};
        break;
    case SectionShape::Circle:
        s.kernKnown = true;
        s.kernRadius = s.D / 8;
        // The tiny relative margin lets a point on the edge count as inside despite rounding.
        if (s.xF)
            s.insideKern = std::hypot(*s.xF, *s.yF) <= s.kernRadius * (1 + 1e-12);
        return;
    case SectionShape::Own:
        if (!s.outline)
            return;
        for (const OutlinePoint& p : convexHull(*s.outline))
            outline.push_back({p.x, p.y});
        if (outline.size() < 3)
            return;
        break;
    }
    s.kernKnown = true;
    // The antipole of the side a*x + b*y = 1 is (-a*iy^2, -b*ix^2).
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const KernPoint p = outline[i], q = outline[(i + 1) % n];
        // The side through p and q as a*x + b*y = 1 (it misses the centre).
        const double det = p.x * q.y - q.x * p.y;
        // Negated so that a NaN determinant is skipped as well.
        if (!(std::abs(det) > 0))
            continue; // a side through the centre has no antipole
        // For a rectangle with B = 0.6 and H = 1.2, the top side runs from (0.3; 0.6) to (−0.3;
        // 0.6): det = 0.36, a = 0, b = 0.6/0.36 = 1/0.6. With ix2 = 0.12 the antipole is (0;
        // −0.2), which is H/6 below the centre.
        const double a = (q.y - p.y) / det, b = (p.x - q.x) / det;
        if (s.Ixy != 0)
            s.kern.push_back({-(a * s.Iy + b * s.Ixy) / s.A, -(a * s.Ixy + b * s.Ix) / s.A});
        else
            s.kern.push_back({-a * iy2, -b * ix2});
    }
    if (s.xF) {
        // Inside a convex polygon: on the same side of every edge.
        bool inside = true;
        for (std::size_t i = 0; i < s.kern.size(); ++i) {
            const KernPoint p = s.kern[i], q = s.kern[(i + 1) % s.kern.size()];
            const double cross = (q.x - p.x) * (*s.yF - p.y) - (q.y - p.y) * (*s.xF - p.x);
            // Edge length times the largest coordinate has the dimension of the cross product, so
            // the tolerance works at any scale.
            const double size = std::hypot(q.x - p.x, q.y - p.y) *
                    std::max({std::abs(*s.xF), std::abs(*s.yF), std::abs(p.x), std::abs(p.y)});
            if (cross < -1e-12 * size)
                inside = false;
        }
        s.insideKern = inside;
    }
}
} // namespace

// The gradient form serves the triangle; otherwise each moment adds its own term, and a zero one
// is skipped so that zero inertia does not yield NaN.
double stressAt(const SectionWorked& s, double x, double y)
{
    if (s.Ixy != 0)
        return s.sigmaN + s.ky * y + s.kx * x;
    double sigma = s.sigmaN;
    if (s.Mx != 0)
        sigma += s.Mx * y / s.Ix;
    if (s.My != 0)
        sigma += s.My * x / s.Iy;
    return sigma;
}

// Changes the problem passed in, so callers that need the original have to hand over a copy.
SectionSolution solveSectionAs(SectionProblem& problem, SectionShape shape)
{
    problem.comboText = shapeText(shape);
    const SectionSolution solution = solveSection(problem);
    applySolution(problem, solution);
    return solution;
}

SectionWorked solveSectionExactly(const SectionProblem& problem, SectionShape shape)
{
    SectionWorked s;
    s.shape = shape;
    SectionProblem copy = problem;
    const SectionSolution sheet = solveSectionAs(copy, shape);
    s.refusal = sheet.refusal;
    // A refused section goes back with only its shape and refusal filled in.
    if (!sheet.ok())
        return s;
    s.sheet = sheet.result;
    // The dimensions the sheet works with (an own section is drawn as a unit square).
    s.B = copy.B;
    s.H = copy.H;
    s.D = copy.D;
    properties(s, problem);
    // An outline without positive reach is dropped, so later steps need only test whether one is
    // present.
    if (shape == SectionShape::Own && problem.outline && outlineReach(*problem.outline) > 0)
        s.outline = problem.outline;

    const int n = forceCount(problem).value_or(0);
    for (int i = 1; i <= n; ++i) {
        const SectionForce& f = problem.force(i);
        if (f.dir != 0 && f.dir != 1)
            continue;
        // Direction 1 counts as positive and 0 as negative; any other value was skipped above. A
        // force of 100 at (0.1; −0.2) with direction 1 adds 100 to N, −20 to Mx and 10 to My.
        const double F = f.dir == 1 ? double(f.F) : -double(f.F);
        s.forces.push_back({i, F, double(f.X), double(f.Y)});
        s.N += F;
        s.Mx += F * f.Y;
        s.My += F * f.X;
    }
    s.sigmaN = s.N / s.A;
    gradient(s);
    // Dividing by N gives the point back: in that example 10/100 = 0.1 and −20/100 = −0.2. With N
    // = 0 there is no such point, and kern() then leaves insideKern empty.
    if (s.N != 0) {
        s.xF = s.My / s.N;
        s.yF = s.Mx / s.N;
    }
    stressPoints(s);
    neutralLine(s);
    kern(s);
    return s;
}

} // namespace krivel
