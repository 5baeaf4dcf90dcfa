// SPDX-License-Identifier: GPL-3.0-or-later
// The task windows as document windows: the «Файл» menu in the usual order
// with its keys in both layouts, the title naming the file with a «*» for a
// change, the question before changed entries are replaced, the leftovers of
// a killed save taken away, and saving through a symbolic link.
#include "filesrig.h"

#include "draw/latinkeys.h"
#include "problemfile/problemfile.h"
#include "problemfile/problemmessages.h"
#include "problemfile/safesave.h"
#include "problemfile/taskentries.h"
#include "shell/qtdialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <set>

namespace krivel {
namespace {

const QString kBeamCaption = QString::fromUtf8("Расчет на изгиб стат. опр. стержня");
const QString kSectionCaption = QString::fromUtf8("Внецентренное растяжение - сжатие");

class ConventionsTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString settings() const { return path("settings.ini"); }
    QAction* action(QWidget* w, const char* name)
    {
        auto* a = w->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    QString lo(Program& run) { return run.child<QLineEdit>(run.beam, "lo")->text(); }
    // A beam file whose length is `length`, written by a window of its own.
    void beamFile(const char* name, const char* length)
    {
        Program writer(settings());
        writer.type(writer.beamWindow(), "lo", length);
        ASSERT_TRUE(writer.files.save(*writer.beam, path(name)));
    }
    QTemporaryDir dir;
};

TEST_F(ConventionsTest, TheFileMenuHoldsTheUsualEntriesInTheUsualOrder)
{
    Program run(settings());
    BeamWindow* w = run.beamWindow();
    auto* file = w->findChild<QMenu*>(QStringLiteral("fileMenu"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), QString::fromUtf8("&Файл"));
    Strs shown;
    for (const QAction* a : file->actions())
        shown.push_back(
                a->isSeparator()
                        ? "—"
                        : (a->text() + " " + a->shortcut().toString()).trimmed().toStdString());
    EXPECT_EQ(shown,
              (Strs{"&Новая задача Ctrl+N", "&Открыть… Ctrl+O", "Н&едавние задачи", "—",
                    "&Сохранить Ctrl+S", "Сохранить &как… Ctrl+Shift+S", "—",
                    "&Закрыть окно Ctrl+W", "&Выход Ctrl+Q"}));
    // Every entry has a letter of its own, and two Latin twins no other
    // entry takes.
    std::set<char> letters;
    for (const QAction* a : file->actions()) {
        if (a->isSeparator())
            continue;
        const LatinTwins twins = latinTwins(mnemonicOf(a->text()));
        for (const char latin : {twins.place, twins.written}) {
            EXPECT_NE(latin, 0) << a->text().toStdString();
            EXPECT_TRUE(letters.insert(latin).second) << a->text().toStdString();
        }
    }
}

TEST_F(ConventionsTest, TheMenuKeysWorkInTheRussianAndTheLatinLayout)
{
    Program run(settings());
    BeamWindow* w = run.beamWindow();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto* bar = w->findChild<QMenuBar*>(QStringLiteral("menuBar"));
    auto* file = w->findChild<QMenu*>(QStringLiteral("fileMenu"));
    ASSERT_TRUE(bar && file);

    // Alt+F (or Alt+A, the key of «Ф») opens «Файл» as Alt+Ф does; then «н»,
    // «n» or «y» (the key of «Н») picks «Новая задача».
    const struct {
        const char* name;
        Qt::Key altKey;
        QString altText;
        Qt::Key key;
        QString text;
    } layouts[] = {
            {"russian", Qt::Key(0x424), QString::fromUtf8("ф"), Qt::Key(0x41D),
             QString::fromUtf8("н")},
            {"latin_as_written", Qt::Key_F, QStringLiteral("f"), Qt::Key_N, QStringLiteral("n")},
            {"latin_at_the_place", Qt::Key_A, QStringLiteral("a"), Qt::Key_Y, QStringLiteral("y")}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        run.type(w, "lo", "10");
        QTest::sendKeyEvent(QTest::Click, w, l.altKey, l.altText, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 2000));
        EXPECT_EQ(bar->activeAction(), file->menuAction());
        run.shell.scripted.answerSave(SaveAnswer::DontSave);
        QTest::sendKeyEvent(QTest::Click, file, l.key, l.text, Qt::NoModifier);
        EXPECT_TRUE(run.shell.scripted.allAnswered());
        EXPECT_EQ(lo(run), "0");
        EXPECT_FALSE(file->isVisible());
    }

