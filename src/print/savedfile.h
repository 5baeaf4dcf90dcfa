// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures and PDF files written whole or not at all. What a writer produces
// goes to a temporary file beside the target (QSaveFile) and replaces the
// target only when every byte is written; a writer that fails, a full disk or
// a folder closed for writing leave the old file as it was, and the reason is
// said in Russian. Qt's PDF, SVG and image writers all take a QIODevice, so
// each of them writes through here.
#include <QString>

#include <functional>
#include <string>

class QIODevice;

namespace krivel {

// Writes `path` through `write`, which fills the device and returns false when
// it could not. True when the file is in place, complete; otherwise `whyNot`
// says why (in Russian) and the file at `path`, if any, is untouched.
bool writeWhole(const QString& path, const std::function<bool(QIODevice&)>& write,
                std::string& whyNot);

// What follows kFileNotSavedMessage («Файл не сохранён: », savemessages.h)
// when a file was not written: the path, then the reason in brackets.
std::string notSavedDetail(const QString& path, const std::string& whyNot);

} // namespace krivel
