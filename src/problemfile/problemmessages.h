// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message boxes of the problem files, written once: the windows show them
// and the help lists them. Each is a row of the text catalogue.
#include "draw/textcatalogue.h"

namespace krivel {

// Asked once at a start when the last run kept its problems.
constexpr const char* kRestoreQuestion = text(TextId::RestoreQuestion);
// The end of a run that could not keep the problems for the next start: the
// reason follows.
constexpr const char* kRecoveryNotKept = text(TextId::RecoveryNotKept);
// A file the reader refused: the file's name and the reader's reason follow.
constexpr const char* kNotOpened = text(TextId::NotOpened);
// A save that failed: what failed follows; the old file is kept.
constexpr const char* kNotSaved = text(TextId::NotSaved);
// Asked before «Открыть…», «Недавние задачи» or «Новая задача» replace
// entries that differ from their file (or from the empty window).
constexpr const char* kSaveChangesQuestion = text(TextId::SaveChangesQuestion);

} // namespace krivel
