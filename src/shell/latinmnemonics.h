// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Russian mnemonics that also answer in a Latin keyboard layout: in a menu
// bar, a menu or a box of buttons, the Latin letter of a Russian one (Н — N,
// О — O, С — S, З — Z, К — K, В — V, Е — E, …) picks the entry or presses
// the button underlined with it, as the Russian letter does. Letters without
// a one-letter Latin twin answer only in the Russian layout.
class QWidget;

namespace krivel {

// The Latin twin of an upper-case Russian letter, or 0.
char latinTwin(char32_t russian);

// Lets `menuOrBar` take Latin letters for its entries' Russian mnemonics.
void latinMnemonics(QWidget& menuOrBar);
// Lets the buttons of `box` (a message box: a letter alone presses a button,
// with Alt or without) answer their Latin letters.
void latinButtonMnemonics(QWidget& box);

} // namespace krivel
