// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/beamentrychecks.h"

#include "basic/numbertext.h"
#include "basic/parse.h"
#include "beam/beamproblem.h"
#include "draw/windowtexts.h"

namespace krivel {

// Accepts a typed entry in two steps: the text must first parse as a 16-bit number, then the
// switch applies the range for that kind of entry. beamEntryRefusal puts the same ranges into
// words, so a bound changed in one function has to change in the other.
std::optional<int16_t> beamEntryValue(BeamEntry entry, std::string_view text, char separator,
                                      std::string_view lengthText)
{
    const auto v = parseInt16(text, separator);
    if (!v)
        return std::nullopt;
    bool takes = true;
    switch (entry) {
    case BeamEntry::Length:
        takes = *v > 0;
        break;
    case BeamEntry::Hinge: {
        // Against the length as typed, a fraction included.
        const auto lo = parseNumber(lengthText, separator);
        // The length is not rounded here: with 2.5 typed in lo, a hinge at 2 passes and one at 3
        // is refused. A length that does not parse refuses every hinge.
        takes = *v >= 0 && lo && *lo >= *v;
        break;
    }
    case BeamEntry::Count:
        takes = *v >= 0 && *v <= kBeamMaxCount;
        break;
    // Directions other than 0 and 1 pass too; beamModel leaves such loads out later.
    case BeamEntry::LoadValue:
        break;
    case BeamEntry::Zoom:
        takes = *v >= 0 && *v <= kBeamZoomMax;
        break;
    }
    return takes ? v : std::nullopt;
}

std::string beamEntryRefusal(BeamEntry entry, char separator)
{
    switch (entry) {
    case BeamEntry::Length:
        // The box takes what fits 16 bits; a sheet is drawn up to 7000 L.
        return withAcceptedLine(kWrongValue,
                                acceptedLine(1,
                                             intText(kInt16Max) + ", для построения — не больше " +
                                                     intText(kBeamTwips),
                                             separator));
    // The upper bound is given in words because the typed length is not passed in.
    case BeamEntry::Hinge:
        return withAcceptedLine(kWrongValue, acceptedLine(0, "длины стержня L", separator));
    case BeamEntry::Count:
        return withAcceptedLine(text(TextId::WrongCount),
                                acceptedLine(0, kBeamMaxCount, separator));
    case BeamEntry::LoadValue:
        return withAcceptedLine(kWrongValue, acceptedLine(kInt16Min, kInt16Max, separator));
    case BeamEntry::Zoom:
        return withAcceptedLine(kWrongValue, acceptedLine(0, kBeamZoomMax, separator));
    }
    return kWrongValue;
}

} // namespace krivel
