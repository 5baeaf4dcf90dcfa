// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages the program writes from what it knows, as rich text (HTML):
// the messages page from the message catalogue, the about page from the
// version and build date the build passes in, and the profile tables from
// the program's tables.
#include <string>

namespace krivel {

std::string messagesPageHtml();
std::string aboutPageHtml();
// The rolled-steel tables, row by row from the program's own tables, with
// the standard each follows.
std::string profilesPageHtml();

// The program's version ("1.0.0") and build date ("2026-12-24"), as the build
// gave them.
const char* programVersion();
const char* buildDate();

// Text made safe to stand in HTML: & < > " escaped, "\r\n" a line break.
std::string htmlText(const std::string& text);

} // namespace krivel
