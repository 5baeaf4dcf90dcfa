// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/boxguard.h"

#include "basic/qtext.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace krivel {

// Holds a line edit to the texts its accept function allows. Text changes reach changed(), which
// stores an accepted text with its cursor, or else reports the first refusal of a run and writes
// the stored text back. m_restoring keeps that write from being judged as a new change, and
// m_inRun, cleared here and by the focus filter, marks the run. recheck() comes before the signals
// are connected, so that an acceptable starting text is already the first one to fall back on.
BoxGuard::BoxGuard(QLineEdit* box, Accepts accepts, Notice refused, Taken taken, Notice putZero)
    : QObject(box), m_box(box), m_accepts(std::move(accepts)), m_refused(std::move(refused)),
      m_taken(std::move(taken)), m_putZero(std::move(putZero))
{
    recheck();
    connect(box, &QLineEdit::textChanged, this, [this] { changed(); });
    // The cursor moved within an accepted text: that is where a refused key
    // puts it back.
    connect(box, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (m_hasGood && !m_restoring && m_box->text() == m_good)
            m_goodCursor = now;
    });
    box->installEventFilter(this);
}

void BoxGuard::recheck()
{
    // Only the memory changes here: the box keeps its text and no callback runs, so a text that is
    // now refused stays visible until the next change.
    m_hasGood = m_accepts(fromQ(m_box->text()));
    if (m_hasGood) {
        m_good = m_box->text();
        m_goodCursor = m_box->cursorPosition();
    }
}

bool BoxGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::FocusOut) {
        // Leaving for another control ends a run; a message box taking the
        // focus for a moment does not.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
            why == Qt::MouseFocusReason || why == Qt::ShortcutFocusReason)
            m_inRun = false;
    }
    return QObject::eventFilter(watched, event);
}

void BoxGuard::changed()
{
    if (m_restoring)
        return;
    const std::string text = fromQ(m_box->text());
    if (m_accepts(text)) {
        m_hasGood = true;
        m_good = m_box->text();
        m_goodCursor = m_box->cursorPosition();
        m_inRun = false;
        if (m_taken)
            m_taken(text);
        return;
    }
    if (!m_inRun) {
        m_inRun = true;
        if (m_refused)
            m_refused();
    }
    // setText emits textChanged and moves the cursor to the end. The flag stops changed() from
    // running again inside itself, and keeps m_goodCursor from being overwritten before
    // setCursorPosition reads it.
    m_restoring = true;
    if (m_hasGood) {
        m_box->setText(m_good);
        m_box->setCursorPosition(m_goodCursor);
    } else {
        m_box->setText(QStringLiteral("0"));
    }
    m_restoring = false;
    if (!m_hasGood && m_putZero)
        m_putZero();
}

} // namespace krivel
