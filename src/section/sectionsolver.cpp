// SPDX-License-Identifier: GPL-3.0-or-later
#include "section/sectionsolver.h"

#include "basic/rounding.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace krivel {

namespace {
// Turns a section problem into resultants, axial stress, the neutral line's angle and a
// rectangle's corner stress, or into the first refusal met. solveSection works strictly downwards:
// sigmaN, the triangle's gradient, fi and corner A all derive from the properties and sums formed
// before them. Sums and stresses pass through single(), so a value beyond float ends in TooLarge.
// The problem is only read while solving; applySolution is the separate step that writes results
// back.
constexpr double kPi = 3.14;

struct Properties {
    double A = 0;
    float Ix = 0;
    float Iy = 0;
    float Ixy = 0;
};

Properties properties(const SectionProblem& p, SectionShape shape)
{
    // Widened to double before the powers: for B = H = 1000, H*H*H*B is 10^12, more than a 32-bit
    // int holds.
    const double B = p.B, H = p.H, D = p.D;
    const long long bh = static_cast<long long>(p.B) * p.H; // wide: never wraps
    switch (shape) {
    case SectionShape::Rectangle:
        // For B = 2 and H = 3 this gives A = 6, Ix = 27*2/12 = 4.5 and Iy = 8*3/12 = 2; Ixy is
        // left out and keeps its default 0.
        return {static_cast<float>(bh), static_cast<float>(H * H * H * B / 12),
                static_cast<float>(B * B * B * H / 12)};
    case SectionShape::Triangle:
        // The right angle at the bottom left: the centroid's quadrants II and
        // IV hold more area than I and III, so Ixy < 0.
        return {static_cast<float>(bh) / 2.0f, static_cast<float>(H * H * H * B / 36),
                static_cast<float>(B * B * B * H / 36), static_cast<float>(-(B * B * H * H) / 72)};
    case SectionShape::Circle: {
        const float I = static_cast<float>(D * D * D * D * kPi / 64);
        return {D * D * kPi / 4, I, I, 0};
    }
    case SectionShape::Own:
        return {p.S, p.Ix, p.Iy, 0};
    }
    return {};
}

// A double stored as a single, or nothing when it does not fit: converting a
// value beyond the single range is undefined and would show as infinity.
std::optional<float> single(double v)
{
    // isfinite is needed beside the range test because a NaN compares false with FLT_MAX and would
    // pass.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
        return std::nullopt;
    return static_cast<float>(v);
}
} // namespace

const char* refusalMessage(SectionRefusal refusal)
{
    switch (refusal) {
    case SectionRefusal::None:
    case SectionRefusal::NoShape:
        return "";
    case SectionRefusal::BadForceCount:
        return "Количество сил должно быть целым числом от 0 до 25 !";
    case SectionRefusal::ZeroArea:
        return "Введите размеры сечения: B и H не должны быть равны нулю !";
    case SectionRefusal::ZeroDiameter:
        return "Введите диаметр сечения: D не должен быть равен нулю !";
    case SectionRefusal::OwnZeroArea:
        return "Введите площадь своего сечения (S сечен.) !";
    case SectionRefusal::OwnZeroIy:
        return "Введите свой Iy: при Mx и My, не равных нулю, он не должен быть равен нулю !";
    case SectionRefusal::OwnZeroIx:
        return "Введите свой Ix: при Mx и My, не равных нулю, он не должен быть равен нулю !";
    case SectionRefusal::TooLarge:
        return "Силы или их координаты слишком велики для расчёта !";
    }
    return "";
}

