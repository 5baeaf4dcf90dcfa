// SPDX-License-Identifier: GPL-3.0-or-later
// The frame sketch window driven through its controls: the "line" command's
// questions, the points it draws, and what it refuses.
#include "sketch/sketchwindow.h"

#include "draw/ui.h"
#include "support/testshell.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace krivel {
namespace {

// A black pixel within a pixel of the window point (x, y) in twips.
bool blackNear(const QImage& img, double x, double y)
{
    // The nine pixels around the converted point are searched, which absorbs the rounding from
    // twips to pixels and a line's exact placement.
    const int cx = twipsToPx(x), cy = twipsToPx(y);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (img.pixelColor(cx + dx, cy + dy) == QColor(Qt::black))
                return true;
    return false;
}

// Drives a window through its two child widgets, found by object name, while the shell's scripted
// dialogs answer its questions. The tests read the result back from lines(), the dialog log or a
// grabbed image.
class SketchWindowTest : public ::testing::Test {
protected:
    SketchWindowTest() : window(std::make_unique<SketchWindow>(shell))
    {
        comstr = window->findChild<QLineEdit*>(QStringLiteral("comstr"));
        enter = window->findChild<QPushButton*>(QStringLiteral("Command1"));
    }

    // Types a command and clicks "ENTER" with the given answers queued.
    void run(const QString& command, const std::vector<const char*>& answers)
    {
        // The answers are queued before the click because the command asks its questions while the
        // click is being handled. A null entry stands for Cancel, which differs from an empty
        // string given as an answer.
        for (const char* a : answers) {
            if (a)
                shell.scripted.answer(a);
            else
                shell.scripted.cancel();
        }
        comstr->setText(command);
        QTest::mouseClick(enter, Qt::LeftButton);
    }

