#include "shell/queuestatus.h"

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif

namespace krivel {

// Qt hands a finished page to CUPS with cupsPrintFile() and drops its answer,
// so a queue that rejects jobs would look printed. The answer is still
// libcups's last status on this thread (IPP: 0x0400 and above are errors);
// libcups is asked only when Qt's print plugin has already loaded it.
QString lastQueueRefusal()
{
#if __has_include(<dlfcn.h>)
    void* lib = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib)
        return QString();
    using LastError = int (*)();
    using LastErrorString = const char* (*)();
    auto lastError = reinterpret_cast<LastError>(dlsym(lib, "cupsLastError"));
    auto lastErrorString = reinterpret_cast<LastErrorString>(dlsym(lib, "cupsLastErrorString"));
    QString refusal;
    if (lastError && lastError() >= 0x0400) {
        const char* why = lastErrorString ? lastErrorString() : nullptr;
        refusal = why && *why ? QString::fromUtf8(why)
                              : QStringLiteral("IPP %1").arg(lastError(), 0, 16);
    }
    dlclose(lib);
    return refusal;
#else
    return QString();
#endif
}

} // namespace krivel
