// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The task cards of a group as one PDF (A4, six cards a page), drawn by
// drawTaskCard on the program's own PDF page, and the answer key as another.
#include "problemfile/problemfile.h"
#include "variants/csv.h"

#include <string>
#include <vector>

namespace krivel {

// Writes `path`; empty on success, else why not (in Russian). Needs a
// QGuiApplication (any platform, "offscreen" too).
std::string writeTaskCards(const std::vector<ProblemFile>& variants, const std::string& path,
                           char separator);

// The answer key (answerKey()'s table) as a PDF for print, two columns a page.
std::string writeAnswerKeyPdf(const CsvTable& key, const std::string& path);

// Both of a group into `folder` (variantgroup.h: cards.pdf, key.pdf), as a
// GroupPdfWriter does: empty, or why not with the file named.
std::string writeGroupPdfs(const std::vector<ProblemFile>& variants, const CsvTable& key,
                           const std::string& folder, char separator);

} // namespace krivel
