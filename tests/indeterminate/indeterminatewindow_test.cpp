// SPDX-License-Identifier: GPL-3.0-or-later
// The statically indeterminate beam's window Form10 driven by the keyboard
// with scripted dialogs: a two-span beam typed and built, Tab through the
// kinds of entries, the refusals each naming its box and keeping every
// entry, the printed page, and the entries put in and read back. What the
// sheet draws is the sheet's own affair: these tests read the model the
// window hands on and the degree it shows.
#include "indeterminate/indeterminatewindow.h"

#include "support/testshell.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace krivel {
namespace {

// The program's side: the model each build hands on.
class ModelShell : public test::TestShell {
public:
    // The model is copied, so the tests can read it after the call has returned. Nothing resets
    // it, and an empty value therefore means that no build has got this far since the test began.
    void indeterminateSheetBuilt(const BeamModel& model) override { built = model; }
    std::optional<BeamModel> built;
};

// Each test gets a fresh shell and window. The shell must be declared before the window, because
// members are constructed in the order of their declaration and the window is given the shell.
class IndeterminateWindowTest : public ::testing::Test {
protected:
    IndeterminateWindowTest() : window(new IndeterminateWindow(shell))
    {
        window->show();
        // Key events are sent to QApplication::focusWidget(), which is null unless a window of the
        // program is active, so the window is shown and activated before any box takes the focus.
        QApplication::setActiveWindow(window);
        window->activateWindow();
        child<QLineEdit>("dl")->setFocus();
    }
    // The window goes first, while the shell it was given still exists. QPointer turns null if the
    // window has already been destroyed, and deleting null does nothing.
    ~IndeterminateWindowTest() override { delete window.data(); }

