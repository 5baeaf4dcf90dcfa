// SPDX-License-Identifier: GPL-3.0-or-later
#include "problemfile/safesave.h"

#include "problemfile/problemfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <unistd.h>

namespace krivel {

namespace {
// As many links as the system itself follows before it calls them a circle.
constexpr int kMaxLinks = 40;
} // namespace

QString saveTarget(const QString& path)
{
    QFileInfo at(QFileInfo(path).absoluteFilePath());
    for (int links = 0; at.isSymLink(); ++links) {
        if (links == kMaxLinks)
            return QString();
        at.setFile(at.symLinkTarget());
    }
    return at.absoluteFilePath();
}

bool saveSafely(const QString& path, const QByteArray& bytes, QString& error,
                const WriteBytes& write)
{
    const QString where = QStringLiteral("«%1»").arg(QFileInfo(path).fileName());
    // The link's target is saved, beside itself (QSaveFile would replace a
    // circle of links by a file).
    const QString target = saveTarget(path);
    if (target.isEmpty()) {
        error = QStringLiteral("ссылки на файл %1 замкнуты в круг. Ничего не записано.").arg(where);
        return false;
    }
    QSaveFile file(target);
    // Never falls back to writing over the old file in place.
    file.setDirectWriteFallback(false);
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

int removeSaveLeftovers(const QString& path, const QByteArray& opening)
{
    const QString target = saveTarget(path);
    if (target.isEmpty())
        return 0;
    const QFileInfo final(target);
    const QRegularExpression own(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                         .arg(QRegularExpression::escape(final.fileName())));
    const QDir folder = final.absoluteDir();
    int removed = 0;
    for (const QFileInfo& f : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!own.match(f.fileName()).hasMatch() || f.ownerId() != ::getuid() ||
            f.size() > static_cast<qint64>(kMaxProblemFileBytes))
            continue;
        QFile leftover(f.absoluteFilePath());
        if (!leftover.open(QIODevice::ReadOnly))
            continue;
        const QByteArray start = leftover.read(opening.size());
        leftover.close();
        if (opening.startsWith(start) && leftover.remove())
            ++removed;
    }
    return removed;
}

} // namespace krivel
