// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/checkdocument.h"

namespace krivel {

namespace {
// A cell of the document's tables is markup (document.h): a text given by a
// student is shown as typed, its braces and carets no sub- or superscript.
std::string literal(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if ((text[i] == '_' || text[i] == '^') && i + 1 < text.size() && text[i + 1] == '{')
            out += "\u2060"; // a word joiner breaks the mark, unseen
    }
    return out;
}
} // namespace

CsvTable answersTable(const CheckReport& report, char separator)
{
    CsvTable t;
    t.rows.push_back({kVariantColumn, "Ответ", "По ключу", "Дано", "Итог", "Отклонение, %"});
    for (const CellCheck& c : report.cells) {
        const bool measured = c.verdict == Verdict::Right || c.verdict == Verdict::Wrong;
        t.rows.push_back({std::to_string(c.variant), c.column, c.key, c.answer,
                          verdictText(c.verdict),
                          measured ? percentText(c.deviationPercent, separator) : std::string()});
    }
    return t;
}

SolutionDocument checkReportDocument(const CheckReport& report, double tolerancePercent,
                                     char separator)
{
    SolutionDocument doc;
    doc.title = "Проверка ответов, допуск " + percentText(tolerancePercent, separator) + " %";
    int passed = 0;
    for (const VariantCheck& v : report.variants)
        passed += v.passed();
    doc.heading("Итоги по вариантам");
    doc.text("Зачтено вариантов: " + std::to_string(passed) + " из " +
             std::to_string(report.variants.size()));
    doc.table(summaryTable(report).rows);
    doc.heading("Ответы по вариантам");
    std::vector<std::vector<std::string>> rows = answersTable(report, separator).rows;
    for (std::size_t r = 1; r < rows.size(); ++r)
        rows[r][3] = literal(rows[r][3]);
    doc.table(rows);
    if (!report.notes.empty()) {
        doc.heading("Замечания");
        for (const std::string& n : report.notes)
            doc.text(literal(n));
    }
    return doc;
}

} // namespace krivel
