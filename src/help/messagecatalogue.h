// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message box the program can show, with what caused it and what to do.
// It is written from the places the messages live: the solvers' refusal
// messages are asked of the solvers for every value of their refusal enums
// (so a new refusal shows up here, and a test fails until it is explained);
// every other message is a row of the text catalogue (draw/textcatalogue.h),
// taken here with its text and anchor by its id, and a test fails for a
// message row this list leaves out; the reasons a page was not printed are the
// catalogue's reason rows.
#include <string>
#include <vector>

namespace krivel {

struct HelpMessage {
    std::string anchor;  // the anchor on the messages page
    std::string text;    // exactly as shown ("\r\n" for a line break)
    std::string follows; // what the box shows after the text (empty: nothing)
    std::string where;   // where it appears
    std::string cause;   // what caused it
    std::string remedy;  // what to do
    bool explained;      // false: a message nobody has explained yet
};

// The groups of the messages page, in its order.
struct HelpMessageGroup {
    std::string title;
    std::vector<HelpMessage> messages;
};

std::vector<HelpMessageGroup> messageCatalogue();

// The reasons that can follow "Лист не напечатан: " (with their %1, %2 shown
// as "…").
std::vector<std::string> notPrintedReasons();

// The anchor of the message a box shows (a message something follows matches by its
// fixed beginning), or empty when the text is none of the catalogue's.
std::string messageAnchor(const std::string& shownText);

} // namespace krivel
