// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four rolled-steel tables, each a list of rows in the standard's own
// order (by number, then by thickness), and the standard each follows. The
// rows live for the whole run.
#include "profiles/profile.h"

#include <string_view>
#include <vector>

namespace krivel {

const std::vector<IBeam>& iBeamTable(); // ibeams.cpp
std::string_view iBeamStandardName();

const std::vector<Channel>& channelTable(); // channels.cpp
std::string_view channelStandardName();

const std::vector<EqualAngle>& equalAngleTable(); // equalangles.cpp
std::string_view equalAngleStandardName();

const std::vector<UnequalAngle>& unequalAngleTable(); // unequalangles.cpp
std::string_view unequalAngleStandardName();

} // namespace krivel
