// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The variants' own random numbers: SplitMix64 (Steele, Lea and Flood's
// generator, as published), and whole numbers below n drawn from it by
// rejection. Both are plain 64-bit integer arithmetic, so the same seed gives
// the same sequence on every machine and with every compiler and library
// (the standard library's distributions may differ between libraries).
#include <cstdint>

namespace krivel {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) { }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in 0..n-1 (n > 0): the draws below 2^64 mod n are thrown away,
    // so that every remainder is equally likely.
    std::uint64_t below(std::uint64_t n)
    {
        const std::uint64_t threshold = (0 - n) % n; // 2^64 mod n
        for (;;) {
            const std::uint64_t r = next();
            if (r >= threshold)
                return r % n;
        }
    }

private:
    std::uint64_t m_state;
};

} // namespace krivel