    // Ctrl+W hides the window with its entries; Ctrl+Q ends the run.
    run.type(w, "lo", "12");
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(run.beam.data(), w);
    EXPECT_EQ(lo(run), "12");
    EXPECT_EQ(run.shell.ended, 0);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(run.shell.ended, 1);
}

TEST_F(ConventionsTest, TheTitleNamesTheFileAndMarksEveryChange)
{
    Program run(settings());
    BeamWindow* w = run.beamWindow();
    const QString named = kBeamCaption + QString::fromUtf8(" — балка.krivel");
    EXPECT_EQ(w->windowTitle(), kBeamCaption); // as made: the caption alone
    run.type(w, "lo", "10");
    EXPECT_EQ(w->windowTitle(), kBeamCaption + "*");
    ASSERT_TRUE(run.files.save(*w, path("балка.krivel")));
    EXPECT_EQ(w->windowTitle(), named);

    // Each kind of entry marks the change: a box, a check box, the zoom, a
    // load table filled by a prompt series (its count unchanged).
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
            {"box", [&] { run.type(w, "ps", "3"); }},
            {"check_box", [&] { run.child<QCheckBox>(w, "Check2")->click(); }},
            {"zoom", [&] { run.child<QScrollBar>(w, "HScroll1")->setValue(40); }},
            {"load_table", [&] { run.answer(w, "Command1", {"4"}); }},
    };
    run.type(w, "ks", "1");
    ASSERT_TRUE(run.files.save(*w, path("балка.krivel")));
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        const std::string before = writeProblem(beamEntries(*w));
        c.change();
        ASSERT_NE(writeProblem(beamEntries(*w)), before);
        EXPECT_EQ(w->windowTitle(), named + "*");
        ASSERT_TRUE(run.files.save(*w, path("балка.krivel")));
        EXPECT_EQ(w->windowTitle(), named);
    }
    // Typed back to the file's text, the mark goes.
    run.type(w, "lo", "11");
    EXPECT_EQ(w->windowTitle(), named + "*");
    run.type(w, "lo", "10");
    EXPECT_EQ(w->windowTitle(), named);

    // A section file opened from the beam window names itself in the
    // section window; «Новая задача» leaves the caption alone.
    Program section(settings());
    section.type(section.sectionWindow(), "ks", "2");
    ASSERT_TRUE(section.files.save(*section.section, path("сечение.krivel")));
    ASSERT_TRUE(run.files.open(path("сечение.krivel")));
    EXPECT_EQ(run.section->windowTitle(), kSectionCaption + QString::fromUtf8(" — сечение.krivel"));
    EXPECT_EQ(w->windowTitle(), named);
    run.shell.scripted.clearLog();
    action(w, "newProblem")->trigger();
    EXPECT_EQ(w->windowTitle(), kBeamCaption);
    EXPECT_EQ(writeProblem(beamEntries(*w)), writeProblem(BeamEntries{}));
    EXPECT_TRUE(run.shell.scripted.log().empty()); // nothing was changed: no question
}

TEST_F(ConventionsTest, ANewProblemLeavesEachWindowAsItWasMade)
{
    Program run(settings());
    const std::string freshBeam = writeProblem(beamEntries(*run.beamWindow()));
    const std::string freshSection = writeProblem(sectionEntries(*run.sectionWindow()));
    run.enterBeam();    // boxes, slots beyond the count, the zoom
    run.enterSection(); // the shape's sizes, forces, the own Ix
    run.child<QCheckBox>(run.beam, "Check2")->click();
    const struct {
        const char* name;
        QWidget* window;
        std::function<std::string()> entries;
        const std::string& fresh;
    } windows[] = {
            {"beam", run.beam, [&] { return writeProblem(beamEntries(*run.beam)); }, freshBeam},
            {"section", run.section, [&] { return writeProblem(sectionEntries(*run.section)); },
             freshSection},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        ASSERT_NE(w.entries(), w.fresh);
        run.shell.scripted.answerSave(SaveAnswer::DontSave);
        action(w.window, "newProblem")->trigger();
        EXPECT_TRUE(run.shell.scripted.allAnswered());
        EXPECT_EQ(w.entries(), w.fresh);
        EXPECT_FALSE(w.window->windowTitle().endsWith(QLatin1Char('*')));
    }
}

