// SPDX-License-Identifier: GPL-3.0-or-later
// The program around the windows: the splash countdown, the menu's choices,
// windows made on demand and kept, and the end of the run.
#include "app/emblem.h"
#include "app/menuwindow.h"
#include "app/program.h"
#include "app/qttranslation.h"
#include "app/splashwindow.h"
#include "app/utf8locale.h"
#include "basic/floattext.h"
#include "basic/numbertext.h"
#include "beam/beamwindow.h"
#include "draw/drawingwindow.h"
#include "draw/tablewindow.h"
#include "help/helpdesk.h"
#include "help/helpwindow.h"
#include "problemfile/problemfile.h"
#include "section/sectionwindow.h"
#include "sketch/sketchwindow.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <langinfo.h>
#include <string>
#include <vector>

namespace krivel {
namespace {

// Drives a real Program through its splash, menu and windows, with scripted dialogs and a
// recording printer in place of the user's boxes and the paper. The end callback only counts
// calls, so the process lives on and a test can look at the windows after an exit. Most program
// tests first call menu(), which runs the countdown by hand, then click menu buttons by object
// name and inspect the windows through Program's accessors. Those accessors give null for a window
// that does not exist, while drawingWindow() and tableView() make theirs on demand. The
// AppResources tests use no Program: they check the emblem, the Russian texts and the process-wide
// locale settings, which they put back.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() : program(&dialogs, &recorder, [this] { ++ended; }) { }

