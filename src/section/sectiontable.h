// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The section data table: one paragraph that lists the problem as stored, for
// the shared table window's field `znach`. Nothing is computed.
//
//   " Тип сечения: " + combo text
//   + the dimensions of the kind the text selects (none: the text ends here):
//       Rectangle, Triangle  " Размеры сечения: B - " B "м, Н - " H "м, Действующие силы: "
//       Circle               " Размеры сечения: D - " D "м, Действующие силы: "
//       Own                  " Размеры сечения: Ix - " Ix "м^4 " " Действующие силы: "
//   + unless the ks text is exactly "0", three lists over slots 1..n
//     (n = the ks text as a 16-bit integer; none when n <= 0):
//       " а) Величины сил: "    i ") " F "H "
//       " б) Координаты сил: "  i ") " "X= " X " " "Y= " Y " "
//       " в) Направление сил: " i ") " dir " "
//
// The pieces follow one another with nothing between, so blanks double where
// two meet. "Н" in "м, Н - " is Cyrillic; the force unit "H " is Latin.
// Integers are written in plain decimal, Ix, X and Y as singles.
#include "section/sectionproblem.h"

#include <string>

namespace krivel {

std::string sectionTableText(const SectionProblem& problem);

} // namespace krivel