// The entries of a beam window with a file, typed over, then Open…, a recent
// file or New, each answered with each button.
TEST_F(ConventionsTest, ReplacingChangedEntriesAsksToSaveThemFirst)
{
    beamFile("own.krivel", "5");
    beamFile("other.krivel", "3");
    enum class Way { Open, Recent, New };
    const struct {
        const char* name;
        Way way;
        SaveAnswer answer;
        const char* lo;      // the window's length afterwards
        const char* ownFile; // the length in own.krivel afterwards
        const char* title;   // what follows the caption
    } cases[] = {
            {"open_save", Way::Open, SaveAnswer::Save, "3", "7", " — other.krivel"},
            {"open_dont_save", Way::Open, SaveAnswer::DontSave, "3", "5", " — other.krivel"},
            {"open_cancel", Way::Open, SaveAnswer::Cancel, "7", "5", " — own.krivel*"},
            {"recent_save", Way::Recent, SaveAnswer::Save, "3", "7", " — other.krivel"},
            {"recent_dont_save", Way::Recent, SaveAnswer::DontSave, "3", "5", " — other.krivel"},
            {"recent_cancel", Way::Recent, SaveAnswer::Cancel, "7", "5", " — own.krivel*"},
            {"new_save", Way::New, SaveAnswer::Save, "0", "7", ""},
            {"new_dont_save", Way::New, SaveAnswer::DontSave, "0", "5", ""},
            {"new_cancel", Way::New, SaveAnswer::Cancel, "7", "5", " — own.krivel*"},
    };
    const QByteArray ownAsWritten = contents(path("own.krivel"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile own(path("own.krivel"));
            ASSERT_TRUE(own.open(QIODevice::WriteOnly));
            own.write(ownAsWritten);
        }
        Program run(settings());
        ASSERT_TRUE(run.files.open(path("other.krivel"))); // into the recent list
        ASSERT_TRUE(run.files.open(path("own.krivel")));
        BeamWindow* w = run.beam;
        run.type(w, "lo", "7");
        run.shell.scripted.clearLog();
        run.shell.scripted.answerSave(c.answer);
        switch (c.way) {
        case Way::Open:
            run.chooser.paths = {path("other.krivel")};
            action(w, "openProblem")->trigger();
            break;
        case Way::Recent: {
            auto* recent = w->findChild<QMenu*>(QStringLiteral("recentProblems"));
            emit recent->aboutToShow();
            ASSERT_EQ(recent->actions().value(1)->text(), path("other.krivel"));
            recent->actions()[1]->trigger();
            break;
        }
        case Way::New:
            action(w, "newProblem")->trigger();
            break;
        }
        EXPECT_EQ(run.shell.scripted.log(), Strs{"save question: Сохранить изменения в задаче?"});
        EXPECT_EQ(lo(run).toStdString(), c.lo);
        Program check(settings());
        ASSERT_TRUE(check.files.open(path("own.krivel")));
        EXPECT_EQ(lo(check).toStdString(), c.ownFile);
        EXPECT_EQ(w->windowTitle(), kBeamCaption + QString::fromUtf8(c.title));
        // Saving into the window's own file asks for no name.
        EXPECT_EQ(run.chooser.asked.size(), c.way == Way::Open ? 1u : 0u);
    }
}

