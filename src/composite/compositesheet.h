// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The composite section's sheet: the section to scale with every part (the
// solid parts hatched at 45°, the holes left blank inside their outline)
// and each part's own centroid (a small ring), the given axes x and y
// through the given origin, the central axes xc and yc through the
// section's centroid C (a ring with a cross), the principal axes u and v
// turned by α0 (in red), and four texts: A, I_u, I_v and α0.
//
// Sheet coordinates are twips, x to the right, y downwards. The scale k
// (twips per cm) fits the larger side of the box that holds the outline,
// the given origin and C into kCompositeFit twips; that box's middle lies at
// (kCompositeCx, kCompositeCy). A point (x, y) cm is drawn at
// (kCompositeCx + k*(x - xm), kCompositeCy - k*(y - ym)).
//
// The texts go into label slots on the window: Label1..Label4 the values
// (A in cm², I in cm⁴, α0 in degrees, four significant digits),
// Label5 and Label6 the names u and v at their axes' ends (red), maq and mam
// xc and yc; x and y are drawn as strokes. On the page everything moves right
// by kCompositePageShift, the pen is 2 printer pixels wide, and each text is
// printed at its place.
//
// The sheet draws a solution already made (solveComposite, once per build)
// and never solves again; a refused solution draws nothing and its refusal
// is returned.
#include "composite/compositeproblem.h"
#include "composite/compositesolver.h"
#include "draw/drawtarget.h"

#include <string>

namespace krivel {

inline constexpr double kCompositeCx = 4290;
inline constexpr double kCompositeCy = 4700;
inline constexpr double kCompositeFit = 4600;
inline constexpr double kCompositePageShift = 1500;

// The sheet's scale: twips per cm of the given axes, and the middle of the
// box it fits.
struct CompositeScale {
    double k = 1;
    PlanePoint middle;
};
CompositeScale compositeScale(const CompositeResult& result);

// A value as the sheet's texts show it: four significant digits, no
// exponent, the decimal separator given, negative zero as 0.
std::string compositeValueText(double value, char decimalSeparator);

// What differs between the drawing window and the page.
struct CompositeMedium {
    double shift = 0;  // added to every x
    int16_t pen = 0;   // pen width set before drawing; 0: the target's current pen
    bool page = false; // texts printed (page) or shown in slots (window)
    // The parts and the given axes alone (a task card): nothing the solution
    // finds, no centroid, no central or principal axes, no values.
    bool partsOnly = false;
};

CompositeRefusal drawComposite(const CompositeSolution& solution, DrawTarget& target,
                               const CompositeMedium& medium, char decimalSeparator);

// The sheet on the drawing window, and on the printer page.
CompositeRefusal drawCompositeScreen(const CompositeSolution& solution, DrawTarget& window,
                                     char decimalSeparator);
CompositeRefusal drawCompositePage(const CompositeSolution& solution, DrawTarget& page,
                                   char decimalSeparator);

} // namespace krivel
