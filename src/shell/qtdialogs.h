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
};

} // namespace krivel
