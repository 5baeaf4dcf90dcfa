// SPDX-License-Identifier: GPL-3.0-or-later
// The composite section's problem files in the whole program: a file opens
// the composite window with its entries, a save writes them back, and the end
// of the run keeps them for the next start's offer.
#include "app/program.h"

#include "app/menuwindow.h"
#include "app/splashwindow.h"
#include "composite/compositewindow.h"
#include "problemfile/problemfile.h"
#include "problemfile/problemfiles.h"
#include "section/sectionwindow.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace krivel {
namespace {

// Drives the whole program through opening, editing, saving, ending and starting again, with
// scripted answers in place of real dialogs. Each run takes its settings and recovery folder from
// the test's temporary directory, so a second run on the same directory acts as the program's next
// start. The first test follows the typed entries of the composite window. The second follows the
// outline handed over to the section window, once through the recovery data and once through a
// saved file.
struct ProgramRun {
    explicit ProgramRun(const QTemporaryDir& dir) : program(&dialogs, &recorder, [] {})
    {
        // Both paths must be set before start(), which may offer the task kept by an earlier run.
        program.problemFiles().setSettingsFile(dir.filePath("settings.ini"));
        program.problemFiles().setRecoveryFolder(dir.filePath("data"));
    }
    void start()
    {
        program.start();
        // The splash is ticked by hand, so the test does not depend on its real timing; the events
        // queued meanwhile are then handled.
        for (int i = 0; i < 10; ++i)
            program.splash()->tick();
        QCoreApplication::processEvents();
    }
    // Declared before the program, which holds their addresses: members are destroyed in reverse
    // order, so both outlive it.
    ScriptedDialogs dialogs;
    RecordingPrinter recorder;
    Program program;
};

CompositeEntries channelOnAPlate()
{
    // The plate is 2 high and starts at y = -2, so its top lies at 0, the default y of the
    // channel.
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
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the program opens it.
        std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary)
                << writeProblem(channelOnAPlate());
    }
    {
        // The block ends this run before the next one starts on the same directory.
        ProgramRun run(dir);
        run.start();
        ASSERT_TRUE(run.program.problemFiles().open(path));
        CompositeWindow* w = run.program.compositeWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_NE(w->findChild<QMenuBar*>(QStringLiteral("menuBar")), nullptr);
        // Control names count from 1, so nom2 shows parts[1] and b1 below edits parts[0].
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
        // Opening, editing and saving must not have asked or told anything.
        EXPECT_TRUE(run.dialogs.log().empty());
        // Made after the save, so the file still has h = 2 and only the recovery data can supply
        // the 3 expected below.
        w->findChild<QLineEdit*>(QStringLiteral("h1"))->setText("3");
        run.program.end(); // kept for the next start
    }
    ProgramRun next(dir);
    // The answer has to be queued first, because the question comes up during start().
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

// Every contour, point by point, bit for bit.
bool sameOutline(const SectionOutline& a, const SectionOutline& b)
{
    if (a.contours.size() != b.contours.size())
        return false;
    for (std::size_t i = 0; i < a.contours.size(); ++i) {
        const OutlineContour &p = a.contours[i], &q = b.contours[i];
        if (p.hole != q.hole || p.points.size() != q.points.size())
            return false;
        // Comparing the bytes is stricter than ==, which would take 0.0 and -0.0 as equal. The
        // coordinates are compared one at a time, so padding in the point type cannot matter.
        for (std::size_t j = 0; j < p.points.size(); ++j)
            if (std::memcmp(&p.points[j].x, &q.points[j].x, sizeof(double)) != 0 ||
                std::memcmp(&p.points[j].y, &q.points[j].y, sizeof(double)) != 0 ||
                p.points[j].corner != q.points[j].corner)
                return false;
    }
    return true;
}

TEST(CompositeFilesTest, TheHandedOverSectionKeepsItsOutlineSavedOpenedAndKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("s.krivel");
    SectionOutline handed;
    SectionWindow::TypedTexts typed;
    {
        ProgramRun run(dir);
        run.start();
        QTest::mouseClick(run.program.menu()->findChild<QPushButton*>(QStringLiteral("geom")),
                          Qt::LeftButton);
        // The lambda runs at once: it writes the problem file, closes it and returns its path to
        // open().
        ASSERT_TRUE(run.program.problemFiles().open([&dir] {
            const QString c = dir.filePath("c.krivel");
            std::ofstream(QFile::encodeName(c).toStdString(), std::ios::binary)
                    << writeProblem(channelOnAPlate());
            return c;
        }()));
        CompositeWindow* w = run.program.compositeWindow();
        ASSERT_NE(w, nullptr);
        run.dialogs.no();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        SectionWindow* section = run.program.sectionWindow();
        ASSERT_NE(section, nullptr);
        ASSERT_TRUE(section->problem().outline.has_value());
        // Copied out of the window, since the outline and the typed texts are needed after this
        // run and its windows are gone.
        handed = *section->problem().outline;
        typed = section->typedTexts();
        ASSERT_TRUE(run.program.problemFiles().save(*section, path));
        run.program.end(); // both kept for the next start
    }
    // An ASSERT inside leaves only this lambda, but the failure is still recorded for the test.
    // The window is checked for null before it is used.
    const auto expectHanded = [&](const SectionWindow* section) {
        ASSERT_NE(section, nullptr);
        ASSERT_TRUE(section->problem().outline.has_value());
        EXPECT_TRUE(sameOutline(*section->problem().outline, handed));
        const SectionWindow::TypedTexts t = section->typedTexts();
        EXPECT_EQ(t.combo, typed.combo);
        EXPECT_EQ(t.text1, typed.text1);
        EXPECT_EQ(t.text2, typed.text2);
        EXPECT_EQ(t.text3, typed.text3);
    };
    {
        ProgramRun next(dir);
        next.dialogs.yes();
        next.start();
        SCOPED_TRACE("kept at the end");
        expectHanded(next.program.sectionWindow());
    }
    ProgramRun opened(dir);
    // Declines the offer of the kept task, so the outline checked below has to come from the saved
    // file.
    opened.dialogs.no();
    opened.start();
    ASSERT_TRUE(opened.program.problemFiles().open(path));
    SCOPED_TRACE("opened");
    expectHanded(opened.program.sectionWindow());
}

} // namespace
} // namespace krivel
