// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checker's report as a document for the screen, the printer and a PDF
// (drawn as the worked solution is): the tolerance, the summary table (one
// row a variant, summaryTable()), how many passed, and every answer asked,
// variant by variant: its key, the answer given, the verdict and the
// deviation; then the notes on what was not used.
#include "solution/document.h"
#include "variants/checker.h"

namespace krivel {

SolutionDocument checkReportDocument(const CheckReport& report, double tolerancePercent,
                                     char separator);

// The answers table of the report, for a spreadsheet too: «Вариант»,
// «Ответ», «По ключу», «Дано», «Итог», «Отклонение, %», one row an answer.
CsvTable answersTable(const CheckReport& report, char separator);

} // namespace krivel
