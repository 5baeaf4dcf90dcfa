// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a file so that nothing is ever half written: the bytes go to a
// temporary file in the same folder, which replaces the old file by a rename
// only once every byte is written and flushed. A crash, a full disk or a
// folder without the right to write leaves the old file as it was.
#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace krivel {

// Writes the bytes to the open temporary file; false on failure. Tests pass
// their own to stand for a full disk.
using WriteBytes = std::function<bool(QIODevice& file, const QByteArray& bytes)>;

// True when `path` now holds `bytes`; otherwise `error` says what failed, in
// Russian, to follow "Задача не сохранена: ".
bool saveSafely(const QString& path, const QByteArray& bytes, QString& error,
                const WriteBytes& write = {});

} // namespace krivel
