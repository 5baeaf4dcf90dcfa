// SPDX-License-Identifier: GPL-3.0-or-later
// The composite window Form9 driven by the keyboard with scripted dialogs:
// a section composed and built, the boxes each shape takes, a refusal that
// names its row and keeps every entry, the printed page, and the entries
// put in and read back.
#include "composite/compositewindow.h"

#include "draw/drawingwindow.h"
#include "support/testshell.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace krivel {
namespace {

using test::TestShell;

class CompositeWindowTest : public ::testing::Test {
protected:
    CompositeWindowTest() : window(new CompositeWindow(shell))
    {
        window->show();
        QApplication::setActiveWindow(window);
        window->activateWindow();
        child<QComboBox>("vid1")->setFocus();
    }
    ~CompositeWindowTest() override { delete window.data(); }

    template <typename T = QWidget>
    T* child(const std::string& name)
    {
        T* w = window->findChild<T*>(QString::fromStdString(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    std::string focusName() const { return focus() ? focus()->objectName().toStdString() : ""; }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(focus(), k, m);
    }
    void typeHere(const char* text) { QTest::keyClicks(focus(), QString::fromUtf8(text)); }
    std::string slot(Slot s) { return shell.drawingWindow().labelSlots()[s].caption; }

    TestShell shell;
    QPointer<CompositeWindow> window;
};

TEST_F(CompositeWindowTest, ATSectionComposedByTheKeyboardAndBuilt)
{
    // Row 1: the flange 12 x 2 at (-6, 10). Down picks the rectangle; Tab
    // passes the disabled number box by and reaches b, h, x, y.
    key(Qt::Key_Down);
    const char* flange[] = {"b1", "12", "h1", "2", "x1", "-6", "y1", "10"};
    for (int i = 0; i < 8; i += 2) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focusName(), flange[i]);
        typeHere(flange[i + 1]);
    }
    // Then the turn, the hole box (mirroring takes no rectangle) and row 2.
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "pov1");
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "otv1");
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "vid2");
    key(Qt::Key_Down);
    const char* web[] = {"b2", "2", "h2", "10", "x2", "-1"};
    for (int i = 0; i < 6; i += 2) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focusName(), web[i]);
        typeHere(web[i + 1]);
    }
    shell.scripted.no();             // «Распечатать ?»
    key(Qt::Key_G, Qt::AltModifier); // Alt+П at its place on a Latin keyboard
    ASSERT_TRUE(shell.drawing);
    EXPECT_EQ(shell.scripted.log(), std::vector<std::string>{"question: Распечатать ?"});
    // A = 44, yC = 8.2727, Ix = 567.39, Iy = 294.67: the T is symmetric about y.
    EXPECT_EQ(slot(Slot::Label1), "A= 44 см^2");
    EXPECT_EQ(slot(Slot::Label2), "Iu= 567.4 см^4");
    EXPECT_EQ(slot(Slot::Label3), "Iv= 294.7 см^4");
    EXPECT_EQ(slot(Slot::Label4), "α0= 0 гр.");
    EXPECT_TRUE(child<QPushButton>("Command2")->isEnabled());
    EXPECT_EQ(shell.ended, 0);
}

TEST_F(CompositeWindowTest, AScreenReaderNamesTheColumnAndTheRow)
{
    EXPECT_EQ(child<QLineEdit>("b3")->accessibleName(), QString::fromUtf8("b, см, часть 3"));
    EXPECT_EQ(child<QCheckBox>("otv10")->accessibleName(), QString::fromUtf8("Отв., часть 10"));
    EXPECT_EQ(child<QComboBox>("vid1")->accessibleName(), QString::fromUtf8("Фигура, часть 1"));
}

TEST_F(CompositeWindowTest, EachShapeTakesItsBoxes)
{
    struct Case {
        int item; // in the shape list
        bool nom, b, h, d, zerk;
        int choices; // of the number box
    };
    const Case cases[] = {
            {0, false, false, false, false, false, 0}, // —
            {1, false, true, true, false, false, 0},   // rectangle
            {2, true, true, true, false, true, 4},     // right triangle: its corners
            {3, false, false, false, true, false, 0},  // circle
            {4, true, false, false, true, false, 4},   // half circle: its diameter's sides
            {6, true, false, false, false, true, 18},  // channels: the table's rows
    };
    auto* vid = child<QComboBox>("vid3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        vid->setCurrentIndex(c.item);
        EXPECT_EQ(child<QComboBox>("nom3")->isEnabled(), c.nom);
        EXPECT_EQ(child<QLineEdit>("b3")->isEnabled(), c.b);
        EXPECT_EQ(child<QLineEdit>("h3")->isEnabled(), c.h);
        EXPECT_EQ(child<QLineEdit>("d3")->isEnabled(), c.d);
        EXPECT_EQ(child<QCheckBox>("zerk3")->isEnabled(), c.zerk);
        EXPECT_EQ(child<QLineEdit>("x3")->isEnabled(), c.item != 0);
        EXPECT_EQ(child<QComboBox>("nom3")->count(), c.choices);
    }
}

