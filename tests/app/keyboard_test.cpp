// SPDX-License-Identifier: GPL-3.0-or-later
// The program driven by the keyboard alone: Tab through each window by rows,
// Enter on a focused button, the Alt letters of the main buttons, the zoom
// set with the scroll bar's keys or as a number typed into an input box.
#include "app/menuwindow.h"
#include "app/program.h"
#include "app/splashwindow.h"
#include "beam/beamwindow.h"
#include "section/sectionwindow.h"
#include "sketch/sketchwindow.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace krivel {
namespace {

using Strs = std::vector<std::string>;

class KeyboardTest : public ::testing::Test {
protected:
    KeyboardTest() : program(&dialogs, &recorder, [this] { ++ended; })
    {
        program.splash()->timer()->stop();
        program.start();
        for (int i = 0; i < 10; ++i)
            program.splash()->tick();
    }
    // Shows `w` as the active window with the focus on its first control.
    void activate(QWidget* w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    template <typename T = QWidget>
    static T* child(QWidget* w, const char* name)
    {
        return w->findChild<T*>(QString::fromLatin1(name));
    }
    // Alt and a Cyrillic capital, as a Russian keyboard gives it.
    static void altCyrillic(QWidget* w, char16_t letter)
    {
        const QString text(QChar(letter).toLower());
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key(letter), text, Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key(letter), text, Qt::AltModifier);
    }
    static std::string focused()
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName().toStdString() : std::string("(none)");
    }

    ScriptedDialogs dialogs;
    RecordingPrinter recorder;
    int ended = 0;
    Program program;
};

