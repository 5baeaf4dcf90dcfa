// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which help page F1 opens, from what the student is looking at: a window
// (its object name, and for the shared drawing window its caption), an input
// box (its prompt and the window it was asked from), or a message box (its
// text). A page is "<id>.html", with "#anchor" where the topic is one part of
// a page. The captions, prompts and menus are found as rows of the text
// catalogue (draw/textcatalogue.h), whose help topic names the page: the
// windows show the same rows, so a text and its page cannot part.
#include "draw/textcatalogue.h"

#include <string>

namespace krivel {

// The page of a window of the program; the first help page for a window the
// help does not know.
std::string pageForWindow(const std::string& objectName, const std::string& caption);

// The page of a row of the text catalogue: the topic of an input box that
// carries the id of its prompt (shell/dialogs.h, `ask`).
std::string pageForText(TextId id);

// The page of the prompt series an input box belongs to, for a box that
// carries no id: the row of its prompt among its window's. `owner` is the
// object name of the window the box was asked from, `title` the box's own
// title (the frame sketch's "Line"). A prompt is its series' stem followed by
// the slot number ("Введите L силы 3"), or a whole question ("Введите B").
// Without a known window a question that only one window asks still finds
// its page; one both task windows ask ("Введите величину силы ") then opens
// the owner's page, or the first page.
std::string pageForInput(const std::string& prompt, const std::string& owner,
                         const std::string& title);

// The page of a menu the student has opened, by its title ("&Лист": the
// mnemonic mark is no part of it); empty for a menu the help does not know.
std::string pageForMenu(const std::string& title);

// The messages page at the entry of a message box's text (the page's top for
// a text it does not list).
std::string pageForMessage(const std::string& text);

} // namespace krivel
