// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing window shows the whole sheet: a label or a line beyond its
// 8580 twips grows the sheet and its backing image, and scroll bars bring it
// into view; the student may make the window smaller and scroll both ways.
#include "draw/drawingwindow.h"
#include "draw/ui.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace krivel {
namespace {

class SheetViewTest : public ::testing::Test {
protected:
    SheetViewTest() { window.showSheet(); }
    // The part of the sheet the window shows, in window pixels.
    QRect view() const
    {
        QRect r = window.rect();
        if (window.verticalBar()->isVisible())
            r.setRight(window.verticalBar()->x() - 1);
        if (window.horizontalBar()->isVisible())
            r.setBottom(window.horizontalBar()->y() - 1);
        return r;
    }
    // Dark pixels of the backing image at sheet point (x, y) twips.
    bool inkAt(double x, double y)
    {
        const QImage image = window.image();
        const double s = logicalDpi() / 1440.0 * image.devicePixelRatio();
        const QPoint p(int(x * s), int(y * s));
        return image.rect().contains(p) && qGray(image.pixel(p)) < 128;
    }
    DrawingWindow window;
};

TEST_F(SheetViewTest, SheetOfTheUsualSizeNeedsNoScrolling)
{
    EXPECT_EQ(window.size(), QSize(twipsToPx(8580), twipsToPx(8580)));
    EXPECT_EQ(window.sheetSize(), window.size());
    EXPECT_FALSE(window.horizontalBar()->isVisible());
    EXPECT_FALSE(window.verticalBar()->isVisible());
}

TEST_F(SheetViewTest, LabelBeyondTheRightEdgeScrollsIntoView)
{
    window.text(Slot::Label1, 8300, 1000, "0.2987013q*L");
    QLabel* label = window.label(Slot::Label1);
    const int right = twipsToPx(8300) + label->width();
    EXPECT_GT(right, window.width());
    // The sheet and its image reach the label's whole text.
    EXPECT_GE(window.sheetSize().width(), right);
    EXPECT_GE(window.image().width() / window.image().devicePixelRatio(), right);
    ASSERT_TRUE(window.horizontalBar()->isVisible());
    EXPECT_GE(window.horizontalBar()->maximum() + view().width(), right);

    window.horizontalBar()->setValue(window.horizontalBar()->maximum());
    EXPECT_TRUE(view().contains(label->geometry())) << label->geometry().x();
    EXPECT_EQ(label->text(), QStringLiteral("0.2987013q*L"));
    // The label's slot keeps its sheet place for the printed page.
    EXPECT_EQ(window.labelSlots()[Slot::Label1].left, 8300);
    window.horizontalBar()->setValue(0);
    EXPECT_EQ(label->pos(), QPoint(twipsToPx(8300), twipsToPx(1000)));
}

TEST_F(SheetViewTest, LineBeyondTheSheetGrowsItAndItsImage)
{
    window.line(1000, 1000, 12000, 1000);
    EXPECT_TRUE(inkAt(11000, 1000));
    EXPECT_TRUE(window.horizontalBar()->isVisible());
    // Far beyond: the sheet stops at twice the usual size.
    window.line(1000, 1000, 1000, 900000);
    EXPECT_LE(window.sheetSize().height(), twipsToPx(2 * 8580));
    EXPECT_TRUE(inkAt(1000, 17000));
    // Clearing keeps the sheet as large: the labels stay where they are.
    window.clearDrawing();
    EXPECT_FALSE(inkAt(11000, 1000));
    EXPECT_TRUE(window.verticalBar()->isVisible());
}

TEST_F(SheetViewTest, StudentMayMakeItSmallerAndScrollBothWays)
{
    EXPECT_LT(window.minimumWidth(), window.width());
    EXPECT_GT(window.maximumWidth(), window.width());
    window.resize(300, 200);
    QApplication::processEvents();
    ASSERT_TRUE(window.horizontalBar()->isVisible());
    ASSERT_TRUE(window.verticalBar()->isVisible());
    EXPECT_EQ(window.horizontalBar()->maximum() + view().width(), window.sheetSize().width());
    EXPECT_EQ(window.verticalBar()->maximum() + view().height(), window.sheetSize().height());
    // Scrolled to the corner, the drawing moves with the sheet.
    window.line(8000, 8000, 8500, 8000);
    window.horizontalBar()->setValue(window.horizontalBar()->maximum());
    window.verticalBar()->setValue(window.verticalBar()->maximum());
    const QImage shown = window.grab(view()).toImage();
    const double s = shown.devicePixelRatio();
    const QPoint at = QPoint(twipsToPx(8250), twipsToPx(8000)) -
            QPoint(window.horizontalBar()->value(), window.verticalBar()->value());
    EXPECT_LT(qGray(shown.pixel(int(at.x() * s), int(at.y() * s))), 128);
    // Back to the full size: no bars.
    window.resize(twipsToPx(8580), twipsToPx(8580));
    QApplication::processEvents();
    EXPECT_FALSE(window.horizontalBar()->isVisible());
    EXPECT_FALSE(window.verticalBar()->isVisible());
}

TEST_F(SheetViewTest, ShownWithinTheScreensAvailableArea)
{
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()));
}

} // namespace
} // namespace krivel
