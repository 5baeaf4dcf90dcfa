// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandtools.h"

#include "problemfile/json.h"
#include "problemfile/problemfile.h"
#include "solution/builtsheet.h"
#include "variants/answerkey.h"
#include "variants/checker.h"
#include "variants/csv.h"
#include "variants/generation.h"
#include "variants/variantentries.h"
#include "variants/varianttemplate.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace krivel {

namespace {

namespace fs = std::filesystem;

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
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        if (std::strtod(buf, nullptr) == v)
            break;
    }
    return buf;
}

ToolRun solve(const CommandLine::Tool& tool, char separator)
{
    const std::string& path = tool.inputs[0];
    const ProblemRead read = readProblemFile(path, separator);
    if (!read.file)
        return refused(path, read.error);
    const Answers answers = problemAnswers(*read.file, separator);
    if (!answers.error.empty())
        return refused(path, "задача не решается: " + answers.error);
    const std::string text = solutionDocument(builtSheetOf(*read.file, separator), {}).plainText();
    ToolRun r;
    if (!tool.json) {
        r.out = text;
        return r;
    }
    std::string out = "{\n  \"task\": ";
    const ProblemTask task = read.file->task;
    out += json::quote(task == ProblemTask::Beam                ? "beam"
                               : task == ProblemTask::Section   ? "section"
                               : task == ProblemTask::Composite ? "composite"
                                                                : "indeterminate");
    out += ",\n  \"answers\": [";
    for (std::size_t i = 0; i < answers.answers.size(); ++i) {
        const Answer& a = answers.answers[i];
        out += std::string(i ? "," : "") + "\n    {\"name\": " + json::quote(a.name) +
                ", \"text\": " + json::quote(a.text) + ", \"value\": " + numberJson(a.value) + "}";
    }
    out += "\n  ],\n  \"solution\": [";
    std::size_t from = 0;
    bool first = true;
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

// Writes the whole text beside `path` first, then puts it in its place.
bool writeWhole(const fs::path& path, const std::string& text)
{
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    return !ec;
}

ToolRun variants(const CommandLine::Tool& tool, char separator, const PdfWriter& writePdfs)
{
    const std::string& path = tool.inputs[0];
    const TemplateRead read = readTemplateFile(path, separator);
    if (!read.value)
        return refused(path, read.error);
    if (tool.count < 1 || tool.count > kMaxVariants)
        return refused("",
                       "число вариантов должно быть от 1 до " + std::to_string(kMaxVariants) +
                               ", а не " + std::to_string(tool.count) + ".");
    const Variants made = generateVariants(*read.value, static_cast<int>(tool.count), tool.seed);
    if (made.variants.empty())
        return refused(path, made.error);

    // A folder that holds a group already is left alone: written over by a
    // smaller group it would mix the two (variant files the new key does
    // not know).
    const fs::path folder = tool.out;
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
            const std::string name = e.path().filename().string();
            if ((name.rfind("variant-", 0) == 0 && e.path().extension() == kProblemFileSuffix) ||
                name == "key.csv" || name == "key.pdf" || name == "cards.pdf")
                return refused(tool.out,
                               "в папке уже есть варианты (" + name +
                                       "): выберите другую папку или удалите их.");
        }
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec))
        return refused(tool.out, "папка не создаётся.");
    const int width =
            std::max<int>(2, static_cast<int>(std::to_string(made.variants.size()).size()));
    for (std::size_t i = 0; i < made.variants.size(); ++i) {
        std::string number = std::to_string(i + 1);
        number.insert(0, static_cast<std::size_t>(width) - number.size(), '0');
        const fs::path file = folder / ("variant-" + number + kProblemFileSuffix);
        if (!writeWhole(file, variantText(made.variants[i])))
            return refused(file.string(), "файл не записан.");
    }
    const fs::path key = folder / "key.csv";
    const CsvTable table = answerKey(made.variants, separator);
    if (!writeWhole(key, writeCsv(table, csvFieldSeparator(separator))))
        return refused(key.string(), "файл не записан.");
    if (writePdfs) {
        const std::string why = writePdfs(made.variants, table, folder.string());
        if (!why.empty())
            return refused("", why);
    }
    const std::string first =
            "variant-" + std::string(static_cast<std::size_t>(width) - 1, '0') + "1";
    ToolRun r;
    r.out = "Вариантов: " + std::to_string(made.variants.size()) + " (" +
            (folder / (first + kProblemFileSuffix)).string() + " …), ключ ответов: " + key.string();
    if (writePdfs)
        r.out += ", карточки заданий: " + (folder / "cards.pdf").string() +
                ", ключ для печати: " + (folder / "key.pdf").string();
    r.out += "\n";
    return r;
}

ToolRun check(const CommandLine::Tool& tool, char separator)
{
    double tolerance = kDefaultTolerancePercent;
    if (!tool.tolerance.empty()) {
        const auto t = readAnswerNumber(tool.tolerance);
        if (!t || *t < 0 || *t > 100)
            return refused("",
                           "допуск — число процентов от 0 до 100, а не «" + tool.tolerance + "».");
        tolerance = *t;
    }
    const CsvRead key = readCsvFile(tool.inputs[0]);
    if (!key.table)
        return refused(tool.inputs[0], key.error);
    const CsvRead answers = readCsvFile(tool.inputs[1]);
    if (!answers.table)
        return refused(tool.inputs[1], answers.error);
    const CheckReport report = checkAnswers(*key.table, *answers.table, tolerance);
    if (!report.ok())
        return refused("", report.error);
    if (!tool.report.empty() &&
        !writeWhole(tool.report, writeCsv(summaryTable(report), csvFieldSeparator(separator))))
        return refused(tool.report, "файл не записан.");
    ToolRun r;
    r.out = reportText(report, tolerance, separator);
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
    case CommandLine::Action::Run:
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
    case CommandLine::Action::Error:
        break;
    }
    return refused("", "это не команда.");
}

} // namespace krivel
