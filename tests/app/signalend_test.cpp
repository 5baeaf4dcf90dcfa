// SPDX-License-Identifier: GPL-3.0-or-later
// A signal reaches the event loop as SignalEnd::caught, and the program ends
// through its ordinary end with the problems kept.
#include "app/program.h"
#include "app/signalend.h"
#include "app/splashwindow.h"
#include "beam/beamwindow.h"
#include "problemfile/problemfiles.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace krivel {
namespace {

TEST(SignalEndTest, EachSignalReachesTheEventLoopByItsNumber)
{
    // One SignalEnd at a time, each signal raised once: the handler resets
    // itself, and a second one of a kind would end this test program.
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        SignalEnd end;
        ASSERT_TRUE(end.installed());
        QSignalSpy caught(&end, &SignalEnd::caught);
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_TRUE(caught.wait(2000));
        ASSERT_EQ(caught.count(), 1);
        EXPECT_EQ(caught.at(0).at(0).toInt(), signal);
        struct sigaction now = {};
        ::sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL); // the next one would end the program at once
    }
}

TEST(SignalEndTest, ASigtermEndsTheRunThroughItsOrdinaryEnd)
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    RecordingPrinter recorder;
    int ended = 0;
    Program program(&dialogs, &recorder, [&] { ++ended; });
    program.problemFiles().setSettingsFile(dir.filePath("settings.ini"));
    program.problemFiles().setRecoveryFolder(dir.filePath("data"));
    SignalEnd signalEnd;
    QObject::connect(&signalEnd, &SignalEnd::caught, &program, &Program::endBySignal);
    program.start();
    for (int i = 0; i < 10; ++i)
        program.splash()->tick();
    program.openBeam();
    program.beamWindow()->findChild<QLineEdit*>(QStringLiteral("lo"))->setText("12");
    ASSERT_EQ(std::raise(SIGTERM), 0);
    QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 2000);
    EXPECT_EQ(program.exitStatus(), 128 + SIGTERM);
    QFile kept(QDir(dir.filePath("data")).filePath("last-beam.krivel"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_NE(kept.readAll().indexOf("\"12\""), -1);
}

} // namespace
} // namespace krivel
