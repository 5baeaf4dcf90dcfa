// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/checker.h"

#include "basic/parse.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace krivel {

namespace {

// Checks a table of given answers against an answer key and turns the result into a table and
// plain text. checkAnswers finds the variant column in both tables, indexes the answer rows by
// variant number and then walks the key's cells, so the key alone decides what is asked. Key and
// answer texts go through the same readAnswerNumber, and the verdicts gather in one CheckReport,
// cell by cell and summed by variant. An unusable table or key cell ends the check with
// report.error, while answer rows and columns that cannot be used only add a note. summaryTable
// and reportText just read the finished report.
constexpr std::string_view kMinus = "\xE2\x88\x92"; // U+2212
constexpr std::string_view kDot = "\xC2\xB7";       // U+00B7
constexpr std::string_view kTimes = "\xC3\x97";     // U+00D7

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Takes the prefix off only when it matches and otherwise leaves `s` untouched, which lets callers
// try several spellings in a row with ||.
bool eat(std::string_view& s, std::string_view prefix)
{
    if (s.substr(0, prefix.size()) != prefix)
        return false;
    s.remove_prefix(prefix.size());
    return true;
}

// An optional sign, then digits: appended to `out` as ASCII.
bool signedDigits(std::string_view& s, std::string& out)
{
    if (eat(s, "-") || eat(s, kMinus))
        out += '-';
    else
        eat(s, "+");
    const auto n = s.find_first_not_of("0123456789");
    const std::size_t digits = n == std::string_view::npos ? s.size() : n;
    // A sign alone is no number; `out` may already hold its '-', so a caller must drop `out` on
    // false.
    if (digits == 0)
        return false;
    out += s.substr(0, digits);
    s.remove_prefix(digits);
    return true;
}

std::optional<int> wholeCell(std::string_view text)
{
    const auto n = parseNumber(trimmed(text), '.');
    // 2.5, 0 and -1 are refused, and so is NaN, which never equals its own floor. The upper bound
    // keeps the cast below within a 32-bit int.
    if (!n || *n != std::floor(*n) || *n < 1 || *n > 1e9)
        return std::nullopt;
    return static_cast<int>(*n);
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "Вариант" is 14 bytes but 7
// letters, and padding by bytes would push Cyrillic columns out of line.
std::size_t letters(const std::string& s)
{
    std::size_t n = 0;
    for (const unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Rows of cells as columns padded to their widest cell.
std::string aligned(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::size_t> width;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            width.resize(std::max(width.size(), row.size()));
            width[i] = std::max(width[i], letters(row[i]));
        }
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            // The last cell gets no padding, so lines end without blanks. Elsewhere a "3" under
            // "Неверно" (7 letters) is followed by 7 - 1 + 2 = 8 spaces; the width is at least the
            // cell's own, so the unsigned difference cannot wrap.
            if (i + 1 < row.size())
                line += std::string(width[i] - letters(row[i]) + 2, ' ');
        }
        out += line + "\n";
    }
    return out;
}

} // namespace

std::string percentText(double v, char separator)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    for (char& c : s)
        if (c == '.')
            c = separator;
    return s;
}