TEST_F(KeyboardTest, TabFollowsTheRowsOfEachWindow)
{
    struct Case {
        const char* name;
        QWidget* (*open)(Program&);
        Strs order; // from the first control, Tab after Tab, back to it
    };
    const Case cases[] = {
            {"menu",
             [](Program& p) -> QWidget* { return p.menu(); },
             {"izg", "vrs", "ht", "geom", "neopr", "var", "exzt"}},
            {"beam",
             [](Program& p) -> QWidget* {
                 p.openBeam();
                 return p.beamWindow();
             },
             {"Check1",   "Check2",    "lo",       "ps",        "vs",        "ks",
              "Command1", "Command2",  "Command3", "km",        "Command6",  "Command7",
              "Command8", "krn",       "Command9", "Command10", "Command11", "HScroll1",
              "uv",       "Command12", "Command4", "Command5"}},
            {"section",
             [](Program& p) -> QWidget* {
                 p.openSection();
                 return p.sectionWindow();
             },
             {"Combo1", "Command4", "ks", "Command1", "Command2", "Text1", "Text3", "Command3",
              "Text2", "Command5", "Command6", "Command7"}},
            {"sketch",
             [](Program& p) -> QWidget* {
                 p.openSketch();
                 return p.sketchWindow();
             },
             {"comstr", "Command1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = c.open(program);
        activate(w);
        child(w, c.order.front().c_str())->setFocus(Qt::OtherFocusReason);
        Strs seen;
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            QWidget* f = QApplication::focusWidget();
            // The combo box's own line edit stands for the combo box.
            if (f && f->objectName().isEmpty() && f->parentWidget())
                f = f->parentWidget();
            seen.push_back(f ? f->objectName().toStdString() : "(none)");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(seen, c.order);
        QWidget* back = QApplication::focusWidget();
        if (back && back->objectName().isEmpty())
            back = back->parentWidget();
        EXPECT_EQ(back->objectName().toStdString(), c.order.front()); // round again
    }
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButton)
{
    program.openBeam();
    BeamWindow* beam = program.beamWindow();
    activate(beam);
    // "Построить стержень" with nothing loaded says so.
    auto* build = child<QPushButton>(beam, "Command4");
    build->setFocus(Qt::TabFocusReason);
    QTest::keyClick(build, Qt::Key_Return);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().rfind("СТЕРЖЕНЬ НЕ НАГРУЖЕН !!!", 0), 0u);
    QTest::keyClick(build, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialogs.messages().size(), 2u);
    // Space still does what it did.
    QTest::keyClick(build, Qt::Key_Space);
    EXPECT_EQ(dialogs.messages().size(), 3u);

    // The menu's "ВЫХОД" by Enter ends the run.
    activate(program.menu());
    auto* exit = child<QPushButton>(program.menu(), "exzt");
    exit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(exit, Qt::Key_Return);
    EXPECT_EQ(ended, 1);
}

TEST_F(KeyboardTest, AltLettersPressTheMainButtonsWhateverTheLayout)
{
    // Alt and the Cyrillic letter, or the Latin key at its place.
    program.openBeam();
    BeamWindow* beam = program.beamWindow();
    activate(beam);
    altCyrillic(beam, u'П');
    EXPECT_EQ(dialogs.messages().size(), 1u); // the build said the beam has no load
    QTest::keyClick(beam, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(dialogs.messages().size(), 2u);
    QTest::keyClick(beam, Qt::Key_S, Qt::AltModifier); // Alt+Ы: "ВЫХОД"
    EXPECT_EQ(ended, 1);
    // The captions are left as they were: no '&' in any of them.
    for (const char* b : {"Command4", "Command5", "Command12"})
        EXPECT_FALSE(child<QPushButton>(beam, b)->text().contains(QLatin1Char('&'))) << b;

    activate(program.menu());
    altCyrillic(program.menu(), u'В');
    ASSERT_NE(program.sectionWindow(), nullptr);
    EXPECT_TRUE(program.sectionWindow()->isVisible());
}

TEST_F(KeyboardTest, ZoomByTheScrollBarsKeysAndAsANumber)
{
    program.openBeam();
    BeamWindow* beam = program.beamWindow();
    activate(beam);
    auto* scroll = child<QScrollBar>(beam, "HScroll1");
    auto* uv = child<QLabel>(beam, "uv");
    scroll->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focused(), "HScroll1");
    struct Key {
        Qt::Key key;
        int zoom;
    };
    const Key keys[] = {{Qt::Key_Right, 1},    {Qt::Key_PageUp, 11}, {Qt::Key_Left, 10},
                        {Qt::Key_Up, 11},      {Qt::Key_Down, 10},   {Qt::Key_PageDown, 0},
                        {Qt::Key_PageDown, 0}, {Qt::Key_End, 1000},  {Qt::Key_Right, 1000},
                        {Qt::Key_Home, 0}};
    for (const Key& k : keys) {
        QTest::keyClick(scroll, k.key);
        EXPECT_EQ(scroll->value(), k.zoom) << k.key;
    }
    EXPECT_EQ(uv->text(), "Automatic");

    // Enter on uv asks for the number; one out of range is asked again.
    QTest::keyClick(scroll, Qt::Key_Tab);
    ASSERT_EQ(focused(), "uv");
    dialogs.answer("2000").answer("500");
    QTest::keyClick(uv, Qt::Key_Return);
    EXPECT_EQ(dialogs.prompts(),
              (Strs{"Увеличение, от 0 до 1000 (0 - Automatic):",
                    "Увеличение, от 0 до 1000 (0 - Automatic):"}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().substr(0, dialogs.messages().front().find('\n')),
              "Введите корректное значение !");
    EXPECT_EQ(scroll->value(), 500);
    EXPECT_EQ(uv->text(), "500");
    EXPECT_EQ(beam->problem().zoom, 500);

    // A double click asks too; 0 is Automatic; Cancel leaves the zoom.
    dialogs.answer("0");
    QTest::mouseDClick(uv, Qt::LeftButton);
    EXPECT_EQ(uv->text(), "Automatic");
    dialogs.cancel();
    QTest::mouseDClick(uv, Qt::LeftButton);
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_TRUE(dialogs.allAnswered());
}

} // namespace
} // namespace krivel
