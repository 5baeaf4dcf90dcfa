// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/savedfile.h"

#include "basic/qtext.h"
#include "print/savemessages.h"

#include <QDir>
#include <QSaveFile>

namespace krivel {

namespace {
const char* reasonOf(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ResourceError: // ENOSPC, EDQUOT
        return kNoRoomOnDisk;
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return kFolderClosed;
    default:
        return kWriteFailed;
    }
}
} // namespace

bool writeWhole(const QString& path, const std::function<bool(QIODevice&)>& write,
                std::string& whyNot)
{
    QSaveFile file(path);
    // Never write over the target in place, even where no temporary file can
    // be made beside it: the old file stays until the new one is whole.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        whyNot = reasonOf(file.error());
        return false;
    }
    const bool written = write(file);
    // A writer may report success over a device that failed under it (Qt's
    // PDF and SVG writers do not look at the device's errors): the device's
    // own error decides too.
    if (!written || file.error() != QFileDevice::NoError) {
        whyNot = reasonOf(file.error() != QFileDevice::NoError ? file.error()
                                                                : QFileDevice::WriteError);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        whyNot = reasonOf(file.error());
        return false;
    }
    return true;
}

std::string notSavedDetail(const QString& path, const std::string& whyNot)
{
    return fromQ(QDir::toNativeSeparators(path)) + " (" + whyNot + ")";
}

} // namespace krivel