    QString countdown() const
    {
        // Reads the label's text rather than a counter, so the tests see what the user sees; the
        // label is found by its object name, which must stay as it is.
        return program.splash()->findChild<QLabel*>(QStringLiteral("Label2"))->text();
    }
    // Starts the program and finishes the countdown at once.
    MenuWindow& menu()
    {
        program.start();
        // The count starts at 10 and each tick takes one off, so the tenth call reaches 0 and
        // brings up the menu; menu() below is null until then. No event loop runs, so the real
        // timer adds no ticks of its own.
        for (int i = 0; i < 10; ++i)
            program.splash()->tick();
        return *program.menu();
    }
    // Needs the menu to exist, so menu() comes first in a test. The ASSERT leaves only this helper
    // when the button is missing; the calling test goes on.
    void click(const char* button)
    {
        auto* b = program.menu()->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        if (b->isVisible())
            QTest::mouseClick(b, Qt::LeftButton);
        else
            b->click(); // the hidden "Р А М А" can only be clicked from code
    }
    static void deleteClosed()
    {
        // close() may only schedule a deletion, which Qt carries out in an event loop, and these
        // tests mostly run none. Sending the DeferredDelete events to the null receiver, meaning
        // all objects, destroys such windows now, so that Program's pointers can be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScriptedDialogs dialogs;
    RecordingPrinter recorder;
    int ended = 0;
    // Declared last on purpose: members are built in order and destroyed in reverse, so the
    // dialogs, the printer and the counter that Program refers to exist before it and outlive it.
    Program program;
};

TEST_F(ProgramTest, SplashCountsDownTenTicksThenGivesWayToTheMenuOnce)
{
    // The splash exists before start(), so the spy can be attached early enough to count each
    // emission.
    QSignalSpy finished(program.splash(), &SplashWindow::countdownFinished);
    program.start();
    EXPECT_TRUE(program.splash()->isVisible());
    EXPECT_TRUE(program.splash()->timer()->isActive());
    EXPECT_EQ(program.splash()->timer()->interval(), 100);
    EXPECT_EQ(countdown(), QStringLiteral("10"));
    // Tick 1 must show 9 and tick 9 must show 1, with the menu still absent; the tenth tick is
    // made apart, since it is the one that changes the windows.
    for (int tick = 1; tick <= 9; ++tick) {
        program.splash()->tick();
        EXPECT_EQ(countdown(), QString::number(10 - tick));
        EXPECT_EQ(program.menu(), nullptr) << "after tick " << tick;
        EXPECT_TRUE(program.splash()->isVisible());
    }
    program.splash()->tick();
    EXPECT_EQ(countdown(), QStringLiteral("0"));
    ASSERT_NE(program.menu(), nullptr);
    EXPECT_TRUE(program.menu()->isVisible());
    EXPECT_FALSE(program.splash()->isVisible());
    EXPECT_NE(program.splash(), nullptr); // hidden, not gone
    EXPECT_FALSE(program.splash()->timer()->isActive());
    // Ticks that still come change nothing: never a negative count, never a
    // second menu.
    program.splash()->tick();
    program.splash()->tick();
    EXPECT_EQ(countdown(), QStringLiteral("0"));
    // Twelve ticks were made in all, yet the signal came only with the tenth.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(ended, 0);
}

TEST_F(ProgramTest, TheRealTimerEndsTheCountdownAfterAboutOneSecond)
{
    QSignalSpy finished(program.splash(), &SplashWindow::countdownFinished);
    QElapsedTimer clock;
    clock.start();
    program.start();
    std::vector<int> seen;
    // Polls until the menu appears, and gives up after 5 seconds so that a timer that never
    // finishes fails the test instead of hanging it.
    while (!program.menu() && clock.elapsed() < 5000) {
        const int n = countdown().toInt();
        // Keeps a value only when it differs from the last one, so the list holds the sequence of
        // counts shown and not one entry per poll.
        if (seen.empty() || seen.back() != n)
            seen.push_back(n);
        // qWait runs the event loop, without which the splash timer could not fire.
        QTest::qWait(5);
    }
    ASSERT_NE(program.menu(), nullptr);
    // Ten intervals of 100 ms make 1000 ms; the lower bound of 900 leaves room for timers that
    // fire a little early.
    EXPECT_GE(clock.elapsed(), 900);
    // Time for about three more intervals: a timer left running would show itself here in the
    // count or in a second signal.
    QTest::qWait(300);
    EXPECT_EQ(countdown(), QStringLiteral("0"));
    EXPECT_EQ(finished.count(), 1);
    for (int n : seen)
        EXPECT_GE(n, 0);
}

TEST_F(ProgramTest, TheDrawingWindowCaptionFollowsTheLastMenuChoice)
{
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        const char* caption;
    };
    const Case cases[] = {
            {"beam", {"izg"}, "СТЕРЖЕНЬ"},
            {"section", {"vrs"}, "СЕЧЕНИЕ"},
            {"beam_then_section", {"izg", "vrs"}, "СЕЧЕНИЕ"},
            {"section_then_beam", {"vrs", "izg"}, "СТЕРЖЕНЬ"},
            {"beam_twice", {"izg", "izg"}, "СТЕРЖЕНЬ"},
    };
    menu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The drawing window lives on from case to case, so its caption is blanked first.
        // Otherwise "beam_twice" would pass on the caption left by "section_then_beam". In the
        // first case there may be no window yet.
        if (DrawingWindow* d = program.existingDrawingWindow())
            d->setWindowTitle(QString());
        for (const char* b : c.clicks)
            click(b);
        ASSERT_NE(program.existingDrawingWindow(), nullptr);
        EXPECT_EQ(program.existingDrawingWindow()->windowTitle(), QString::fromUtf8(c.caption));
        // made, but shown only by the task that draws on it
        EXPECT_FALSE(program.existingDrawingWindow()->isVisible());
    }
}

TEST_F(ProgramTest, MenuOpensEachWindowModelessBesideTheMenu)
{
    menu();
    click("izg");
    click("vrs");
    click("Command1");
    ASSERT_NE(program.beamWindow(), nullptr);
    ASSERT_NE(program.sectionWindow(), nullptr);
    ASSERT_NE(program.sketchWindow(), nullptr);
    EXPECT_EQ(program.beamWindow()->objectName(), QStringLiteral("Form2"));
    EXPECT_EQ(program.sectionWindow()->objectName(), QStringLiteral("Form6"));
    EXPECT_EQ(program.sketchWindow()->objectName(), QStringLiteral("Form8"));
    for (QWidget* w : std::vector<QWidget*>{program.menu(), program.beamWindow(),
                                            program.sectionWindow(), program.sketchWindow()}) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_FALSE(w->isModal()) << w->objectName().toStdString();
    }
    // The sketch window opened although its button is hidden, because click() falls back to
    // QPushButton::click() for a button that is not visible.
    EXPECT_FALSE(program.menu()->findChild<QPushButton*>(QStringLiteral("Command1"))->isVisible());
}

