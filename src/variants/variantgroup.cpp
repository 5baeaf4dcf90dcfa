// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/variantgroup.h"

#include "variants/answerkey.h"
#include "variants/generation.h"
#include "variants/varianttemplate.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace krivel {

namespace {

namespace fs = std::filesystem;

// Makes a group of task variants from a template and checks answers against the group's key.
// writeVariantGroup reads the template, generates the variants, then writes the problem files, the
// key and, through the caller's writer, the PDFs. checkGroupFiles and checkVariantAnswers both end
// in checkAnswers, so a file and a typed form get the same judgement. Failures of the two file
// operations travel as a GroupRefusal in the result, and the first one ends the work. A caller has
// to look at the refusal first, since fields filled before it stay filled.
GroupRefusal refusal(std::string file, std::string why)
{
    return {std::move(file), std::move(why)};
}

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    // An all-blank text has no first character to start from, and substr would throw on npos.
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The header's cells are trimmed before the comparison, the name is not. With two columns of the
// same name the first wins; -1 means no such column, and cellAt turns that into an empty cell.
int columnOf(const CsvRow& header, const std::string& name)
{
    for (std::size_t i = 0; i < header.size(); ++i)
        if (trimmed(header[i]) == name)
            return static_cast<int>(i);
    return -1;
}

std::string cellAt(const CsvRow& row, int i)
{
    // Rows of a CSV table may be shorter than the header, so a missing cell reads as an empty one
    // instead of running past the row.
    return i >= 0 && static_cast<std::size_t>(i) < row.size()
            ? trimmed(row[static_cast<std::size_t>(i)])
            : std::string();
}

// The key's row of `variant` (0: none).
std::size_t rowOfVariant(const CsvTable& key, int keyColumn, int variant)
{
    // Row 0 is the header, which leaves 0 free to mean "none". Cells are compared as numbers, so
    // "03" can stand for variant 3 if readAnswerNumber takes it; a cell that gives no number
    // equals no variant. The first matching row wins.
    for (std::size_t r = 1; r < key.rows.size(); ++r)
        if (readAnswerNumber(cellAt(key.rows[r], keyColumn)) == static_cast<double>(variant))
            return r;
    return 0;
}

// Digits only, at most `most`.
std::optional<unsigned long long> digits(const std::string& text, unsigned long long most)
{
    const std::string t = trimmed(text);
    if (t.empty())
        return std::nullopt;
    unsigned long long n = 0;
    for (const char c : t) {
        const auto d = static_cast<unsigned long long>(c - '0');
        // The bound is tested before the multiplication, so n * 10 + d can neither pass `most` nor
        // wrap round. With a limit of 1000000000 and n = 100000000, the digit 0 passes (the bound
        // is 100000000), while the digit 1 is refused (999999999 / 10 = 99999999). A character
        // below '0' makes d huge, but the first test stops it before d is used.
        if (c < '0' || c > '9' || n > (most - d) / 10)
            return std::nullopt;
        n = n * 10 + d;
    }
    return n;
}

} // namespace

std::optional<long long> readCount(const std::string& text)
{
    // The ceiling keeps the number within int, which lets the window cast a variant number without
    // loss. Zero passes here: each caller sets its own lower bound.
    const auto n = digits(text, 1000000000ULL);
    if (!n)
        return std::nullopt;
    return static_cast<long long>(*n);
}

std::optional<std::uint64_t> readSeed(const std::string& text)
{
    const auto n = digits(text, ~0ULL);
    if (!n)
        return std::nullopt;
    return static_cast<std::uint64_t>(*n);
}

std::string countRefusal(const std::string& text)
{
    return "число вариантов должно быть целым, а не «" + text + "».";
}

std::string seedRefusal(const std::string& text)
{
    return "зерно должно быть целым числом от 0 до 18446744073709551615, а не «" + text + "».";
}

bool writeFileWhole(const std::string& path, const std::string& text)
{
    const fs::path temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Buffered text may fail only when it reaches the disk, so it is flushed before the
        // stream's state is tested.
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    // The stream's block has ended, so the temporary file is closed before it is moved. A reader
    // of `path` meets the old text or the new one, not half of it.
    fs::rename(temporary, path, ec);
    return !ec;
}

