// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialogs: the modal boxes of the program. Boxes without a title of their own
// show the application's title "КРИВЕЛЬ"; only the frame sketch's input boxes
// carry one ("Line").
#include "draw/textcatalogue.h"

#include <optional>
#include <string>

namespace krivel {

// The answers of the box that asks whether to save a problem's changes.
enum class SaveAnswer { Save, DontSave, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box with an OK button.
    virtual void message(const std::string& text) = 0;
    // A Yes/No box; true for Yes.
    virtual bool question(const std::string& text) = 0;
    // A box with «Сохранить», «Не сохранять» and «Отмена» (Esc cancels).
    virtual SaveAnswer saveQuestion(const std::string& text) = 0;
    // An input box with an empty answer field; nullopt when cancelled.
    virtual std::optional<std::string> input(const std::string& prompt,
                                             const std::string& title = std::string()) = 0;
    // The input box of a catalogue prompt: `prompt` is the row's text as shown
    // (a series' stem with its slot number). The box carries the id, so that
    // F1 there opens the row's topic.
    virtual std::optional<std::string> ask(TextId id, const std::string& prompt)
    {
        static_cast<void>(id);
        return input(prompt);
    }
};

} // namespace krivel