SectionSolution solveSection(const SectionProblem& p)
{
    const auto kind = p.shape();
    if (!kind)
        return {SectionRefusal::NoShape, {}};
    const SectionShape shape = *kind;
    SectionSolution out;
    SectionResult& r = out.result;
    r.shape = shape;

    const auto count = forceCount(p);
    if (!count)
        return {SectionRefusal::BadForceCount, {}};
    // The zero tests stand before the division N/A. Own's Ix and Iy are not tested yet, since they
    // matter only once both couples are known.
    if ((shape == SectionShape::Rectangle || shape == SectionShape::Triangle) &&
        static_cast<long long>(p.B) * p.H == 0)
        return {SectionRefusal::ZeroArea, {}};
    if (shape == SectionShape::Circle && p.D == 0)
        return {SectionRefusal::ZeroDiameter, {}};
    if (shape == SectionShape::Own && p.S == 0)
        return {SectionRefusal::OwnZeroArea, {}};

    // 1. Section properties.
    const Properties prop = properties(p, shape);
    r.A = prop.A;
    r.Ix = prop.Ix;
    r.Iy = prop.Iy;
    r.Ixy = prop.Ixy;

    // 2. Resultants, each new partial sum rounded to single.
    for (int i = 1; i <= *count; ++i) {
        const SectionForce& f = p.forces.at(i);
        double sign;
        // A direction other than 1 or 0 leaves the force out of all three sums.
        if (f.dir == 1)
            sign = 1;
        else if (f.dir == 0)
            sign = -1;
        else
            continue;
        const double F = static_cast<float>(f.F);
        // F = 100 inwards at Y = 2, then F = 40 outwards at Y = 1, give N = 100, then 60, and Mx =
        // 200, then 160.
        const auto N = single(r.N + sign * F);
        const auto Mx = single(r.Mx + sign * (F * f.Y));
        const auto My = single(r.My + sign * (F * f.X));
        if (!N || !Mx || !My)
            return {SectionRefusal::TooLarge, {}};
        r.N = *N;
        r.Mx = *Mx;
        r.My = *My;
    }

    // With either couple zero no slope is formed, so a zero Ix or Iy is let through.
    if (shape == SectionShape::Own && r.hasNeutralLine()) {
        if (r.Iy == 0)
            return {SectionRefusal::OwnZeroIy, {}};
        if (r.Ix == 0)
            return {SectionRefusal::OwnZeroIx, {}};
    }

    // 3. Axial stress.
    const auto sigmaN = single(r.N / r.A);
    if (!sigmaN)
        return {SectionRefusal::TooLarge, {}};
    r.sigmaN = *sigmaN;

    // 4. The triangle's stress gradient about its non-principal axes.
    if (shape == SectionShape::Triangle) {
        const double Ix = r.Ix, Iy = r.Iy, Ixy = r.Ixy, Mx = r.Mx, My = r.My;
        const double det = Ix * Iy - Ixy * Ixy; // B^4*H^4/1728 > 0
        // Ixy couples the axes: B = H = 6 gives Ix = Iy = 36, Ixy = -18 and det = 972, so Mx = 54
        // with My = 0 yields ky = 2 and also kx = 1.
        r.ky = (Mx * Iy - My * Ixy) / det;
        r.kx = (My * Ix - Mx * Ixy) / det;
        if (!std::isfinite(r.ky) || !std::isfinite(r.kx))
            return {SectionRefusal::TooLarge, {}};
    }

    // 5. Neutral line.
    if (shape == SectionShape::Triangle && r.hasNeutralLine()) {
        // With kx = 1 and ky = 2 the angle is about -26.6 degrees, and rounding down makes it -27.
        r.fi = Int(std::atan(-r.kx / r.ky) * 180 / kPi);
    } else if (r.hasNeutralLine()) {
        const double slope =
                -(static_cast<double>(r.My) * r.Ix) / (static_cast<double>(r.Iy) * r.Mx);
        r.fi = Int(std::atan(slope) * 180 / kPi);
    }

    // 6. Corner A, rectangle only: sigma at the corner beyond the x axis from y0.
    if (shape == SectionShape::Rectangle && r.hasNeutralLine()) {
        const auto y0 = single(-(static_cast<double>(r.sigmaN) * r.Ix) / r.Mx);
        if (!y0)
            return {SectionRefusal::TooLarge, {}};
        r.y0 = *y0;
        const double sN = r.sigmaN;
        const double mx = static_cast<double>(r.Mx) * p.H / (2.0 * r.Ix); // Mx*(H/2)/Ix
        const double my = static_cast<double>(r.My) * p.B / (2.0 * r.Iy); // My*(B/2)/Iy
        const double fi = *r.fi;
        double sigma = 0;
        // The sign of y0 picks the bottom or top edge and the sign of fi the side. With sigmaN =
        // 10, mx = 15, my = 5, y0 = -1 and fi = -27, A is the top right and sigma = 30. A slope
        // from 0 to just under one degree rounds to fi = 0, which leaves sigmaA empty.
        if (fi == 0)
            r.corner = Corner::None;
        else if (r.y0 >= 0 && fi > 0)
            r.corner = Corner::BottomRight, sigma = sN - mx + my;
        else if (r.y0 >= 0)
            r.corner = Corner::BottomLeft, sigma = sN - mx - my;
        else if (fi > 0)
            r.corner = Corner::TopLeft, sigma = sN + mx - my;
        else
            r.corner = Corner::TopRight, sigma = sN + mx + my;
        if (r.corner != Corner::None) {
            const auto sigmaA = single(std::fabs(sigma));
            if (!sigmaA)
                return {SectionRefusal::TooLarge, {}};
            r.sigmaA = *sigmaA;
        }
    }

    // Own is drawn as the unit square.
    const bool own = shape == SectionShape::Own;
    r.B = own ? int16_t{1} : p.B;
    r.H = own ? int16_t{1} : p.H;
    return out;
}

void applySolution(SectionProblem& p, const SectionSolution& solution)
{
    // A refused solution carries a default result; copying it would zero the problem's dimensions.
    if (!solution.ok())
        return;
    p.Ix = solution.result.Ix;
    p.Iy = solution.result.Iy;
    p.B = solution.result.B;
    p.H = solution.result.H;
}

} // namespace krivel
