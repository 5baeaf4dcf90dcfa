// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/queuestatus.h"

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#define KRIVEL_HAS_DLFCN 1
#endif

#include <cstring>
#include <ctime>

namespace krivel {

namespace {

#ifdef KRIVEL_HAS_DLFCN
// libcups, only when Qt's print plugin has already loaded it; closed when the
// holder goes.
class Cups {
public:
    Cups() : m_lib(dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD)) { }
    ~Cups()
    {
        if (m_lib)
            dlclose(m_lib);
    }
    Cups(const Cups&) = delete;
    Cups& operator=(const Cups&) = delete;
    template <class F>
    F get(const char* name) const
    {
        return m_lib ? reinterpret_cast<F>(dlsym(m_lib, name)) : nullptr;
    }

private:
    void* m_lib;
};

// The layouts of libcups 2's public structures.
struct CupsOption {
    char* name;
    char* value;
};
struct CupsDest {
    char* name;
    char* instance;
    int isDefault;
    int numOptions;
    CupsOption* options;
};
struct CupsJob {
    int id;
    char* dest;
    char* title;
    char* user;
    char* format;
    int state; // 3 pending, 4 held, 5 processing, 6 stopped, 7.. ended
    int size;
    int priority;
    time_t completedTime;
    time_t creationTime;
    time_t processingTime;
};
constexpr int kPrinterStopped = 5;  // printer-state: stopped
constexpr int kJobEnded = 7;        // job-state: canceled, aborted, completed
constexpr int kWhichJobsActive = 0; // CUPS_WHICHJOBS_ACTIVE
constexpr int kWhichJobsAll = -1;   // CUPS_WHICHJOBS_ALL
#endif

} // namespace

// Qt hands a finished page to CUPS with cupsPrintFile() and drops its answer,
// so a queue that rejects jobs would look printed. The answer is still
// libcups's last status on this thread (IPP: 0x0400 and above are errors).
QString lastQueueRefusal()
{
#ifdef KRIVEL_HAS_DLFCN
    const Cups cups;
    auto lastError = cups.get<int (*)()>("cupsLastError");
    auto lastErrorString = cups.get<const char* (*)()>("cupsLastErrorString");
    QString refusal;
    if (lastError && lastError() >= 0x0400) {
        const char* why = lastErrorString ? lastErrorString() : nullptr;
        refusal = why && *why ? QString::fromUtf8(why)
                              : QStringLiteral("IPP %1").arg(lastError(), 0, 16);
    }
    return refusal;
#else
    return QString();
#endif
}

bool queuePaused(const QString& printer)
{
#ifdef KRIVEL_HAS_DLFCN
    const Cups cups;
    auto getNamedDest =
            cups.get<CupsDest* (*)(void*, const char*, const char*)>("cupsGetNamedDest");
    auto freeDests = cups.get<void (*)(int, CupsDest*)>("cupsFreeDests");
    if (!getNamedDest || !freeDests)
        return false;
    const QByteArray name = printer.toUtf8();
    CupsDest* dest = getNamedDest(nullptr, name.constData(), nullptr);
    if (!dest)
        return false;
    bool paused = false;
    for (int i = 0; i < dest->numOptions; ++i)
        if (std::strcmp(dest->options[i].name, "printer-state") == 0)
            paused = std::atoi(dest->options[i].value) == kPrinterStopped;
    freeDests(1, dest);
    return paused;
#else
    (void)printer;
    return false;
#endif
}

std::vector<QueueJob> queueJobs(const QString& printer, bool ended)
{
    std::vector<QueueJob> out;
#ifdef KRIVEL_HAS_DLFCN
    const Cups cups;
    auto getJobs = cups.get<int (*)(void*, CupsJob**, const char*, int, int)>("cupsGetJobs2");
    auto freeJobs = cups.get<void (*)(int, CupsJob*)>("cupsFreeJobs");
    if (!getJobs || !freeJobs)
        return out;
    const QByteArray name = printer.toUtf8();
    CupsJob* jobs = nullptr;
    const int count =
            getJobs(nullptr, &jobs, name.constData(), 1, ended ? kWhichJobsAll : kWhichJobsActive);
    for (int i = 0; i < count; ++i)
        out.push_back({jobs[i].id, QString::fromUtf8(jobs[i].title ? jobs[i].title : ""),
                       jobs[i].state,
                       QDateTime::fromSecsSinceEpoch(static_cast<qint64>(jobs[i].creationTime))});
    if (jobs)
        freeJobs(count, jobs);
#else
    (void)printer;
    (void)ended;
#endif
    return out;
}

int cancelJobsSince(const QString& printer, const QString& title, const QDateTime& since)
{
#ifdef KRIVEL_HAS_DLFCN
    const Cups cups;
    auto cancelJob = cups.get<int (*)(void*, const char*, int, int)>("cupsCancelJob2");
    if (!cancelJob)
        return 0;
    const QByteArray name = printer.toUtf8();
    int cancelled = 0;
    for (const QueueJob& job : queueJobs(printer, false)) {
        if (job.state >= kJobEnded || job.title != title || job.created < since)
            continue;
        if (cancelJob(nullptr, name.constData(), job.id, 0) < 0x0400)
            ++cancelled;
    }
    return cancelled;
#else
    (void)printer;
    (void)title;
    (void)since;
    return 0;
#endif
}

void withoutScheduler(const std::function<void()>& make)
{
#ifdef KRIVEL_HAS_DLFCN
    // Loaded here if it is not yet: the address must be set before Qt asks.
    void* lib = dlopen("libcups.so.2", RTLD_LAZY);
    auto setServer =
            lib ? reinterpret_cast<void (*)(const char*)>(dlsym(lib, "cupsSetServer")) : nullptr;
    if (setServer)
        setServer("/nonexistent/krivel-no-scheduler.sock");
    make();
    if (setServer)
        setServer(nullptr); // back to the address of the environment
    if (lib)
        dlclose(lib);
#else
    make();
#endif
}

} // namespace krivel
