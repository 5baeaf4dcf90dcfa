// SPDX-License-Identifier: GPL-3.0-or-later
// The file menu of the task windows, driven as a student drives it: entries
// typed and answered, saved, opened into a fresh window, built; the recent
// list; saves that fail; the recovery offered at the next start.
#include "problemfile/problemfiles.h"

#include "beam/beamwindow.h"
#include "draw/drawingwindow.h"
#include "draw/ui.h"
#include "filesrig.h"
#include "problemfile/problemfile.h"
#include "problemfile/taskentries.h"
#include "section/sectionwindow.h"
#include "support/testshell.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace krivel {
namespace {

// The tests enter a problem in one Program, save it, and open it in another, then compare the
// boxes, the written entries and the built sheets. The fixture is made anew for each test, so its
// temporary directory starts empty and is removed with it. The Programs of one test share the
// settings file in that directory, so a second Program stands for the next run and sees the recent
// list the first one left.
class ProblemFilesTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString settings() const { return path("settings.ini"); }
    QTemporaryDir dir;
};

TEST_F(ProblemFilesTest, OpenedBeamFillsTheBoxesAndSlotsAndBuildsTheTypedSheet)
{
    Program typed(settings());
    typed.enterBeam();
    // Saved before the build, so the file holds the entries as typed, whatever building does to
    // the window.
    ASSERT_TRUE(typed.files.save(*typed.beam, path("beam.krivel")));
    const auto typedSheet = typed.build(typed.beam, "Command4");

    Program opened(settings());
    ASSERT_TRUE(opened.files.open(path("beam.krivel")));
    EXPECT_TRUE(opened.shell.scripted.log().empty()); // no check refused anything
    for (const char* box : {"lo", "ps", "vs", "ks", "km", "krn"})
        EXPECT_EQ(opened.child<QLineEdit>(opened.beam, box)->text(),
                  typed.child<QLineEdit>(typed.beam, box)->text())
                << box;
    EXPECT_EQ(opened.child<QScrollBar>(opened.beam, "HScroll1")->value(), 30);
    EXPECT_EQ(opened.child<QLabel>(opened.beam, "uv")->text(), "30");
    // By now the typed window has been built and the opened one has not, so equal texts also show
    // that a build leaves the written entries as they were.
    EXPECT_EQ(writeProblem(beamEntries(*opened.beam)), writeProblem(beamEntries(*typed.beam)));
    EXPECT_EQ(opened.beam->problem().forces.at(3).pos, 8); // beyond the count

    const auto openedSheet = opened.build(opened.beam, "Command4");
    EXPECT_EQ(openedSheet.first, typedSheet.first);
    // Two empty sheets would be equal too; this makes the comparison above mean something.
    EXPECT_FALSE(typedSheet.first[0].empty());
    EXPECT_TRUE(openedSheet.second == typedSheet.second);
}

TEST_F(ProblemFilesTest, OpenedSectionFillsTheBoxesAndTheRecordAndBuildsTheTypedSheet)
{
    Program typed(settings());
    typed.enterSection();
    typed.child<QComboBox>(typed.section, "Combo1")
            ->setEditText(QString::fromUtf8("Прямоугольник"));
    ASSERT_TRUE(typed.files.save(*typed.section, path("section.krivel")));
    const auto typedSheet = typed.build(typed.section, "Command6");

    Program opened(settings());
    // Set before the file is opened, so that reading already works under the comma. The other
    // program keeps its shell's own separator, and the box texts must still agree.
    opened.shell.separator = ',';
    ASSERT_TRUE(opened.files.open(path("section.krivel")));
    EXPECT_TRUE(opened.shell.scripted.log().empty());
    for (const char* box : {"ks", "Text1", "Text2", "Text3"})
        EXPECT_EQ(opened.child<QLineEdit>(opened.section, box)->text(),
                  typed.child<QLineEdit>(typed.section, box)->text())
                << box;
    EXPECT_EQ(opened.child<QComboBox>(opened.section, "Combo1")->currentText(),
              QString::fromUtf8("Прямоугольник"));
    const auto openedSheet = opened.build(opened.section, "Command6");
    EXPECT_EQ(openedSheet.first, typedSheet.first);
    EXPECT_FALSE(typedSheet.first[0].empty());
    EXPECT_TRUE(openedSheet.second == typedSheet.second);
    // Compared after both windows have been built, so the records must agree in whatever a build
    // leaves in them as well as in what was read.
    EXPECT_EQ(writeProblem(sectionEntries(*opened.section)),
              writeProblem(sectionEntries(*typed.section)));
}

