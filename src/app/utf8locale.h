// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Under a locale whose character set is not UTF-8 (LANG=C, LC_ALL=C), Xlib
// writes a window's legacy title (WM_NAME) as the UTF-8 bytes taken for
// Latin-1, and a window manager or a task bar that reads that title shows
// «Ð\x9aÐ\xa0…» for «КРИВЕЛЬ». Switching the character types alone to
// C.UTF-8 (LC_CTYPE; numbers, dates and messages keep the user's locale)
// makes Xlib write it in a form every reader decodes. Qt 6 itself assumes
// UTF-8 everywhere, so nothing else changes.
namespace krivel {

// Call once the QApplication is made (it resets the locale from the
// environment) and before the first window is shown; true when the
// character set is UTF-8 afterwards.
bool useUtf8CharacterTypes();

// QApplication takes every category of the C library's locale from the
// environment, so under a Russian session printf would write «1,5» and
// strtod stop at a point. The program writes and reads its numbers with a
// point (problem files, the JSON and CSV of the tools, the sheets' texts
// before the locale's separator is put in from QLocale), so the number
// category goes back to "C" as soon as each QApplication is made.
void useCNumberFormats();

} // namespace krivel
