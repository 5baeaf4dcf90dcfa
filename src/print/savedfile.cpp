// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/savedfile.h"

#include "basic/qtext.h"
#include "print/savemessages.h"

#include <QDir>
#include <QSaveFile>

namespace krivel {

namespace {
// The device a writer writes to: every write must go through whole. A file
// on a full disk takes the first bytes of a write and refuses the rest, and
// Qt's file devices pass such a short write on without an error; here it is
// one, and it stays one.
class WholeWrites : public QIODevice {
public:
    explicit WholeWrites(QIODevice& to) : m_to(to) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_failed)
            return -1;
        const qint64 written = m_to.write(data, length);
        if (written == length)
            return length;
        // The rest once more: a write that takes nothing makes the file say
        // why (a full disk, or another error).
        if (written > 0)
            m_to.write(data + written, length - written);
        m_failed = true;
        return -1;
    }

private:
    QIODevice& m_to;
    bool m_failed = false;
};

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
    // Unbuffered: each write reaches the file at once, so a short one is seen.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        whyNot = reasonOf(file.error());
        return false;
    }
    WholeWrites device(file);
    const bool written = write(device);
    // A writer may report success over a device that failed under it (Qt's
    // PDF and SVG writers do not look at the device's errors): the device
    // decides too.
    if (!written || device.failed() || file.error() != QFileDevice::NoError) {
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
