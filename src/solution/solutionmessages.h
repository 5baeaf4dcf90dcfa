// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The messages of the solution window and of the drawing window's «Лист»
// menu (the printer road's own are in print/printmessages.h), rows of the text
// catalogue.
#include "draw/textcatalogue.h"

namespace krivel {

inline constexpr const char* kBadValueMessage = text(TextId::WrongValue);
// Followed by the reason: a file the student chose could not be written.
inline constexpr const char* kNotSavedMessage = text(TextId::FileNotSaved);

} // namespace krivel
