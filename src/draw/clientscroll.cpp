// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/clientscroll.h"

#include "draw/ui.h"

#include <QEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace krivel {

namespace {
// The smallest a scrolled window may be made by hand.
constexpr QSize kLeast(160, 120);
// The window manager frames a window a moment after it maps.
constexpr int kFramedAfterMs = 300;
} // namespace

// Lets a window smaller than its full client area show the whole of it by moving its child
// widgets. fitClient keeps the full size in m_full, makes the two bars and loosens the size
// limits; layoutBars then works out the bars' ranges from the present size. A change of a bar goes
// to scrollTo, which shifts the children and records the shift in m_offset. The event filter
// starts the fitting on Show and lays the bars out again on Resize.
ClientScroll::ClientScroll(QWidget* window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("clientScroll"));
    window->installEventFilter(this);
}

// ClientScroll has no Q_OBJECT, so findChild's type test alone would accept any QObject child; the
// object name set in the constructor is what picks the scroller out.
ClientScroll* ClientScroll::of(const QWidget* window)
{
    return window ? window->findChild<ClientScroll*>(QStringLiteral("clientScroll"),
                                                     Qt::FindDirectChildrenOnly)
                  : nullptr;
}

bool ClientScroll::scrolls() const
{
    return m_active && (m_window->width() < m_full.width() || m_window->height() < m_full.height());
}

QSize ClientScroll::fullSize() const { return m_active ? m_full : m_window->size(); }

bool ClientScroll::stays(const QWidget* child) const
{
    // isWindow() spares child dialogs, whose position is on the screen and not in this window.
    return child == m_h || child == m_v || child->isWindow() ||
            qobject_cast<const QMenuBar*>(child);
}

QSize ClientScroll::leastSize() { return kLeast; }

void ClientScroll::letShrink()
{
    fitClient(QSize(0, 0)); // the bars made, the limits set
    m_shrinks = true;
    // With m_shrinks set this call only resizes to the full area; otherwise it would hide the bars
    // and fix the size again.
    fitClient(m_full);
}

void ClientScroll::fitClient(QSize client)
{
    const QSize full = fullSize();
    if (full.width() <= client.width() && full.height() <= client.height()) {
        if (m_shrinks) {
            m_window->resize(full);
            return;
        }
        if (!m_active)
            return;
        scrollTo(QPoint());
        // Cleared after scrollTo has put the controls back and before setFixedSize, so that
        // layoutBars does nothing on the resize that follows.
        m_active = false;
        m_h->hide();
        m_v->hide();
        m_window->setFixedSize(m_full);
        return;
    }
    if (!m_active) {
        m_full = full;
        m_active = true;
        m_h = new QScrollBar(Qt::Horizontal, m_window);
        m_v = new QScrollBar(Qt::Vertical, m_window);
        m_h->setObjectName(QStringLiteral("clientHScroll"));
        m_v->setObjectName(QStringLiteral("clientVScroll"));
        m_h->setAccessibleName(QStringLiteral("Прокрутка окна по горизонтали"));
        m_v->setAccessibleName(QStringLiteral("Прокрутка окна по вертикали"));
        const auto follow = [this] { scrollTo(QPoint(m_h->value(), m_v->value())); };
        connect(m_h, &QScrollBar::valueChanged, this, follow);
        connect(m_v, &QScrollBar::valueChanged, this, follow);
    }
    // Bounded by the full size, so the minimum cannot exceed the maximum for a window smaller than
    // kLeast.
    m_window->setMinimumSize(kLeast.boundedTo(m_full));
    m_window->setMaximumSize(m_full);
    // With a full area of 800 x 600, room for 1000 x 300 gives 800 x 300, and room for 0 x 0 gives
    // kLeast, 160 x 120.
    m_window->resize(m_full.boundedTo(client.expandedTo(kLeast)));
    // Called directly, because a hidden window or an unchanged size gets no Resize event at once.
    layoutBars();
}

void ClientScroll::layoutBars()
{
    if (!m_active)
        return;
    const int extent =
            m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_window);
    const QSize size = m_window->size();
    // Each bar takes room from the view, which may call for the other.
    bool wide = m_full.width() > size.width();
    bool tall = m_full.height() > size.height() - (wide ? extent : 0);
    // Say the full area is 600 x 400, the window 600 x 390 and a bar 16 thick: the height calls
    // for the vertical bar, which leaves 584 of width, so the horizontal one is needed too. No
    // third pass is needed: this line can turn wide on only when tall is already on.
    wide = m_full.width() > size.width() - (tall ? extent : 0);
    const int viewW = size.width() - (tall ? extent : 0);
    const int viewH = size.height() - (wide ? extent : 0);
    m_h->setGeometry(0, viewH, viewW, extent);
    m_v->setGeometry(viewW, 0, extent, viewH);
    // A range that shrinks below the bar's value pulls the value down, and valueChanged then
    // scrolls the controls back. So enlarging a window scrolled to its end leaves no empty strip.
    m_h->setRange(0, wide ? m_full.width() - viewW : 0);
    m_v->setRange(0, tall ? m_full.height() - viewH : 0);
    m_h->setPageStep(std::max(1, viewW));
    m_v->setPageStep(std::max(1, viewH));
    m_h->setSingleStep(twipsToPx(240));
    m_v->setSingleStep(twipsToPx(240));
    m_h->setVisible(wide);
    m_v->setVisible(tall);
    m_h->raise();
    m_v->raise();
}

void ClientScroll::scrollTo(QPoint offset)
{
    const QPoint delta = m_offset - offset;
    if (delta.isNull())
        return;
    m_offset = offset;
    for (QObject* object : m_window->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !stays(child))
            child->move(child->pos() + delta);
    }
    // setValue calls scrollTo again through the bar's signal, with the other bar's old value.
    // Going from (50, 30) to (0, 0), the first bar briefly sets (0, 30), then the second one sets
    // (0, 0). Equal values stop the recursion.
    if (m_h && m_h->value() != offset.x())
        m_h->setValue(offset.x());
    if (m_v && m_v->value() != offset.y())
        m_v->setValue(offset.y());
    m_window->update();
}

bool ClientScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            fitToScreen(m_window);
            // m_window is the timer's context, so the call is dropped if the window is destroyed
            // before then.
            QTimer::singleShot(kFramedAfterMs, m_window, [w = m_window] { fitToScreen(w); });
            break;
        case QEvent::Resize:
            layoutBars();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace krivel
