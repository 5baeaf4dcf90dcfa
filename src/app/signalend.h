// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SignalEnd: SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, Ctrl+C in the
// terminal) brought into the event loop, so that the run ends through its
// ordinary end and keeps the problems. The handler only writes the signal's
// number into a socket pair (async-signal-safe); a socket notifier reads it
// in the event loop and emits caught(). The handler resets itself: a second
// signal of the same kind, should the end hang, ends the program at once.
#include <QObject>

class QSocketNotifier;

namespace krivel {

class SignalEnd : public QObject {
    Q_OBJECT
public:
    explicit SignalEnd(QObject* parent = nullptr);
    ~SignalEnd() override;

    // True when the handlers are in place.
    bool installed() const;

signals:
    void caught(int signal);

private:
    void readSignals();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace krivel
