// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/ui.h"

#include "draw/drawtarget.h"
#include "draw/placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <vector>

#include <cmath>

namespace krivel {

double logicalDpi()
{
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const double dpi = s->logicalDotsPerInch();
        if (dpi > 0)
            return dpi;
    }
    return 96.0;
}

int twipsToPx(double twips)
{
    return static_cast<int>(std::lround(twips * logicalDpi() / kTwipsPerInch));
}

QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

void placeTwips(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

void moveTwips(QWidget* w, double left, double top)
{
    w->move(twipsToPx(left), twipsToPx(top));
    w->adjustSize();
}

void setClientTwips(QWidget* window, double width, double height)
{
    window->setFixedSize(twipsToPx(width), twipsToPx(height));
}

namespace {
Rect toRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
} // namespace

void placeBeside(QWidget* window, const QWidget* anchor)
{
    const QScreen* screen = anchor ? anchor->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const Rect area = toRect(screen->availableGeometry());
    // A window the window manager has not framed yet will get the anchor's
    // frame. One not shown yet is placed by its frame when it maps; one shown
    // but not framed yet is moved by its client area, so the frame's share
    // is added.
    QSize frame = window->frameGeometry().size();
    QPoint unframed;
    if (anchor && window->frameGeometry() == window->geometry()) {
        frame += anchor->frameGeometry().size() - anchor->size();
        if (window->isVisible())
            unframed = anchor->geometry().topLeft() - anchor->frameGeometry().topLeft();
    }
    std::vector<Rect> others;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w != anchor && w->isVisible() &&
            !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            others.push_back(toRect(w->frameGeometry()));
    const Rect at = anchor
            ? besideOf(toRect(anchor->frameGeometry()), frame.width(), frame.height(), others, area)
            : inside(toRect(QRect(window->frameGeometry().topLeft(), frame)), area);
    window->move(QPoint(at.left, at.top) + unframed); // a framed window's position is its frame's
}

namespace {
QFont face(const char* family, const char* fallback, double points, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setFamilies({QString::fromLatin1(family), QString::fromLatin1(fallback)});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
} // namespace

QFont sansFont(double points, bool bold)
{
    return face("Liberation Sans", "DejaVu Sans", points, bold);
}
QFont serifFont(double points, bool bold)
{
    return face("Liberation Serif", "DejaVu Serif", points, bold);
}
QFont monoFont(double points, bool bold)
{
    return face("Liberation Mono", "DejaVu Sans Mono", points, bold);
}

} // namespace krivel
