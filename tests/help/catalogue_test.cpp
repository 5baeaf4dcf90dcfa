// SPDX-License-Identifier: GPL-3.0-or-later
// The messages page lists every message the program can show: the refusals of
// both tasks asked of the solvers, the windows' own messages found in their
// sources, the printer road's texts.
#include "beam/beamsolver.h"
#include "help/generatedpages.h"
#include "help/messagecatalogue.h"
#include "help/sectionmessage.h"
#include "help/sourcescan.h"
#include "print/printing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

namespace krivel {
namespace {

std::vector<HelpMessage> allMessages()
{
    std::vector<HelpMessage> out;
    for (const HelpMessageGroup& g : messageCatalogue())
        out.insert(out.end(), g.messages.begin(), g.messages.end());
    return out;
}

const HelpMessage* listed(const std::string& text)
{
    static const std::vector<HelpMessage> messages = allMessages();
    for (const HelpMessage& m : messages)
        if (m.text == text)
            return &m;
    return nullptr;
}

TEST(MessageCatalogue, EveryRefusalOfBothTasksIsListedExplainedAndOnThePage)
{
    const std::string page = messagesPageHtml();
    int seen = 0;
    for (int v = 0; v < 256; ++v) {
        for (const char* text : {refusalMessage(static_cast<BeamRefusal>(v)),
                                 sectionRefusalMessage(static_cast<SectionRefusal>(v))}) {
            if (!*text)
                continue;
            SCOPED_TRACE(text);
            ++seen;
            const HelpMessage* m = listed(text);
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(m->explained);
            EXPECT_FALSE(m->remedy.empty());
            EXPECT_NE(page.find(htmlText(text)), std::string::npos);
        }
    }
    EXPECT_GE(seen, 14); // seven refusals of each task today
}

// The text constants an expression shows, following the window's own
// functions and local variables it names, a few steps deep.
void shownTexts(const std::string& file, const std::string& expression,
                const std::map<std::string, std::string>& texts, int depth,
                std::set<std::string>& out)
{
    for (const std::string& name : constantsNamed(expression))
        if (texts.count(name))
            out.insert(texts.at(name));
    if (depth == 0)
        return;
    static const std::regex word(R"re(\b([a-z_]\w*)\b(\s*\()?)re");
    for (std::sregex_iterator it(expression.begin(), expression.end(), word), end; it != end;
         ++it) {
        const std::string id = (*it)[1];
        const std::string more =
                (*it)[2].matched ? functionBody(file, id) : assignedExpression(file, id);
        if (!more.empty())
            shownTexts(file, more, texts, depth - 1, out);
    }
}

TEST(MessageCatalogue, EveryMessageTheWindowsShowIsListed)
{
    // Every constant of every source, so a message defined in a header is found
    // too; a name the file itself defines wins.
    const std::map<std::string, std::string> everywhere = allStringConstants();

    int calls = 0;
    std::set<std::string> showing; // the sources whose messages were seen
    for (const SourceFile& f : programSources(".cpp")) {
        if (f.path.rfind("help/", 0) == 0)
            continue;
        std::map<std::string, std::string> constants = stringConstants(f.text);
        for (const auto& [name, other] : constantAliases(f.text))
            if (everywhere.count(other))
                constants.emplace(name, everywhere.at(other));
        constants.insert(everywhere.begin(), everywhere.end());
        std::vector<std::string> shown;
        for (const char* call : {"message", "question"})
            for (const std::string& args : callArguments(f.text, call))
                shown.push_back(args);
        for (const std::string& args : callArguments(f.text, "askNumber")) {
            // askNumber(dialogs, prompt, message, parse): the message is its third argument
            const std::size_t a = args.find(','), b = args.find(',', a + 1);
            if (b == std::string::npos)
                continue;
            // the third argument runs to the next comma outside parentheses
            std::size_t c = b + 1;
            for (int depth = 0; c < args.size() && (depth > 0 || args[c] != ','); ++c)
                depth += args[c] == '(' ? 1 : args[c] == ')' ? -1 : 0;
            shown.push_back(args.substr(b + 1, c - b - 1));
        }
        for (const std::string& args : shown) {
            SCOPED_TRACE(f.path + ": " + args);
            // The refusals are asked of the solvers (the test above); a
            // definition or a lain question number shows no message of its own.
            if (args.find("refusalMessage(") != std::string::npos ||
                args.find("const std::string&") != std::string::npos || f.path == "sketch/lain.cpp")
                continue;
            ++calls;
            showing.insert(f.path);
            std::set<std::string> texts;
            shownTexts(f.text, args, constants, 3, texts);
            EXPECT_FALSE(texts.empty()) << "a message the help cannot see";
            for (const std::string& text : texts)
                EXPECT_NE(listed(text), nullptr) << "not on the messages page: " << text;
        }
    }
    EXPECT_GE(calls, 8); // the scan found the windows' calls at all
    // The windows that came later are read too: the solution window, the
    // sheet's menu and the problem files.
    for (const char* path :
         {"solution/solutionwindow.cpp", "solution/sheetmenu.cpp", "problemfile/problemfiles.cpp"})
        EXPECT_TRUE(showing.count(path)) << "no message seen in " << path;
}

TEST(MessageCatalogue, EveryReasonAPageWasNotPrintedIsListed)
{
    const std::vector<std::string> reasons = notPrintedReasons();
    const std::string page = messagesPageHtml();
    std::string header;
    for (const SourceFile& f : programSources(".h"))
        if (f.path == "print/printmessages.h")
            header = f.text;
    const auto constants = stringConstants(header);
    ASSERT_GE(constants.size(), 5u);
    for (const auto& [name, text] : constants) {
        SCOPED_TRACE(name);
        std::string shown = text;
        for (const char* mark : {"%1", "%2"})
            for (std::size_t at = shown.find(mark); at != std::string::npos; at = shown.find(mark))
                shown.replace(at, 2, "…");
        EXPECT_NE(std::find(reasons.begin(), reasons.end(), shown), reasons.end());
        EXPECT_NE(page.find(htmlText(shown)), std::string::npos);
    }
}

TEST(MessageCatalogue, EveryEntryIsExplainedUnderItsOwnAnchor)
{
    std::set<std::string> anchors;
    for (const HelpMessage& m : allMessages()) {
        SCOPED_TRACE(m.text);
        EXPECT_TRUE(anchors.insert(m.anchor).second) << "anchor used twice: " << m.anchor;
        EXPECT_TRUE(m.explained);
        EXPECT_FALSE(m.where.empty());
        EXPECT_NE(messagesPageHtml().find("name=\"" + m.anchor + "\""), std::string::npos);
    }
}

TEST(MessageCatalogue, AShownTextFindsItsEntry)
{
    const struct {
        const char* name;
        std::string shown;
        const char* anchor;
    } cases[] = {
            {"exact", "Распечатать ?", "ask-print"},
            {"refused_count_with_its_accepted_line",
             "Введите корректное значение меньше 10 !\nДопустимо: число от 0 до 10", "wrong-count"},
            {"refused_value_with_its_accepted_line",
             "Введите корректное значение !\nДопустимо: число от 1 до 32767", "wrong-value"},
            {"two_lines", "СТЕРЖЕНЬ НЕ НАГРУЖЕН !!!\r\nВведите хотя бы одну силу !!!",
             "empty-beam"},
            {"saved_with_path", std::string(kSavedToFileMessage) + "/home/s/krivel-1.pdf",
             "saved-to-file"},
            {"not_printed_with_reason", std::string(kNotPrintedMessage) + "принтер не принял лист",
             "not-printed"},
            {"file_not_opened_with_its_name_and_reason",
             "Задача не открыта: «задача.krivel».\nСтрока 5: нет поля «beam.ps».", "not-opened"},
            {"recovery_question", "Восстановить последнюю задачу?", "restore-problem"},
            {"picture_not_saved_with_path", "Файл не сохранён: /home/s/krivel-1.svg",
             "solution-not-saved"},
            {"no_answer_with_path", std::string(kNoAnswerMessage) + "/home/s/krivel-2.pdf",
             "no-answer"},
            {"paused_with_the_printer_name", withName(kQueuePausedMessage, "Каб. 214"),
             "queue-paused"},
            {"paused_without_its_end_is_not_it", "Принтер «Каб. 214» приостановлен", ""},
            {"a_prefix_of_an_entry_is_not_it", "Введите корректное значение", ""},
            {"more_after_an_exact_one_is_not_it", "Распечатать ?!", ""},
            {"unknown", "Что-то другое", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(messageAnchor(c.shown), c.anchor);
    }
}

TEST(GeneratedPages, HtmlTextEscapesMarkupAndBreaksLines)
{
    EXPECT_EQ(htmlText("a < b & \"c\" > d"), "a &lt; b &amp; &quot;c&quot; &gt; d");
    EXPECT_EQ(htmlText("один\r\nдва\nтри"), "один<br>два<br>три");
}

TEST(GeneratedPages, AboutShowsNameVersionLicenceFontsAndBuildDate)
{
    const std::string about = aboutPageHtml();
    EXPECT_EQ(std::string(programVersion()), KRIVEL_EXPECTED_VERSION);
    for (const std::string& part :
         {std::string("КРИВЕЛЬ"), std::string(programVersion()), std::string("GPL-3.0-or-later"),
          std::string("Liberation Sans"), std::string("DejaVu Sans"), std::string(buildDate())})
        EXPECT_NE(about.find(part), std::string::npos) << part;
    EXPECT_TRUE(std::regex_match(buildDate(), std::regex(R"(\d{4}-\d{2}-\d{2})"))) << buildDate();
}

} // namespace
} // namespace krivel