    // Declared before the window, so it is destroyed after the window that was built on it.
    test::TestShell shell;
    std::unique_ptr<SketchWindow> window;
    // Both pointers belong to the current window's widget tree, so a test that replaces the window
    // must look them up again.
    QLineEdit* comstr = nullptr;
    QPushButton* enter = nullptr;
};

// Sketch point (0, 0) lies at window twips (4000, 3000) with y growing upwards, so a typed point
// (x, y) lands at (4000 + Int(x), 3000 - Int(y)). After "," the second point is counted from that
// origin, but after "<" the length and angle are counted from the first point. The angle is
// converted with 3.14 for pi: 180 degrees gives a sine of about 0.00159, times 1000 is 1.59,
// floored to 1, hence y 2999.
TEST_F(SketchWindowTest, LineDrawsTheLineOfItsAnswers)
{
    struct Case {
        const char* name;
        std::vector<const char*> answers;
        // Expected ends in window twips, after the shift of origin and the flip of y.
        double x1, y1, x2, y2;
    };
    const Case cases[] = {
            {"two_points", {"0", "0", "1000", ",", "500"}, 4000, 3000, 5000, 2500},
            // cos 1.57 = 0.000796..., sin 1.57 = 0.9999997: Int gives 0 and 999
            {"polar_90_falls_one_twip_short",
             {"0", "0", "1000", "<", "90"},
             4000,
             3000,
             4000,
             2001},
            {"polar_180", {"0", "0", "1000", "<", "180"}, 4000, 3000, 3000, 2999},
            {"polar_45", {"0", "0", "1000", "<", "45"}, 4000, 3000, 4707, 2294},
            {"polar_0", {"0", "0", "1000", "<", "0"}, 4000, 3000, 5000, 3000},
            {"polar_from_a_moved_start", {"100", "200", "1000", "<", "0"}, 4100, 2800, 5100, 2800},
            {"negative_half_is_floored_left", {"-0.5", "0", "0", ",", "0"}, 3999, 3000, 4000, 3000},
            {"fractions_floored_each_on_its_own",
             {"1.9", "1.9", "-1.1", ",", "-0.1"},
             4001,
             2999,
             3998,
             3001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is shared by all rows and keeps its lines, so each row checks for one more
        // than before and then reads the last.
        const std::size_t before = window->lines().size();
        run(QStringLiteral("line"), c.answers);
        ASSERT_EQ(window->lines().size(), before + 1);
        const SketchLine& l = window->lines().back();
        EXPECT_EQ(l.from.x, c.x1);
        EXPECT_EQ(l.from.y, c.y1);
        EXPECT_EQ(l.to.x, c.x2);
        EXPECT_EQ(l.to.y, c.y2);
    }
    // Fails if some row left one of its five answers unasked.
    EXPECT_TRUE(shell.scripted.allAnswered());
}

TEST_F(SketchWindowTest, AsksFiveTitledQuestionsInOrder)
{
    run(QStringLiteral("line"), {"0", "0", "1000", ",", "500"});
    const std::vector<std::string> expected = {
            "input[Line]: Введите X первой точки: ",
            "input[Line]: Введите Y первой точки: ",
            "input[Line]: Введите X второй точки или длину (при угле): ",
            "input[Line]: Введите , или знак угла <: ",
            "input[Line]: Введите Y второй точки или угол(гр.): ",
    };
    // Comparing the whole log also catches an extra question or a message box, not just a wrong
    // order.
    EXPECT_EQ(shell.scripted.log(), expected);
}

TEST_F(SketchWindowTest, UnusableAnswersDrawNothing)
{
    struct Case {
        const char* name;
        std::vector<const char*> answers; // nullptr: Cancel
        // Shows where the command stopped: a bad number ends it at that question, while a bad
        // separator still lets the fifth be asked.
        std::size_t questionsAsked;
    };
    const Case cases[] = {
            // a separator other than "," or "<" is looked at after all five
            {"semicolon", {"0", "0", "1000", ";", "500"}, 5},
            {"blank", {"0", "0", "1000", " ", "500"}, 5},
            {"empty", {"0", "0", "1000", "", "500"}, 5},
            {"comma_with_blank", {"0", "0", "1000", ", ", "500"}, 5},
            {"separator_cancelled", {"0", "0", "1000", nullptr, "500"}, 5},
            // a number question cancelled or not a number ends the command there
            {"x1_cancelled", {nullptr}, 1},
            {"y1_not_a_number", {"0", "abc"}, 2},
            {"x2_empty", {"0", "0", ""}, 3},
            {"angle_cancelled", {"0", "0", "1000", "<", nullptr}, 5},
            {"y2_out_of_single_range", {"0", "0", "0", ",", "1e60"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prompt count is per row, so the log of the previous row has to go first.
        shell.scripted.clearLog();
        run(QStringLiteral("line"), c.answers);
        EXPECT_TRUE(window->lines().empty());
        EXPECT_EQ(shell.scripted.prompts().size(), c.questionsAsked);
        // A leftover answer would be taken by the next row's first question and shift all that
        // follow.
        EXPECT_TRUE(shell.scripted.allAnswered());
    }
}

TEST_F(SketchWindowTest, OnlyTheExactCommandRuns)
{
    for (const char* text : {"Line", "line ", " line", "LINE", "", "lin"}) {
        SCOPED_TRACE(text);
        // Valid answers are queued so that a command accepted by mistake could run through and
        // leave a log and a line behind.
        run(QString::fromUtf8(text), {"0", "0", "1000", ",", "500"});
        EXPECT_TRUE(shell.scripted.log().empty());
        EXPECT_EQ(comstr->text(), QString::fromUtf8(text)); // the text stays
        // The refused command used none of its five answers, so they are removed before the next
        // text is tried.
        shell.scripted.dropPending();
        shell.scripted.clearLog();
    }
    EXPECT_TRUE(window->lines().empty());
}

TEST_F(SketchWindowTest, EnterKeyInTheCommandLineDoesNotRunIt)
{
    window->show();
    // Makes sure the command line holds the focus, so that the missing reaction to Return is not
    // down to focus being elsewhere.
    EXPECT_EQ(window->focusWidget(), comstr);
    comstr->setText(QStringLiteral("line"));
    QTest::keyClick(comstr, Qt::Key_Return);
    EXPECT_TRUE(shell.scripted.log().empty());
    EXPECT_EQ(comstr->text(), QStringLiteral("line"));
}

TEST_F(SketchWindowTest, LinesAccumulateAndArePaintedAgain)
{
    run(QStringLiteral("line"), {"0", "0", "1000", ",", "0"});
    run(QStringLiteral("line"), {"0", "0", "0", ",", "1000"});
    ASSERT_EQ(window->lines().size(), 2u);
    EXPECT_EQ(comstr->text(), QStringLiteral("line"));
    // Each grab repaints the window from scratch: both lines are still there
    for (int repaint = 0; repaint < 2; ++repaint) {
        const QImage img = window->grab().toImage();
        // The first line runs from (4000, 3000) to (5000, 3000) and the second from (4000, 3000)
        // to (4000, 2000), so these two points are their middles. The third point, (4500, 2500),
        // is off both and shows that the black comes from the lines and not from a dark
        // background.
        EXPECT_TRUE(blackNear(img, 4500, 3000));
        EXPECT_TRUE(blackNear(img, 4000, 2500));
        EXPECT_FALSE(blackNear(img, 4500, 2500));
    }
}

TEST_F(SketchWindowTest, FarEndsStillDrawTheVisiblePart)
{
    // Lines along x - y = 1000 (window twips) with their ends far outside.
    for (const char* far : {"1e5", "1e7", "1e9", "1e12"}) {
        SCOPED_TRACE(far);
        const std::string minus = std::string("-") + far;
        // Typed x = -y becomes window x - 4000 = y - 3000, which is x - y = 1000. Both points
        // checked below satisfy it: 5000 - 4000 and 2000 - 1000.
        run(QStringLiteral("line"), {minus.c_str(), far, far, ",", minus.c_str()});
        const QImage img = window->grab().toImage();
        EXPECT_TRUE(blackNear(img, 5000, 4000));
        EXPECT_TRUE(blackNear(img, 2000, 1000));
        // A new window starts without lines, so a line from a shorter distance cannot make the
        // next one pass. The old widgets die with their window, hence the fresh lookups.
        window.reset(new SketchWindow(shell));
        comstr = window->findChild<QLineEdit*>(QStringLiteral("comstr"));
        enter = window->findChild<QPushButton*>(QStringLiteral("Command1"));
    }
    // The largest singles come back with a window painted, whatever it shows.
    run(QStringLiteral("line"), {"-3e38", "3e38", "3e38", "<", "45"});
    // The end's y comes to about 3e38 + 2.1e38 = 5.1e38, beyond the range of a single, yet the
    // line must be stored. A typed 1e60, by contrast, is refused as an answer.
    ASSERT_EQ(window->lines().size(), 1u);
    EXPECT_FALSE(window->grab().toImage().isNull());
}

// With a comma as the decimal separator "-0,5" reads as minus a half and floors to -1, giving x
// 3999. The lone "," given to the fourth question still means a second point by coordinates, so y
// 500 gives 2500.
TEST(SketchWindowSeparator, NumbersFollowTheLocaleSeparator)
{
    test::TestShell shell;
    shell.separator = ',';
    SketchWindow window(shell);
    shell.scripted.answer("-0,5").answer("0").answer("1000").answer(",").answer("500");
    window.findChild<QLineEdit*>(QStringLiteral("comstr"))->setText(QStringLiteral("line"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_EQ(window.lines().size(), 1u);
    EXPECT_EQ(window.lines()[0].from.x, 3999);
    EXPECT_EQ(window.lines()[0].to.y, 2500);
}

} // namespace
} // namespace krivel
