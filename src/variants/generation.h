// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Variants from a template: `count` distinct problems (no two with the same
// entries, of those that take part: a circle's B and H, a fixed end's hinges,
// a slot beyond its count set no other task), each one the task window builds, the same for the same
// template, count and seed on every machine (prng.h).
//
// How they are drawn: when the template's values make at most
// kEnumerateUpTo combinations, every combination is tried, those the task
// builds are kept, and `count` of them are picked by a partial
// Fisher–Yates shuffle; so a template that cannot give `count` is refused
// with the exact number it can give. Beyond that, each entry is drawn in
// turn (an entry a bound names before the range that names it) until
// `count` distinct buildable variants are found; should too few turn up in
// kMaxDrawsPerVariant draws each, the combinations are counted after all
// when there are at most kEnumerateAtMost of them.
#include "problemfile/problemfile.h"
#include "variants/varianttemplate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace krivel {

constexpr int kMaxVariants = 300;
constexpr long long kEnumerateUpTo = 100000;
constexpr long long kEnumerateAtMost = 2000000;
constexpr int kMaxDrawsPerVariant = 1000;

struct Variants {
    std::vector<ProblemFile> variants; // variant 1 first; empty when refused
    std::string error;                 // in Russian
    // When refused for too few: how many the template can give (exact
    // unless `possibleAtLeast`).
    std::optional<long long> possible;
    bool possibleAtLeast = false;
};

Variants generateVariants(const VariantTemplate& t, int count, std::uint64_t seed);

// The variant's problem file text, as a window saves it.
std::string variantText(const ProblemFile& variant);

} // namespace krivel
