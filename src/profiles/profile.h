// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the rolled-steel tables, one struct per kind of profile, each
// cell as the standard prints it. Units as the tables give them:
//   h, b, s, t, B, d       mm   (dimensions of the drawing)
//   A                      cm²
//   I (Ix, Iy, Ix0, ...)   cm⁴
//   W (Wx, Wy), Sx         cm³
//   i (ix, iy, ...)        cm   (radii of gyration)
//   z0, x0, y0             cm   (distances of the centroid from the outer faces)
//   mass                   kg/m
//   tgAlpha                —
// The axes are the tables' own: x is the axis of bending in the plane of the
// web (for an angle: parallel to the leg of width b, or B for an unequal
// angle), y across it; all through the centroid.
#include <string_view>

namespace krivel {

// I-beam with sloped inner faces of the flanges: h the height, b the flange
// width, s the web thickness, t the mean flange thickness. Sx is the static
// moment of the half section about x; Wy = Iy / (b/2).
struct IBeam {
    std::string_view number; // «10», «18а»
    double h, b, s, t;
    double A, Ix, Wx, ix, Sx, Iy, Wy, iy, mass;
};

// Channel with sloped inner faces of the flanges: as an I-beam with the
// flanges on one side of the web; z0 is the distance from the web's back to
// the centroid, so Wy = Iy / (b - z0), the modulus for the flanges' tips.
struct Channel {
    std::string_view number; // «5У», «6,5У», «16аУ»
    double h, b, s, t;
    double A, Ix, Wx, ix, Sx, Iy, Wy, iy, z0, mass;
};

// Equal-leg angle: b the leg width, d the thickness. x is the central axis
// parallel to a leg, x0 the principal axis of the maximum (along the
// bisector of the legs, the axis of symmetry) and y0 that of the minimum
// (across it), so Ix0 + Iy0 = Ix + Iy = 2 Ix. z0 is the distance of the
// centroid from a leg's back (the modulus for a leg's tip is Ix / (b - z0);
// the table prints none).
struct EqualAngle {
    std::string_view number; // «2», «2,5», «6,3»: the leg in cm
    double b, d;
    double A, Ix, ix, Ix0, ix0, Iy0, iy0, z0, mass;
};

// Unequal-leg angle: B the long leg, b the short one, d the thickness. x is
// parallel to the short leg, y to the long one; u is the principal axis of
// the minimum, turned from y by the angle α with tg α as printed. x0 is the
// centroid's distance from the long leg's back, y0 from the short leg's
// (the moduli for the legs' tips are Ix / (B - y0) and Iy / (b - x0); the
// table prints none).
struct UnequalAngle {
    std::string_view number; // «2,5/1,6»: the legs in cm
    double B, b, d;
    double A, Ix, ix, Iy, iy, Iu, iu, tgAlpha, x0, y0, mass;
};

// The principal maximum of an unequal angle, which its table leaves out:
// the sum of the central moments is the same about every pair of
// perpendicular axes, so Iv = Ix + Iy - Iu.
inline double principalMaximum(const UnequalAngle& a) { return a.Ix + a.Iy - a.Iu; }

} // namespace krivel