TEST_F(CompositeWindowTest, ARefusalNamesItsRowAndKeepsTheEntries)
{
    child<QComboBox>("vid1")->setCurrentIndex(3); // a circle
    child<QLineEdit>("d1")->setText("4");
    child<QComboBox>("vid2")->setCurrentIndex(1); // a rectangle without its b
    child<QLineEdit>("h2")->setText("3");
    const CompositeEntries before = window->entries();
    EXPECT_FALSE(window->build());
    EXPECT_EQ(shell.scripted.messages(),
              std::vector<std::string>{"Часть 2: ширина b должна быть положительным числом (см)."});
    EXPECT_EQ(focusName(), "b2");
    EXPECT_FALSE(shell.drawing); // nothing drawn
    EXPECT_EQ(child<QLineEdit>("d1")->text(), QStringLiteral("4"));
    EXPECT_EQ(child<QLineEdit>("h2")->text(), QStringLiteral("3"));
    // The hole larger than the solid: the solver's word, the entries kept.
    child<QLineEdit>("b2")->setText("3");
    child<QCheckBox>("otv2")->setChecked(true);
    child<QLineEdit>("d1")->setText("1");
    shell.scripted.clearLog();
    EXPECT_FALSE(window->build());
    EXPECT_EQ(shell.scripted.messages(),
              std::vector<std::string>{refusalMessage(CompositeRefusal::AreaNotPositive)});
    EXPECT_TRUE(child<QCheckBox>("otv2")->isChecked());
    EXPECT_EQ(before.parts[0].shape, window->entries().parts[0].shape);
}

TEST_F(CompositeWindowTest, APrintedPageEndsTheRun)
{
    child<QComboBox>("vid1")->setCurrentIndex(2); // a right triangle
    child<QLineEdit>("b1")->setText("6");
    child<QLineEdit>("h1")->setText("3");
    shell.scripted.yes();
    EXPECT_TRUE(window->build());
    EXPECT_EQ(shell.recorder.finished, 1);
    EXPECT_EQ(shell.ended, 1);
}

TEST_F(CompositeWindowTest, EntriesPutInAreReadBack)
{
    CompositeEntries e;
    e.parts[0].shape = EntryShape::UnequalAngle;
    e.parts[0].profile = "100×63×6";
    e.parts[0].turn = PartTurn::Deg180;
    e.parts[0].mirrored = true;
    e.parts[0].x = "1,5";
    e.parts[4].shape = EntryShape::HalfCircle;
    e.parts[4].flatSide = FlatSide::Right;
    e.parts[4].d = "8";
    e.parts[4].hole = true;
    e.parts[9].shape = EntryShape::RightTriangle;
    e.parts[9].corner = RightCorner::UpperLeft;
    e.parts[9].b = "abc"; // kept as typed: read only at the build
    window->enter(e);
    const CompositeEntries back = window->entries();
    for (int i : {0, 4, 9}) {
        SCOPED_TRACE(i);
        const PartEntry &a = e.parts[i], &b = back.parts[i];
        EXPECT_EQ(a.shape, b.shape);
        EXPECT_EQ(a.profile, b.profile);
        EXPECT_EQ(a.corner, b.corner);
        EXPECT_EQ(a.flatSide, b.flatSide);
        EXPECT_EQ(a.b, b.b);
        EXPECT_EQ(a.d, b.d);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.turn, b.turn);
        EXPECT_EQ(a.mirrored, b.mirrored);
        EXPECT_EQ(a.hole, b.hole);
    }
    EXPECT_EQ(back.parts[1].shape, EntryShape::None);
    EXPECT_EQ(child<QComboBox>("nom1")->currentText(), QString::fromUtf8("100×63×6"));
}

} // namespace
} // namespace krivel
