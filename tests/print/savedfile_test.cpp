// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all: whatever fails on the way, the old file
// stays byte for byte and the reason is said.
#include "print/savedfile.h"
#include "print/savemessages.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace krivel {
namespace {

// Checks writeWhole from both sides: a failed write must keep the old bytes, give a reason and
// leave no stray file, while a complete one must replace the contents. Failures come from the
// writer callback itself or from a file size limit that stands in for a full disk. The helper here
// returns an empty array for a file it cannot open, so a lost file fails the comparison with the
// old bytes.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WriteWhole, AFailedWriteLeavesTheOldFileAsItWas)
{
    const QByteArray old(5000, 'o');
    const QByteArray fresh(200000, 'n'); // more than a disk of 4 KB holds
    struct Case {
        const char* name;
        bool fullDisk;
        std::function<bool(QIODevice&)> write;
        const char* reason;
    };
    // The first writer puts out 100 bytes and then returns false, so the failure comes when part
    // of the new contents has already been written.
    const Case cases[] = {
            {"writer_gives_up_halfway", false,
             [&](QIODevice& d) { return d.write(fresh.left(100)) == 100 && false; }, kWriteFailed},
            {"full_disk", true, [&](QIODevice& d) { return d.write(fresh) == fresh.size(); },
             kWriteFailed},
            {"full_disk_unnoticed_by_the_writer", true,
             [&](QIODevice& d) {
                 // The result is dropped and success reported, so writeWhole has to notice the
                 // failed write on the device by itself.
                 d.write(fresh);
                 return true; // as Qt's PDF and SVG writers, which never look
             },
             kWriteFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.pdf"));
        {
            // Closed by the end of the block, so the old bytes are on disk before the write. It
            // also has to precede the limit: 5000 bytes would not fit under 4096.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        std::string whyNot;
        bool ok;
        {
            // Lives only for the write, so the limit is lifted before the results are checked; it
            // stays null for cases without a full disk.
            std::unique_ptr<test::FileSizeLimit> limit;
            if (c.fullDisk) {
                limit = std::make_unique<test::FileSizeLimit>(4096);
                ASSERT_TRUE(limit->active());
            }
            ok = writeWhole(path, c.write, whyNot);
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(whyNot, c.reason);
        EXPECT_EQ(contents(path), old);
        // Nothing left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  QStringList{QStringLiteral("picture.pdf")});
    }
}

TEST(WriteWhole, ACompleteWriteReplacesTheFileAndAMissingFolderIsSaid)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.png"));
    std::string whyNot;
    // The first round creates the file and the second replaces it, going from 5 bytes to 14.
    for (const QByteArray& text : {QByteArray("first"), QByteArray("second, longer")}) {
        ASSERT_TRUE(writeWhole(
                path, [&](QIODevice& d) { return d.write(text) == text.size(); }, whyNot));
        EXPECT_EQ(contents(path), text);
    }
    // This writer would succeed, so the refusal can only come from the missing folder.
    EXPECT_FALSE(writeWhole(
            dir.filePath(QStringLiteral("no/such/sheet.png")),
            [](QIODevice& d) { return d.write("x") == 1; }, whyNot));
    EXPECT_EQ(whyNot, kFolderClosed);
    EXPECT_EQ(kFileNotSavedMessage + notSavedDetail(QStringLiteral("/d/a.pdf"), kNoRoomOnDisk),
              "Файл не сохранён: /d/a.pdf (на диске нет места)");
}

} // namespace
} // namespace krivel
