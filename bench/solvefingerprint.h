// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fingerprint of a beam's solve (FNV-1a over the bits of its reactions and
// of every sample of Q and M), so that the WebAssembly run and the native
// one are seen to compute the same thing before their times are compared.
#include "beam/beamsolver.h"

#include <cstdint>
#include <cstring>

namespace krivel::bench {

inline std::uint64_t solveFingerprint(const BeamResult& r)
{
    std::uint64_t h = 1469598103934665603ull;
    const auto add = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            h = (h ^ bytes[i]) * 1099511628211ull;
    };
    add(&r.R1, sizeof r.R1);
    add(&r.R2, sizeof r.R2);
    add(r.shear.data(), r.shear.size() * sizeof(float));
    add(r.moment.data(), r.moment.size() * sizeof(float));
    return h;
}

} // namespace krivel::bench