GroupWritten writeVariantGroup(const GroupRequest& request, char separator,
                               const GroupPdfWriter& writePdfs)
{
    GroupWritten w;
    const std::string& path = request.templatePath;
    const TemplateRead read = readTemplateFile(path, separator);
    if (!read.value) {
        w.refusal = refusal(path, read.error);
        return w;
    }
    if (request.count < 1 || request.count > kMaxVariants) {
        w.refusal = refusal("",
                            "число вариантов должно быть от 1 до " + std::to_string(kMaxVariants) +
                                    ", а не " + std::to_string(request.count) + ".");
        return w;
    }
    // The cast is sound only after the range check above. Template, count and generation are
    // settled before the folder is touched, so a refusal up to here leaves nothing on disk.
    Variants made = generateVariants(*read.value, static_cast<int>(request.count), request.seed);
    if (made.variants.empty()) {
        w.refusal = refusal(path, made.error);
        w.possible = made.possible;
        w.possibleAtLeast = made.possibleAtLeast;
        return w;
    }

    const fs::path folder = request.folder;
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
            const std::string name = e.path().filename().string();
            // rfind with position 0 tests the prefix only. "variant-07" with the problem suffix
            // blocks the folder, "variant-notes.txt" does not.
            if ((name.rfind("variant-", 0) == 0 && e.path().extension() == kProblemFileSuffix) ||
                name == kKeyCsvName || name == kKeyPdfName || name == kCardsPdfName ||
                name == kSolutionsPdfName) {
                w.refusal = refusal(request.folder,
                                    "в папке уже есть варианты (" + name +
                                            "): выберите другую папку или удалите их.");
                return w;
            }
        }
    fs::create_directories(folder, ec);
    // The folder itself is tested rather than the error code, which covers both a folder that was
    // there already and a path taken by an ordinary file.
    if (!fs::is_directory(folder, ec)) {
        w.refusal = refusal(request.folder, "папка не создаётся.");
        return w;
    }
    // Zero padding makes the names sort in variant order: 30 variants give 07, 300 give 007. No
    // number is longer than that of the last variant, so the subtraction below cannot go under
    // zero.
    const std::size_t width = std::max<std::size_t>(2, std::to_string(made.variants.size()).size());
    for (std::size_t i = 0; i < made.variants.size(); ++i) {
        std::string number = std::to_string(i + 1);
        number.insert(0, width - number.size(), '0');
        const std::string file = (folder / ("variant-" + number + kProblemFileSuffix)).string();
        if (!writeFileWhole(file, variantText(made.variants[i]))) {
            w.refusal = refusal(file, "файл не записан.");
            return w;
        }
        // Added only after the write succeeded, so a refusal halfway still lists what is on disk.
        w.variantFiles.push_back(file);
    }
    const std::string key = (folder / kKeyCsvName).string();
    w.key = answerKey(made.variants, separator);
    if (!writeFileWhole(key, writeCsv(w.key, csvFieldSeparator(separator)))) {
        w.refusal = refusal(key, "файл не записан.");
        return w;
    }
    w.keyFile = key;
    if (writePdfs) {
        const std::string why = writePdfs(made.variants, w.key, folder.string());
        if (!why.empty()) {
            // The file is left empty because the writer's text already names it.
            w.refusal = refusal("", why);
            return w;
        }
        w.cardsFile = (folder / kCardsPdfName).string();
        w.keyPdfFile = (folder / kKeyPdfName).string();
    }
    // Moved last, because the key and the PDFs are made from these variants. After a refusal the
    // list is therefore empty.
    w.variants = std::move(made.variants);
    return w;
}

std::string groupWrittenText(const GroupWritten& w)
{
    std::string out = "Вариантов: " + std::to_string(w.variants.size()) + " (" +
            (w.variantFiles.empty() ? std::string() : w.variantFiles.front()) +
            " …), ключ ответов: " + w.keyFile;
    if (!w.cardsFile.empty())
        out += ", карточки заданий: " + w.cardsFile + ", ключ для печати: " + w.keyPdfFile;
    return out;
}

