// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The messages of the solution window and of the drawing window's «Лист»
// menu (the printer road's own are in print/printmessages.h).

namespace krivel {

inline constexpr const char* kBadValueMessage = "Введите корректное значение !";
// Followed by the reason: a file the student chose could not be written.
inline constexpr const char* kNotSavedMessage = "Файл не сохранён: ";

} // namespace krivel
