// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a picture or PDF file that could not be written (savedfile.h):
// the message, then the path and one of the reasons in brackets.
#include "draw/textcatalogue.h"

namespace krivel {

inline constexpr const char* kFileNotSavedMessage = text(TextId::FileNotSaved);
inline constexpr const char* kNoRoomOnDisk = "на диске нет места";
inline constexpr const char* kFolderClosed = "в эту папку нельзя записать файл";
inline constexpr const char* kWriteFailed = "ошибка записи";

} // namespace krivel
