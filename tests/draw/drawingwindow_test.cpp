// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing window Form3 on the offscreen platform: the glyphs' pixels,
// pen widths and colours, the backing image, the label slots and the
// window's life.
#include "draw/drawingwindow.h"
#include "draw/glyphs.h"
#include "draw/ui.h"
#include "glyphcases.h"
#include "support/pixels.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace krivel {
namespace {

using test::anyNear;
using test::isRed;
using test::screen::isInk;
using test::screen::isNotWhite;

using test::GlyphCase;
using test::Probe;

// Twips to the backing image's device pixels.
QPoint pixelAt(const QImage& image, double x, double y)
{
    // There are 1440 twips to the inch, so at 96 dpi and a pixel ratio of 1 a pixel is 15 twips
    // and 3000 twips give pixel 200. The casts drop the fraction (1000 twips give 66, not 67),
    // which is one reason most probes accept a neighbouring pixel.
    const double s = logicalDpi() / 1440.0 * image.devicePixelRatio();
    return QPoint(static_cast<int>(x * s), static_cast<int>(y * s));
}

// Each test gets its own window. The QPointer turns null if the window is destroyed early, and
// deleting null does nothing, so TearDown cannot delete it twice.
class DrawingWindowTest : public ::testing::Test {
protected:
    void SetUp() override { window = new DrawingWindow; }
    void TearDown() override { delete window.data(); }
    QPointer<DrawingWindow> window;
};

TEST_F(DrawingWindowTest, EveryGlyphInkWhereItsLinesAreAndNowhereElse)
{
    for (const GlyphCase& c : test::glyphCases()) {
        SCOPED_TRACE(c.name);
        // One window serves the whole table, and the blank probes of one direction lie on the
        // lines of the other. Without this the shaft left by sila_down would count as stray ink
        // under sila_up.
        window->clearDrawing();
        c.screen(*window);
        const QImage image = window->image();
        for (const Probe& p : test::inkProbes(c))
            EXPECT_TRUE(anyNear(image, pixelAt(image, p.x, p.y), 1, isInk))
                    << "no ink at " << p.x << "," << p.y;
        // 45 twips = 3 pixels: beyond the pen of the hinge.
        for (const Probe& p : test::blankProbes(c, 45))
            EXPECT_FALSE(anyNear(image, pixelAt(image, p.x, p.y), 1, isNotWhite))
                    << "ink at " << p.x << "," << p.y;
    }
}

TEST_F(DrawingWindowTest, PenWidthIsInScreenPixels)
{
    struct Case {
        const char* name;
        int16_t width;
    };
    const Case cases[] = {{"width_1", 1}, {"width_2", 2}, {"width_5", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->clearDrawing();
        window->setDrawWidth(c.width);
        window->line(1500, 3000, 6000, 3000);
        const QImage image = window->image();
        // x = 3000 lies well inside the line from 1500 to 6000, so the shape of its ends cannot
        // affect the count.
        const QPoint mid = pixelAt(image, 3000, 3000);
        int thick = 0;
        // Counts ink down a column of 21 device pixels centred on the line, enough to hold the
        // widest pen with blank rows to spare at ordinary pixel ratios.
        for (int y = mid.y() - 10; y <= mid.y() + 10; ++y)
            thick += isInk(image.pixelColor(mid.x(), y)) ? 1 : 0;
        // The pen scales with the device pixel ratio but not with twips: width 5 must cover 5 rows
        // at ratio 1 and 10 at ratio 2.
        EXPECT_EQ(thick, c.width * image.devicePixelRatio());
    }
}

TEST_F(DrawingWindowTest, PenChangesReachOnlyLaterLines)
{
    // Lines wait in a batch; a change of pen must not repaint the waiting ones.
    window->line(1000, 1000, 4000, 1000);
    window->setForeColor(kRed);
    window->line(1000, 2000, 4000, 2000);
    window->setForeColor(kBlack);
    window->setDrawWidth(2);
    sila(*window, 5000, 5000, 0); // glyphs draw in the current colour
    window->circle(6000, 2000, 300);
    // The image is read once, after all the pen changes, so the lines are not forced out between
    // them by a read here.
    const QImage image = window->image();
    EXPECT_TRUE(anyNear(image, pixelAt(image, 2500, 1000), 0, isInk));
    EXPECT_TRUE(anyNear(image, pixelAt(image, 2500, 2000), 1, isRed));
    // Catches the opposite mistake to the first probe: the red line drawn again in black by the
    // later change of colour.
    EXPECT_FALSE(anyNear(image, pixelAt(image, 2500, 2000), 1, isInk));
    // The force points down to (5000, 5000) from 500 twips above, so y = 4750 is the middle of its
    // shaft.
    EXPECT_TRUE(anyNear(image, pixelAt(image, 5000, 4750), 1, isInk));
    // The rightmost point of the circle: centre 6000 plus radius 300.
    EXPECT_TRUE(anyNear(image, pixelAt(image, 6300, 2000), 1, isInk));
    EXPECT_EQ(window->drawWidth(), 2);
    EXPECT_EQ(window->foreColor(), kBlack);
}

TEST_F(DrawingWindowTest, DrawingSurvivesRepaintsAndHiding)
{
    window->showSheet();
    // These arguments must stay those of the rasn_down case, because the probes below come from
    // its table entry.
    rasn(*window, 2000, 4000, 5000, 0);
    // Lets the pending show and paint events run before the window is hidden; otherwise the hide
    // could come before anything was painted.
    QApplication::processEvents();
    window->hide();
    QApplication::processEvents();
    window->show();
    window->update();
    QApplication::processEvents();
    // Renders the widget itself, so this checks what its painting shows and not just the backing
    // image.
    const QImage shown = window->grab().toImage();
    const double s = logicalDpi() / 1440.0 * shown.devicePixelRatio();
    for (const Probe& p : test::inkProbes(*test::glyphCase("rasn_down")))
        EXPECT_TRUE(anyNear(shown, QPoint(int(p.x * s), int(p.y * s)), 1, isInk));
    // Five pixels in from the bottom right corner, far from the glyph: the white sheet must reach
    // the edges of the window.
    EXPECT_EQ(shown.pixelColor(shown.width() - 5, shown.height() - 5), QColor(Qt::white));
}

TEST_F(DrawingWindowTest, LabelSlotShowsItsTextAtItsPlace)
{
    const std::string qmax = "Qmax = 0.5q*L";
    window->setSlotColor(Slot::maq, kRed);
    window->text(Slot::maq, 1500, 3000, qmax);
    window->text(Slot::Label2, 750, 450, "Mx, q*L^2");

    // Looks the label up by object name, so the test also fixes that the slot's name is the name
    // of its widget.
    auto* maq = window->findChild<QLabel*>(QStringLiteral("maq"));
    ASSERT_NE(maq, nullptr);
    EXPECT_EQ(maq->text(), QString::fromUtf8(qmax.c_str()));
    EXPECT_EQ(maq->pos(), QPoint(twipsToPx(1500), twipsToPx(3000)));
    // The label must be at least as wide as its text, or the end would be cut off.
    EXPECT_GE(maq->width(), maq->fontMetrics().horizontalAdvance(maq->text()));
    EXPECT_EQ(window->label(Slot::Label2)->pos(), QPoint(twipsToPx(750), twipsToPx(450)));
}

TEST_F(DrawingWindowTest, SlotKeepsItsColourWhenALaterSheetChangesItsText)
{
    const std::string qmax = "Qmax = 0.5q*L";
    window->setSlotColor(Slot::maq, kRed);
    window->text(Slot::maq, 1500, 3000, qmax);
    window->text(Slot::Label2, 750, 450, "Mx, q*L^2");

    window->text(Slot::maq, 2000, 3000, "Qmax = 12");
    QLabel* maq = window->label(Slot::maq);
    // Only the first text was preceded by a colour, so red here shows that a new text leaves the
    // slot's colour alone.
    EXPECT_EQ(maq->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The new text has 9 characters against 13, and the label must shrink with it, not keep the
    // old width.
    EXPECT_LT(maq->width(), maq->fontMetrics().horizontalAdvance(QString::fromUtf8(qmax.c_str())));

    // The slot keeps its position in twips as given, while the QLabel's position is in pixels.
    const LabelSlot& slot = window->labelSlots()[Slot::maq];
    EXPECT_EQ(slot.caption, "Qmax = 12");
    EXPECT_EQ(slot.left, 2000);
    EXPECT_EQ(slot.top, 3000);
    EXPECT_EQ(slot.color, kRed);
    EXPECT_EQ(window->labelSlots()[Slot::Label2].color, kBlack);
}

TEST_F(DrawingWindowTest, TwoLineTextShowsAsTwoLinesAndTheSlotKeepsItForThePage)
{
    window->text(Slot::Label3, 120, 960, "Ra = 1\r\nRb = 2");
    QLabel* l3 = window->label(Slot::Label3);
    // The label gets a bare line feed in place of the CR LF pair; the slot below must still hold
    // the pair unchanged.
    EXPECT_EQ(l3->text(), QStringLiteral("Ra = 1\nRb = 2"));
    EXPECT_GE(l3->height(), 2 * l3->fontMetrics().height());
    EXPECT_EQ(window->labelSlots()[Slot::Label3].caption, "Ra = 1\r\nRb = 2");
}

TEST(DrawingWindowLife, CloseDiscardsAndTheNextIsBlank)
{
    // On the heap, since closing the window deletes it. The second window can live on the stack
    // because it is never closed here.
    QPointer<DrawingWindow> first = new DrawingWindow;
    // Differs from the default title, so the check on the second window would notice one carried
    // over.
    first->setWindowTitle(QStringLiteral("СЕЧЕНИЕ"));
    first->showSheet();
    sila(*first, 2000, 2000, 0);
    first->text(Slot::Label1, 3000, 3000, "Qa = 1");
    first->close();
    // Deferred deletion normally waits for a running event loop, and there is none here, so the
    // event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    DrawingWindow second;
    EXPECT_EQ(second.objectName(), QStringLiteral("Form3"));
    EXPECT_EQ(second.windowTitle(), QStringLiteral("СТЕРЖЕНЬ"));
    EXPECT_EQ(second.size(), QSize(twipsToPx(8580), twipsToPx(8580)));
    // A default-constructed set holds the design positions that every label of a new window must
    // have.
    const LabelSlots design;
    for (int i = 0; i < kSlotCount; ++i) {
        const Slot s = static_cast<Slot>(i);
        SCOPED_TRACE(slotName(s));
        QLabel* l = second.findChild<QLabel*>(QString::fromLatin1(slotName(s)));
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->text().isEmpty());
        EXPECT_EQ(l->pos(), QPoint(twipsToPx(design[s].left), twipsToPx(design[s].top)));
        EXPECT_EQ(second.labelSlots()[s].caption, "");
    }
    const QImage image = second.image();
    // The middle of the shaft of the force drawn in the first window, which ran from y = 2000 up
    // to 1500.
    EXPECT_FALSE(anyNear(image, pixelAt(image, 2000, 1750), 2, isNotWhite));
    EXPECT_EQ(second.drawWidth(), 1);
    EXPECT_EQ(second.foreColor(), kBlack);
}

} // namespace
} // namespace krivel
