// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/ui.h"

#include "draw/clientscroll.h"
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

const QScreen* screenOf(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The frame round a window's client area: its own once the window manager has
// framed it; before, the frame of a framed window of the program (the active
// one first), as it will get one like it; none when no window is framed.
QMargins frameMargins(const QWidget* window, const QWidget* like = nullptr)
{
    const auto margins = [](const QWidget* w) {
        const QRect outer = w->frameGeometry(), inner = w->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    };
    if (window->frameGeometry() != window->geometry())
        return margins(window);
    std::vector<const QWidget*> framed;
    if (like)
        framed.push_back(like);
    if (const QWidget* active = QApplication::activeWindow())
        framed.push_back(active);
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            framed.push_back(w);
    for (const QWidget* w : framed)
        if (w != window && w->frameGeometry() != w->geometry() && w->windowType() != Qt::Popup)
            return margins(w);
    return QMargins();
}

QSize outerOf(QSize client, const QMargins& m) { return client.grownBy(m); }

// Gives the window this client size, as far as it may be given one: a form
// window through its scroller, any other within its minimum and maximum.
void setClientSize(QWidget* window, QSize client)
{
    if (ClientScroll* scroll = ClientScroll::of(window)) {
        scroll->fitClient(client);
        return;
    }
    window->resize(client.expandedTo(window->minimumSize()).boundedTo(window->maximumSize()));
}

} // namespace

QPoint clientOrigin(const QWidget* window)
{
    const ClientScroll* scroll = ClientScroll::of(window);
    return window->contentsRect().topLeft() - (scroll ? scroll->offset() : QPoint());
}

QSize fittedSize(const QWidget* window, QSize wanted)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return wanted;
    const QSize room = screen->availableGeometry().size().shrunkBy(frameMargins(window));
    return wanted.boundedTo(room);
}

void fitToScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QSize room = screen->availableGeometry().size().shrunkBy(frameMargins(window));
    const QSize before = window->size();
    ClientScroll* scroll = ClientScroll::of(window);
    if (scroll || window->width() > room.width() || window->height() > room.height())
        setClientSize(window, scroll ? scroll->fullSize().boundedTo(room) : before.boundedTo(room));
    if (window->size() != before || (scroll && scroll->scrolls()))
        placeBeside(window, nullptr); // cut down: moved inside the area
}

void placeBeside(QWidget* window, const QWidget* anchor, QSize least)
{
    const QScreen* screen = screenOf(anchor ? anchor : window);
    if (!screen)
        return;
    const Rect area = toRect(screen->availableGeometry());
    // A window the window manager has not framed yet will get a frame like
    // the others'. One not shown yet is placed by its frame when it maps; one
    // shown but not framed yet is moved by its client area, so the frame's
    // share is added.
    const QMargins frame = frameMargins(window, anchor);
    const QSize outer = outerOf(window->size(), frame);
    QPoint unframed;
    if (window->frameGeometry() == window->geometry() && window->isVisible())
        unframed = QPoint(frame.left(), frame.top());
    std::vector<Rect> others;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w != anchor && w->isVisible() &&
            !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            others.push_back(toRect(w->frameGeometry()));
    const QSize leastOuter =
            outerOf(least.isEmpty() ? window->size() : least.boundedTo(window->size()), frame);
    const Rect at = anchor
            ? besideOf(toRect(anchor->frameGeometry()), outer.width(), outer.height(), others, area,
                       MinSize{leastOuter.width(), leastOuter.height()})
            : inside(toRect(QRect(window->frameGeometry().topLeft(), outer)), area);
    if (at.width < outer.width() || at.height < outer.height())
        setClientSize(window, QSize(at.width, at.height).shrunkBy(frame));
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
