// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// clearUpperVectorState(): called before a long scalar loop.
//
// Code that ran before (some of Qt's, when a window is made) may leave the
// upper halves of the vector registers in use. Until they are cleared, the
// scalar SSE arithmetic of the core waits on those halves: the beam's walk
// over its 7001 samples takes twice as long, and so does the loop that
// traces a diagram. Clearing them is one instruction (where the processor has
// 256-bit vectors) and changes no result.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace krivel {
namespace detail {
__attribute__((target("avx"))) inline void zeroUpperHalves() { _mm256_zeroupper(); }
inline bool hasAvx()
{
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    return avx;
}
} // namespace detail

inline void clearUpperVectorState()
{
    if (detail::hasAvx())
        detail::zeroUpperHalves();
}
} // namespace krivel
#else
namespace krivel {
inline void clearUpperVectorState() { }
} // namespace krivel
#endif
