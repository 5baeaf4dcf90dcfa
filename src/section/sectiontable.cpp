// SPDX-License-Identifier: GPL-3.0-or-later
#include "section/sectiontable.h"

#include "basic/numbertext.h"
#include "basic/parse.h"

#include <algorithm>

namespace krivel {

// Builds the paragraph by appending to one string from left to right: the combo text, the
// dimensions of its kind, then three passes over the same force slots. There are two early exits,
// when the text selects no kind and when the count text is exactly "0"; what was appended before
// them is then the whole result.
std::string sectionTableText(const SectionProblem& p)
{
    const char sep = p.decimalSeparator;
    std::string t = " Тип сечения: ";
    t += p.comboText;

    const auto shape = p.shape();
    if (!shape)
        return t;
    switch (*shape) {
    case SectionShape::Rectangle:
    case SectionShape::Triangle:
        t += " Размеры сечения: B - " + intText(p.B) + "м, Н - " + intText(p.H) +
                "м, Действующие силы: ";
        break;
    case SectionShape::Circle:
        t += " Размеры сечения: D - " + intText(p.D) + "м, Действующие силы: ";
        break;
    case SectionShape::Own:
        t += " Размеры сечения: Ix - " + singleText(p.Ix, sep) + "м^4 " + " Действующие силы: ";
        break;
    }

    // A text that gives no 16-bit number does not leave here: n becomes 0 below, and the three
    // list headings appear with nothing after them.
    if (p.ksText == "0")
        return t;
    // The window keeps the count within the 25 slots; a count beyond them
    // lists the 25 slots there are.
    const int n = std::min<int>(parseInt16(p.ksText, sep).value_or(0), kSectionForceSlots);

    t += " а) Величины сил: ";
    for (int i = 1; i <= n; ++i)
        t += intText(i) + ") " + intText(p.forces.at(i).F) + "H ";
    t += " б) Координаты сил: ";
    for (int i = 1; i <= n; ++i)
        t += intText(i) + ") " + "X= " + singleText(p.forces.at(i).X, sep) + " " +
                "Y= " + singleText(p.forces.at(i).Y, sep) + " ";
    t += " в) Направление сил: ";
    for (int i = 1; i <= n; ++i)
        t += intText(i) + ") " + intText(p.forces.at(i).dir) + " ";
    return t;
}

} // namespace krivel
