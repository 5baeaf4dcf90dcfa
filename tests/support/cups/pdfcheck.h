// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for tests that print for real: under tests/support/cups/with-cups,
// find the pages the private PDF queue wrote (read them with pdfread.h).
//
//   underPrivateCups()        true inside with-cups
//   cupsPdfDir()              where cups-pdf writes this user's pages
//   waitForCupsJobs(n, s, &why)  no job pending and n completed, within s seconds
//   pdfFolderState(dir)       the PDFs in dir and when each was written
//   pdfsWrittenSince(dir, s)  PDFs in dir that are new or written over since
//                             state s was taken
//
// Header only, so any test executable with Qt can use it.
#include "support/pdfread.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdlib>

namespace krivel::test {

inline bool underPrivateCups()
{
    return std::getenv("KRIVEL_CUPS_DIR") && std::getenv("KRIVEL_WITH_CUPS");
}

inline QString cupsPdfDir()
{
    const char* dir = std::getenv("KRIVEL_CUPS_PDF_DIR");
    return dir ? QString::fromLocal8Bit(dir) : QString();
}

inline bool waitForCupsJobs(int completed, int seconds, QString* why = nullptr)
{
    const char* script = std::getenv("KRIVEL_WITH_CUPS");
    if (!script) {
        if (why)
            *why = QStringLiteral("not under tests/support/cups/with-cups");
        return false;
    }
    QProcess p;
    p.start(QString::fromLocal8Bit(script),
            {QStringLiteral("--wait-jobs"), QString::number(completed), QString::number(seconds)});
    const bool ok = p.waitForFinished((seconds + 10) * 1000) &&
            p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ok && why)
        *why = QString::fromLocal8Bit(p.readAllStandardError());
    return ok;
}

// The tests under the private scheduler take turns, and each scheduler
// numbers its jobs from 1: a page may be written over a file of the run
// before, and the run before may have written its last page a moment ago. So
// a page is found by comparing with the folder as it was, not by the clock.
using PdfFolderState = QMap<QString, QDateTime>;

inline PdfFolderState pdfFolderState(const QString& dir)
{
    PdfFolderState state;
    const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
    for (const QFileInfo& f : files)
        state.insert(f.absoluteFilePath(), f.lastModified());
    return state;
}

inline QStringList pdfsWrittenSince(const QString& dir, const PdfFolderState& before)
{
    QStringList found;
    const PdfFolderState now = pdfFolderState(dir);
    for (auto f = now.cbegin(); f != now.cend(); ++f)
        if (!before.contains(f.key()) || before.value(f.key()) != f.value())
            found << f.key();
    return found;
}

} // namespace krivel::test