TEST_F(ConventionsTest, AProblemWithoutAFileIsSavedAsChosenOrNotReplacedAtAll)
{
    beamFile("other.krivel", "3");
    Program run(settings());
    BeamWindow* w = run.beamWindow();
    run.type(w, "lo", "9");
    // «Сохранить» with no file asks where; cancelling that cancels the open.
    run.shell.scripted.answerSave(SaveAnswer::Save);
    run.chooser.paths = {path("other.krivel"), QString()};
    action(w, "openProblem")->trigger();
    EXPECT_EQ(run.chooser.asked.size(), 2u);
    EXPECT_EQ(run.chooser.asked.back().rfind("save ", 0), 0u);
    EXPECT_EQ(lo(run), "9");
    EXPECT_EQ(w->windowTitle(), kBeamCaption + "*");
    // Named this time: saved there, then the file opens.
    run.shell.scripted.answerSave(SaveAnswer::Save);
    run.chooser.paths = {path("other.krivel"), path("typed.krivel")};
    action(w, "openProblem")->trigger();
    EXPECT_EQ(lo(run), "3");
    Program check(settings());
    ASSERT_TRUE(check.files.open(path("typed.krivel")));
    EXPECT_EQ(lo(check), "9");

    // Nothing is asked for entries as they are in their file, for a file
    // refused, nor for a window that is not made yet.
    run.shell.scripted.clearLog();
    run.chooser.paths = {path("typed.krivel")};
    action(w, "openProblem")->trigger();
    run.type(w, "lo", "4");
    EXPECT_FALSE(run.files.openAsking(path("missing.krivel")));
    EXPECT_EQ(run.shell.scripted.log(),
              Strs{"message: Задача не открыта: «missing.krivel».\nФайл не найден."});
    EXPECT_EQ(lo(run), "4");
    EXPECT_FALSE(run.section);
}

TEST_F(ConventionsTest, ASaveTakesAwayTheLeftoversOfAKilledSaveAndNothingElse)
{
    Program run(settings());
    BeamWindow* w = run.beamWindow();
    ASSERT_TRUE(run.files.save(*w, path("old.krivel")));
    const QByteArray problem = contents(path("old.krivel"));
    const auto put = [&](const char* name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Left by a save killed before, after or in the middle of writing.
    put("old.krivel.Ab3dE9", problem);
    put("old.krivel.q1W2e3", QByteArray());
    put("old.krivel.ZZ00zz", problem.left(20));
    // Not the save's own: another name, another pattern, other contents, not
    // a regular file.
    put("other.krivel.Zz9Zz9", problem);
    put("old.krivel.Ab3dE", problem);
    put("old.krivel.Ab3dE9x", problem);
    put("old.krivel.backup", "мои заметки");
    put("old.krivel.bak", problem);
    put("elsewhere", problem);
    ASSERT_EQ(::symlink("elsewhere", QFile::encodeName(path("old.krivel.Lnk123")).constData()), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("old.krivel.Dir123"));
    QStringList kept = {"elsewhere",          "old.krivel",        "old.krivel.Ab3dE",
                        "old.krivel.Ab3dE9x", "old.krivel.Dir123", "old.krivel.Lnk123",
                        "old.krivel.backup",  "old.krivel.bak",    "other.krivel.Zz9Zz9",
                        "settings.ini"};
    kept.sort();

    // The save's own temporary file, while it is there, has that pattern.
    const QRegularExpression own(QStringLiteral("^old\\.krivel\\.[A-Za-z0-9]{6}$"));
    const QStringList planted = {"old.krivel.Ab3dE9", "old.krivel.q1W2e3", "old.krivel.ZZ00zz"};
    const auto listed = [&] {
        QStringList names = QDir(dir.path())
                                    .entryList(QDir::AllEntries | QDir::Hidden |
                                               QDir::NoDotAndDotDot | QDir::System);
        names.sort();
        return names;
    };
    QStringList during;
    run.files.setWriter([&](QIODevice& file, const QByteArray& bytes) {
        during = listed();
        return file.write(bytes) == bytes.size();
    });
    run.type(w, "lo", "10");
    ASSERT_TRUE(run.files.save(*w, path("old.krivel")));
    EXPECT_FALSE(during.isEmpty());
    for (const QString& name : during)
        if (!kept.contains(name) && !planted.contains(name)) {
            EXPECT_TRUE(own.match(name).hasMatch()) << name.toStdString();
        }
    EXPECT_EQ(listed(), kept);

    // The next start takes them away beside the recent files too.
    put("old.krivel.Ab3dE9", problem);
    Program next(settings());
    next.files.afterStart();
    EXPECT_FALSE(QFile::exists(path("old.krivel.Ab3dE9")));
    EXPECT_TRUE(QFile::exists(path("old.krivel.backup")));
}

TEST_F(ConventionsTest, ASaveThroughASymbolicLinkWritesItsTarget)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    Program run(settings());
    BeamWindow* w = run.beamWindow();
    ASSERT_TRUE(run.files.save(*w, path("real/задача.krivel")));
    const QByteArray link = QFile::encodeName(path("link.krivel"));
    ASSERT_EQ(::symlink("real/задача.krivel", link.constData()), 0);
    run.type(w, "lo", "10");
    ASSERT_TRUE(run.files.save(*w, path("link.krivel")));
    EXPECT_TRUE(QFileInfo(path("link.krivel")).isSymLink());
    EXPECT_EQ(QFileInfo(path("link.krivel")).symLinkTarget(), path("real/задача.krivel"));
    Program check(settings());
    ASSERT_TRUE(check.files.open(path("real/задача.krivel")));
    EXPECT_EQ(lo(check), "10");
    EXPECT_EQ(w->windowTitle(), kBeamCaption + QString::fromUtf8(" — link.krivel"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"link.krivel", "real", "settings.ini"}));
    EXPECT_EQ(QDir(path("real")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QString::fromUtf8("задача.krivel")});

    // A link to nothing yet: its target is made. A circle of links: nothing
    // is written, and the message says why.
    ASSERT_EQ(::symlink("real/new.krivel", QFile::encodeName(path("new.krivel")).constData()), 0);
    ASSERT_TRUE(run.files.save(*w, path("new.krivel")));
    EXPECT_TRUE(QFileInfo(path("new.krivel")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("real/new.krivel")).isFile());
    ASSERT_EQ(::symlink("loop.krivel", QFile::encodeName(path("loop.krivel")).constData()), 0);
    run.shell.scripted.clearLog();
    EXPECT_FALSE(run.files.save(*w, path("loop.krivel")));
    EXPECT_EQ(run.shell.scripted.messages(),
              Strs{"Задача не сохранена: ссылки на файл «loop.krivel» замкнуты в круг. Ничего не "
                   "записано."});
    EXPECT_TRUE(QFileInfo(path("loop.krivel")).isSymLink());
}

