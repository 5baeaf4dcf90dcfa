// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's title: every window caption and message box title.

namespace krivel {

inline constexpr const char* kAppTitle = "КРИВЕЛЬ";

} // namespace krivel
