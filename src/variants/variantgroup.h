// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A group of variants written into a folder, and a group's answers checked
// against its key: what `krivel variants` and `krivel check` do, and the
// window «Варианты» with them (one implementation for both).
//
// The folder gets DIR/variant-NN.krivel (NN from 01; as many digits as the
// count needs, at least two), the answer key DIR/key.csv and, through the
// PDF writer the caller gives (the Qt side draws), the task cards
// DIR/cards.pdf and the key for print DIR/key.pdf. The folder is made when
// missing, and refused when it holds a group already (any of those files,
// or the worked solutions DIR/solutions.pdf): written over by a
// smaller group it would mix the two (variant files the new key does not
// know). Every file is written whole beside its place first, then moved in.
#include "problemfile/problemfile.h"
#include "variants/checker.h"
#include "variants/csv.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace krivel {

// A refusal: the file or folder it concerns (empty: none) and why, in
// Russian, as one sentence.
struct GroupRefusal {
    std::string file;
    std::string why;
};

// The PDFs of a group (the task cards, the key for print), written into
// `folder`; returns why not, the file named (empty: written).
using GroupPdfWriter = std::function<std::string(const std::vector<ProblemFile>& variants,
                                                 const CsvTable& key, const std::string& folder)>;

struct GroupRequest {
    std::string templatePath;
    long long count = 0;
    std::uint64_t seed = 0;
    std::string folder;
};

struct GroupWritten {
    std::optional<GroupRefusal> refusal;
    // When the template gives fewer distinct variants than asked: how many
    // it gives (at least that many when `possibleAtLeast`).
    std::optional<long long> possible;
    bool possibleAtLeast = false;
    std::vector<ProblemFile> variants; // variant 1 first
    CsvTable key;
    std::vector<std::string> variantFiles;
    std::string keyFile, cardsFile, keyPdfFile; // the PDFs' names only when written
};

// The names the folder's files get.
constexpr const char* kKeyCsvName = "key.csv";
constexpr const char* kKeyPdfName = "key.pdf";
constexpr const char* kCardsPdfName = "cards.pdf";
// Written by the window only, when asked: the worked solutions.
constexpr const char* kSolutionsPdfName = "solutions.pdf";

// The count and the seed as typed into a box (blanks around allowed): a
// whole number, the seed 0…2^64−1; nullopt, with the refusal's text from
// countRefusal / seedRefusal, for anything else.
std::optional<long long> readCount(const std::string& text);
std::optional<std::uint64_t> readSeed(const std::string& text);
std::string countRefusal(const std::string& text);
std::string seedRefusal(const std::string& text);

// `separator`: the running program's decimal separator, for the problem
// files' texts, the key's numbers and its field separator. Without a PDF
// writer only the problem files and key.csv are written.
GroupWritten writeVariantGroup(const GroupRequest& request, char separator,
                               const GroupPdfWriter& writePdfs = {});

// The text told on success: "Вариантов: 30 (DIR/variant-01.krivel …), ключ
// ответов: DIR/key.csv[, карточки заданий: …, ключ для печати: …]".
std::string groupWrittenText(const GroupWritten& written);

struct GroupChecked {
    std::optional<GroupRefusal> refusal;
    double tolerancePercent = kDefaultTolerancePercent;
    CheckReport report;
};

// The tolerance as typed ("" for the default): a number of percent 0…100.
std::optional<double> readTolerance(const std::string& text);
// Why a tolerance text is refused.
std::string toleranceRefusal(const std::string& text);

// Reads the key and the answers (CSV files) and checks them; with
// `summaryPath` not empty also writes the summary table there as CSV.
GroupChecked checkGroupFiles(const std::string& keyPath, const std::string& answersPath,
                             const std::string& toleranceText, char separator,
                             const std::string& summaryPath = {});

// One variant's answers as typed into a form: the answer columns the key
// holds for that variant (in the key's order), and their check.
struct KeyVariant {
    std::vector<std::string> names; // empty when the key has no such variant
    std::string error;              // a key that cannot be read for it
};
KeyVariant keyVariant(const CsvTable& key, int variant);
// `answers` in the order of keyVariant's names (an empty text: no answer).
CheckReport checkVariantAnswers(const CsvTable& key, int variant,
                                const std::vector<std::string>& names,
                                const std::vector<std::string>& answers, double tolerancePercent);

// Writes `text` beside `path` first, then puts it in its place.
bool writeFileWhole(const std::string& path, const std::string& text);

} // namespace krivel
