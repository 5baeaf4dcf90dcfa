// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ClientScroll: a window of fixed client area (its controls placed from the
// control table) on a screen too small for it, as at a large scale or on a
// small screen. When the window's frame does not fit the screen's available
// area, the window is made as small as the area needs, may be resized up to
// its full client area, and two scroll bars bring the rest into view: the
// controls move, and the window paints from clientOrigin (draw/ui.h), which
// moves with them. A window that fits stays as it is: fixed, without bars.
// A menu bar at the top of the window stays in place above what scrolls.
#include <QObject>
#include <QPoint>
#include <QSize>

class QScrollBar;
class QWidget;

namespace krivel {

class ClientScroll : public QObject {
public:
    explicit ClientScroll(QWidget* window);

    // The scroller of a window made from its control table, nullptr if none.
    static ClientScroll* of(const QWidget* window);

    // Makes the client area at most `room` when the full one needs more (the
    // window then scrolls, down to leastSize()); puts it back whole when the
    // room holds it.
    void fitClient(QSize room);
    static QSize leastSize();
    // The window may be made smaller by hand whatever the screen (a window
    // of text), and scrolls then; it opens whole when the screen holds it.
    void letShrink();
    // Smaller than its full client area now, with the bars.
    bool scrolls() const;
    QSize fullSize() const;
    QPoint offset() const { return m_offset; }
    void scrollTo(QPoint offset);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutBars();
    bool stays(const QWidget* child) const; // not moved by the scroll

    QWidget* m_window;
    QScrollBar* m_h = nullptr;
    QScrollBar* m_v = nullptr;
    QSize m_full;
    QPoint m_offset;
    bool m_active = false;
    bool m_shrinks = false;
};

} // namespace krivel