std::optional<double> readTolerance(const std::string& text)
{
    // Only a truly empty text means the default, so the caller trims blanks first.
    if (text.empty())
        return kDefaultTolerancePercent;
    const auto t = readAnswerNumber(text);
    if (!t || *t < 0 || *t > 100)
        return std::nullopt;
    return t;
}

std::string toleranceRefusal(const std::string& text)
{
    return "допуск — число процентов от 0 до 100, а не «" + text + "».";
}

GroupChecked checkGroupFiles(const std::string& keyPath, const std::string& answersPath,
                             const std::string& toleranceText, char separator,
                             const std::string& summaryPath)
{
    GroupChecked g;
    const auto tolerance = readTolerance(toleranceText);
    if (!tolerance) {
        g.refusal = refusal("", toleranceRefusal(toleranceText));
        return g;
    }
    g.tolerancePercent = *tolerance;
    const CsvRead key = readCsvFile(keyPath);
    if (!key.table) {
        g.refusal = refusal(keyPath, key.error);
        return g;
    }
    const CsvRead answers = readCsvFile(answersPath);
    if (!answers.table) {
        g.refusal = refusal(answersPath, answers.error);
        return g;
    }
    g.report = checkAnswers(*key.table, *answers.table, g.tolerancePercent);
    if (!g.report.ok()) {
        g.refusal = refusal("", g.report.error);
        return g;
    }
    // The summary comes after a successful check, so when only this write fails the refusal is set
    // and the report is still filled.
    if (!summaryPath.empty() &&
        !writeFileWhole(summaryPath,
                        writeCsv(summaryTable(g.report), csvFieldSeparator(separator))))
        g.refusal = refusal(summaryPath, "файл не записан.");
    return g;
}

KeyVariant keyVariant(const CsvTable& key, int variant)
{
    KeyVariant k;
    const int column = key.rows.empty() ? -1 : columnOf(key.rows[0], kVariantColumn);
    if (column < 0) {
        k.error = std::string("В ключе нет столбца «") + kVariantColumn + "».";
        return k;
    }
    const std::size_t row = rowOfVariant(key, column, variant);
    if (row == 0) {
        k.error = "В ключе нет варианта " + std::to_string(variant) + ".";
        return k;
    }
    const CsvRow& header = key.rows[0];
    // A column counts as asked only when the variant's cell is filled. For a row with 1.5 under
    // "a" and nothing under "b", the names are just "a".
    for (std::size_t c = 0; c < header.size(); ++c)
        if (static_cast<int>(c) != column && !cellAt(key.rows[row], static_cast<int>(c)).empty())
            k.names.push_back(trimmed(header[c]));
    return k;
}

CheckReport checkVariantAnswers(const CsvTable& key, int variant,
                                const std::vector<std::string>& names,
                                const std::vector<std::string>& answers, double tolerancePercent)
{
    // The key cut to the variant's row, and the form as a one-row table of
    // answers: the group's checker decides every cell.
    CsvTable one;
    const int column = key.rows.empty() ? -1 : columnOf(key.rows[0], kVariantColumn);
    if (column >= 0) {
        one.rows.push_back(key.rows[0]);
        // Row 0 means the variant is not in the key; then only the header goes to the checker,
        // which decides what to report.
        if (const std::size_t row = rowOfVariant(key, column, variant))
            one.rows.push_back(key.rows[row]);
    }
    CsvTable given;
    given.rows.push_back({kVariantColumn});
    given.rows.push_back({std::to_string(variant)});
    // The names set the number of columns, and answers that run short are filled with empty texts.
    // Variant 3 with names a, b and the single answer 1.5 becomes the row 3, 1.5, "".
    for (std::size_t i = 0; i < names.size(); ++i) {
        given.rows[0].push_back(names[i]);
        given.rows[1].push_back(i < answers.size() ? answers[i] : std::string());
    }
    return checkAnswers(one, given, tolerancePercent);
}

} // namespace krivel
