// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout helpers of the windows: places and sizes are given in twips
// (1/1440 inch) and turned into logical pixels (15 twips a pixel at 96 dpi);
// the classic faces are mapped to their metric twins from fonts-liberation2.
#include <QFont>
#include <QRect>

class QWidget;

namespace krivel {

double logicalDpi();
int twipsToPx(double twips);
QRect twipsRect(double left, double top, double width, double height);

// Moves and sizes a child control.
void placeTwips(QWidget* w, double left, double top, double width, double height);
// Moves a control that sizes itself to its text.
void moveTwips(QWidget* w, double left, double top);
// Fixes the client area of a top-level window.
void setClientTwips(QWidget* window, double width, double height);

// Moves a top-level window beside `anchor` (when there is one), covering
// neither it nor the program's other visible windows if the screen has room,
// and always within the screen's available area (draw/placement.h). Given a
// least client size, the window may be made as small as that to stand beside
// the anchor rather than over it; without one it keeps its size unless the
// area is smaller (a form window then scrolls, draw/clientscroll.h).
void placeBeside(QWidget* window, const QWidget* anchor, QSize least = QSize());

// Makes a top-level window fit the available area of its screen: a resizable
// one is made smaller, a form window scrolls (draw/clientscroll.h); one cut
// down is moved inside the area.
void fitToScreen(QWidget* window);

// Where a window's client area begins, for its painting: the top-left of
// its contents rectangle (below a menu bar), moved by the scroll when the
// window scrolls (draw/clientscroll.h).
QPoint clientOrigin(const QWidget* window);

// A window's size to begin with: `wanted` (logical pixels, the client area),
// cut to the available area of the screen it opens on, its frame counted.
QSize fittedSize(const QWidget* window, QSize wanted);

QFont sansFont(double points, bool bold = false);  // MS Sans Serif, Arial
QFont serifFont(double points, bool bold = false); // Times New Roman
QFont monoFont(double points, bool bold = false);  // Courier New

} // namespace krivel
