// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BoxGuard: a text box checked on every change of its text, so that a
// refused keystroke never leaves a plausible wrong number behind.
//
// An accepted text is remembered with the cursor. After a refused change the
// box gets back the last accepted text with the cursor where it was, so the
// next keys continue what the student meant; a box that never held an
// accepted text shows "0" (not checked again: a "0" the box itself refuses
// would otherwise ask again and again). The window is told of the first
// refusal of a run (refused) so that it says why once, not once a key; a run
// ends with an accepted change or when the student moves to another control.
#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QLineEdit;

namespace krivel {

class BoxGuard : public QObject {
public:
    using Accepts = std::function<bool(const std::string& text)>;
    using Notice = std::function<void()>;
    using Taken = std::function<void(const std::string& text)>;

    // Watches `box` (the guard is its child). `accepts` decides each text;
    // `refused` is called at the start of a run of refusals, before the text
    // is put back; `taken` (may be empty) after each accepted change, and
    // `putZero` (may be empty) after a "0" was put back.
    BoxGuard(QLineEdit* box, Accepts accepts, Notice refused, Taken taken = {},
             Notice putZero = {});

    // Takes the box's present text as accepted when `accepts` says so (after
    // the texts it depends on have changed), else forgets the last one.
    void recheck();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed();

    QLineEdit* m_box;
    Accepts m_accepts;
    Notice m_refused;
    Taken m_taken;
    Notice m_putZero;
    bool m_hasGood = false;
    QString m_good;
    int m_goodCursor = 0;
    bool m_inRun = false;
    bool m_restoring = false;
};

} // namespace krivel
