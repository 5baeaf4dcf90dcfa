// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The queue-status probe: what the print scheduler answered to the last job
// handed over on this thread, whether a queue is paused, and the undoing of a
// job that reached the scheduler after the program had given it up. Every
// call but lastQueueRefusal() talks to the scheduler and may block.
#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace krivel {

// The scheduler's refusal of the last job (empty when it took the job, or when
// no scheduler library is loaded).
QString lastQueueRefusal();

// True when the scheduler says the queue `printer` is stopped (paused): its
// jobs wait until it is resumed.
bool queuePaused(const QString& printer);

// A job of this user as the scheduler lists it.
struct QueueJob {
    int id = 0;
    QString title;
    int state = 0; // IPP job-state: 3 pending .. 5 processing, 7 canceled, 8 aborted, 9 completed
    QDateTime created;
};
inline constexpr int kJobCanceled = 7;
inline constexpr int kJobCompleted = 9;

// This user's jobs on `printer`: those not ended, or every one the scheduler
// still remembers.
std::vector<QueueJob> queueJobs(const QString& printer, bool ended);

// Cancels this user's jobs titled `title` on `printer` that were made at
// `since` or later and have not ended. Returns how many it cancelled.
int cancelJobsSince(const QString& printer, const QString& title, const QDateTime& since);

// Runs `make` with this thread's scheduler address pointed at no scheduler,
// so that what it asks of the scheduler is answered "none" at once.
void withoutScheduler(const std::function<void()>& make);

} // namespace krivel
