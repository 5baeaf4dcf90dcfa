// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Alt letters that work whichever keyboard layout is on: a button or a menu
// whose caption underlines a Cyrillic letter («&Печать», «&Лист») answers
// Alt and that letter, and Alt and its Latin transliteration as well (П: P,
// Л: L), as the Latin layout gives it.
class QAbstractButton;
class QMenu;
class QMenuBar;
class QWidget;

namespace krivel {

// The Latin capital a Cyrillic capital is written with (Ф: F, Л: L); 0 for
// a letter without one of its own (Ъ, Ь) and for anything else.
char latinLetter(char16_t cyrillic);

// Alt and the Latin letter of the button's underlined letter press it while
// `window` is active (a Latin underlined letter needs nothing: Qt has it).
void addLatinMnemonic(QWidget* window, QAbstractButton* button);
// The same for a menu of a menu bar: the key opens it.
void addLatinMnemonic(QWidget* window, QMenuBar* bar, QMenu* menu);

} // namespace krivel
