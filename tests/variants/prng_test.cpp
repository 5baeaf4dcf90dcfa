// SPDX-License-Identifier: GPL-3.0-or-later
// The variants' random numbers: the generator's published sequence, and
// whole numbers below n that cover 0..n-1 evenly and never reach n.
#include "variants/prng.h"

#include <gtest/gtest.h>

#include <vector>

namespace krivel {
namespace {

TEST(SplitMix64Test, GivesThePublishedSequence)
{
    // The reference sequence of SplitMix64 from seed 0.
    SplitMix64 g(0);
    EXPECT_EQ(g.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(g.next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(g.next(), 0x06C45D188009454FULL);
}

TEST(SplitMix64Test, DrawsBelowNEvenlyAndNeverN)
{
    for (const std::uint64_t n : {1ULL, 2ULL, 3ULL, 7ULL, 300ULL}) {
        SCOPED_TRACE(n);
        SplitMix64 g(42);
        std::vector<int> seen(n, 0);
        const int draws = 3000 * static_cast<int>(n);
        for (int i = 0; i < draws; ++i) {
            const std::uint64_t r = g.below(n);
            ASSERT_LT(r, n);
            ++seen[r];
        }
        for (const int s : seen) // 3000 expected each; 5 sigma is about 270
            EXPECT_NEAR(s, 3000, 300);
    }
    // A bound just above half of 2^64 throws away almost half of the draws,
    // and what it keeps is still below it.
    SplitMix64 g(1);
    const std::uint64_t big = (1ULL << 63) + 1;
    for (int i = 0; i < 100; ++i)
        EXPECT_LT(g.below(big), big);
}

} // namespace
} // namespace krivel
