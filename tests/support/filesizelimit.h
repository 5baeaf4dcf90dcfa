// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FileSizeLimit: a disk that fills up, for the life of the object. No file of
// this process may grow beyond `bytes` (RLIMIT_FSIZE): a write past it fails
// with EFBIG as a write onto a full disk fails, without root or a file system
// of its own. SIGXFSZ, which would end the process, is ignored meanwhile.
#include <csignal>

#include <sys/resource.h>

namespace krivel::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_signal)(int) = SIG_DFL;
    bool m_set = false;
};

} // namespace krivel::test
