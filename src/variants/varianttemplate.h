// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A template: an ordinary problem file with one more top-level field,
// "variants", whose members name entries of the problem (variantentries.h)
// and say what each may be instead of the number the problem holds:
//
//   "variants": {
//     "lo":              {"from": 8, "to": 14},
//     "forces[1].pos":   {"from": 1, "to": "lo-1"},
//     "forces[1].value": {"choice": [2, 3, 5]},
//     "forces[1].dir":   {"choice": [0, 1]},
//     "forces[2].X":     {"from": -0.1, "to": 0.1, "step": 0.05}
//   }
//
// A range runs from "from" to "to" (both included) in steps of "step" (1
// when absent, above 0); a bound is a number or another entry's path with
// an optional whole or decimal offset ("lo-1", "ps+2", "lo"), read from the
// variant being made, so an entry a bound names is drawn first. A choice is
// a list of distinct values of the entry's kind (numbers, true/false, the
// shape's texts). Numbers are decimals with at most 6 places, no exponent.
// Every entry the template does not name keeps the problem's own value.
#include "problemfile/problemfile.h"
#include "variants/decimal.h"
#include "variants/variantentries.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krivel {

constexpr const char* kVariantsField = "variants";
// The most values one range may give.
constexpr long long kMaxRangeValues = 1000000;

struct RangeBound {
    std::optional<Entry> entry; // a bound that names an entry, or
    Decimal offset;             // the number itself (or the offset added to the entry)
};

struct VariantRule {
    Entry entry;
    int line = 0; // of the rule in the file, for messages
    bool choice = false;
    std::vector<EntryValue> values; // a choice
    RangeBound from, to;            // a range
    Decimal step{1, 0};
};

struct VariantTemplate {
    ProblemFile base;
    // In the order they are drawn: an entry a bound names comes before the
    // rule whose bound names it; otherwise the file's order.
    std::vector<VariantRule> rules;
    char separator = '.';
};

struct TemplateRead {
    std::optional<VariantTemplate> value;
    std::string error; // in Russian, with the line and the field
};

// Reads a template (a problem file with or without "variants": without it,
// the problem is its only variant). `separator` as for readProblem.
TemplateRead readTemplate(std::string_view text, char separator);
TemplateRead readTemplateFile(const std::string& path, char separator);

} // namespace krivel
