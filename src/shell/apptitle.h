#pragma once
// The program's title: every window caption and message box title.

namespace krivel {

inline constexpr const char* kAppTitle = "КРИВЕЛЬ";

} // namespace krivel
