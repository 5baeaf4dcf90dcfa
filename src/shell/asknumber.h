// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prompt series of the task windows ask each number the same way: an
// input box until its answer reads as a number, the message "Введите
// корректное значение !" (given by the caller) after every answer that does
// not, and nothing when the student cancels, which ends the series. A prompt
// of the text catalogue is asked with its id (`id`), so the box carries it.
#include "shell/dialogs.h"

#include <optional>
#include <string>

namespace krivel {

// parse: the answer text -> std::optional<T>, nullopt when it is no value.
template <class Parse>
auto askNumber(Dialogs& dialogs, const std::string& prompt, const std::string& badMessage,
               Parse parse, std::optional<TextId> id = std::nullopt)
        -> decltype(parse(std::string()))
{
    for (;;) {
        const auto answer = id ? dialogs.ask(*id, prompt) : dialogs.input(prompt);
        if (!answer)
            return std::nullopt;
        if (auto v = parse(*answer))
            return v;
        dialogs.message(badMessage);
    }
}

} // namespace krivel
