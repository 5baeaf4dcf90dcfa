// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program's end keeps both tasks' problems, however the run ends,
// and the next start offers them back: with a file on the command line too,
// and again after a run that ended while the offer was up. A recovery that
// cannot be written is told once.
#include "app/menuwindow.h"
#include "app/program.h"
#include "app/splashwindow.h"
#include "basic/localfilename.h"
#include "beam/beamwindow.h"
#include "draw/drawingwindow.h"
#include "draw/tablewindow.h"
#include "help/helpdesk.h"
#include "help/helpwindow.h"
#include "problemfile/problemfiles.h"
#include "section/sectionwindow.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace krivel {
namespace {

using Strs = std::vector<std::string>;
const std::string kOffer = "question: Восстановить последнюю задачу?";

// Scripted dialogs that can run something while a question is up (the run
// ending under the recovery offer).
class Dialogs2 : public ScriptedDialogs {
public:
    bool question(const std::string& text) override
    {
        if (duringQuestion) {
            auto run = std::move(duringQuestion);
            duringQuestion = nullptr;
            run();
        }
        return ScriptedDialogs::question(text);
    }
    void message(const std::string& text) override
    {
        if (duringMessage) {
            auto run = std::move(duringMessage);
            duringMessage = nullptr;
            run();
        }
        ScriptedDialogs::message(text);
    }
    std::function<void()> duringQuestion;
    std::function<void()> duringMessage;
};

// One run of the program, with its own data folder in `dir`.
struct OneRun {
    explicit OneRun(const QTemporaryDir& dir, const QString& data = QString())
        : program(&dialogs, &recorder, [this] { ++ended; })
    {
        program.problemFiles().setSettingsFile(dir.filePath("settings.ini"));
        program.problemFiles().setRecoveryFolder(data.isEmpty() ? dir.filePath("data") : data);
    }
    // The countdown done, the menu up, what follows the start done.
    void start()
    {
        program.start();
        for (int i = 0; i < 10; ++i)
            program.splash()->tick();
        QCoreApplication::processEvents();
    }
    QLineEdit* box(QWidget* window, const char* name)
    {
        return window ? window->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
    }
    // Typed entries in both task windows.
    void type(const char* length, const char* sectionForces)
    {
        program.openBeam();
        box(program.beamWindow(), "lo")->setText(QString::fromLatin1(length));
        program.openSection();
        box(program.sectionWindow(), "ks")->setText(QString::fromLatin1(sectionForces));
    }
    QString length() { return box(program.beamWindow(), "lo")->text(); }
    QString forces() { return box(program.sectionWindow(), "ks")->text(); }
    static void deleteClosed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Dialogs2 dialogs;
    RecordingPrinter recorder;
    int ended = 0;
    Program program;
};

bool exists(const QTemporaryDir& dir, const char* name)
{
    return QFile::exists(QDir(dir.filePath("data")).filePath(QString::fromLatin1(name)));
}

// Presses Ctrl+Q in `window`, made active first.
void ctrlQ(QWidget* window)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
}

