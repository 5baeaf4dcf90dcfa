#pragma once
// The section sheet: the section of one kind with its x and y axes, a mark at
// every force, the marks of N and of the two couples Mx and My, the neutral
// line and five texts. One drawing routine serves the drawing window and the
// printer page; the screen forms are pryam, treygolnik, krug, svoi and the
// page forms pryam1, treygolnik1, krug1, svoi1.
//
// Sheet coordinates are twips, x to the right, y downwards. The scale k
// (twips per metre) is 2000/max(B, H) for the rectangle and the triangle,
// 1000/D for the circle and 2000 for Own; it is held as its 15-digit number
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
// left in the drawing window's slots are printed at the same places.
//
// Every routine solves first (solveSection, with its write-back into the
// problem) and draws nothing when the build is refused; it returns the
// refusal, None when it has drawn.
#include "draw/drawtarget.h"
#include "draw/labelslots.h"
#include "section/sectionproblem.h"
#include "section/sectionsolver.h"

namespace krivel {

// The scale k of a kind, as the sheet reads it back from its number text.
// The problem's B, H, D must be those after the solve (Own: B = H = 1).
double sectionScale(const SectionProblem& problem, SectionShape shape);

// The page's shift of every x coordinate: 1500, or 700 for the triangle.
double pageShift(SectionShape shape);

// Screen sheets.
SectionRefusal pryam(SectionProblem& problem, DrawTarget& window);
SectionRefusal treygolnik(SectionProblem& problem, DrawTarget& window);
SectionRefusal krug(SectionProblem& problem, DrawTarget& window);
SectionRefusal svoi(SectionProblem& problem, DrawTarget& window);

// Printed sheets; `captions` are the drawing window's label slots.
SectionRefusal pryam1(SectionProblem& problem, DrawTarget& page, const LabelSlots& captions);
SectionRefusal treygolnik1(SectionProblem& problem, DrawTarget& page, const LabelSlots& captions);
SectionRefusal krug1(SectionProblem& problem, DrawTarget& page, const LabelSlots& captions);
SectionRefusal svoi1(SectionProblem& problem, DrawTarget& page, const LabelSlots& captions);

// The routine of a kind, screen or page.
SectionRefusal drawSectionScreen(SectionShape shape, SectionProblem& problem, DrawTarget& window);
SectionRefusal drawSectionPage(SectionShape shape, SectionProblem& problem, DrawTarget& page,
                               const LabelSlots& captions);

} // namespace krivel