TEST_F(ProgramTest, AWindowShownAgainKeepsItsEntriesAndOneClosedComesBackFresh)
{
    struct Case {
        const char* name;
        const char* button;
        std::function<QWidget*()> window;
        const char* box; // a text box of the window and a valid entry for it
        const char* entry;
        bool keptWhenClosed; // the task windows keep their entries for the run
    };
    const Case cases[] = {
            {"beam", "izg", [this] { return static_cast<QWidget*>(program.beamWindow()); }, "lo",
             "7", true},
            {"section", "vrs", [this] { return static_cast<QWidget*>(program.sectionWindow()); },
             "ks", "2", true},
            {"sketch", "Command1", [this] { return static_cast<QWidget*>(program.sketchWindow()); },
             "comstr", "lin", false},
    };
    menu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.button);
        QWidget* first = c.window();
        ASSERT_NE(first, nullptr);
        // Marks this very widget object. A window built anew lacks the property, which tells more
        // than comparing addresses, as a new object may get the address of a deleted one.
        first->setProperty("entered", true);
        QLineEdit* box = first->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        box->setText(QString::fromLatin1(c.entry));
        click(c.button);
        EXPECT_EQ(c.window(), first);
        EXPECT_TRUE(first->property("entered").toBool());
        EXPECT_EQ(box->text(), QString::fromLatin1(c.entry));

        first->close(); // the frame's close box
        // Has to come before the checks below: until the deferred deletion is carried out, a
        // window due to be deleted still exists.
        deleteClosed();
        if (c.keptWhenClosed) {
            EXPECT_EQ(c.window(), first);
            EXPECT_FALSE(first->isVisible());
            click(c.button);
            EXPECT_EQ(c.window(), first);
            EXPECT_TRUE(first->isVisible());
            EXPECT_EQ(box->text(), QString::fromLatin1(c.entry));
            continue;
        }
        // From here `first` and `box` point to deleted widgets and must not be used; the window is
        // fetched again through c.window().
        EXPECT_EQ(c.window(), nullptr);
        click(c.button);
        ASSERT_NE(c.window(), nullptr);
        EXPECT_TRUE(c.window()->isVisible());
        // An invalid QVariant means that the property was never set on this object, so it is a new
        // window.
        EXPECT_FALSE(c.window()->property("entered").isValid());
        QLineEdit* fresh = c.window()->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh->text(), QString::fromLatin1(c.entry));
    }
    EXPECT_TRUE(dialogs.messages().empty()); // the entries were valid
    EXPECT_EQ(ended, 0);
}

// What can be seen of the program from outside: which windows exist and
// show, the drawing window's caption, the boxes asked, the end.
std::string state(const Program& p, const ScriptedDialogs& d, int ended)
{
    // One character per window, in the order of the array: "-" for none, "h" for hidden, "V" for
    // visible. "hV----- boxes 0 ended 0" is thus a hidden splash, a visible menu and nothing else.
    // A caption follows the letters once a drawing window exists.
    std::string s;
    const QWidget* const windows[] = {p.splash(),       p.menu(),
                                      p.beamWindow(),   p.sectionWindow(),
                                      p.sketchWindow(), p.existingDrawingWindow(),
                                      p.tableWindow()};
    for (const QWidget* w : windows)
        s += !w ? "-" : w->isVisible() ? "V" : "h";
    if (p.existingDrawingWindow())
        s += " " + p.existingDrawingWindow()->windowTitle().toStdString();
    return s + " boxes " + std::to_string(d.log().size()) + " ended " + std::to_string(ended);
}

TEST_F(ProgramTest, HelpAndTheoryOpensTheHelpAndChangesNothingElse)
{
    menu();
    const std::string atStart = state(program, dialogs, ended);
    click("ht");
    ASSERT_NE(program.help().window(), nullptr);
    EXPECT_TRUE(program.help().window()->isVisible());
    // state() leaves the help window out, so opening help must give exactly the same string as
    // before.
    EXPECT_EQ(state(program, dialogs, ended), atStart);
    click("izg");
    // A second baseline, because opening the beam window changes the string; the two help clicks
    // after it must not.
    const std::string withBeam = state(program, dialogs, ended);
    click("ht");
    click("ht");
    EXPECT_EQ(state(program, dialogs, ended), withBeam);
}

