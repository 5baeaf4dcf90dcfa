// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/signalend.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace krivel {

namespace {

constexpr int kHandled[] = {SIGTERM, SIGHUP, SIGINT};

// The socket pair of the one SignalEnd: [0] read by the event loop, [1]
// written by the handler. Plain ints, read by the handler only.
int g_pair[2] = {-1, -1};

extern "C" void onSignal(int signal)
{
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // Non-blocking: a full socket (signals far faster than the loop reads
    // them) drops the byte, never stalls the handler.
    const ssize_t written = ::write(g_pair[1], &byte, 1);
    static_cast<void>(written);
    errno = savedErrno;
}

} // namespace

SignalEnd::SignalEnd(QObject* parent) : QObject(parent)
{
    if (g_pair[0] != -1)
        return; // one per process
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pair) != 0) {
        g_pair[0] = g_pair[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(g_pair[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalEnd::readSignals);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signal : kHandled)
        ::sigaction(signal, &action, nullptr);
}

SignalEnd::~SignalEnd()
{
    if (!m_notifier)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : kHandled)
        ::sigaction(signal, &action, nullptr);
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    g_pair[0] = g_pair[1] = -1;
}

bool SignalEnd::installed() const { return m_notifier != nullptr; }

void SignalEnd::readSignals()
{
    unsigned char byte = 0;
    while (::read(g_pair[0], &byte, 1) == 1)
        emit caught(byte);
}

} // namespace krivel