// Rewrites the text piece by piece into plain ASCII and leaves the conversion to parseNumber:
// "−2,8·10^{−8}" becomes "-2.8E-8". Going through one form makes the different spellings of a
// number compare equal.
std::optional<double> readAnswerNumber(std::string_view text)
{
    std::string_view s = trimmed(text);
    std::string ascii;
    if (eat(s, "-") || eat(s, kMinus))
        ascii += '-';
    else
        eat(s, "+");
    const auto digits = [&s, &ascii] {
        const auto n = s.find_first_not_of("0123456789");
        const std::size_t count = n == std::string_view::npos ? s.size() : n;
        ascii += s.substr(0, count);
        s.remove_prefix(count);
        return count;
    };
    // Digits on both sides of the point are counted together, so "5," and ",5" get past this check
    // while a lone "." does not.
    std::size_t mantissa = digits();
    if (!s.empty() && (s[0] == '.' || s[0] == ',')) {
        s.remove_prefix(1);
        ascii += '.';
        mantissa += digits();
    }
    if (mantissa == 0)
        return std::nullopt;
    if (eat(s, "E") || eat(s, "e")) {
        ascii += 'E';
        if (!signedDigits(s, ascii))
            return std::nullopt;
    } else if (eat(s, kDot) || eat(s, "*") || eat(s, kTimes)) {
        if (!eat(s, "10^"))
            return std::nullopt;
        // An opened brace must be closed; a closing one without an opening is left over and
        // refused by the emptiness check below.
        const bool brace = eat(s, "{");
        ascii += 'E';
        if (!signedDigits(s, ascii) || (brace && !eat(s, "}")))
            return std::nullopt;
    }
    // Whatever is left over spoils the whole text: "10^3" without a factor reads as 10 with "^3"
    // remaining, so it is no number, and neither is "5 кН".
    if (!s.empty())
        return std::nullopt;
    const auto v = parseNumber(ascii, '.');
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

CheckReport checkAnswers(const CsvTable& key, const CsvTable& answers, double tolerance)
{
    CheckReport report;
    // Headers are trimmed here but `name` is not, so callers pass it trimmed. Where a heading
    // repeats, the leftmost column is taken.
    const auto columnOf = [](const CsvRow& header, std::string_view name) -> int {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (trimmed(header[i]) == name)
                return static_cast<int>(i);
        return -1;
    };
    if (key.rows.empty() || columnOf(key.rows[0], kVariantColumn) < 0) {
        report.error = std::string("В ключе нет столбца «") + kVariantColumn + "».";
        return report;
    }
    if (answers.rows.empty() || columnOf(answers.rows[0], kVariantColumn) < 0) {
        report.error = std::string("В ответах нет столбца «") + kVariantColumn +
                "» (первая строка файла — названия столбцов, как в ключе).";
        return report;
    }
    const CsvRow& keyHeader = key.rows[0];
    const CsvRow& answerHeader = answers.rows[0];
    const int keyVariant = columnOf(keyHeader, kVariantColumn);
    const int answerVariant = columnOf(answerHeader, kVariantColumn);
    // A column of -1 and a row shorter than its header both read as an empty cell, which the check
    // below counts as a missing answer.
    const auto cellAt = [](const CsvRow& row, int i) -> std::string {
        return i >= 0 && static_cast<std::size_t>(i) < row.size() ? row[static_cast<std::size_t>(i)]
                                                                  : std::string();
    };

    // The answers' rows by variant; the first of a variant counts.
    std::map<int, std::size_t> answerRow;
    // Row 0 is the header; the notes say r + 1, so the numbers count from 1 with the header as row
    // 1.
    for (std::size_t r = 1; r < answers.rows.size(); ++r) {
        const std::string cell = cellAt(answers.rows[r], answerVariant);
        const auto v = wholeCell(cell);
        if (!v) {
            report.notes.push_back("Строка " + std::to_string(r + 1) +
                                   " ответов: номер варианта «" + cell +
                                   "» — не номер; строка не проверена.");
            continue;
        }
        // emplace keeps the entry already there and returns false, which is how a repeated variant
        // is noticed without replacing its first row.
        if (!answerRow.emplace(*v, r).second)
            report.notes.push_back("Строка " + std::to_string(r + 1) + " ответов: вариант " +
                                   std::to_string(*v) + " уже был выше; строка не проверена.");
    }
    for (std::size_t c = 0; c < answerHeader.size(); ++c) {
        const std::string_view name = trimmed(answerHeader[c]);
        if (static_cast<int>(c) != answerVariant && !name.empty() && columnOf(keyHeader, name) < 0)
            report.notes.push_back("Столбца «" + std::string(name) +
                                   "» в ключе нет; он не проверен.");
    }

    std::map<int, bool> inKey;
    const double allowed = tolerance / 100;
    for (std::size_t r = 1; r < key.rows.size(); ++r) {
        const CsvRow& row = key.rows[r];
        const auto v = wholeCell(cellAt(row, keyVariant));
        if (!v) {
            // The check stops at once, but cells and variants of earlier key rows stay in the
            // report, so ok() has to be asked before the results are used.
            report.error = "Строка " + std::to_string(r + 1) + " ключа: номер варианта «" +
                    cellAt(row, keyVariant) + "» — не номер.";
            return report;
        }
        inKey[*v] = true;
        VariantCheck summary;
        summary.variant = *v;
        const auto found = answerRow.find(*v);
        for (std::size_t c = 0; c < keyHeader.size(); ++c) {
            if (static_cast<int>(c) == keyVariant)
                continue;
            // cellAt returns a temporary and trimmed a view into it, so the text has to be copied
            // into a string within this one statement.
            const std::string keyText(trimmed(cellAt(row, static_cast<int>(c))));
            // An empty key cell adds to no count, even if an answer was given there; a key row
            // with nothing but its number therefore passes.
            if (keyText.empty())
                continue;
            const auto k = readAnswerNumber(keyText);
            if (!k) {
                report.error = "Строка " + std::to_string(r + 1) + " ключа, столбец «" +
                        keyHeader[c] + "»: «" + keyText + "» — не число.";
                return report;
            }
            CellCheck cell;
            cell.variant = *v;
            cell.column = std::string(trimmed(keyHeader[c]));
            cell.key = keyText;
            // Columns are matched by name, so their order in the answers is free; a column the
            // answers lack gives -1 and then an empty answer.
            const int ac = columnOf(answerHeader, cell.column);
            cell.answer = found == answerRow.end()
                    ? std::string()
                    : std::string(trimmed(cellAt(answers.rows[found->second], ac)));
            if (cell.answer.empty()) {
                cell.verdict = Verdict::Missing;
                ++summary.missing;
            } else if (const auto a = readAnswerNumber(cell.answer); !a) {
                cell.verdict = Verdict::Malformed;
                ++summary.malformed;
            } else {
                const double off = std::abs(*a - *k);
                // A key of 0 has no relative deviation, so the scale 1 makes the limit absolute.
                // With key 250 and tolerance 1 the limit is 2.5: 252 is off by 2 (0.8 %) and
                // right, 253 is off by 3 (1.2 %) and wrong.
                const double scale = *k == 0 ? 1.0 : std::abs(*k);
                cell.deviationPercent = off / scale * 100;
                // A hair of slack for the binary rounding of decimal texts,
                // so an answer exactly at the tolerance passes.
                const bool right = off <= allowed * scale * (1 + 1e-9);
                cell.verdict = right ? Verdict::Right : Verdict::Wrong;
                ++(right ? summary.right : summary.wrong);
            }
            report.cells.push_back(cell);
        }
        report.variants.push_back(summary);
    }
    // Has to follow the loop over the key, since inKey is complete only then. The map yields these
    // notes by variant number, not by row.
    for (const auto& [variant, row] : answerRow)
        if (!inKey.count(variant))
            report.notes.push_back("Строка " + std::to_string(row + 1) + " ответов: варианта " +
                                   std::to_string(variant) + " в ключе нет; строка не проверена.");
    return report;
}

CsvTable summaryTable(const CheckReport& report)
{
    CsvTable t;
    t.rows.push_back({kVariantColumn, "Верно", "Неверно", "Нет ответа", "Не число", "Итог"});
    for (const VariantCheck& v : report.variants)
        t.rows.push_back({std::to_string(v.variant), std::to_string(v.right),
                          std::to_string(v.wrong), std::to_string(v.missing),
                          std::to_string(v.malformed), v.passed() ? "зачтено" : "не зачтено"});
    return t;
}

// `tolerance` only goes into the title; the verdicts were settled by checkAnswers, so the same
// value must be given to both.
std::string reportText(const CheckReport& report, double tolerance, char separator)
{
    std::string out = "Проверка ответов, допуск " + percentText(tolerance, separator) + " %\n\n";
    int passed = 0;
    for (const VariantCheck& v : report.variants)
        passed += v.passed();
    out += aligned(summaryTable(report).rows);
    out += "\nЗачтено вариантов: " + std::to_string(passed) + " из " +
            std::to_string(report.variants.size()) + "\n";
    bool heading = false;
    for (const CellCheck& c : report.cells) {
        if (c.verdict == Verdict::Right)
            continue;
        // The heading is written just before the first answer that is not right, so a report
        // without such answers has no empty section.
        if (!heading)
            out += "\nОтветы с ошибками:\n";
        heading = true;
        std::string line = "Вариант " + std::to_string(c.variant) + ", " + c.column + ": ";
        switch (c.verdict) {
        // Right answers were skipped above; the case stands so that the switch names every
        // verdict.
        case Verdict::Right:
            break;
        case Verdict::Wrong:
            line += "ответ «" + c.answer + "», по ключу «" + c.key + "» — неверно, отклонение " +
                    percentText(c.deviationPercent, separator) + " %";
            break;
        case Verdict::Missing:
            line += "нет ответа (по ключу «" + c.key + "»)";
            break;
        case Verdict::Malformed:
            line += "«" + c.answer + "» — не число";
            break;
        }
        out += line + "\n";
    }
    if (!report.notes.empty())
        out += "\nЗамечания:\n";
    for (const std::string& n : report.notes)
        out += n + "\n";
    return out;
}

const char* verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return "верно";
    case Verdict::Wrong:
        return "неверно";
    case Verdict::Missing:
        return "нет ответа";
    case Verdict::Malformed:
        return "не число";
    }
    return "";
}

} // namespace krivel
