// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandtools.h"

#include "problemfile/json.h"
#include "problemfile/problemfile.h"
#include "solution/builtsheet.h"
#include "variants/answerkey.h"
#include "variants/checker.h"
#include "variants/csv.h"
#include "variants/variantgroup.h"

#include <cstdio>
#include <cstdlib>

namespace krivel {

namespace {

// Builds every failure of the tools in one form: a non-zero status, the message in err and nothing
// in out. With a file the text is "krivel: a.krivel: reason"; an empty file name drops the middle
// part.
ToolRun refused(const std::string& file, const std::string& why)
{
    ToolRun r;
    r.status = kRefusedExitStatus;
    r.err = "krivel: " + (file.empty() ? std::string() : file + ": ") + why + "\n";
    return r;
}

// The fewest significant digits that read back as the same double: every
// C++ library has printf's %g, not every one a floating-point to_chars.
std::string numberJson(double v)
{
    char buf[64];
    // For 2.7 one digit prints "3", which reads back as another number; two digits print "2.7" and
    // the loop stops. Seventeen digits are enough for any finite IEEE double.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        if (std::strtod(buf, nullptr) == v)
            break;
    }
    return buf;
}

// Refuses at two points, an unreadable file and a problem without answers, before any output is
// put together. Needs inputs[0] to be there.
ToolRun solve(const CommandLine::Tool& tool, char separator)
{
    const std::string& path = tool.inputs[0];
    const ProblemRead read = readProblemFile(path, separator);
    if (!read.file)
        return refused(path, read.error);
    const Answers answers = problemAnswers(*read.file, separator);
    if (!answers.error.empty())
        return refused(path, "задача не решается: " + answers.error);
    // Built for both output forms: the JSON "solution" array is this same text cut into lines.
    const std::string text = solutionDocument(builtSheetOf(*read.file, separator), {}).plainText();
    ToolRun r;
    if (!tool.json) {
        r.out = text;
        return r;
    }
    std::string out = "{\n  \"task\": ";
    const ProblemTask task = read.file->task;
    // The last name is the fallback, so a task added to ProblemTask would be called
    // "indeterminate" until it gets its own branch here.
    out += json::quote(task == ProblemTask::Beam                ? "beam"
                               : task == ProblemTask::Section   ? "section"
                               : task == ProblemTask::Composite ? "composite"
                                                                : "indeterminate");
    out += ",\n  \"answers\": [";
    for (std::size_t i = 0; i < answers.answers.size(); ++i) {
        const Answer& a = answers.answers[i];
        // The comma goes before each entry but the first, since JSON allows none after the last.
        out += std::string(i ? "," : "") + "\n    {\"name\": " + json::quote(a.name) +
                ", \"text\": " + json::quote(a.text) + ", \"value\": " + numberJson(a.value) + "}";
    }
    out += "\n  ],\n  \"solution\": [";
    std::size_t from = 0;
    bool first = true;
    // Cuts at each line feed and keeps empty lines: "a\n\nb\n" gives "a", "" and "b". The final
    // line feed adds no entry, because from then equals the text's size.
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        out += std::string(first ? "" : ",") + "\n    " +
                json::quote(text.substr(from, end - from));
        first = false;
        from = end + 1;
    }
    out += "\n  ]\n}\n";
    r.out = out;
    return r;
}

ToolRun refused(const GroupRefusal& r) { return refused(r.file, r.why); }

ToolRun variants(const CommandLine::Tool& tool, char separator, const PdfWriter& writePdfs)
{
    // The braces fill the request by position: template, count, seed, folder. The count goes on as
    // parsed; its range is checked further on.
    const GroupWritten written = writeVariantGroup(
            {tool.inputs[0], tool.count, tool.seed, tool.out}, separator, writePdfs);
    if (written.refusal)
        return refused(*written.refusal);
    ToolRun r;
    r.out = groupWrittenText(written) + "\n";
    return r;
}

ToolRun check(const CommandLine::Tool& tool, char separator)
{
    // The key comes first, then the answers. The tolerance goes in as typed text and comes back as
    // the number that the report prints.
    const GroupChecked checked =
            checkGroupFiles(tool.inputs[0], tool.inputs[1], tool.tolerance, separator, tool.report);
    if (checked.refusal)
        return refused(*checked.refusal);
    ToolRun r;
    r.out = reportText(checked.report, checked.tolerancePercent, separator);
    return r;
}

} // namespace

ToolRun runTool(const CommandLine& line, char separator, const PdfWriter& writePdfs)
{
    switch (line.action) {
    case CommandLine::Action::Solve:
        return solve(line.tool, separator);
    case CommandLine::Action::Variants:
        return variants(line.tool, separator, writePdfs);
    case CommandLine::Action::Check:
        return check(line.tool, separator);
    // Listed by name, with no default, so that a compiler's switch warning can point at a new
    // Action that has no case here.
    case CommandLine::Action::Run:
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
    case CommandLine::Action::Error:
        break;
    }
    return refused("", "это не команда.");
}

} // namespace krivel
