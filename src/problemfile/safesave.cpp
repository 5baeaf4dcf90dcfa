// SPDX-License-Identifier: GPL-3.0-or-later
#include "problemfile/safesave.h"

#include <QFileInfo>
#include <QSaveFile>

namespace krivel {

bool saveSafely(const QString& path, const QByteArray& bytes, QString& error,
                const WriteBytes& write)
{
    QSaveFile file(path);
    // Never falls back to writing over the old file in place.
    file.setDirectWriteFallback(false);
    const QString where = QStringLiteral("«%1»").arg(QFileInfo(path).fileName());
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("файл %1 или его папка закрыты для "
                               "записи. Прежний файл не тронут.")
                        .arg(where);
        return false;
    }
    const bool written = write ? write(file, bytes) : file.write(bytes) == bytes.size();
    // A full disk may show only when the buffered bytes are flushed.
    if (!written || !file.flush()) {
        file.cancelWriting();
        file.commit(); // removes the temporary file
        error = QStringLiteral("запись файла %1 не удалась (нет места на "
                               "диске?). Прежний файл не тронут.")
                        .arg(where);
        return false;
    }
    if (!file.commit()) {
        error = QStringLiteral("файл %1 не удалось заменить. Прежний файл "
                               "не тронут.")
                        .arg(where);
        return false;
    }
    return true;
}

} // namespace krivel
