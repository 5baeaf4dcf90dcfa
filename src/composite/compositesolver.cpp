// SPDX-License-Identifier: GPL-3.0-or-later
#include "composite/compositesolver.h"

#include <algorithm>
#include <cmath>

namespace krivel {
namespace {

constexpr double kPi = 3.14159265358979323846; // the true pi: this task is exact

// Sums within this share of the magnitudes of their terms are rounding noise.
constexpr double kNoise = 1E-12;

// The comparison is false for NaN, and isfinite drops infinity, so zero, negative and unbounded
// values fail alike.
bool positive(double v) { return std::isfinite(v) && v > 0; }
bool finite(PlanePoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Looks at just the dimensions its kind uses: a leftover d in a rectangle does not matter. The
// first failed test decides the refusal.
CompositeRefusal checkPart(const CompositePart& part)
{
    switch (part.kind) {
    case PartKind::Rectangle:
    case PartKind::RightTriangle:
        if (!positive(part.b) || !positive(part.h))
            return CompositeRefusal::BadDimension;
        break;
    case PartKind::Circle:
    case PartKind::HalfCircle:
        if (!positive(part.d))
            return CompositeRefusal::BadDimension;
        break;
    case PartKind::Given: {
        const GivenSection& g = part.given;
        // Written as !(... > 0) so that a NaN determinant is refused too, as when both products
        // overflow and infinity is subtracted from infinity.
        if (!positive(g.A) || !positive(g.Ix) || !positive(g.Iy) || !std::isfinite(g.Ixy) ||
            !finite(g.centroid) || !(g.Ix * g.Iy - g.Ixy * g.Ixy > 0))
            return CompositeRefusal::BadGivenData;
        if (g.outline.size() < 3 || !std::all_of(g.outline.begin(), g.outline.end(), finite))
            return CompositeRefusal::BadGivenOutline;
        break;
    }
    }
    if (!finite(part.at))
        return CompositeRefusal::BadPlacement;
    return CompositeRefusal::None;
}

// Point 4 of the header: the axis u of I_max and the course's reading of it.
void principalAxes(CompositeResult& r, double dI)
{
    // Comparing with exact zero works because solveComposite has already set both values to 0 when
    // they lie within the noise.
    if (dI == 0 && r.Ixy == 0) {
        r.everyAxisPrincipal = true;
        r.alpha0 = r.alpha0Table = 0;
    } else {
        // dI == 0 is split off to avoid a division by zero. For Ix = 100, Iy = 300, Ixy = -100, dI
        // is -200 and the arctangent of -1 halves to -22.5 degrees; uFromY then adds 90 and alpha0
        // becomes 67.5.
        r.alpha0Table = dI == 0 ? (r.Ixy > 0 ? -kPi / 4 : kPi / 4) : std::atan(-2 * r.Ixy / dI) / 2;
        r.uFromY = dI < 0;
        r.alpha0 = r.alpha0Table + (r.uFromY ? kPi / 2 : 0);
        // An axis has no sense of direction, so half a turn changes nothing: 112.5 degrees becomes
        // -67.5.
        if (r.alpha0 > kPi / 2)
            r.alpha0 -= kPi;
    }
    const double mean = (r.Ix + r.Iy) / 2;
    const double radius = std::hypot(dI / 2, r.Ixy);
    r.Iu = mean + radius;
    // Rounding can push the smaller moment just under zero, and its square root would then be NaN.
    r.Iv = std::max(0.0, mean - radius);
    r.Iuv = dI / 2 * std::sin(2 * r.alpha0) + r.Ixy * std::cos(2 * r.alpha0);
}

// Point 5: the farthest points of the solid parts' outlines from u and v.
void sectionModuli(CompositeResult& r, const CompositeProblem& problem)
{
    const PlanePoint along{std::cos(r.alpha0), std::sin(r.alpha0)}; // u's direction
    const PlanePoint across{-along.y, along.x};                     // v's direction
    // Stays true until both keep calls for the first solid part are done. That part must overwrite
    // the starting zeros, otherwise farthestFromU or farthestFromV might never be set.
    bool first = true;
    // parts and placed share the index i, because solveComposite pushes one placed part for each
    // part of the problem.
    for (size_t i = 0; i < problem.parts.size(); ++i) {
        if (problem.parts[i].hole)
            continue;
        // The distance from the u axis is measured along v, and from v along u.
        const OutlineExtent fromU = outlineExtent(r.placed[i], r.centroid, across);
        const OutlineExtent fromV = outlineExtent(r.placed[i], r.centroid, along);
        // The extents are signed, so -low is the distance reached on the negative side and high
        // that on the positive one. With low = -3 and high = 5, best takes 3 and then 5. On equal
        // distances the point found earlier stays.
        auto keep = [&first](const OutlineExtent& e, double& best, PlanePoint& at) {
            if (first || -e.low > best) {
                best = -e.low;
                at = e.lowAt;
            }
            if (e.high > best) {
                best = e.high;
                at = e.highAt;
            }
        };
        keep(fromU, r.vMax, r.farthestFromU);
        keep(fromV, r.uMax, r.farthestFromV);
        first = false;
    }
    r.Wu = r.Iu / r.vMax;
    r.Wv = r.Iv / r.uMax;
}

// One test at the end stands in for overflow checks along the way, since an infinity or NaN in a
// sum carries on into the results derived from it.
bool allFinite(const CompositeResult& r)
{
    const double values[] = {r.A,  r.centroid.x, r.centroid.y, r.Ix,   r.Iy,  r.Ixy,
                             r.Iu, r.Iv,         r.Iuv,        r.ix,   r.iy,  r.iu,
                             r.iv, r.Wu,         r.Wv,         r.vMax, r.uMax};
    return std::all_of(std::begin(values), std::end(values),
                       [](double v) { return std::isfinite(v); });
}

} // namespace

// The limit of 10 parts is written into the text, so it must be changed together with
// kMaxCompositeParts.
const char* refusalMessage(CompositeRefusal refusal)
{
    switch (refusal) {
    case CompositeRefusal::None:
        return "";
    case CompositeRefusal::NoParts:
        return "Сечение не задано: добавьте хотя бы одну часть.";
    case CompositeRefusal::TooManyParts:
        return "В сечении может быть не больше 10 частей.";
    case CompositeRefusal::BadDimension:
        return "Размеры части (b, h, d) должны быть положительными числами.";
    case CompositeRefusal::BadPlacement:
        return "Координаты опорной точки части должны быть числами.";
    case CompositeRefusal::BadGivenData:
        return "У заданной части площадь A и моменты инерции Ix, Iy должны быть "
               "положительными, а произведение Ix·Iy — больше Ixy².";
    case CompositeRefusal::BadGivenOutline:
        return "Контур заданной части должен иметь не меньше трёх вершин.";
    case CompositeRefusal::AreaNotPositive:
        return "Площадь сечения получилась нулевой или отрицательной: отверстия больше "
               "сплошных частей.";
    case CompositeRefusal::TooLarge:
        return "Размеры слишком велики: характеристики сечения не помещаются в "
               "представимые числа.";
    }
    return "";
}

// Works in two passes over the parts: the first sums areas and static moments, the second needs
// the centroid from them to shift the moments. The principal axes, radii and moduli follow in that
// order, each resting on values set before it.
CompositeSolution solveComposite(const CompositeProblem& problem)
{
    CompositeSolution solution;
    // Empties the result before returning a copy, so a refusal does not carry half-made sums.
    auto refuse = [&solution](CompositeRefusal why, int part) {
        solution.refusal = why;
        solution.refusedPart = part;
        solution.result = {};
        return solution;
    };
    if (problem.parts.empty())
        return refuse(CompositeRefusal::NoParts, -1);
    if (problem.parts.size() > static_cast<size_t>(kMaxCompositeParts))
        return refuse(CompositeRefusal::TooManyParts, -1);
    for (size_t i = 0; i < problem.parts.size(); ++i) {
        const CompositeRefusal why = checkPart(problem.parts[i]);
        if (why != CompositeRefusal::None)
            return refuse(why, static_cast<int>(i));
    }

    CompositeResult& r = solution.result;
    // Adds areas without their sign, as the yardstick for how much rounding the signed sum may
    // hold.
    double areaScale = 0;
    for (const CompositePart& part : problem.parts) {
        const PlacedPart placed = placePart(part);
        const double sign = part.hole ? -1.0 : 1.0;
        CompositePartTerms t;
        t.kind = part.kind;
        t.hole = part.hole;
        t.A = sign * placed.A;
        t.centroid = placed.centroid;
        t.Ix = sign * placed.Ix;
        t.Iy = sign * placed.Iy;
        t.Ixy = sign * placed.Ixy;
        // Uses the signed area, so a hole's static moments are subtracted without a separate case.
        t.Sx = t.A * t.centroid.y;
        t.Sy = t.A * t.centroid.x;
        r.A += t.A;
        r.Sx += t.Sx;
        r.Sy += t.Sy;
        areaScale += placed.A;
        r.parts.push_back(t);
        r.placed.push_back(placed);
    }
    // Solid 100 less holes 100 gives 0, not above 200 * 1E-12, and is refused. The negated test
    // also catches a NaN or infinite area, which is reported as TooLarge.
    if (!(r.A > kNoise * areaScale))
        return refuse(std::isfinite(r.A) ? CompositeRefusal::AreaNotPositive
                                         : CompositeRefusal::TooLarge,
                      -1);
    r.centroid = {r.Sy / r.A, r.Sx / r.A};

    double diagonalScale = 0, productScale = 0;
    // For areas of 20 and 20 with centroids at y = 1 and y = 7, yC is 160/40 = 4, a is -3 and 3,
    // and a2A is 180 for both.
    for (CompositePartTerms& t : r.parts) {
        t.a = t.centroid.y - r.centroid.y;
        t.b = t.centroid.x - r.centroid.x;
        t.a2A = t.a * t.a * t.A;
        t.b2A = t.b * t.b * t.A;
        t.abA = t.a * t.b * t.A;
        r.Ix += t.Ix + t.a2A;
        r.Iy += t.Iy + t.b2A;
        r.Ixy += t.Ixy + t.abA;
        diagonalScale += std::abs(t.Ix) + std::abs(t.a2A) + std::abs(t.Iy) + std::abs(t.b2A);
        productScale += std::abs(t.Ixy) + std::abs(t.abA);
    }
    if (std::abs(r.Ixy) <= kNoise * productScale)
        r.Ixy = 0;
    // Only this difference is rounded to zero; r.Ix and r.Iy keep their own values.
    double dI = r.Ix - r.Iy;
    if (std::abs(dI) <= kNoise * diagonalScale)
        dI = 0;
    principalAxes(r, dI);

    r.ix = std::sqrt(r.Ix / r.A);
    r.iy = std::sqrt(r.Iy / r.A);
    r.iu = std::sqrt(r.Iu / r.A);
    r.iv = std::sqrt(r.Iv / r.A);
    // Needs alpha0, Iu and Iv from principalAxes, and the outlines in r.placed.
    sectionModuli(r, problem);
    if (!allFinite(r))
        return refuse(CompositeRefusal::TooLarge, -1);
    return solution;
}

} // namespace krivel
