// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The section solver's message of a refusal, seen through one name, so the
// help follows the solver's naming in one line.
#include "section/sectionsolver.h"

namespace krivel {

inline const char* sectionRefusalMessage(SectionRefusal refusal) { return refusalMessage(refusal); }

} // namespace krivel
