// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// QtDialogs: the real modal boxes, with the application title "КРИВЕЛЬ" and
// Russian buttons whatever the system language.
#include "shell/apptitle.h"
#include "shell/dialogs.h"

class QWidget;

namespace krivel {

class QtDialogs : public Dialogs {
public:
    void message(const std::string& text) override;
    bool question(const std::string& text) override;
    SaveAnswer saveQuestion(const std::string& text) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title) override;
    std::optional<std::string> ask(TextId id, const std::string& prompt) override;
};

// The property of an input box that holds the id of its prompt (an int).
inline constexpr const char* kPromptIdProperty = "krivelPromptId";

} // namespace krivel
