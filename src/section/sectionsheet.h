// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The section sheet: the section of one kind with its x and y axes, a mark at
// every force, the marks of N and of the two couples Mx and My, the neutral
// line and five texts. One drawing routine serves the drawing window and the
// printer page; the screen forms are pryam, treygolnik, krug, svoi and the
// page forms pryam1, treygolnik1, krug1, svoi1.
//
// Sheet coordinates are twips, x to the right, y downwards. The scale k
// (twips per metre) is 2000/max(B, H) for the rectangle and the triangle,
// 1000/D for the circle and 2000 for Own (1000 over the farthest |x| or |y|
// of a handed-over outline, which is drawn in place of the unit square); it
// is held as its 15-digit number
// text and read back, so k for max(B, H) = 3 is 666.666666666667. The centre
// is (cx, 4000) with cx = 4000 + shift (plus Int(k*B/3) for the triangle);
// the force at (X, Y) metres is drawn at (cx + Int(k*X), 4000 - Int(k*Y)).
//
// Marks, radius 100 twips: into the section (or a positive resultant) a circle
// with its two diagonals; out of it (or a negative resultant) a circle with a
// solid dot of 50 circles of radii 50..1.
//
// On the screen the routine draws with the window's current pen and sets the
// label slots Label1..Label5 (N, Mx, My, fi, the stress at corner A; Label5
// red). On the page everything moves right by 1500 twips (700 for the
// triangle), the pen is 2 printer pixels wide, and the captions the screen
// left in the drawing window's slots are printed at the same places. These
// differences are the SectionMedium; the routine itself is the same for both.
//
// A sheet draws a solution the window has already made (solveSection, once
// per build) of the problem it was made from; it turns the solution's metres
// into twips, never solves again and changes nothing in the problem. A
// refused solution draws nothing and its refusal is returned; None when the
// sheet is drawn.
#include "draw/drawtarget.h"
#include "draw/labelslots.h"
#include "section/sectionproblem.h"
#include "section/sectionsolver.h"

namespace krivel {

// The scale k of a solved build, as the sheet reads it back from its number
// text: from the dimensions the sheet draws (Own: the unit square).
double sectionScale(const SectionProblem& problem, const SectionResult& result);

// The neutral line on the sheet, from the result in metres: k*y(dx/k) rounded
// down, where dx is a horizontal offset in twips from the centre and k the
// scale in twips per metre, formed as
//     Int(k*((My*Ix*(-dx)) / (k*(Iy*Mx)) - sigmaN*Ix/Mx)),
// the triangle's from its gradient as Int(k*((kx*(-dx)) / (k*ky) - sigmaN/ky)).
// Only for a result with a neutral line.
double neutralLineRise(const SectionResult& r, double k, double dx);

// The text of N's label (Label1) without its unit: |sigmaN*A| as the kind
// forms it from the single sigmaN (the circle in double: 100.000001490116
// for N = 100 on D = 10).
std::string sectionForceText(const SectionProblem& problem, const SectionResult& result);

// The page's shift of every x coordinate: 1500, or 700 for the triangle.
double pageShift(SectionShape shape);

// What differs between the drawing window and the page.
struct SectionMedium {
    double shift = 0; // added to every x
    int16_t pen = 0;  // pen width set before drawing; 0: the target's current pen
    // How a label text reaches the medium: into its slot on the window, or
    // the slot's caption in `captions` printed at the place on the page.
    void (*label)(DrawTarget& target, const SectionMedium& medium, Slot slot, float left, float top,
                  const std::string& text, bool red) = nullptr;
    const LabelSlots* captions = nullptr;
};
SectionMedium screenMedium();
SectionMedium pageMedium(SectionShape shape, const LabelSlots& captions);

// The one sheet routine: the solution's kind on the given medium.
SectionRefusal drawSection(const SectionProblem& problem, const SectionSolution& solution,
                           DrawTarget& target, const SectionMedium& medium);

// The sheet of the solution's kind on the drawing window, or on the page with
// `captions`, the drawing window's label slots.
SectionRefusal drawSectionScreen(const SectionProblem& problem, const SectionSolution& solution,
                                 DrawTarget& window);
SectionRefusal drawSectionPage(const SectionProblem& problem, const SectionSolution& solution,
                               DrawTarget& page, const LabelSlots& captions);

// The entry points of each kind: screen and page. A solution of another kind
// draws nothing (NoShape).
SectionRefusal pryam(const SectionProblem& p, const SectionSolution& s, DrawTarget& window);
SectionRefusal treygolnik(const SectionProblem& p, const SectionSolution& s, DrawTarget& window);
SectionRefusal krug(const SectionProblem& p, const SectionSolution& s, DrawTarget& window);
SectionRefusal svoi(const SectionProblem& p, const SectionSolution& s, DrawTarget& window);
SectionRefusal pryam1(const SectionProblem& p, const SectionSolution& s, DrawTarget& page,
                      const LabelSlots& captions);
SectionRefusal treygolnik1(const SectionProblem& p, const SectionSolution& s, DrawTarget& page,
                           const LabelSlots& captions);
SectionRefusal krug1(const SectionProblem& p, const SectionSolution& s, DrawTarget& page,
                     const LabelSlots& captions);
SectionRefusal svoi1(const SectionProblem& p, const SectionSolution& s, DrawTarget& page,
                     const LabelSlots& captions);

} // namespace krivel
