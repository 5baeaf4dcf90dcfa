// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every Russian text of the printer road below the student's messages
// (those are in printing.h), rows of the text catalogue. %1, %2 are filled in
// with QString::arg.
#include "draw/textcatalogue.h"

namespace krivel {

inline constexpr const char* kRefusedAtStart = text(TextId::RefusedAtStart);
inline constexpr const char* kRefusedAtEnd = text(TextId::RefusedAtEnd);
inline constexpr const char* kQueueRefused = text(TextId::QueueRefused);
inline constexpr const char* kNoFileMade = text(TextId::NoFileMade);
inline constexpr const char* kFileNotWritten = text(TextId::FileNotWritten);
inline constexpr const char* kNoAnswer = text(TextId::NoAnswer);

} // namespace krivel