    // The name and the type must both match. ASSERT cannot be used in a function that returns a
    // value, so a wrong name is recorded as a failure and null is returned.
    template <typename T = QWidget>
    T* child(const std::string& name)
    {
        T* w = window->findChild<T*>(QString::fromStdString(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // An empty name stands for no focus at all, so a lost focus shows up as a failed comparison
    // rather than a crash.
    std::string focusName() const { return focus() ? focus()->objectName().toStdString() : ""; }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(focus(), k, m);
    }
    void typeHere(const char* text) { QTest::keyClicks(focus(), QString::fromUtf8(text)); }
    // One Tab is sent from wherever the focus stands, so consecutive calls form a chain and each
    // depends on where the one before it ended.
    void tabTo(const char* name)
    {
        key(Qt::Key_Tab);
        EXPECT_EQ(focusName(), name);
    }

    ModelShell shell;
    QPointer<IndeterminateWindow> window;
};

TEST_F(IndeterminateWindowTest, ATwoSpanBeamTypedByTheKeyboardAndBuilt)
{
    // The focus is still in the length box, where the fixture put it.
    typeHere("2");
    tabTo("zl");
    tabTo("zp");
    tabTo("op1");
    typeHere("0");
    tabTo("op2");
    typeHere("1");
    tabTo("op3");
    typeHere("2");
    // The three spare hinge boxes are passed over empty; they must add no support to the model.
    for (const char* box : {"op4", "op5", "op6", "fz1"})
        tabTo(box);
    typeHere("0.5");
    tabTo("fv1");
    typeHere("3");
    tabTo("fd1"); // «вниз» as it stands
    tabTo("fz2");
    // The answer is queued before the key is pressed, because the question comes up while that key
    // press is still being handled.
    shell.scripted.no();             // «Распечатать ?»
    key(Qt::Key_G, Qt::AltModifier); // Alt+П at its place on a Latin keyboard
    EXPECT_EQ(shell.scripted.log(), std::vector<std::string>{"question: Распечатать ?"});
    ASSERT_TRUE(shell.drawing);
    EXPECT_EQ(shell.drawing->windowTitle(), QString::fromUtf8("СТАТИЧЕСКИ НЕОПРЕДЕЛИМАЯ БАЛКА"));
    // The model is set only through the shell's override, so this also proves that the window
    // handed it on.
    ASSERT_TRUE(shell.built);
    // Three hinges: n = 3 - 2 = 1, shown under the tables.
    EXPECT_EQ(window->builtDegree(), 1);
    EXPECT_EQ(child<QLabel>("stepen")->text(), QStringLiteral("n = 1"));
    const BeamModel& m = *shell.built;
    EXPECT_EQ(m.length, 2);
    ASSERT_EQ(m.supports.size(), 3u);
    // The hinges were typed at 0, 1 and 2, so each one's place equals its index.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.supports[i].kind, SupportKind::Hinge);
        EXPECT_EQ(m.supports[i].at, i);
    }
    ASSERT_EQ(m.forces.size(), 1u);
    EXPECT_EQ(m.forces[0].index, 1);
    EXPECT_EQ(m.forces[0].at, 0.5);
    // The value was typed as 3 without a sign; the minus comes from the direction left at down.
    EXPECT_EQ(m.forces[0].value, -3); // down
    EXPECT_TRUE(m.couples.empty());
    EXPECT_TRUE(m.spans.empty());
    // Printing was declined, so the run goes on; a printed page would have made this 1.
    EXPECT_EQ(shell.ended, 0);
}

// Only the seams of the Tab order are checked: from the last row of one table to the first box of
// the next, and across one whole row of the distributed loads into the second row.
TEST_F(IndeterminateWindowTest, TabFinishesOneKindOfLoadBeforeTheNext)
{
    child<QComboBox>("fd10")->setFocus();
    tabTo("mz1");
    child<QComboBox>("md10")->setFocus();
    tabTo("ql11");
    for (const char* box : {"ql21", "qq11", "qq21", "qd1", "ql12"})
        tabTo(box);
    // The buttons follow the last row in the order 1, 3, 2, which is not the order of their
    // numbers.
    child<QComboBox>("qd10")->setFocus();
    tabTo("Command1");
    tabTo("Command3");
    tabTo("Command2");
}

TEST_F(IndeterminateWindowTest, TheTableShowsTheListingOrTheRefusal)
{
    // A single hinge lets the beam turn, so the listing is refused at first and only the message
    // appears.
    child<QLineEdit>("dl")->setText("1");
    child<QLineEdit>("op1")->setText("0");
    shell.scripted.clearLog();
    key(Qt::Key_N, Qt::AltModifier); // Alt+Т at its place on a Latin keyboard
    EXPECT_EQ(shell.scripted.messages(),
              std::vector<std::string>{
                      "Балка не закреплена: нужны две шарнирные опоры или заделка !"});
    EXPECT_EQ(shell.fakeTable.shown, 0);
    // The wall adds two constraints to the hinge's one, so n = 1 + 2 - 2 = 1 and the same key now
    // shows the listing.
    child<QCheckBox>("zp")->setChecked(true);
    key(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(shell.fakeTable.shown, 1);
    EXPECT_FALSE(shell.drawing); // the listing draws no sheet
}

TEST_F(IndeterminateWindowTest, ARefusalNamesItsBoxAndKeepsTheEntries)
{
    // This tail is expected only where a text could not be read as a number. A number that was
    // read but lies out of range, such as a length of 0, gets the message without it.
    const std::string number = "\nДопустимо: число, десятичный разделитель на этом компьютере «.».";
    // The message is compared whole, and the last field is the box that must hold the focus after
    // the refusal.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> texts; // box, text
        bool fixedLeft, fixedRight;
        std::string message;
        const char* focus;
    };
    // The focus does not always land on the text at fault. One hinge typed in op4 sends it to op1,
    // where supports start, and a load ending at 2.5 on a beam of 2 sends it to ql12, the start of
    // its row. A force with a place but no value is refused at the empty fv2, whereas a q2 is
    // refused only when it holds something unreadable, since an empty one is allowed.
    const Case cases[] = {
            {"length_no_number",
             {{"dl", "два"}, {"op1", "0"}, {"op2", "1"}},
             false,
             false,
             "Длина балки l должна быть положительным числом !" + number,
             "dl"},
            {"length_zero",
             {{"dl", "0"}, {"op1", "0"}, {"op2", "1"}},
             false,
             false,
             "Длина балки l должна быть положительным числом !",
             "dl"},
            {"one_hinge_is_a_mechanism",
             {{"dl", "2"}, {"op4", "1"}},
             false,
             false,
             "Балка не закреплена: нужны две шарнирные опоры или заделка !",
             "op1"},
            {"hinge_no_number",
             {{"dl", "2"}, {"op1", "0"}, {"op2", "1,5"}},
             false,
             false,
             "Опора 2: место должно быть числом (в L) !" + number,
             "op2"},
            // the box's own number, past an empty box and a fixed end
            {"hinge_off_the_beam",
             {{"dl", "2"}, {"op1", "1"}, {"op3", "3"}},
             true,
             false,
             "Опора 3 лежит вне балки: её место должно быть от 0 до l !",
             "op3"},
            {"hinge_on_the_wall",
             {{"dl", "2"}, {"op2", "2"}},
             false,
             true,
             "Опора 2 стоит в одной точке с другой опорой: задайте разные места опор !",
             "op2"},
            {"force_without_its_value",
             {{"dl", "2"}, {"op1", "0"}, {"op2", "2"}, {"fz2", "1"}},
             false,
             false,
             "Сила F2: величина должна быть числом (в q·L) !" + number,
             "fv2"},
            {"couple_off_the_beam",
             {{"dl", "2"}, {"op1", "0"}, {"op2", "2"}, {"mz3", "-1"}, {"mv3", "1"}},
             false,
             false,
             "Момент m3 лежит вне балки: его место должно быть от 0 до l !",
             "mz3"},
            {"load_q2_no_number",
             {{"dl", "2"},
              {"op1", "0"},
              {"op2", "2"},
              {"ql11", "0"},
              {"ql21", "2"},
              {"qq11", "1"},
              {"qq21", "x"}},
             false,
             false,
             "Нагрузка q1: интенсивность q2 должна быть числом (в q) или пустой !" + number,
             "qq21"},
            {"load_off_the_beam",
             {{"dl", "2"},
              {"op1", "0"},
              {"op2", "2"},
              {"ql12", "1"},
              {"ql22", "2.5"},
              {"qq12", "1"}},
             false,
             false,
             "Нагрузка q2 выходит за балку: её начало и конец должны быть от 0 до l !",
             "ql12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One window serves all the cases, so the boxes are emptied first; otherwise a load left
        // by one case could change the refusal of the next.
        window->enter(IndeterminateEntries{});
        for (const auto& [box, text] : c.texts)
            child<QLineEdit>(box)->setText(QString::fromUtf8(text));
        child<QCheckBox>("zl")->setChecked(c.fixedLeft);
        child<QCheckBox>("zp")->setChecked(c.fixedRight);
        // The entries are taken after the last change and before the build, so the comparison
        // below shows whether the refusal altered any of them.
        const IndeterminateEntries before = window->entries();
        // Without this the messages of the earlier cases would still be in the log and the exact
        // comparison would fail.
        shell.scripted.clearLog();
        EXPECT_FALSE(window->build());
        EXPECT_EQ(shell.scripted.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(focusName(), c.focus);
        EXPECT_TRUE(window->entries() == before);
        // No case builds successfully, so both the model and the degree must still be empty after
        // every one of them.
        EXPECT_FALSE(shell.built);
        EXPECT_FALSE(window->builtDegree());
    }
    EXPECT_FALSE(shell.drawing); // nothing drawn
}

TEST_F(IndeterminateWindowTest, APrintedPageEndsTheRun)
{
    // A propped cantilever with a uniform load: n = 1.
    child<QLineEdit>("dl")->setText("1");
    // The wall and one hinge give n = 2 + 1 - 2 = 1. The second intensity is left empty, which
    // makes the load uniform.
    child<QCheckBox>("zl")->setChecked(true);
    child<QLineEdit>("op1")->setText("1");
    child<QLineEdit>("ql11")->setText("0");
    child<QLineEdit>("ql21")->setText("1");
    child<QLineEdit>("qq11")->setText("1");
    // Agreeing to print is what ends the run: one page is finished and the shell is told once,
    // while the declined print in the keyboard test leaves the count at 0.
    shell.scripted.yes();
    EXPECT_TRUE(window->build());
    EXPECT_EQ(window->builtDegree(), 1);
    EXPECT_EQ(shell.recorder.finished, 1);
    EXPECT_EQ(shell.ended, 1);
}

TEST_F(IndeterminateWindowTest, EntriesPutInAreReadBack)
{
    // The entries are texts, not numbers, so half-filled rows and an unreadable hinge must come
    // back unchanged. Rows count from 0 here and from 1 in the names of the boxes: couples[0] is
    // md1 and spans[2] is qd3.
    IndeterminateEntries e;
    e.length = "6,5";
    e.hinges = {"", "1", "abc", "", "", "6,5"}; // kept as typed: read only at the build
    e.fixedLeft = true;
    e.forces[9] = {"2", "-1", true};
    e.couples[0] = {"3", "0,5", true};
    e.couples[4] = {"", "1", false};
    e.spans[2] = {"0", "6,5", "1", "2", true};
    e.spans[3] = {"1", "", "", "", false};
    window->enter(e);
    EXPECT_TRUE(window->entries() == e);
    // A true direction must select the second meaning in each table: counter-clockwise for a
    // couple, upwards for a distributed load.
    EXPECT_EQ(child<QComboBox>("md1")->currentText(), QString::fromUtf8("против ч. с."));
    EXPECT_EQ(child<QComboBox>("qd3")->currentText(), QString::fromUtf8("вверх"));
    EXPECT_EQ(child<QLineEdit>("fv2")->accessibleName(), QString::fromUtf8("F, qL, сила F2"));
}

} // namespace
} // namespace krivel
