// SPDX-License-Identifier: GPL-3.0-or-later
// The composite section's problem files in the whole program: a file opens
// the composite window with its entries, a save writes them back, and the end
// of the run keeps them for the next start's offer.
#include "app/program.h"

#include "app/splashwindow.h"
#include "composite/compositewindow.h"
#include "problemfile/problemfile.h"
#include "problemfile/problemfiles.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace krivel {
namespace {

struct ProgramRun {
    explicit ProgramRun(const QTemporaryDir& dir) : program(&dialogs, &recorder, [] {})
    {
        program.problemFiles().setSettingsFile(dir.filePath("settings.ini"));
        program.problemFiles().setRecoveryFolder(dir.filePath("data"));
    }
    void start()
    {
        program.start();
        for (int i = 0; i < 10; ++i)
            program.splash()->tick();
        QCoreApplication::processEvents();
    }
    ScriptedDialogs dialogs;
    RecordingPrinter recorder;
    Program program;
};

CompositeEntries channelOnAPlate()
{
    CompositeEntries e;
    e.parts[0].shape = EntryShape::Rectangle;
    e.parts[0].b = "16";
    e.parts[0].h = "2";
    e.parts[0].y = "-2";
    e.parts[1].shape = EntryShape::Channel;
    e.parts[1].profile = "20У";
    return e;
}

std::string readAll(const QString& path)
{
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CompositeFilesTest, OpenedSavedAndKeptAtTheEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("c.krivel");
    {
        std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary)
                << writeProblem(channelOnAPlate());
    }
    {
        ProgramRun run(dir);
        run.start();
        ASSERT_TRUE(run.program.problemFiles().open(path));
        CompositeWindow* w = run.program.compositeWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_NE(w->findChild<QMenuBar*>(QStringLiteral("menuBar")), nullptr);
        EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("nom2"))->currentText(),
                  QString::fromUtf8("20У"));
        EXPECT_FALSE(w->windowTitle().endsWith(QLatin1Char('*')));
        // An edit marks the title; a save writes the entries as they stand.
        w->findChild<QLineEdit*>(QStringLiteral("b1"))->setText("18");
        EXPECT_TRUE(w->windowTitle().endsWith(QLatin1Char('*')));
        ASSERT_TRUE(run.program.problemFiles().save(*w, path));
        CompositeEntries saved = channelOnAPlate();
        saved.parts[0].b = "18";
        EXPECT_EQ(readAll(path), writeProblem(saved));
        EXPECT_TRUE(run.dialogs.log().empty());
        w->findChild<QLineEdit*>(QStringLiteral("h1"))->setText("3");
        run.program.end(); // kept for the next start
    }
    ProgramRun next(dir);
    next.dialogs.yes();
    next.start();
    ASSERT_EQ(next.dialogs.log(),
              std::vector<std::string>{"question: Восстановить последнюю задачу?"});
    ASSERT_NE(next.program.compositeWindow(), nullptr);
    const CompositeEntries back = next.program.compositeWindow()->entries();
    EXPECT_EQ(back.parts[0].b, "18");
    EXPECT_EQ(back.parts[0].h, "3");
    EXPECT_EQ(back.parts[1].profile, "20У");
}

} // namespace
} // namespace krivel
