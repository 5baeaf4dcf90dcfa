// SPDX-License-Identifier: GPL-3.0-or-later
// The composite section in the program: the menu opens its window, a built
// section gives the sheet its caption and «Лист» → «Решение…» its worked
// solution, and «Во внецентренное растяжение» hands A, I_u and I_v (in
// metres) with the outline to the eccentric task's own kind.
#include "app/menuwindow.h"
#include "app/program.h"
#include "app/splashwindow.h"
#include "composite/compositewindow.h"
#include "draw/drawingwindow.h"
#include "section/sectionwindow.h"
#include "solution/sheetmenu.h"
#include "solution/solutionwindow.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace krivel {
namespace {

class CompositeProgramTest : public ::testing::Test {
protected:
    CompositeProgramTest() : program(&dialogs, &recorder, [] {})
    {
        program.start();
        for (int i = 0; i < 10; ++i)
            program.splash()->tick();
        QTest::mouseClick(program.menu()->findChild<QPushButton*>(QStringLiteral("geom")),
                          Qt::LeftButton);
    }
    template <typename T>
    T* in(QWidget* w, const char* name)
    {
        T* t = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    // The T: a flange 12 x 2 at (-6, 10) on a web 2 x 10 at (-1, 0), in cm.
    void buildT()
    {
        CompositeWindow* w = program.compositeWindow();
        in<QComboBox>(w, "vid1")->setCurrentIndex(1);
        in<QLineEdit>(w, "b1")->setText("12");
        in<QLineEdit>(w, "h1")->setText("2");
        in<QLineEdit>(w, "x1")->setText("-6");
        in<QLineEdit>(w, "y1")->setText("10");
        in<QComboBox>(w, "vid2")->setCurrentIndex(1);
        in<QLineEdit>(w, "b2")->setText("2");
        in<QLineEdit>(w, "h2")->setText("10");
        in<QLineEdit>(w, "x2")->setText("-1");
        dialogs.no();
        QTest::mouseClick(in<QPushButton>(w, "Command1"), Qt::LeftButton);
    }

    ScriptedDialogs dialogs;
    RecordingPrinter recorder;
    Program program;
};

TEST_F(CompositeProgramTest, TheSheetAndItsSolution)
{
    ASSERT_NE(program.compositeWindow(), nullptr);
    EXPECT_TRUE(program.compositeWindow()->isVisible());
    buildT();
    DrawingWindow* sheet = program.existingDrawingWindow();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QString::fromUtf8(kCompositeSheetCaption));
    EXPECT_EQ(sheet->labelSlots()[Slot::Label1].caption, "A= 44 см^2");
    ASSERT_TRUE(program.sheetMenu()->solutionAction()->isEnabled());
    program.sheetMenu()->openSolution();
    SolutionWindow* solution = program.sheetMenu()->solutionWindow();
    ASSERT_NE(solution, nullptr);
    // The worked solution of this very section: its centroid's sums.
    EXPECT_TRUE(solution->plainText().contains(QString::fromUtf8("yC = Sx/A = 364/44")));
}

TEST_F(CompositeProgramTest, TheHandOverFillsTheOwnKind)
{
    auto* handOver = in<QPushButton>(program.compositeWindow(), "Command2");
    EXPECT_FALSE(handOver->isEnabled()); // nothing built yet
    buildT();
    ASSERT_TRUE(handOver->isEnabled());
    QTest::mouseClick(handOver, Qt::LeftButton);
    SectionWindow* section = program.sectionWindow();
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->isVisible());
    const SectionWindow::TypedTexts t = section->typedTexts();
    EXPECT_EQ(t.combo, "Свой Ix");
    // I_u = 567.39 cm^4, I_v = 294.67 cm^4, A = 44 cm^2, in metres.
    EXPECT_NEAR(section->problem().Ix, 567.3939e-8, 1e-11);
    EXPECT_NEAR(section->problem().Iy, 294.6667e-8, 1e-11);
    EXPECT_NEAR(section->problem().S, 44e-4, 1e-9);
    ASSERT_TRUE(section->problem().outline.has_value());
}

} // namespace
} // namespace krivel