TEST_F(ProblemFilesTest, AFileOpensInTheWindowOfItsTask)
{
    Program run(settings());
    run.enterSection();
    ASSERT_TRUE(run.files.save(*run.section, path("s.krivel")));
    run.enterBeam();
    ASSERT_TRUE(run.files.save(*run.beam, path("b.krivel")));

    Program other(settings());
    other.beamWindow();
    // Counted after the window was made, so that the check below sees just what opening the
    // section file adds: nothing for the beam, one showing for the section.
    const int beamShown = other.beamShown;
    // «Открыть задачу…» of the beam window, a section file chosen.
    other.chooser.paths = {path("s.krivel")};
    other.beam->findChild<QAction*>(QStringLiteral("openProblem"))->trigger();
    EXPECT_EQ(other.sectionShown, 1);
    EXPECT_EQ(other.beamShown, beamShown);
    EXPECT_EQ(other.child<QLineEdit>(other.section, "Text1")->text(), "12");
    // The beam window asked for the file but must not take anything from it: its length is still
    // the 0 it started with, while the section has its 12.
    EXPECT_EQ(other.child<QLineEdit>(other.beam, "lo")->text(), "0");
}

TEST_F(ProblemFilesTest, ARefusedKeyAfterOpeningPutsBackWhatTheFilePutThere)
{
    Program run(settings());
    run.enterBeam(); // the length 10
    ASSERT_TRUE(run.files.save(*run.beam, path("b.krivel")));
    run.enterSection(); // ks 2, Text1 12
    ASSERT_TRUE(run.files.save(*run.section, path("s.krivel")));
    // These values differ from the saved ones on purpose. A box that went back to its last typed
    // text would show 8 or 7, not the 10 or 12 of the files.
    run.type(run.beam, "lo", "8");
    run.type(run.section, "Text1", "7");
    ASSERT_TRUE(run.files.open(path("b.krivel")));
    ASSERT_TRUE(run.files.open(path("s.krivel")));

    // A letter after the opened text is refused: the box shows the opened
    // text again, not the one typed before the file came in.
    const struct {
        QWidget* window;
        const char* box;
        const char* opened;
    } cases[] = {{run.beam, "lo", "10"}, {run.section, "Text1", "12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = run.child<QLineEdit>(c.window, c.box);
        ASSERT_EQ(box->text().toStdString(), c.opened);
        box->setFocus();
        // The cursor goes behind the text with nothing selected, so the key makes 10X of 10 rather
        // than replacing it.
        box->end(false);
        QTest::keyClick(box, Qt::Key_X);
        EXPECT_EQ(box->text().toStdString(), c.opened);
        EXPECT_EQ(run.shell.scripted.messages().size(), 1u);
        // The log is emptied after each box, so the count of one message holds for the second box
        // too.
        run.shell.scripted.clearLog();
    }
    // The record behind the box has to keep the opened length as well; a right text in the box
    // alone would not show that.
    EXPECT_EQ(run.beam->problem().lo, "10");
}

TEST_F(ProblemFilesTest, ABadFileChangesNothingAndIsToldOnce)
{
    Program run(settings());
    run.enterBeam();
    ASSERT_TRUE(run.files.save(*run.beam, path("good.krivel")));
    QByteArray cut = contents(path("good.krivel"));
    cut.chop(cut.size() / 2);
    QFile f(path("cut.krivel"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cut);
    f.close();
    // Another problem in the window, then the cut file.
    run.type(run.beam, "ks", "1");
    const std::string before = writeProblem(beamEntries(*run.beam));
    run.shell.scripted.clearLog();
    EXPECT_FALSE(run.files.open(path("cut.krivel")));
    EXPECT_EQ(run.shell.scripted.messages(),
              Strs{"Задача не открыта: «cut.krivel».\nФайл задачи обрывается (строка 16): он "
                   "записан не до конца."});
    EXPECT_EQ(writeProblem(beamEntries(*run.beam)), before);
    // The good file is listed because it was saved; the refused one must not join it.
    EXPECT_EQ(run.files.recent(), QStringList{path("good.krivel")});
}

TEST_F(ProblemFilesTest, RecentListHoldsTheLastFiveLatestFirst)
{
    Program run(settings());
    run.beamWindow();
    for (const char* name :
         {"1.krivel", "2.krivel", "3.krivel", "4.krivel", "5.krivel", "6.krivel"})
        ASSERT_TRUE(run.files.save(*run.beam, path(name)));
    // After six saves the list is 6, 5, 4, 3, 2, the first file having dropped out. Opening 3
    // moves it to the front instead of listing it twice, which gives 3, 6, 5, 4, 2.
    ASSERT_TRUE(run.files.open(path("3.krivel")));
    EXPECT_EQ(run.files.recent(),
              (QStringList{path("3.krivel"), path("6.krivel"), path("5.krivel"), path("4.krivel"),
                           path("2.krivel")}));
    // Kept for the next run, and offered in the menu in that order.
    Program next(settings());
    next.beamWindow();
    EXPECT_EQ(next.files.recent().value(0), path("3.krivel"));
    auto* menu = next.beam->findChild<QMenu*>(QStringLiteral("recentProblems"));
    ASSERT_NE(menu, nullptr);
    // No menu pops up in the test, so the signal that comes before showing is sent by hand; the
    // entries are looked at after it.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 5);
    EXPECT_EQ(menu->actions()[1]->text(), path("6.krivel"));
    // The first entry is already the latest, so opening it leaves the order alone. That is why the
    // second action can be used below, without showing the menu again, and still mean file 6.
    menu->actions()[0]->trigger();
    EXPECT_EQ(next.files.recent().value(0), path("3.krivel"));
    // A file gone since is told, and leaves the list.
    ASSERT_TRUE(QFile::remove(path("6.krivel")));
    menu->actions()[1]->trigger();
    EXPECT_EQ(next.shell.scripted.messages(),
              Strs{"Задача не открыта: «6.krivel».\nФайл не найден."});
    EXPECT_EQ(
            next.files.recent(),
            (QStringList{path("3.krivel"), path("5.krivel"), path("4.krivel"), path("2.krivel")}));
}

TEST_F(ProblemFilesTest, ASaveOntoAFullDiskKeepsTheOldFileAndSaysSo)
{
    Program run(settings());
    run.enterBeam();
    ASSERT_TRUE(run.files.save(*run.beam, path("kept.krivel")));
    const QByteArray old = contents(path("kept.krivel"));
    // Without a change the new bytes would equal the old ones, and a file that had been
    // overwritten could pass for one left alone.
    run.type(run.beam, "ks", "1");

    // A disk that fills up half way through.
    run.files.setWriter([](QIODevice& file, const QByteArray& bytes) {
        // Half of the bytes have really gone out when false reports the failure. The old file can
        // come through whole only if they did not go into it directly.
        file.write(bytes.left(bytes.size() / 2));
        return false;
    });
    run.shell.scripted.clearLog();
    EXPECT_FALSE(run.files.save(*run.beam, path("kept.krivel")));
    EXPECT_EQ(run.shell.scripted.messages(),
              Strs{"Задача не сохранена: запись файла «kept.krivel» не удалась (нет места на "
                   "диске?). Прежний файл не тронут."});
    EXPECT_EQ(contents(path("kept.krivel")), old);
    // Hidden files are listed too, since a leftover temporary file could be one. The settings file
    // belongs here because the fixture keeps it in the same directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"kept.krivel", "settings.ini"})); // no temporary file left
}

// A small file system of its own for the superuser (who writes into any
// folder whatever its mode): one page, or mounted read-only.
class SmallDisk {
public:
    explicit SmallDisk(const QString& at) : m_at(at)
    {
        // The folder is made in any case: it is the mount point, and where nothing gets mounted
        // the tests still use it as a plain folder.
        QDir().mkpath(at);
        // The user is checked first, so for anyone but the superuser the mount command is not even
        // started. A mount that fails just leaves the flag false, and each test decides what to do
        // then.
        m_mounted = ::geteuid() == 0 &&
                QProcess::execute(QStringLiteral("mount"),
                                  {"-t", "tmpfs", "-o", "size=4k", "tmpfs", at}) == 0;
    }
    ~SmallDisk()
    {
        // A disk is a local of its test, so it is unmounted before the fixture's temporary
        // directory is removed; a folder still mounted there could not be deleted.
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_at});
    }
    bool mounted() const { return m_mounted; }
    bool makeReadOnly()
    {
        return QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", m_at}) == 0;
    }

private:
    QString m_at;
    bool m_mounted = false;
};

