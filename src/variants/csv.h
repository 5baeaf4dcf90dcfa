// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSV as spreadsheets write it (RFC 4180): cells split by a field
// separator, a cell in double quotes when it holds the separator, a ';', a
// tab, a quote or a line break (a quote inside doubled), lines ended by CRLF
// or LF.
//
// The field separator follows the decimal separator, as spreadsheets of
// that locale expect: ';' beside a decimal comma, ',' beside a decimal
// point. A file read is told its field separator by its first line: ';'
// or a tab when the line holds one outside quotes, else ','. A UTF-8 byte
// order mark at the start is skipped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krivel {

using CsvRow = std::vector<std::string>;

struct CsvTable {
    std::vector<CsvRow> rows; // the header first
};

char csvFieldSeparator(char decimalSeparator);

// The text, one row a line ended by "\r\n" (as RFC 4180 writes it).
std::string writeCsv(const CsvTable& table, char fieldSeparator);

struct CsvRead {
    std::optional<CsvTable> table;
    std::string error; // in Russian, with the line
};
CsvRead readCsv(std::string_view text);
// A file of at most 16 MB.
CsvRead readCsvFile(const std::string& path);

} // namespace krivel
