// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every robustness run shares: the seed (fixed, or KRIVEL_SEED to repeat
// a failure), the scale of the run (KRIVEL_ROBUST_SCALE, e.g. 0.1 under a
// sanitizer), a generator per case derived from the seed and the case number,
// and a watchdog that stops the run with the case in hand when one case hangs.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace krivel::robust {

constexpr uint64_t kDefaultSeed = 20240917;

inline uint64_t runSeed()
{
    if (const char* s = std::getenv("KRIVEL_SEED"))
        return std::strtoull(s, nullptr, 0);
    return kDefaultSeed;
}

// The number of cases of a run: `full` times KRIVEL_ROBUST_SCALE (default 1),
// at least 1.
inline int scaled(int full)
{
    double scale = 1;
    if (const char* s = std::getenv("KRIVEL_ROBUST_SCALE"))
        scale = std::strtod(s, nullptr);
    const double n = full * scale;
    return n < 1 ? 1 : static_cast<int>(n);
}

// splitmix64: a well-spread seed for case `index` of a run, so that one case
// can be told apart (and rebuilt) by its number alone.
inline uint64_t caseSeed(uint64_t seed, uint64_t index)
{
    uint64_t z = seed + 0x9E3779B97F4A7C15ull * (index + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class Rng {
public:
    explicit Rng(uint64_t seed) : m_gen(seed) { }
    // Uniform in lo..hi, both included.
    long long between(long long lo, long long hi)
    {
        return std::uniform_int_distribution<long long>(lo, hi)(m_gen);
    }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_gen) < p; }
    double real(double lo, double hi)
    {
        return std::uniform_real_distribution<double>(lo, hi)(m_gen);
    }
    template <class T, size_t N>
    const T& pick(const T (&items)[N])
    {
        return items[static_cast<size_t>(between(0, N - 1))];
    }
    std::mt19937_64& engine() { return m_gen; }

private:
    std::mt19937_64 m_gen;
};

// Aborts the process, naming the case, when one case runs longer than the
// limit: a hang then fails with the inputs that caused it instead of timing
// out the whole suite.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_limit(limit), m_thread([this] { watch(); }) { }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // A new case starts; `what` is printed if it does not end in time.
    void start(std::string what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_what = std::move(what);
        m_started = std::chrono::steady_clock::now();
        m_running = true;
    }
    void stop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_done) {
            m_wake.wait_for(lock, std::chrono::milliseconds(200));
            if (m_running && std::chrono::steady_clock::now() - m_started > m_limit) {
                std::fprintf(stderr, "HANG: one case ran over %lld s:\n%s\n",
                             static_cast<long long>(m_limit.count()), m_what.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_running = false;
    std::string m_what;
    std::chrono::steady_clock::time_point m_started;
    std::thread m_thread;
};

} // namespace krivel::robust
