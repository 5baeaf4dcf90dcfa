// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handing work that may block on the print scheduler to a thread of its own.
// The window's thread waits for it with its event loop running (windows
// repaint), under a small modal note «Печать…» and a busy cursor, so nothing
// else can be started meanwhile; it waits at most a time limit.
#include <chrono>
#include <functional>

namespace krivel {

// About as long as a student waits for a printer before giving up on it.
inline constexpr std::chrono::milliseconds kPrintTimeLimit{15000};

// Runs `work` on a thread of its own and waits at most `limit` for it.
// Returns true when it ended in time. Otherwise the caller has given it up:
// `work` runs on, and when it ends, `late` runs on its thread (to undo what it
// did); the caller must share nothing with either but what they own.
bool handOverWithin(std::function<void()> work, std::function<void()> late,
                    std::chrono::milliseconds limit);

} // namespace krivel
