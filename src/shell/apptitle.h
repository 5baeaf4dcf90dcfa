// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's title: every window caption and message box title.
#include "draw/textcatalogue.h"

namespace krivel {

inline constexpr const char* kAppTitle = text(TextId::AppTitle);

} // namespace krivel
