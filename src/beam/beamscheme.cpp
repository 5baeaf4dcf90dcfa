// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/beamscheme.h"

namespace krivel {

const SchemeEntry& schemeEntry(SupportScheme scheme)
{
    static const SchemeEntry twoHinges{"TwoHinges", "Check1", "twoHinges", true};
    static const SchemeEntry fixedLeft{"FixedLeft", "Check2", "fixedEnd", false};
    switch (scheme) {
    case SupportScheme::TwoHinges:
        return twoHinges;
    case SupportScheme::FixedLeft:
        return fixedLeft;
    }
    return twoHinges; // not reached: every scheme has its case
}

std::vector<BeamSupport> schemeSupports(SupportScheme scheme, double length, double ps, double vs)
{
    (void)length; // a scheme with a fixed right end stands it at `length`
    switch (scheme) {
    case SupportScheme::TwoHinges:
        return {{SupportKind::Hinge, ps}, {SupportKind::Hinge, vs}};
    case SupportScheme::FixedLeft:
        return {{SupportKind::Fixed, 0}};
    }
    return {};
}

SupportScheme schemeOfBoxes(bool twoHingesBox)
{
    return twoHingesBox ? SupportScheme::TwoHinges : SupportScheme::FixedLeft;
}

} // namespace krivel
