// SPDX-License-Identifier: GPL-3.0-or-later
#include "section/sectionentrychecks.h"

#include "basic/parse.h"
#include "draw/windowtexts.h"
#include "section/sectionproblem.h"

namespace krivel {

// Number is settled by parseSingle alone; the other kinds share one 16-bit parse and differ only
// in the range set on its result. The bounds here and those named in sectionEntryRefusal must
// change together.
bool sectionEntryTakes(SectionEntry entry, std::string_view text, char separator)
{
    if (entry == SectionEntry::Number)
        return parseSingle(text, separator).has_value();
    const auto v = parseInt16(text, separator);
    // The range cases test v first, so a text that did not parse is refused before it is
    // dereferenced.
    switch (entry) {
    case SectionEntry::Count:
        return v && *v >= 0 && *v <= kSectionForceSlots;
    case SectionEntry::OwnI:
        return v && *v >= 0;
    case SectionEntry::OwnS:
        return v && *v > 0;
    case SectionEntry::Whole:
    case SectionEntry::Number:
        break;
    }
    return v.has_value();
}

std::string sectionEntryRefusal(SectionEntry entry, char separator)
{
    switch (entry) {
    case SectionEntry::Count:
        return withAcceptedLine(kWrongValue, acceptedLine(0, kSectionForceSlots, separator));
    // Above 0 means from 1 for a whole number, so OwnS names 1 as its least value and OwnI 0.
    case SectionEntry::OwnI:
    case SectionEntry::OwnS:
        // Ix, Iy and S are checked as whole numbers but keep what was typed.
        return withAcceptedLine(
                kWrongValue,
                acceptedFractionLine(entry == SectionEntry::OwnS ? 1 : 0, kInt16Max, separator));
    case SectionEntry::Whole:
        return withAcceptedLine(kWrongValue, acceptedLine(kInt16Min, kInt16Max, separator));
    case SectionEntry::Number:
        return withAcceptedLine(kWrongValue, acceptedAnyNumberLine(separator));
    }
    // Reached only by a value outside the enumerators.
    return kWrongValue;
}

} // namespace krivel
