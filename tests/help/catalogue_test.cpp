// SPDX-License-Identifier: GPL-3.0-or-later
// The messages page lists every message the program can show: the refusals of
// both tasks asked of the solvers, the message rows of the text catalogue, the
// printer road's reasons.
#include "beam/beamsolver.h"
#include "help/generatedpages.h"
#include "help/messagecatalogue.h"
#include "help/sectionmessage.h"
#include "print/printing.h"

#include "draw/textcatalogue.h"

#include "composite/compositeentries.h"
#include "composite/compositesolver.h"
#include "indeterminate/indeterminatecheck.h"
#include "indeterminate/indeterminateentries.h"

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

// The anchor a message row names on the messages page.
std::string rowAnchor(const TextRow& row)
{
    const std::string topic = row.help;
    EXPECT_EQ(topic.rfind("messages#", 0), 0u) << topic;
    return topic.substr(topic.find('#') + 1);
}

// Every message box of the text catalogue is on the messages page, under the
// anchor its row names, and F1 over the box finds it there, with whatever
// the box shows after the text.
TEST(MessageCatalogue, EveryMessageOfTheTextCatalogueIsListedUnderItsAnchor)
{
    const std::string page = messagesPageHtml();
    int messages = 0;
    for (const TextRow& row : kTexts) {
        if (row.kind != TextKind::Message)
            continue;
        SCOPED_TRACE(row.text);
        ++messages;
        const HelpMessage* m = listed(row.text);
        ASSERT_NE(m, nullptr) << "not on the messages page";
        EXPECT_EQ(m->anchor, rowAnchor(row));
        std::string onPage = row.text; // a printer's name stands as "…" there
        if (const std::size_t name = onPage.find("%1"); name != std::string::npos)
            onPage.replace(name, 2, "…");
        EXPECT_NE(page.find(htmlText(onPage)), std::string::npos);
        std::string shown = row.text;
        if (!m->follows.empty())
            shown += "/home/s/задача.krivel";
        else if (shown.find("%1") != std::string::npos)
            shown = withName(row.text, "Каб. 214");
        EXPECT_EQ(messageAnchor(shown), m->anchor);
    }
    EXPECT_GE(messages, 14);
}

// The messages page writes no message of its own: each entry is a refusal
// asked of a solver or a row of the text catalogue the windows show.
TEST(MessageCatalogue, EveryEntryIsARefusalOrARowOfTheTextCatalogue)
{
    std::set<std::string> shown;
    for (const TextRow& row : kTexts)
        if (row.kind == TextKind::Message)
            shown.insert(row.text);
    for (int v = 0; v < 64; ++v)
        for (const char* text : {refusalMessage(static_cast<BeamRefusal>(v)),
                                 sectionRefusalMessage(static_cast<SectionRefusal>(v))})
            if (*text)
                shown.insert(text);
    // The composite window's: the solver's refusals and the entries' own,
    // which follow the part's row («Часть 3: …»).
    for (int v = 0; v < 64; ++v)
        if (const char* text = refusalMessage(static_cast<CompositeRefusal>(v)); *text)
            shown.insert(text);
    for (const std::string& text : entryRefusalTexts())
        shown.insert("Часть …: " + text);
    // The indeterminate window's: the entries' own after the entry's name,
    // and the task's refusals with the number of the entry they name as %1.
    for (const std::string& text : indeterminateEntryTexts())
        shown.insert("…: " + text);
    for (int v = 0; v < 64; ++v) {
        const auto r = static_cast<IndeterminateRefusal>(v);
        std::string text = refusalMessage(r, 7);
        if (const auto at = text.find('7'); at != std::string::npos)
            text.replace(at, 1, "%1");
        if (!text.empty())
            shown.insert(text);
    }
    for (const HelpMessage& m : allMessages())
        EXPECT_TRUE(shown.count(m.text)) << "a text no window shows: " << m.text;
}

// A refusal of the indeterminate window names its entry by number: F1 over
// it finds its entry on the page whatever the number.
TEST(MessageCatalogue, AnIndeterminateRefusalFindsItsEntryWhateverTheEntry)
{
    using R = IndeterminateRefusal;
    for (const R r : {R::SupportOffBeam, R::SupportsCoincide, R::ForceOffBeam, R::CoupleOffBeam,
                      R::SpanOffBeam, R::Mechanism}) {
        SCOPED_TRACE(refusalMessage(r, 3));
        const std::string anchor = messageAnchor(refusalMessage(r, 3));
        EXPECT_EQ(anchor.rfind("indeterminate-", 0), 0u);
        EXPECT_EQ(messageAnchor(refusalMessage(r, 10)), anchor);
    }
    EXPECT_NE(messageAnchor(refusalMessage(R::SupportOffBeam, 1)),
              messageAnchor(refusalMessage(R::ForceOffBeam, 1)));
}

TEST(MessageCatalogue, EveryReasonAPageWasNotPrintedIsListed)
{
    const std::vector<std::string> reasons = notPrintedReasons();
    const std::string page = messagesPageHtml();
    int seen = 0;
    for (const TextRow& row : kTexts) {
        if (row.kind != TextKind::Reason)
            continue;
        SCOPED_TRACE(row.text);
        ++seen;
        std::string shown = row.text;
        for (const char* mark : {"%1", "%2"})
            for (std::size_t at = shown.find(mark); at != std::string::npos; at = shown.find(mark))
                shown.replace(at, 2, "…");
        EXPECT_NE(std::find(reasons.begin(), reasons.end(), shown), reasons.end());
        EXPECT_NE(page.find(htmlText(shown)), std::string::npos);
    }
    EXPECT_EQ(seen, 6);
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