TEST_F(ProblemFilesTest, ASaveIntoAFolderWithoutTheRightToWriteKeepsTheOldFile)
{
    Program run(settings());
    run.enterBeam();
    const QString folder = path("folder");
    // Mounted before the first save: a mount made later would cover the folder and hide the file
    // already in it.
    SmallDisk disk(folder);
    const QString file = QDir(folder).filePath("kept.krivel");
    ASSERT_TRUE(run.files.save(*run.beam, file));
    const QByteArray old = contents(file);
    run.type(run.beam, "ks", "1");
    // The folder is closed after the first save, which needs it writable. A mounted disk is made
    // read-only as a whole, as mode bits do not stop the superuser; otherwise the folder loses its
    // write bits.
    if (disk.mounted())
        ASSERT_TRUE(disk.makeReadOnly());
    else
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    QFile probe(QDir(folder).filePath("probe"));
    // A superuser who could not mount the disk still writes into the folder after the chmod. The
    // probe finds that out, clears up after itself and skips the test, as the save would then have
    // no reason to fail.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        GTEST_SKIP() << "a read-only folder is writable for this user";
    }
    run.shell.scripted.clearLog();
    // An expectation rather than an assertion, so that a failure here still reaches the next line.
    // Without its rights back, the folder could not be emptied by an ordinary user when the
    // temporary directory goes.
    EXPECT_FALSE(run.files.save(*run.beam, file));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(run.shell.scripted.messages(),
              Strs{"Задача не сохранена: файл «kept.krivel» или его папка закрыты для записи. "
                   "Прежний файл не тронут."});
    EXPECT_EQ(contents(file), old);
}

