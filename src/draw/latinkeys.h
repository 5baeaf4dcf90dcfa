// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Russian mnemonics that also answer in a Latin keyboard layout. A Russian
// letter has two Latin twins:
//   the key at its place on the keyboard (Ф — A, Н — Y, С — C): the student
//   presses the key the letter is printed on, whichever layout is on;
//   the Latin letter it is written with (Ф — F, Н — N, С — S), as programs
//   in Latin letters have it (Alt+F for «Файл»).
// Either twin does what the Russian letter does, in a window's Alt keys, a
// menu bar, a menu and a box of buttons alike; where two entries of one
// menu, bar, box or window could take the same key, a twin of the place
// goes before a written one (in the solution window Alt+P is «Закрыть»,
// whose «З» sits on P, and «Печать» takes Alt+G, the key of «П»).
#include <QString>

#include <functional>

class QAbstractButton;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace krivel {

// The Latin twins of an upper-case Russian letter: at its place on the
// keyboard and as written (0 where there is none: Ж, Ъ, Ь have no letter
// key, and Ж, Ч, Ш, Щ, Ъ, Ь, Ю, Я no one Latin letter that writes them).
struct LatinTwins {
    char place = 0;
    char written = 0;
};
LatinTwins latinTwins(char16_t russian);

// The mnemonic of a text: the upper-case letter after a single «&», or 0.
char16_t mnemonicOf(const QString& text);

// While `window` is active, Alt and either twin of `letter` call `press`,
// which does the entry's work and says true, or says false when the entry
// cannot take it now (hidden, disabled) and the key goes on to the next
// entry of that key. Lives as long as `owner`.
void addLatinAltKeys(QWidget* window, char16_t letter, QObject* owner, std::function<bool()> press);
// Alt and either twin of the button's underlined Russian letter press it
// while `window` is active (a Latin underlined letter needs nothing: Qt has
// it).
void addLatinMnemonic(QWidget* window, QAbstractButton* button);
// The same for a menu of a menu bar: the key opens it.
void addLatinMnemonic(QWidget* window, QMenuBar* bar, QMenu* menu);

// Lets `menuOrBar` take Latin letters for its entries' Russian mnemonics.
void latinMnemonics(QWidget& menuOrBar);
// Lets the buttons of `box` (a message box, where a letter alone presses a
// button, with Alt or without) answer their Latin letters.
void latinButtonMnemonics(QWidget& box);

} // namespace krivel
