// The shell's windows as a student sees them: every control of the splash,
// the menu and the frame sketch at its place in twips, with its text and
// font, every text whole within its control, every control within its window.
#include "app/menuwindow.h"
#include "app/program.h"
#include "app/splashwindow.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"
#include "draw/ui.h"
#include "sketch/sketchwindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace krivel {
namespace {

class ShellLayoutTest : public ::testing::Test {
protected:
    ShellLayoutTest() : program(&dialogs, &recorder, [] {})
    {
        program.splash()->timer()->stop(); // the ticks are the test's
        program.start();
    }
    // The three windows, the splash still at its first count.
    QWidget* window(const char* name)
    {
        const QString n = QString::fromLatin1(name);
        if (n == QStringLiteral("Form1"))
            return program.splash();
        if (!program.menu()) {
            for (int i = 0; i < 10; ++i)
                program.splash()->tick();
        }
        if (n == QStringLiteral("Form5"))
            return program.menu();
        program.openSketch();
        return program.sketchWindow();
    }

    ScriptedDialogs dialogs;
    RecordingPrinter recorder;
    Program program;
};

QString textOf(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    return QString();
}

TEST_F(ShellLayoutTest, WindowsCaptionsAndClientAreas)
{
    struct Case {
        const char* window;
        const char* caption;
        double width, height;
    };
    const Case cases[] = {
            {"Form1", "КРИВЕЛЬ", 3180, 2865},
            {"Form5", "КРИВЕЛЬ", 4680, 6375},
            {"Form8", "Р А М А", 8400, 6840},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        QWidget* w = window(c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QString::fromLatin1(c.window));
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w->size(), QSize(twipsToPx(c.width), twipsToPx(c.height)));
    }
}

TEST_F(ShellLayoutTest, EveryControlAtItsPlaceWithItsTextAndFont)
{
    enum Face { None, Sans, Serif };
    struct Case {
        const char* window;
        const char* control;
        const char* text;                // nullptr: not a text control
        double left, top, width, height; // in its parent; width < 0: sized to its text
        Face face;
        double points;
        bool bold;
    };
    const Case cases[] = {
            {"Form1", "Label1", "КРИВЕЛЬ", 720, 240, 1935, 375, Serif, 14.25, true},
            {"Form1", "Image1", nullptr, 960, 840, 1275, 1065, None, 0, false},
            {"Form1", "Label2", "10", 1440, 2040, 615, 495, Sans, 18, true},
            {"Form1", "Label3", nullptr, 960, 2520, -1, -1, Sans, 8.25, false},
            {"Form5", "Frame1", nullptr, 240, 120, 4215, 6135, None, 0, false},
            {"Form5", "Label1", "КРИВЕЛЬ", 1200, 480, 1935, 495, Sans, 13.5, true},
            {"Form5", "izg", "И З Г И Б", 600, 1320, 3135, 495, Sans, 8.25, true},
            {"Form5", "vrs", "Внецентренное раст. - сж.", 600, 2040, 3135, 495, Sans, 8.25, true},
            {"Form5", "ht", "HELP и Теория", 600, 2760, 3135, 495, Sans, 8.25, true},
            {"Form5", "Command1", "Р А М А", 600, 3480, 3135, 495, Sans, 8.25, true},
            {"Form5", "exzt", "ВЫХОД", 600, 4200, 3135, 495, Sans, 8.25, true},
            {"Form8", "Label1", "Командная строка:", 120, 6360, 1575, 255, None, 0, false},
            {"Form8", "comstr", "", 1800, 6360, 4695, 315, None, 0, false},
            {"Form8", "Command1", "ENTER", 6720, 6360, 1455, 375, None, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.control);
        QWidget* w = window(c.window)->findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(w, nullptr);
        if (c.text) {
            EXPECT_EQ(textOf(w), QString::fromUtf8(c.text));
        }
        if (c.width < 0) {
            EXPECT_EQ(w->pos(), twipsRect(c.left, c.top, 0, 0).topLeft());
            EXPECT_EQ(w->size(), w->sizeHint());
        } else {
            EXPECT_EQ(w->geometry(), twipsRect(c.left, c.top, c.width, c.height));
        }
        if (c.face != None) {
            EXPECT_EQ(w->font().family(),
                      c.face == Serif ? QStringLiteral("Liberation Serif")
                                      : QStringLiteral("Liberation Sans"));
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.points);
            EXPECT_EQ(w->font().bold(), c.bold);
        }
    }
    const auto* image = window("Form1")->findChild<QLabel*>(QStringLiteral("Image1"));
    EXPECT_EQ(image->pixmap().size(), QSize(85, 71));
    // The credit is one line naming no person: the program's own words.
    const QString credit = window("Form1")->findChild<QLabel*>(QStringLiteral("Label3"))->text();
    EXPECT_FALSE(credit.isEmpty());
    EXPECT_FALSE(credit.contains(QLatin1Char('\n')));
}

TEST_F(ShellLayoutTest, NothingClippedAndNothingOutsideItsWindow)
{
    for (const char* name : {"Form1", "Form5", "Form8"}) {
        QWidget* top = window(name);
        top->show();
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(top) || w->objectName().isEmpty())
                continue;
            SCOPED_TRACE(std::string(name) + "." + w->objectName().toStdString());
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
            if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w))
                continue;
            // The whole text within the control, at the control's own size hint.
            const QSize hint = w->sizeHint();
            EXPECT_LE(hint.width(), w->width());
            EXPECT_LE(hint.height(), w->height());
            const QRect text = w->fontMetrics().boundingRect(textOf(w));
            EXPECT_LE(text.width(), w->contentsRect().width());
        }
    }
}

} // namespace
} // namespace krivel
