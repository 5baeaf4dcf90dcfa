// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checker: a group's answers (a CSV table with the key's column names
// and a «Вариант» column, in any order, any subset) against the answer key,
// answer by answer, within a relative tolerance:
//     |answer − key| ≤ tolerance/100 · |key|,
// and, for a key of 0, |answer| ≤ tolerance/100 (in the column's unit).
// A cell the key leaves empty is not asked. A variant passes when every
// answer asked is right.
#include "variants/csv.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krivel {

constexpr double kDefaultTolerancePercent = 1;
// The column of the key and of the answers that numbers the variants.
constexpr const char* kVariantColumn = "Вариант";

// A number as a key or a student writes it: blanks around, a sign ('+',
// '-' or the minus sign U+2212), digits with '.' or ',' as the decimal
// point, and a power of ten as "E-08", "e3", "·10^{−8}", "·10^-8" or
// "*10^3". Anything else is no number.
std::optional<double> readAnswerNumber(std::string_view text);

enum class Verdict { Right, Wrong, Missing, Malformed };

struct CellCheck {
    int variant = 0;
    std::string column;
    Verdict verdict = Verdict::Missing;
    std::string key, answer;     // the texts
    double deviationPercent = 0; // Right, Wrong: |answer − key|/|key|·100 (key 0: |answer|·100)
};

struct VariantCheck {
    int variant = 0;
    int right = 0, wrong = 0, missing = 0, malformed = 0;
    bool passed() const { return wrong == 0 && missing == 0 && malformed == 0; }
};

struct CheckReport {
    std::vector<CellCheck> cells;       // every answer asked, variant by variant
    std::vector<VariantCheck> variants; // in the key's order
    std::vector<std::string> notes;     // rows and columns of the answers that were not used
    std::string error;                  // a key or answers table that cannot be checked
    bool ok() const { return error.empty(); }
};

CheckReport checkAnswers(const CsvTable& key, const CsvTable& answers, double tolerancePercent);

// The report for the teacher: the summary table (one line a variant), the
// wrong, missing and malformed answers cell by cell, the notes; numbers
// with `separator`.
std::string reportText(const CheckReport& report, double tolerancePercent, char separator);

// The summary table for a spreadsheet: «Вариант», «Верно», «Неверно», «Нет
// ответа», «Не число», «Итог», one row a variant.
CsvTable summaryTable(const CheckReport& report);

// A percentage as the report writes it: two decimals, `separator`.
std::string percentText(double percent, char separator);

// The verdict as the report names it: «верно», «неверно», «нет ответа», «не число».
const char* verdictText(Verdict verdict);

} // namespace krivel
