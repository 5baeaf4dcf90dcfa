// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tools of the command line (commandline.h), run before any window:
//   solve    the problem's worked solution as plain text, or as JSON: the
//            task, its answers (name, the solution's number text, the value)
//            and the solution's lines
//   variants the template's variants as DIR/variant-NN.krivel (NN from 01;
//            as many digits as the count needs, at least two), the answer
//            key DIR/key.csv and, when a PDF writer is given, the task cards
//            DIR/cards.pdf and the key for print DIR/key.pdf; the folder is
//            made when missing, and refused when it holds a group already
//   check    the answers against the key: the report on the standard output
//            and, with --report, its summary table as a CSV file (checked
//            answers, right or wrong, end with status 0)
// A refused input (a file that is no problem, template or table, a count
// the template cannot give, a tolerance out of 0…100) is one Russian
// message on the standard error, "krivel: " first, and status 1.
#include "app/commandline.h"

#include "problemfile/problemfile.h"
#include "variants/csv.h"
#include "variants/variantgroup.h"

#include <functional>
#include <string>
#include <vector>

namespace krivel {

constexpr int kRefusedExitStatus = 1;

struct ToolRun {
    int status = 0;
    std::string out; // for the standard output
    std::string err; // for the standard error
};

// `decimalSeparator`: the running program's, for the problem files' texts,
// the numbers written and the CSV's field separator.
// The PDFs of a group (the task cards, the key for print), written into
// `folder` by the program's Qt side (variants/variantgroup.h).
using PdfWriter = GroupPdfWriter;
ToolRun runTool(const CommandLine& line, char decimalSeparator, const PdfWriter& writePdfs = {});

} // namespace krivel
