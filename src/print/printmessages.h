// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every Russian text of the printer road below the student's messages
// (those are in printing.h), in one place. %1, %2 are filled in with QString::arg.

namespace krivel {

inline constexpr const char* kRefusedAtStart = "принтер «%1» не принял задание";
inline constexpr const char* kRefusedAtEnd = "принтер не принял лист";
inline constexpr const char* kQueueRefused = "принтер «%1» не принял лист (%2)";
inline constexpr const char* kNoFileMade = "не удалось создать файл в папке %1";
inline constexpr const char* kFileNotWritten = "не удалось записать файл %1";
inline constexpr const char* kNoAnswer = "принтер не отвечает";

} // namespace krivel
