// SPDX-License-Identifier: GPL-3.0-or-later
#include "profiles/selection.h"

#include "profiles/profiletables.h"

namespace krivel {

// The whole table is scanned on each call, so its rows need not be in order of Wx.
Selection<IBeam> smallestIBeam(double requiredWx)
{
    return smallestByModulus(iBeamTable(), requiredWx);
}

Selection<Channel> smallestChannel(double requiredWx)
{
    return smallestByModulus(channelTable(), requiredWx);
}

} // namespace krivel