TEST_F(ProgramTest, EveryExitClosesEveryWindowAndEndsTheRunOnce)
{
    struct Case {
        const char* name;
        // A function and not a pointer, because the beam and section windows do not exist yet when
        // the table of cases is built.
        std::function<QPushButton*()> button;
    };
    const Case cases[] = {
            {"menu",
             [this] { return program.menu()->findChild<QPushButton*>(QStringLiteral("exzt")); }},
            {"beam_window",
             [this] {
                 return program.beamWindow()->findChild<QPushButton*>(QStringLiteral("Command5"));
             }},
            {"section_window",
             [this] {
                 return program.sectionWindow()->findChild<QPushButton*>(
                         QStringLiteral("Command7"));
             }},
    };
    menu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one Program, so the count starts again for each and the 1 expected below
        // belongs to this exit alone.
        ended = 0;
        program.menu()->show(); // a new run, as far as the windows go
        click("izg");
        click("vrs");
        click("Command1");
        // The menu clicks leave the table and the drawing window unshown; showing both here makes
        // the exit close them as well.
        program.tableView().showTable();
        program.drawingWindow().showSheet();
        QPushButton* exit = c.button();
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->text(), QStringLiteral("ВЫХОД"));
        QTest::mouseClick(exit, Qt::LeftButton);
        EXPECT_EQ(ended, 1);
        const QWidget* const windows[] = {program.splash(),       program.menu(),
                                          program.beamWindow(),   program.sectionWindow(),
                                          program.sketchWindow(), program.existingDrawingWindow(),
                                          program.tableWindow()};
        for (const QWidget* w : windows) {
            // A null pointer counts as closed; a window that still exists must at least be hidden.
            if (w) {
                EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
            }
        }
        deleteClosed();
        // The task windows only hide, with their entries, as when closed.
        EXPECT_EQ(program.sketchWindow(), nullptr);
        EXPECT_EQ(program.existingDrawingWindow(), nullptr);
        EXPECT_EQ(program.tableWindow(), nullptr);
    }
    EXPECT_TRUE(dialogs.log().empty()); // no question, no saving
}

TEST_F(ProgramTest, ClosingTheLastVisibleWindowEndsTheRunDespiteTheHiddenSplash)
{
    menu();       // the splash is hidden now, and stays
    click("izg"); // the beam window, and a hidden drawing window
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    // Set only by the second timer, so it stays false if the loop already ends when the menu
    // closes.
    bool stillRunning = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Exit code 1 tells a run stopped by the watchdog from one that ended by itself with 0.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // Neither single shot can fire before exec() starts. The menu closes at once and the beam
    // window 50 ms later, so the loop has time to quit too early if the hidden windows or the
    // order of closing are handled wrongly.
    QTimer::singleShot(0, [&] { program.menu()->close(); });
    QTimer::singleShot(50, [&] {
        stillRunning = true; // the beam window alone kept the run going
        program.beamWindow()->close();
    });
    watchdog.start(3000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(stillRunning);
    // A single-shot timer is inactive once it has fired, so an active one proves that the loop
    // ended without it.
    EXPECT_TRUE(watchdog.isActive()) << "the run did not end";
    EXPECT_EQ(ended, 0); // no end() was needed
}

TEST_F(ProgramTest, ShellGivesTheTasksTheirSharedWindowsAndSeams)
{
    EXPECT_EQ(&program.dialogs(), &dialogs);
    EXPECT_EQ(&program.printer(), &recorder);
    DrawingWindow& drawing = program.drawingWindow();
    // A second call must give the same object, since both tasks draw on one shared window.
    EXPECT_EQ(&program.drawingWindow(), &drawing);
    EXPECT_EQ(drawing.objectName(), QStringLiteral("Form3"));
    EXPECT_FALSE(drawing.isVisible());
    // Text can be put into the table and read back while its window stays hidden; showing it is a
    // separate step.
    program.tableView().setTableText("x");
    ASSERT_NE(program.tableWindow(), nullptr);
    EXPECT_EQ(program.tableWindow()->objectName(), QStringLiteral("Form4"));
    EXPECT_FALSE(program.tableWindow()->isVisible());
    EXPECT_EQ(program.tableView().tableText(), "x");
}

TEST(AppResources, EmblemAndQtsRussianTexts)
{
    const QPixmap picture = emblem();
    EXPECT_EQ(picture.size(), QSize(85, 71));
    ASSERT_TRUE(installQtRussian());
    EXPECT_TRUE(installQtRussian()); // once is enough
    // translate() returns the source text when no installed translator knows it, so "Cancel" here
    // would mean that the catalogue was not loaded.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
}

TEST(AppResources, TheFileDialogNamesAFolderInRussian)
{
    // The «Тип» column of the file dialog: Qt's catalogue lacks these texts.
    ASSERT_TRUE(installQtRussian());
    // A real folder on disk, because the type is worked out from the file information.
    QTemporaryDir dir;
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(dir.path())), QStringLiteral("Папка"));
    // The translation keeps the %1 placeholder, which arg() then fills: "Файл %1" becomes "Файл
    // krivel".
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "%1 File").arg("krivel"),
              QStringLiteral("Файл krivel"));
    // Qt's own catalogue still answers for what it has.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&New Folder"),
              QStringLiteral("&Новая папка"));
}

