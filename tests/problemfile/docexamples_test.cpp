// SPDX-License-Identifier: GPL-3.0-or-later
// The problem files docs/problem-format.md shows are files this program
// reads, and the beams it shows are beams their task builds: a reader of the
// format copies them.
#include "indeterminate/indeterminateentries.h"
#include "problemfile/problemfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace krivel {
namespace {

// Every ```json block of the page that is a whole problem file.
std::vector<std::string> documentedFiles()
{
    std::ifstream in(KRIVEL_SOURCE_DIR "/docs/problem-format.md", std::ios::binary);
    std::stringstream page;
    page << in.rdbuf();
    const std::string text = page.str();
    std::vector<std::string> files;
    const std::string open = "```json\n", close = "```";
    for (auto at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        at += open.size();
        const auto end = text.find(close, at);
        if (end == std::string::npos)
            break;
        std::string block = text.substr(at, end - at);
        if (block.find("\"format\": \"krivel-problem\"") != std::string::npos)
            files.push_back(std::move(block));
        at = end + close.size();
    }
    return files;
}

TEST(DocumentedProblemFiles, EachReadsAndItsIndeterminateBeamBuilds)
{
    const std::vector<std::string> files = documentedFiles();
    ASSERT_GE(files.size(), 3u) << "the page's examples were not found";
    int indeterminate = 0;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // An example is written for one locale: it reads with one separator.
        ProblemRead read = readProblem(file, ',');
        if (!read.file)
            read = readProblem(file, '.');
        ASSERT_TRUE(read.file) << read.error;
        if (read.file->task == ProblemTask::Indeterminate) {
            ++indeterminate;
            const IndeterminateBuild built = indeterminateModel(read.file->indeterminate, ',');
            EXPECT_TRUE(built.ok()) << built.error;
        }
    }
    EXPECT_GE(indeterminate, 1);
}

} // namespace
} // namespace krivel
