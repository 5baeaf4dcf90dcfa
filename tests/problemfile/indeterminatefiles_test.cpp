// SPDX-License-Identifier: GPL-3.0-or-later
// The statically indeterminate beam's problem files in the whole program: a
// file opens its window with the entries, a save writes them back, the end
// of the run keeps them and the next start offers them; «Решение» of a
// built beam is the method of forces' solution.
#include "app/program.h"

#include "app/splashwindow.h"
#include "indeterminate/indeterminatewindow.h"
#include "problemfile/problemfile.h"
#include "problemfile/problemfiles.h"
#include "solution/builtsheet.h"
#include "solution/sheetmenu.h"
#include "solution/solutionwindow.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QAction>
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

// A whole program run inside one temporary folder. Two runs built on the same folder share the
// settings file and the recovery folder, and that is how a second start can find what the first
// one left.
struct ProgramRun {
    explicit ProgramRun(const QTemporaryDir& dir) : program(&dialogs, &recorder, [] {})
    {
        // Both paths are set before start() is called, so the run works with the test's folder
        // from its first step.
        program.problemFiles().setSettingsFile(dir.filePath("settings.ini"));
        program.problemFiles().setRecoveryFolder(dir.filePath("data"));
    }
    void start()
    {
        program.start();
        // The splash is ticked by hand, so no test waits for a timer; pending events are then
        // delivered. Once start() returns, a question about the last problem has already been
        // asked, so its answer must be queued beforehand.
        for (int i = 0; i < 10; ++i)
            program.splash()->tick();
        QCoreApplication::processEvents();
    }
    // Order matters: the program is given the addresses of the dialogs and the recorder. Declared
    // before it, they are constructed first and destroyed last, so those pointers stay valid for
    // the program's whole life.
    ScriptedDialogs dialogs;
    RecordingPrinter recorder;
    Program program;
};

// A beam fixed at both ends with no hinge. Under transverse load two fixed ends give 2 + 2 = 4
// reactions against 2 equilibrium equations, which is the degree of 2 expected after the build.
IndeterminateEntries fixedFixed()
{
    IndeterminateEntries e;
    e.length = "4";
    e.fixedLeft = e.fixedRight = true;
    e.spans[0] = {"0", "4", "1", "", false};
    return e;
}

// Reads in binary mode, so the comparison with writeProblem() is byte for byte. A file that can't
// be opened gives an empty string, which then fails that comparison.
std::string readAll(const QString& path)
{
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(IndeterminateFilesTest, OpenedSavedKeptAndOffered)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("b.krivel");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // program opens the file.
    std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary)
            << writeProblem(fixedFixed());
    {
        // The first run lives in its own block and is destroyed before the second is created on
        // the same folder.
        ProgramRun run(dir);
        run.start();
        ASSERT_TRUE(run.program.problemFiles().open(path));
        IndeterminateWindow* w = run.program.indeterminateWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_NE(w->findChild<QMenuBar*>(QStringLiteral("menuBar")), nullptr);
        EXPECT_TRUE(w->entries() == fixedFixed());
        // The asterisk in the title marks unsaved changes. Filling the window from a file must not
        // count as a change, while the edit just below must.
        EXPECT_FALSE(w->windowTitle().endsWith(QLatin1Char('*')));
        w->findChild<QLineEdit*>(QStringLiteral("op1"))->setText("2");
        EXPECT_TRUE(w->windowTitle().endsWith(QLatin1Char('*')));
        ASSERT_TRUE(run.program.problemFiles().save(*w, path));
        // The expected file is the opened problem with one box changed, so the save may neither
        // lose nor add anything else.
        IndeterminateEntries saved = fixedFixed();
        saved.hinges[0] = "2";
        EXPECT_EQ(readAll(path), writeProblem(saved));
        EXPECT_TRUE(run.dialogs.log().empty());
        // Typed after the save, so the file on disk doesn't have it. Finding it again in the
        // second run proves that the offered problem comes from what the end of the run kept, not
        // from the saved file.
        w->findChild<QLineEdit*>(QStringLiteral("fz1"))->setText("1");
        run.program.end(); // kept for the next start
    }
    ProgramRun next(dir);
    // The answer is queued before start(), because the question comes up during the start.
    next.dialogs.yes();
    next.start();
    ASSERT_EQ(next.dialogs.log(),
              std::vector<std::string>{"question: Восстановить последнюю задачу?"});
    ASSERT_NE(next.program.indeterminateWindow(), nullptr);
    const IndeterminateEntries back = next.program.indeterminateWindow()->entries();
    // Three sources meet here: the hinge was edited and saved, the force was typed but not saved,
    // and the span was in the file from the beginning.
    EXPECT_EQ(back.hinges[0], "2");
    EXPECT_EQ(back.forces[0].at, "1");
    EXPECT_EQ(back.spans[0].q1, "1");
}

TEST(IndeterminateFilesTest, TheBuiltBeamsSolutionIsTheMethodOfForces)
{
    QTemporaryDir dir;
    ProgramRun run(dir);
    run.start();
    run.program.openIndeterminate();
    IndeterminateWindow* w = run.program.indeterminateWindow();
    ASSERT_NE(w, nullptr);
    w->enter(fixedFixed());
    // The build asks whether to print; the refusal has to be waiting before build() is called.
    run.dialogs.no(); // «Распечатать ?»
    ASSERT_TRUE(w->build());
    EXPECT_EQ(w->builtDegree(), 2);
    // «Лист» → «Решение…» opens the beam the program kept at the build.
    run.program.sheetMenu()->solutionAction()->trigger();
    // Fetched after the action is triggered, since triggering it is what opens the solution.
    SolutionWindow* solution = run.program.sheetMenu()->solutionWindow();
    ASSERT_NE(solution, nullptr);
    ASSERT_TRUE(solution->hasSheet());
    EXPECT_EQ(solution->sheet().task, BuiltSheet::Task::Indeterminate);
    EXPECT_EQ(solution->sheet().indeterminate.supports.size(), 2u);
    EXPECT_TRUE(solution->lengthField()->isEnabled()); // q, L, E, I, n as for a beam
    // The wording is not fixed here: it is enough that the text names Vereshchagin's rule and uses
    // the symbols of the method of forces.
    const std::string text = solution->plainText().toStdString();
    for (const char* word : {"Верещагина", "δ", "X"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

} // namespace
} // namespace krivel