// A Russian session: QApplication takes LC_NUMERIC from the environment,
// and the C library then writes «0,5». The program's files, the tools' JSON
// and the sheets' number texts are written through it, so the program puts
// the number category back to "C" (the machine need not have the locale:
// the test builds it).
TEST(AppResources, NumbersKeepTheirPointUnderARussianSession)
{
    const std::string dir = ::testing::TempDir() + "krivel-ru-locale";
    // Joined with &&, so the status is zero only if both the folder and the locale were made; the
    // quotes keep a path with spaces in one piece.
    const std::string build = "mkdir -p '" + dir + "' && localedef -i ru_RU -f UTF-8 '" + dir +
                              "/ru_RU.UTF-8' >/dev/null 2>&1";
    ASSERT_EQ(std::system(build.c_str()), 0);
    // glibc looks for locales in LOCPATH, so this has to be set before the setlocale call that
    // asks for ru_RU.UTF-8.
    ASSERT_EQ(setenv("LOCPATH", dir.c_str(), 1), 0);
    // Copied into a string, because the buffer setlocale returns may be overwritten by the next
    // call.
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"), nullptr);
    char session[16];
    // Proves that the comma is really in force; without this the checks below could pass with the
    // number format never having changed.
    std::snprintf(session, sizeof session, "%g", 0.5);
    EXPECT_STREQ(session, "0,5"); // as QApplication leaves the C library

    useCNumberFormats();
    SectionEntries section;
    section.problem.Ix = 0.1f;
    section.problem.Iy = 2.5e-5f;
    const std::string file = writeProblem(section);
    // The comma after the number belongs to the JSON and pins the end of the value: 0.1f written
    // with a double's digits, as 0.10000000149, would not match.
    EXPECT_NE(file.find("\"Ix\": 0.1,"), std::string::npos) << file;
    EXPECT_NE(file.find("\"Iy\": 2.5e-05,"), std::string::npos) << file;
    EXPECT_EQ(shortestFloatText(0.1f), "0.1");
    // The separator comes from the argument and not from the locale, so a comma can still be asked
    // for after the reset to "C".
    EXPECT_EQ(singleText(2.5f, ','), "2,5");
    EXPECT_EQ(singleText(2.5f, '.'), "2.5");

    // The locale and the environment belong to the whole process, so both are put back for the
    // tests that run after this one.
    std::setlocale(LC_NUMERIC, numeric.c_str());
    unsetenv("LOCPATH");
}

TEST(AppResources, TheCharacterTypesBecomeUtf8UnderTheCLocale)
{
    // LANG=C: Xlib would write the windows' legacy titles as mojibake.
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    // Saved to show that only the character category changes.
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    EXPECT_TRUE(useUtf8CharacterTypes());
    // CODESET is read from the current LC_CTYPE, so it shows the category in force and not merely
    // that the call reported success.
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), numeric); // the numbers keep theirs
    std::setlocale(LC_CTYPE, before.c_str());
}

} // namespace
} // namespace krivel
