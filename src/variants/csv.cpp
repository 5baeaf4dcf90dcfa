// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/csv.h"

#include <filesystem>
#include <fstream>

namespace krivel {

namespace {

// Turns tables into CSV text, and CSV text or files back into tables. Writing passes each value
// through cell, which decides on quotes. Reading skips a byte order mark, lets detectSeparator
// choose the separator from the first line, then walks the text once, with flags for the state of
// the current cell and row. readCsvFile loads at most this many bytes and hands them to readCsv;
// malformed input comes back as a message with the table left unset.
constexpr std::size_t kMaxCsvBytes = 16 * 1024 * 1024;

std::string cell(const std::string& s, char sep)
{
    // A ';' or a tab is quoted whatever the separator, so that a reader that
    // tells the separator by the first line is never misled by a cell.
    if (s.find_first_of(std::string(1, sep) + ";\t\"\r\n") == std::string::npos)
        return s;
    std::string out = "\"";
    // Inside the outer quotes only a quote needs changing: a"b is written as "a""b".
    for (const char c : s)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// A ';' decides at once, while a tab is only remembered, so a line with a tab and then a ';' gives
// ';'. A doubled quote flips the flag twice and so changes nothing.
char detectSeparator(std::string_view text)
{
    bool quoted = false;
    bool tab = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ';')
            return ';';
        else if (!quoted)
            tab = tab || c == '\t';
    }
    return tab ? '\t' : ',';
}

} // namespace

// With ';' between fields, a value such as 1,5 needs no quotes.
char csvFieldSeparator(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

std::string writeCsv(const CsvTable& table, char sep)
{
    std::string out;
    for (const CsvRow& row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            out += (i ? std::string(1, sep) : std::string()) + cell(row[i], sep);
        out += "\r\n";
    }
    return out;
}

CsvRead readCsv(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const char sep = detectSeparator(text);
    CsvTable table;
    CsvRow row;
    std::string field;
    int line = 1, quoteLine = 0;
    // wasQuoted: the current cell had quotes, now closed, so only a separator or line end may
    // follow. any: the row has something in it, so that a line holding just "" still makes a row.
    bool quoted = false, wasQuoted = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Line breaks within a quoted cell count too, so that later messages name the
                // right line of the file.
                line += c == '\n';
                field += c;
            }
            continue;
        }
        if (c == '"' && field.empty() && !wasQuoted) {
            quoted = wasQuoted = any = true;
            quoteLine = line;
        } else if (c == '"') {
            CsvRead r;
            r.error = "Строка " + std::to_string(line) +
                    ": кавычка внутри ячейки, не взятой в кавычки целиком.";
            return r;
        } else if (c == sep) {
            row.push_back(std::move(field));
            // A moved-from string has no defined content, so it is cleared before the next cell.
            field.clear();
            wasQuoted = false;
            any = true;
        } else if (c == '\n' || c == '\r') {
            // CRLF is taken as one break; otherwise the line number would go up twice.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            // Blank lines give no row, but they are still counted.
            if (any || !field.empty()) {
                row.push_back(std::move(field));
                table.rows.push_back(std::move(row));
            }
            row.clear();
            field.clear();
            wasQuoted = any = false;
            ++line;
        } else if (wasQuoted) {
            CsvRead r;
            r.error = "Строка " + std::to_string(line) +
                    ": после закрывающей кавычки в ячейке "
                    "есть ещё знаки.";
            return r;
        } else {
            field += c;
            any = true;
        }
    }
    if (quoted) {
        CsvRead r;
        // Names the line where the quote was opened, since by now the reader has reached the end
        // of the text.
        r.error = "Строка " + std::to_string(quoteLine) + ": кавычка открыта и не закрыта.";
        return r;
    }
    // The last row may lack a line break.
    if (any || !field.empty()) {
        row.push_back(std::move(field));
        table.rows.push_back(std::move(row));
    }
    CsvRead r;
    r.table = std::move(table);
    return r;
}

CsvRead readCsvFile(const std::string& path)
{
    std::error_code ec;
    CsvRead r;
    if (!std::filesystem::is_regular_file(path, ec)) {
        r.error = std::filesystem::exists(path, ec) ? "Это не обычный файл." : "Файл не найден.";
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.error = "Файл не открывается для чтения.";
        return r;
    }
    // One byte over the limit is asked for, so a file that is too large shows itself without being
    // read whole.
    std::string text(kMaxCsvBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end early sets only eofbit and failbit, which is normal here; badbit marks a
    // real read error.
    if (in.bad()) {
        r.error = "Файл не читается.";
        return r;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxCsvBytes) {
        r.error = "Файл слишком велик (больше 16 МБ).";
        return r;
    }
    return readCsv(text);
}

} // namespace krivel
