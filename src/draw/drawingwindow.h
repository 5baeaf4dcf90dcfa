// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DrawingWindow (Form3): the window every screen sheet draws on.
// Its client area is 8580 x 8580 twips when the screen has room for it; the
// student may resize it. The sheet is at least that large and grows to take
// in every label and every line drawn beyond it (up to twice as wide and
// tall); when the sheet is larger than the window, scroll bars (either or
// both) bring the rest into view. What is drawn goes into a backing image of
// the sheet's size that lives as long as the window, so it survives covering,
// moving and repainting, and memory does not grow from sheet to sheet;
// nothing is erased unless clearDrawing() is called. Eight labels
// (Label1..Label6, maq, mam) carry the result texts; each sizes itself to its
// text.
//
// Lines in the same pen are collected and reach the image in one batch, when
// the pen changes or before the window paints.
//
// Twips become logical pixels (15 twips a pixel at 96 dpi); a pen width is in
// logical pixels, so on a HiDPI screen (devicePixelRatio 2) a width-1 line is
// two device pixels wide, as thick to the eye as on any other screen.
#include "draw/controltable.h"
#include "draw/drawtarget.h"
#include "draw/labelslots.h"

#include <QImage>
#include <QLineF>
#include <QPen>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QScrollBar;

namespace krivel {

class DrawingWindow : public QWidget, public DrawTarget {
    Q_OBJECT
public:
    explicit DrawingWindow(QWidget* parent = nullptr);
    ~DrawingWindow() override;

    // The window and its labels as they are made (the labels at their
    // design places, in slot order).
    static const WindowForm& controlTable();

    void line(float x1, float y1, float x2, float y2) override;
    void circle(float cx, float cy, float r) override;
    void setDrawWidth(int16_t width) override;
    void setForeColor(Color color) override;
    void text(Slot slot, float left, float top, const std::string& text) override;
    void setSlotColor(Slot slot, Color color) override;
    void setFontSize(float) override { }
    void setFontBold(bool) override { }

    // Shows the window (or brings it up) for a sheet.
    void showSheet();
    // Erases the drawing to the blank sheet; the labels stay as they are.
    void clearDrawing();

    const LabelSlots& labelSlots() const { return m_slots; }
    int16_t drawWidth() const { return m_width; }
    Color foreColor() const { return m_color; }
    // The drawing as it stands, pending lines included (device pixels).
    QImage image();
    QLabel* label(Slot slot) const { return m_labels[static_cast<int>(slot)]; }
    // The sheet's size in logical pixels, and the scroll bars that move it.
    QSize sheetSize() const { return m_sheet; }
    QScrollBar* horizontalBar() const { return m_hbar; }
    QScrollBar* verticalBar() const { return m_vbar; }

    // A bar above the sheet (the «Лист» menu): the window grows by its
    // height; the view of the sheet (8580 x 8580 twips at first) moves down
    // under it and keeps its size.
    void setTopBar(QWidget* bar);
    int sheetTop() const { return m_top; }
    // What the window shows of the sheet, labels included, pixel for pixel:
    // the view below the bar, without the scroll bars.
    QImage sheetPixels();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void createControls();
    void flush();
    QPointF toPx(double x, double y) const;
    QPen pen() const;
    void matchScreen(); // the backing image follows the screen's pixel ratio
    // Grows the sheet (and its backing image) to take in `px` (logical pixels).
    void growSheet(QSize px);
    void growToLabels();
    void layoutBars();
    QPoint scrolled() const;
    void placeLabel(int slot);
    void fitScreen(); // the window within the screen's available area

    QImage m_image;
    double m_pxPerTwip;
    std::vector<QLineF> m_pending;
    int16_t m_width = 1;
    Color m_color = kBlack;
    LabelSlots m_slots;
    std::array<QLabel*, kSlotCount> m_labels{};
    QSize m_sheet;
    QScrollBar* m_hbar = nullptr;
    QScrollBar* m_vbar = nullptr;
    QWidget* m_topBar = nullptr;
    int m_top = 0; // height of the bar above the view
    QSize m_view;  // the view of the sheet: below the bar, beside the scroll bars
};

} // namespace krivel
