// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows open: the table window beside its task window, the print
// question beside the sheet, every input box of a series at one place over
// its task window, and all of them within the screen's available area.
#include "draw/placement.h"
#include "draw/tablewindow.h"
#include "draw/ui.h"
#include "shell/qtdialogs.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace krivel {
namespace {

bool meet(const Rect& a, const Rect& b) { return overlap(a, b) > 0; }
bool within(const Rect& r, const Rect& area)
{
    return r.left >= area.left && r.top >= area.top && r.right() <= area.right() &&
            r.bottom() <= area.bottom();
}

TEST(Placement, BesideTheAnchorAndClearOfTheOthersWhenThereIsRoom)
{
    const Rect screen{0, 0, 1280, 1024};
    struct Case {
        const char* name;
        Rect anchor;
        std::vector<Rect> others;
        int width, height;
        Rect expected;
    };
    const Case cases[] = {
            {"right_of_it", {0, 0, 500, 450}, {}, 570, 470, {500, 0, 570, 470}},
            {"left_when_the_right_is_short",
             {700, 100, 500, 450},
             {},
             570,
             470,
             {130, 100, 570, 470}},
            {"below_when_neither_side_has_room",
             {300, 0, 700, 400},
             {},
             570,
             470,
             {300, 400, 570, 470}},
            {"above_as_the_last_side", {300, 550, 700, 474}, {}, 570, 470, {300, 80, 570, 470}},
            // The sheet stands right of the task window: the box goes below
            // the task window rather than over the sheet.
            {"clear_of_the_sheet",
             {0, 0, 500, 450},
             {{500, 0, 580, 600}},
             200,
             100,
             {0, 450, 200, 100}},
            // No room beside the task window: beside the sheet.
            {"beside_the_sheet",
             {0, 0, 500, 1024},
             {{500, 0, 580, 600}},
             200,
             100,
             {1080, 0, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect r = besideOf(c.anchor, c.width, c.height, c.others, screen);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.height, c.height);
        EXPECT_TRUE(within(r, screen));
        EXPECT_FALSE(meet(r, c.anchor));
        for (const Rect& o : c.others)
            EXPECT_FALSE(meet(r, o));
    }
}

TEST(Placement, NoRoomStillInsideTheScreenAndOffTheAnchorAsFarAsItCan)
{
    // A screen too small for both: the window stays inside it and covers as
    // little of the anchor as it can.
    const Rect screen{0, 0, 800, 600};
    const Rect anchor{0, 0, 492, 446};
    const Rect r = besideOf(anchor, 566, 469, {}, screen);
    EXPECT_TRUE(within(r, screen));
    EXPECT_LT(overlap(r, anchor), 566LL * 469 / 2);
    // Larger than the screen: the area itself.
    const Rect big = inside({-50, -50, 2000, 2000}, screen);
    EXPECT_EQ(big.left, 0);
    EXPECT_EQ(big.top, 0);
    EXPECT_EQ(big.width, 800);
    EXPECT_EQ(big.height, 600);
    // Partly off the screen: moved back in whole.
    const Rect off = inside({700, 550, 200, 100}, screen);
    EXPECT_EQ(off.left, 600);
    EXPECT_EQ(off.top, 500);
}

Rect frameOf(const QWidget* w)
{
    const QRect g = w->frameGeometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

Rect availableArea(const QWidget* w)
{
    const QRect g = w->screen()->availableGeometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

// A small task window at the screen's corner, active.
class TaskWindowTest : public ::testing::Test {
protected:
    TaskWindowTest()
    {
        task.setWindowTitle(QStringLiteral("task"));
        task.setGeometry(0, 0, 200, 200);
        task.show();
        task.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&task));
    }
    // Runs `inspect` on the modal box as soon as it shows, then closes it.
    static void whenBoxShows(std::function<void(QWidget*)> inspect)
    {
        QTimer::singleShot(0, [inspect] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            inspect(box);
            static_cast<QDialog*>(box)->reject();
        });
    }
    QWidget task;
};

TEST_F(TaskWindowTest, TableWindowOpensBesideItsTaskWindow)
{
    TableWindow table;
    table.showTable();
    EXPECT_FALSE(meet(frameOf(&table), frameOf(&task)));
    EXPECT_TRUE(within(frameOf(&table), availableArea(&table)));
    // Once open it stays where it is.
    table.move(10, 10);
    const QPoint moved = table.pos();
    table.showTable();
    EXPECT_EQ(table.pos(), moved);
}

TEST_F(TaskWindowTest, QuestionStandsBesideTheSheetNotOverIt)
{
    QWidget sheet;
    sheet.setGeometry(200, 0, 300, 300);
    sheet.show();
    Rect box;
    whenBoxShows([&box](QWidget* b) { box = frameOf(b); });
    QtDialogs dialogs;
    EXPECT_FALSE(dialogs.question("Распечатать ?"));
    EXPECT_GT(box.width, 0);
    EXPECT_FALSE(meet(box, frameOf(&sheet)));
    EXPECT_FALSE(meet(box, frameOf(&task)));
    EXPECT_TRUE(within(box, availableArea(&task)));
}

TEST_F(TaskWindowTest, EveryInputBoxOfASeriesAtOnePlaceOverItsTaskWindow)
{
    QtDialogs dialogs;
    std::vector<QPoint> centres;
    for (int i = 0; i < 3; ++i) {
        whenBoxShows([&centres](QWidget* b) { centres.push_back(b->geometry().center()); });
        EXPECT_FALSE(dialogs.input("Введите L силы " + std::to_string(i + 1), "").has_value());
    }
    ASSERT_EQ(centres.size(), 3u);
    EXPECT_EQ(centres[1], centres[0]);
    EXPECT_EQ(centres[2], centres[0]);
    EXPECT_TRUE(task.frameGeometry().contains(centres[0]));
}

} // namespace
} // namespace krivel
