// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message boxes of the problem files, written once: the windows show them
// and the help lists them.
namespace krivel {

// Asked once at a start when the last run kept its problems.
constexpr const char* kRestoreQuestion = "Восстановить последнюю задачу?";
// The end of a run that could not keep the problems for the next start: the
// reason follows.
constexpr const char* kRecoveryNotKept = "Задача не сохранена для восстановления: ";
// A file the reader refused: the file's name and the reader's reason follow.
constexpr const char* kNotOpened = "Задача не открыта: ";
// A save that failed: what failed follows; the old file is kept.
constexpr const char* kNotSaved = "Задача не сохранена: ";
// Asked before «Открыть…», «Недавние задачи» or «Новая задача» replace
// entries that differ from their file (or from the empty window).
constexpr const char* kSaveChangesQuestion = "Сохранить изменения в задаче?";

} // namespace krivel