TEST(RecoveryTest, EveryEndKeepsBothTasksProblemsForTheNextStart)
{
    struct Case {
        const char* name;
        std::function<void(OneRun&)> end;
        int status;
    };
    const Case cases[] = {
            {"exit_button",
             [](OneRun& r) {
                 QTest::mouseClick(
                         r.program.menu()->findChild<QPushButton*>(QStringLiteral("exzt")),
                         Qt::LeftButton);
             },
             0},
            {"beam_windows_exit_button",
             [](OneRun& r) {
                 r.program.beamWindow()
                         ->findChild<QPushButton*>(QStringLiteral("Command5"))
                         ->click();
             },
             0},
            {"ctrl_q_in_the_menu", [](OneRun& r) { ctrlQ(r.program.menu()); }, 0},
            {"ctrl_q_on_the_sheet",
             [](OneRun& r) {
                 r.program.drawingWindow().showSheet();
                 ctrlQ(&r.program.drawingWindow());
             },
             0},
            {"ctrl_q_in_the_table",
             [](OneRun& r) {
                 r.program.tableView().showTable();
                 ctrlQ(r.program.tableWindow());
             },
             0},
            {"ctrl_q_in_the_help",
             [](OneRun& r) {
                 r.program.help().open();
                 ctrlQ(r.program.help().window());
             },
             0},
            {"ctrl_q_in_the_beam_window", [](OneRun& r) { ctrlQ(r.program.beamWindow()); }, 0},
            {"sigterm", [](OneRun& r) { r.program.endBySignal(SIGTERM); }, 128 + SIGTERM},
            {"sighup", [](OneRun& r) { r.program.endBySignal(SIGHUP); }, 128 + SIGHUP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        {
            OneRun first(dir);
            first.start();
            first.type("12", "3");
            c.end(first);
            EXPECT_EQ(first.ended, 1);
            EXPECT_EQ(first.program.exitStatus(), c.status);
            EXPECT_TRUE(first.dialogs.log().empty());
        }
        OneRun second(dir);
        second.dialogs.yes();
        second.start();
        EXPECT_EQ(second.dialogs.log(), Strs{kOffer});
        ASSERT_NE(second.program.beamWindow(), nullptr);
        ASSERT_NE(second.program.sectionWindow(), nullptr);
        EXPECT_EQ(second.length(), "12");
        EXPECT_EQ(second.forces(), "3");
    }
}

TEST(RecoveryTest, AWindowWithItsOwnCtrlQKeepsIt)
{
    // The task windows' «Файл» → «Выход» carries Ctrl+Q itself: the program
    // adds no second one, which would make the key ambiguous.
    QTemporaryDir dir;
    OneRun run(dir);
    run.start();
    run.program.openBeam();
    BeamWindow* beam = run.program.beamWindow();
    QAction* own = beam->findChild<QAction*>(QStringLiteral("exitProgram"));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QSignalSpy triggered(own, &QAction::triggered);
    EXPECT_EQ(beam->findChild<QShortcut*>(QStringLiteral("quit")), nullptr);
    ctrlQ(beam);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(run.ended, 1);
}

TEST(RecoveryTest, ClosingTheMenuThenTheLastTaskWindowKeepsWhatWasTyped)
{
    // Alt+F4 on the menu, then on each task window: the event loop ends by
    // itself, after the windows are gone.
    QTemporaryDir dir;
    {
        OneRun first(dir);
        first.start();
        first.type("12", "3");
        QTimer::singleShot(0, [&] { first.program.menu()->close(); });
        QTimer::singleShot(20, [&] { first.program.sectionWindow()->close(); });
        QTimer::singleShot(40, [&] {
            OneRun::deleteClosed(); // the section window gone before the end
            first.program.beamWindow()->close();
        });
        QTimer watchdog;
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(3000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(watchdog.isActive()) << "the run did not end";
        EXPECT_EQ(first.ended, 0); // no end() was needed
        EXPECT_TRUE(first.dialogs.log().empty());
    }
    ASSERT_TRUE(exists(dir, "last-beam.krivel"));
    ASSERT_TRUE(exists(dir, "last-section.krivel"));
    OneRun second(dir);
    second.dialogs.yes();
    second.start();
    EXPECT_EQ(second.dialogs.log(), Strs{kOffer});
    EXPECT_EQ(second.length(), "12");
    EXPECT_EQ(second.forces(), "3");
}

TEST(RecoveryTest, AStartWithAFileOffersTheOtherTasksKeptProblemAndKeepsItsOwnForLater)
{
    QTemporaryDir dir;
    {
        OneRun first(dir);
        first.start();
        first.type("12", "3");
        first.program.end();
    }
    {
        // A file of a beam filled in another run.
        OneRun other(dir, dir.filePath("other-data"));
        other.start();
        other.type("10", "0");
        ASSERT_TRUE(other.program.problemFiles().save(*other.program.beamWindow(),
                                                      dir.filePath("beam.krivel")));
    }
    {
        // `krivel beam.krivel`: the file fills the beam window; the kept
        // section is offered; the kept beam waits, the file's beam unchanged.
        OneRun second(dir);
        second.program.problemFiles().setStartFile(dir.filePath("beam.krivel"));
        second.dialogs.yes();
        second.start();
        EXPECT_EQ(second.dialogs.log(), Strs{kOffer});
        EXPECT_EQ(second.length(), "10");
        ASSERT_NE(second.program.sectionWindow(), nullptr);
        EXPECT_EQ(second.forces(), "3");
        second.program.end();
    }
    EXPECT_TRUE(exists(dir, "last-beam.krivel"));
    {
        // With no file, the kept beam of the first run at last.
        OneRun third(dir);
        third.dialogs.no(); // declined: offered no more
        third.start();
        EXPECT_EQ(third.dialogs.log(), Strs{kOffer});
        EXPECT_EQ(third.program.beamWindow(), nullptr);
        third.program.end();
    }
    EXPECT_FALSE(exists(dir, "last-beam.krivel"));
    EXPECT_FALSE(exists(dir, "last-section.krivel"));
    OneRun fourth(dir);
    fourth.start();
    EXPECT_TRUE(fourth.dialogs.log().empty());
}

TEST(RecoveryTest, AStartFileWhoseNameIsNotUtf8Opens)
{
    QTemporaryDir dir;
    {
        OneRun other(dir, dir.filePath("other-data"));
        other.start();
        other.type("10", "0");
        ASSERT_TRUE(other.program.problemFiles().save(*other.program.beamWindow(),
                                                      dir.filePath("beam.krivel")));
    }
    // The name as the command line gives it: Latin-1 bytes.
    const std::string bytes = QFile::encodeName(dir.path()).toStdString() + "/caf\xE9.krivel";
    // Qt's own removal of the folder cannot name this file, so it goes first.
    struct RemovedFirst {
        const std::string& path;
        ~RemovedFirst() { std::remove(path.c_str()); }
    } removedFirst{bytes};
    ASSERT_EQ(
            std::rename(QFile::encodeName(dir.filePath("beam.krivel")).constData(), bytes.c_str()),
            0);
    OneRun run(dir);
    run.program.problemFiles().setStartFiles({fileNameFromLocal(bytes)});
    run.start();
    EXPECT_TRUE(run.dialogs.log().empty());
    ASSERT_NE(run.program.beamWindow(), nullptr);
    EXPECT_EQ(run.length(), "10");
}

TEST(RecoveryTest, ABeamChangedAfterItsFileOpenedIsKeptInPlaceOfTheOlderOne)
{
    QTemporaryDir dir;
    {
        OneRun first(dir);
        first.start();
        first.type("12", "0");
        ASSERT_TRUE(first.program.problemFiles().save(*first.program.beamWindow(),
                                                      dir.filePath("beam.krivel")));
        first.box(first.program.beamWindow(), "lo")->setText("14");
        first.program.end();
    }
    {
        OneRun second(dir);
        second.program.problemFiles().setStartFile(dir.filePath("beam.krivel"));
        second.start();
        EXPECT_TRUE(second.dialogs.log().empty()); // the section was left as it started
        EXPECT_EQ(second.length(), "12");
        second.box(second.program.beamWindow(), "lo")->setText("16");
        second.program.end();
    }
    OneRun third(dir);
    third.dialogs.yes();
    third.start();
    EXPECT_EQ(third.dialogs.log(), Strs{kOffer});
    EXPECT_EQ(third.length(), "16");
}

TEST(RecoveryTest, ARunEndedWhileTheOfferIsUpOffersItAgainAtTheNextStart)
{
    QTemporaryDir dir;
    {
        OneRun first(dir);
        first.start();
        first.type("12", "3");
        first.program.end();
    }
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        OneRun interrupted(dir);
        // The signal comes while the box is up; the box then closes as if
        // declined, which is no answer.
        interrupted.dialogs.duringQuestion = [&] { interrupted.program.endBySignal(signal); };
        interrupted.start();
        EXPECT_EQ(interrupted.dialogs.log(), Strs{kOffer});
        EXPECT_EQ(interrupted.ended, 1);
        EXPECT_TRUE(exists(dir, "last-beam.krivel"));
        EXPECT_TRUE(exists(dir, "last-section.krivel"));
    }
    OneRun answered(dir);
    answered.dialogs.yes();
    answered.start();
    EXPECT_EQ(answered.dialogs.log(), Strs{kOffer});
    EXPECT_EQ(answered.length(), "12");
    EXPECT_EQ(answered.forces(), "3");
}

TEST(RecoveryTest, ARecoveryThatCannotBeWrittenIsToldOnce)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where a folder should be
    blocker.close();
    const QString folder = dir.filePath("file/krivel");
    {
        OneRun run(dir, folder);
        run.start();
        run.program.end(); // nothing typed: nothing to keep, nothing to tell
        EXPECT_TRUE(run.dialogs.log().empty());
        run.type("12", "3");
        run.program.end();
        run.program.end();
        EXPECT_EQ(run.dialogs.messages(),
                  Strs{"Задача не сохранена для восстановления: папка «" + folder.toStdString() +
                       "» закрыта для записи."});
        EXPECT_EQ(run.ended, 3);
    }
    {
        // A full disk: the writer fails; the reason is the writer's.
        OneRun run(dir);
        run.program.problemFiles().setWriter([](QIODevice&, const QByteArray&) { return false; });
        run.start();
        run.type("12", "3");
        run.program.end();
        EXPECT_EQ(run.dialogs.messages(),
                  Strs{"Задача не сохранена для восстановления: запись файла «last-beam.krivel» "
                       "не удалась (нет места на диске?). Прежний файл не тронут."});
    }
    {
        // A signal while that box is up: the run ends at once, with the
        // signal's status.
        OneRun run(dir, folder);
        run.start();
        run.type("12", "3");
        run.dialogs.duringMessage = [&] { run.program.endBySignal(SIGTERM); };
        run.program.end();
        EXPECT_EQ(run.dialogs.messages().size(), 1u);
        EXPECT_EQ(run.ended, 1);
        EXPECT_EQ(run.program.exitStatus(), 128 + SIGTERM);
    }
    {
        // A signal's end says it on the standard error, not in a box.
        OneRun run(dir, folder);
        run.start();
        run.type("12", "3");
        testing::internal::CaptureStderr();
        run.program.endBySignal(SIGTERM);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(run.dialogs.log().empty());
        EXPECT_NE(said.find("krivel: Задача не сохранена для восстановления: папка «"),
                  std::string::npos)
                << said;
    }
}

} // namespace
} // namespace krivel
