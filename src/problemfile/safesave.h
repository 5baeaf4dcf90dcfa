// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a file so that nothing is ever half written: the bytes go to a
// temporary file in the same folder, which replaces the old file by a rename
// only once every byte is written and flushed. A crash, a full disk or a
// folder without the right to write leaves the old file as it was.
//
// A symbolic link is written through: the file it leads to gets the bytes
// (its temporary file beside it) and the link stays a link. Links that lead
// round in a circle are refused.
//
// The temporary file is the target's name, a dot and six letters or digits
// («балка.krivel.a1B2c3»). A program killed between writing and renaming
// leaves it behind; removeSaveLeftovers() takes such files away later.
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

// The file a save of `path` writes: `path` with its symbolic links followed
// (the file need not exist); empty when the links go round in a circle.
QString saveTarget(const QString& path);

// Removes the temporary files a save of `path` left behind: regular files of
// this user beside the target, named as the save names them, empty or
// beginning with `opening` (a file cut short: a beginning of it). Nothing else
// is ever touched. Returns how many went.
int removeSaveLeftovers(const QString& path, const QByteArray& opening);

} // namespace krivel
