// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's build of a problem: a problem file's text in, everything the
// desktop program would show for it out, as one JSON text:
//
//   {"task": "beam"|"section"|"composite"|"indeterminate"|"",
//    "messages": [the boxes the build shows, in order],
//    "sheet": [the screen sheet's operations, web/sheetrecorder.h],
//    "svg": the screen sheet as an SVG document (draw/svgtarget.h), or "",
//    "labels": [{"slot", "caption", "left", "top", "color"} for each slot],
//    "table": the table window's text (the load listing, the section's data),
//    "report": the printed report (the two beams),
//    "page": [the printed page's operations],
//    "pageSvg": the printed page as an SVG document of the desktop's PDF
//    page's printable area (kPageWidthTwips x kPageHeightTwips), its texts
//    in the page's font and the report wrapped where that page wraps it,
//    or "",
//    "solution": «Решение» as plain text, "solutionHtml": the same as HTML
//    (web/solutionhtml.h), "pictures": [[operations] per picture],
//    "file": the problem file of the entries read, as the desktop program
//    writes it (what the page saves), or "" when the reader refused,
//    "field": the field a refusal names, for the page to focus: the reader's
//    path ("beam.lo", "beam.forces[0].pos"), "composite.row.N.b" (.h, .d,
//    .profile, .x, .y) for a row's box the composite task refuses,
//    "composite.row.N" for the row as a whole, "solution.q" (.L, .sigma, .E,
//    .I, .n) for the first refused field of «Решение»,
//    "indeterminate.length", "indeterminate.hinge.N" (the N-th hinge box),
//    "indeterminate.force.N.at" (.value), "indeterminate.couple.N.at"
//    (.value), "indeterminate.span.N.l1" (.l2, .q1, .q2) for the box the
//    indeterminate window's refusal focuses (N its row, 1-based); or "",
//    "handOver": a built composite section handed over to the section task
//    («Во внецентренное растяжение»), as a section problem file whose kind,
//    boxes Ix, Iy, S, record and outline the section window takes; or ""}
//
// The messages are the problem file's refusal, the refusal of the build, and
// one for each refused field of «Решение».
//
// The same routines as the desktop's windows run, in the same order: the
// problem file's reader, the solver once per build, the screen sheet, the
// page from the screen's label captions, the report, the worked solution.
#include <array>
#include <string>
#include <string_view>

namespace krivel {

// What is typed above «Решение», as the solution window's fields hold it: q
// (кН/м), L (м), [σ] (МПа), E (ГПа), I (см⁴), n. An empty field is not
// given; one that is not a number of at least 0 is refused with the window's
// message and not given either.
using SolutionFields = std::array<std::string, 6>;

// The printable area of the desktop's PDF page (A4 portrait, a quarter inch
// margins, print/pagetarget.h), twips: the page the browser prints.
constexpr double kPageWidthTwips = 11180.4;
constexpr double kPageHeightTwips = 16119.6;

std::string webBuild(std::string_view problemText, char separator,
                     const SolutionFields& fields = {});

} // namespace krivel