TEST_F(ProblemFilesTest, ASaveOntoAReallyFullDiskKeepsTheOldFile)
{
    Program run(settings());
    const QString folder = path("small");
    SmallDisk disk(folder);
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    const QString file = QDir(folder).filePath("kept.krivel");
    // The window is saved with no entries typed, so that the first file is small enough for the
    // disk.
    run.beamWindow();
    ASSERT_TRUE(run.files.save(*run.beam, file)); // the one page of the disk
    const QByteArray old = contents(file);
    // The new entries need room while the old file still occupies the only page, so this failure
    // comes from the file system itself and not from a writer put in by the test.
    run.enterBeam();
    run.shell.scripted.clearLog();
    EXPECT_FALSE(run.files.save(*run.beam, file));
    EXPECT_EQ(run.shell.scripted.messages(),
              Strs{"Задача не сохранена: запись файла «kept.krivel» не удалась (нет места на "
                   "диске?). Прежний файл не тронут."});
    EXPECT_EQ(contents(file), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.krivel"});
}

TEST_F(ProblemFilesTest, TheMenuBarSitsAboveAnUnchangedClientArea)
{
    test::TestShell plainShell;
    // The measure for all that follows: the same window without a file menu. Sizes, places and
    // pixels must match it once the height of the bar is taken into account.
    BeamWindow plain(plainShell);
    Program run(settings());
    BeamWindow* w = run.beamWindow();
    auto* bar = w->findChild<QMenuBar*>(QStringLiteral("menuBar"));
    ASSERT_NE(bar, nullptr);
    const int h = bar->height();
    EXPECT_GT(h, 0);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, twipsToPx(7380), h));
    EXPECT_EQ(w->size(), plain.size() + QSize(0, h));
    // The area inside the margins leaves out the bar, so it has the full size of the plain window
    // although the window itself is taller by h.
    EXPECT_EQ(w->contentsRect().size(), plain.size());
    for (const char* name : {"lo", "Command4", "HScroll1", "Label1"})
        EXPECT_EQ(run.child(w, name)->geometry(),
                  run.child(&plain, name)->geometry().translated(0, h))
                << name;
    // The frames are painted in the client area as well.
    w->show();
    plain.show();
    // The top h rows are cut off before comparing. Anything painted without the shift would land h
    // pixels too high and make the pictures differ.
    const QImage withBar = w->grab().toImage();
    const QImage without = plain.grab().toImage();
    EXPECT_TRUE(withBar.copy(0, h, without.width(), without.height()) == without);

    // Ctrl+S asks where to save, in the documents folder at first.
    run.chooser.paths = {path("keys.krivel")};
    w->activateWindow();
    // Shortcuts work in the active window, so the keys have to wait until it is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(run.chooser.asked.size(), 1u);
    // Finding the word at position 0 means that the question starts with it. The folder is left
    // out of the check, since the documents folder depends on the machine.
    EXPECT_EQ(run.chooser.asked[0].rfind("save ", 0), 0u);
    EXPECT_NE(run.chooser.asked[0].find("задача.krivel"), std::string::npos);
    EXPECT_TRUE(QFile::exists(path("keys.krivel")));
    QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier); // cancelled
    ASSERT_EQ(run.chooser.asked.size(), 2u);
    // The open question starts in the folder of the file just saved, no longer in the documents
    // folder.
    EXPECT_EQ(run.chooser.asked[1], "open " + dir.path().toStdString());
    // Ctrl+S writes the window's own file now without asking; Ctrl+Shift+S
    // offers it. The other window gets a new name beside it, never the
    // beam's file.
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(run.chooser.asked.size(), 2u);
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); // cancelled
    ASSERT_EQ(run.chooser.asked.size(), 3u);
    EXPECT_EQ(run.chooser.asked[2], "save " + path("keys.krivel").toStdString());
    run.sectionWindow()->findChild<QAction*>(QStringLiteral("saveProblem"))->trigger();
    ASSERT_EQ(run.chooser.asked.size(), 4u);
    EXPECT_EQ(run.chooser.asked[3], "save " + path("задача.krivel").toStdString());
}

