// SPDX-License-Identifier: GPL-3.0-or-later
// The problem files in the whole program: a file opens the window of its task
// (made and shown as the menu would), and the end of the run keeps the
// problems that the next start offers back.
#include "app/program.h"

#include "app/splashwindow.h"
#include "beam/beamwindow.h"
#include "draw/drawingwindow.h"
#include "problemfile/problemfile.h"
#include "problemfile/problemfiles.h"
#include "problemfile/taskentries.h"
#include "section/sectionwindow.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace krivel {
namespace {

// A whole program with scripted dialogs and a recording printer. Two of these made on the same
// directory act as one run and the next, since the settings and the kept problems are all they
// share.
struct Started {
    explicit Started(const QTemporaryDir& dir) : program(&dialogs, &recorder, [this] { ++ended; })
    {
        // Both places are set before start is called, so the recent list and the kept problems
        // come from the test's directory and not from the user's own.
        program.problemFiles().setSettingsFile(dir.filePath("settings.ini"));
        program.problemFiles().setRecoveryFolder(dir.filePath("data"));
    }
    // The splash counts down; the menu comes up, then what follows the start.
    void start()
    {
        program.start();
        // The ticks are given by hand, so no test waits for the splash in real time.
        for (int i = 0; i < 10; ++i)
            program.splash()->tick();
        QCoreApplication::processEvents();
    }
    ScriptedDialogs dialogs;
    RecordingPrinter recorder;
    int ended = 0;
    // Declared last, so it is made after the dialogs, the printer and the counter it is given, and
    // destroyed before them.
    Program program;
};

void write(const QString& path, const std::string& text)
{
    // The stream is a temporary and closes at the end of the statement, so the bytes are in the
    // file on return. Binary mode keeps the line ends as they were written.
    std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << text;
}

TEST(ProgramFilesTest, AFileOpensTheWindowOfItsTaskWithItsCaption)
{
    QTemporaryDir dir;
    SectionEntries e;
    e.problem.comboText = "Круг";
    e.problem.D = 3;
    e.ixText = "7";
    write(dir.filePath("s.krivel"), writeProblem(e));

    Started run(dir);
    run.start();
    // With the beam window already open, the section file still has to make and show a window of
    // its own.
    run.program.openBeam();
    ASSERT_NE(run.program.beamWindow()->findChild<QMenuBar*>(QStringLiteral("menuBar")), nullptr);
    ASSERT_TRUE(run.program.problemFiles().open(dir.filePath("s.krivel")));
    ASSERT_NE(run.program.sectionWindow(), nullptr);
    EXPECT_TRUE(run.program.sectionWindow()->isVisible());
    EXPECT_NE(run.program.sectionWindow()->findChild<QMenuBar*>(QStringLiteral("menuBar")),
              nullptr);
    EXPECT_EQ(run.program.sectionWindow()->problem().D, 3);
    EXPECT_EQ(run.program.drawingWindow().windowTitle(), QString::fromUtf8("СЕЧЕНИЕ"));
    EXPECT_TRUE(run.dialogs.log().empty());
}

TEST(ProgramFilesTest, TheEndKeepsTheProblemsAndTheNextStartOffersThem)
{
    QTemporaryDir dir;
    {
        Started first(dir);
        first.start();
        EXPECT_TRUE(first.dialogs.log().empty()); // nothing kept yet: no offer
        first.program.openBeam();
        first.program.beamWindow()->findChild<QLineEdit*>(QStringLiteral("lo"))->setText("12");
        first.program.end(); // as «ВЫХОД» or a printout does
        EXPECT_EQ(first.ended, 1);
    }
    ASSERT_TRUE(QFile::exists(QDir(dir.filePath("data")).filePath("last-beam.krivel")));
    Started second(dir);
    // Has to come before start, during which the offer is made.
    second.dialogs.yes();
    second.start();
    EXPECT_EQ(second.dialogs.log(),
              std::vector<std::string>{"question: Восстановить последнюю задачу?"});
    ASSERT_NE(second.program.beamWindow(), nullptr);
    EXPECT_EQ(second.program.beamWindow()->findChild<QLineEdit*>(QStringLiteral("lo"))->text(),
              "12");
    // The first run had no section window and so kept no section; accepting the offer must not
    // make one.
    EXPECT_EQ(second.program.sectionWindow(), nullptr);
}

TEST(ProgramFilesTest, ATaskWindowClosedByItsFrameKeepsItsEntriesForTheRun)
{
    QTemporaryDir dir;
    Started run(dir);
    run.start();
    const struct {
        const char* name;
        std::function<QWidget*()> open;
        const char* box;
    } windows[] = {
            {"beam", [&] { return run.program.openBeam(), run.program.beamWindow(); }, "lo"},
            {"section", [&] { return run.program.openSection(), run.program.sectionWindow(); },
             "ks"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        QWidget* window = w.open();
        auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(w.box));
        ASSERT_NE(box, nullptr);
        box->setText(QStringLiteral("10"));
        // The platform window closed below exists once the window has really been shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The frame's close box and Alt+F4 close the platform window.
        window->windowHandle()->close();
        // Deferred deletions are carried out now, so a window that deletes itself on closing would
        // be gone before the next opening.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window->isVisible());
        QWidget* again = w.open();
        // Asserted because box belongs to the first window; had another been made, the pointer
        // could be dangling.
        ASSERT_EQ(again, window);
        EXPECT_TRUE(again->isVisible());
        EXPECT_EQ(box->text(), QStringLiteral("10"));
        // The star marks entries not yet saved; closing by the frame must not clear it.
        EXPECT_EQ(again->windowTitle().right(1), QStringLiteral("*"));
    }
    // Closing both task windows is not the end of the run, so the callback has not been called.
    EXPECT_EQ(run.ended, 0);
}

} // namespace
} // namespace krivel
