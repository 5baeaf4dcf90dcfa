// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Russian mnemonics that also answer in a Latin keyboard layout. A Russian
// letter has two Latin twins here:
//   the key at its place on the keyboard (Ф — A, Н — Y, С — C), as the task
//   windows' Alt keys have it: the student presses the key the letter is
//   printed on, whichever layout is on;
//   the Latin letter it is written with (Ф — F, Н — N, С — S), as programs
//   in Latin letters have it (Alt+F for «Файл»).
// In a menu bar, a menu or a box of buttons either twin picks the entry or
// presses the button underlined with the Russian letter, as the letter does;
// a twin of the place goes before a written one where two entries could
// take the same key.
#include <QString>

class QWidget;

namespace krivel {

// The Latin twins of an upper-case Russian letter: at its place on the
// keyboard and as written (0 where there is none).
struct LatinTwins {
    char place = 0;
    char written = 0;
};
LatinTwins latinTwins(char16_t russian);

// The mnemonic of a text: the upper-case letter after a single «&», or 0.
char16_t mnemonicOf(const QString& text);

// Lets `menuOrBar` take Latin letters for its entries' Russian mnemonics.
void latinMnemonics(QWidget& menuOrBar);
// Lets the buttons of `box` (a message box, where a letter alone presses a
// button, with Alt or without) answer their Latin letters.
void latinButtonMnemonics(QWidget& box);

} // namespace krivel
