// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages of the help, in the order of its contents. A page is a rich-text
// (HTML subset) file shipped in the program's resources, ":/help/<id>.html",
// except the pages the program writes itself from what it knows (the messages
// and the about page, see generatedpages.h). Links between pages are written
// "<id>.html" or "<id>.html#anchor".
#include <string>
#include <vector>

namespace krivel {

struct HelpPage {
    const char* id;    // file name without ".html"
    const char* title; // shown in the contents and as the page's heading
    const char* group; // the contents branch it stands under ("" = top level)
};

// Every page, in the contents' order; the first is the page the menu opens.
const std::vector<HelpPage>& helpPages();

// The page the menu's «HELP и Теория» opens.
inline constexpr const char* kFirstHelpPage = "index";
// The generated pages.
inline constexpr const char* kMessagesPage = "messages";
inline constexpr const char* kAboutPage = "about";
inline constexpr const char* kProfilesPage = "profiles";

// The page of that id, or nullptr.
const HelpPage* findHelpPage(const std::string& id);

} // namespace krivel