TEST(SaveQuestionBox, ItsButtonsAnswerTheirLettersInEitherLayout)
{
    const struct {
        const char* name;
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        SaveAnswer answer;
    } cases[] = {
            {"return_saves", Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier,
             SaveAnswer::Save},
            {"latin_s", Qt::Key_S, QStringLiteral("s"), Qt::NoModifier, SaveAnswer::Save},
            {"latin_c_at_the_place", Qt::Key_C, QStringLiteral("c"), Qt::NoModifier,
             SaveAnswer::Save},
            {"latin_y_at_the_place", Qt::Key_Y, QStringLiteral("y"), Qt::NoModifier,
             SaveAnswer::DontSave},
            {"russian_n", 0x41D, QString::fromUtf8("н"), Qt::NoModifier, SaveAnswer::DontSave},
            {"latin_n", Qt::Key_N, QStringLiteral("n"), Qt::NoModifier, SaveAnswer::DontSave},
            {"alt_latin_n", Qt::Key_N, QStringLiteral("n"), Qt::AltModifier, SaveAnswer::DontSave},
            {"escape_cancels", Qt::Key_Escape, QString(), Qt::NoModifier, SaveAnswer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QtDialogs dialogs;
        QStringList buttons;
        QString title;
        std::function<void()> look = [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                QTimer::singleShot(5, look);
                return;
            }
            title = box->windowTitle();
            for (const QPushButton* b : box->findChildren<QPushButton*>())
                buttons << b->text();
            buttons.sort();
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.key), c.text, c.modifiers);
        };
        QTimer::singleShot(0, look);
        // A box no key answered is closed (Cancel) rather than left hanging.
        QTimer watchdog;
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        watchdog.start(3000);
        EXPECT_EQ(dialogs.saveQuestion(kSaveChangesQuestion), c.answer);
        EXPECT_EQ(title, QStringLiteral("КРИВЕЛЬ"));
        EXPECT_EQ(buttons,
                  (QStringList{QString::fromUtf8("&Не сохранять"), QString::fromUtf8("&Сохранить"),
                               QString::fromUtf8("Отмена")}));
    }
}

} // namespace
} // namespace krivel