TEST_F(ProblemFilesTest, TheLastProblemsAreOfferedBackOnceAtTheNextStart)
{
    const QString folder = path("data");
    {
        Program first(settings());
        first.files.setRecoveryFolder(folder);
        first.enterBeam();
        first.enterSection();
        // Written while both windows still exist. The first program also stays alive to the end of
        // the block, as the comparisons below read its windows.
        first.files.keepRecovery(first.beam, first.section);
        Program second(settings());
        second.files.setRecoveryFolder(folder);
        second.shell.separator = ',';
        // The answer is laid ready before the start, because the question comes up inside
        // afterStart.
        second.shell.scripted.yes();
        second.files.afterStart();
        EXPECT_EQ(second.shell.scripted.log(), Strs{"question: Восстановить последнюю задачу?"});
        // Neither window was made by the test, so accepting the offer has to create both; the
        // check also guards the pointers used next.
        ASSERT_TRUE(second.beam && second.section);
        EXPECT_EQ(writeProblem(beamEntries(*second.beam)), writeProblem(beamEntries(*first.beam)));
        EXPECT_EQ(writeProblem(sectionEntries(*second.section)),
                  writeProblem(sectionEntries(*first.section)));
        second.files.afterStart(); // once a run
        EXPECT_EQ(second.shell.scripted.log().size(), 1u);
    }
    Program third(settings()); // and once at all
    third.files.setRecoveryFolder(folder);
    third.files.afterStart();
    EXPECT_TRUE(third.shell.scripted.log().empty());
    EXPECT_FALSE(third.beam);
}

TEST_F(ProblemFilesTest, DecliningOrADamagedRecoveryChangesNothing)
{
    const QString folder = path("data");
    {
        Program first(settings());
        first.files.setRecoveryFolder(folder);
        first.enterBeam();
        first.files.keepRecovery(first.beam, nullptr);
    }
    Program declined(settings());
    declined.files.setRecoveryFolder(folder);
    declined.shell.scripted.no();
    declined.files.afterStart();
    EXPECT_EQ(declined.shell.scripted.log(), Strs{"question: Восстановить последнюю задачу?"});
    EXPECT_FALSE(declined.beam);
    EXPECT_FALSE(declined.section);

    QDir().mkpath(folder);
    QFile damaged(QDir(folder).filePath("last-beam.krivel"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The head is in order and names the beam task, but the text stops inside the beam's own part.
    // Unlike a damaged file that the user opens, this one is passed over without a message or a
    // question.
    damaged.write(
            "{\"format\": \"krivel-problem\", \"version\": 1, \"task\": \"beam\", \"beam\": {");
    damaged.close();
    Program afterDamage(settings());
    afterDamage.files.setRecoveryFolder(folder);
    afterDamage.files.afterStart();
    EXPECT_TRUE(afterDamage.shell.scripted.log().empty());
    EXPECT_FALSE(afterDamage.beam);

    // A window left as it started is not kept at all.
    Program untouched(settings());
    untouched.files.setRecoveryFolder(folder);
    untouched.beamWindow();
    untouched.files.keepRecovery(untouched.beam, nullptr);
    // The damaged file had this same name, so the check asks for two things: nothing new was
    // written, and the old one is no longer there to be offered.
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("last-beam.krivel")));
}

TEST_F(ProblemFilesTest, AStartFileOpensInPlaceOfTheOffer)
{
    const QString folder = path("data");
    Program first(settings());
    first.files.setRecoveryFolder(folder);
    first.enterBeam();
    first.files.keepRecovery(first.beam, nullptr);
    ASSERT_TRUE(first.files.save(*first.beam, path("start.krivel")));

    Program started(settings());
    started.files.setRecoveryFolder(folder);
    started.files.setStartFile(path("start.krivel"));
    started.files.afterStart();
    // The start file and the kept problem both have the length 10, so the box below cannot tell
    // which was opened. The empty log can: no question was asked.
    EXPECT_TRUE(started.shell.scripted.log().empty());
    ASSERT_TRUE(started.beam);
    EXPECT_EQ(started.child<QLineEdit>(started.beam, "lo")->text(), "10");
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("last-beam.krivel"))); // for the next start
}

} // namespace
} // namespace krivel
