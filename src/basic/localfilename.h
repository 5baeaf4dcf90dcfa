// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names as the file system holds them: bytes. Qt decodes them as UTF-8
// and turns a byte that is not UTF-8 into U+FFFD, so a file named in another
// encoding (a Latin-1 "é" from an old archive) cannot be found again. Here a
// name decodes as QFile::decodeName does where it is valid UTF-8, and every
// other byte 0xXY becomes the lone surrogate U+DCXY, which encodes back to
// the byte: bytes -> text -> bytes gives the same bytes for every name.
#include <QString>

#include <string>

namespace krivel {

QString fileNameFromLocal(const std::string& bytes);
std::string localFromFileName(const QString& name);

} // namespace krivel
