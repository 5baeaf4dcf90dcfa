// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ScriptedDialogs: Dialogs for tests. Answers come from queues; every box
// shown is recorded in order. A box asked for with its queue empty is answered
// as if cancelled ("No" for a question, «Отмена» for the save question) and
// counted, so a test never hangs.
#include "shell/dialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace krivel {

class ScriptedDialogs : public Dialogs {
public:
    void message(const std::string& text) override;
    bool question(const std::string& text) override;
    SaveAnswer saveQuestion(const std::string& text) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title) override;
    // Logged and answered as `input`; the id is kept too.
    std::optional<std::string> ask(TextId id, const std::string& prompt) override;

    // Queue answers: an input text (or cancel) and Yes/No answers.
    ScriptedDialogs& answer(const std::string& text);
    ScriptedDialogs& cancel();
    ScriptedDialogs& yes();
    ScriptedDialogs& no();
    // The answer to the next box asking to save changes.
    ScriptedDialogs& answerSave(SaveAnswer answer);

    // Every box in order: "message: ...", "question: ...", "save question: ...",
    // "input: ..." or "input[Title]: ..." for a titled input box.
    const std::vector<std::string>& log() const { return m_log; }
    std::vector<std::string> messages() const; // texts of message boxes only
    std::vector<std::string> prompts() const;  // prompts of input boxes only
    // The ids of the input boxes asked by their prompt's id, in order.
    const std::vector<TextId>& promptIds() const { return m_promptIds; }
    int unanswered() const { return m_unanswered; }
    bool allAnswered() const { return m_inputs.empty() && m_questions.empty() && m_saves.empty(); }
    // Forgets the answers no box took, input texts and Yes/No alike; no box
    // is shown or logged.
    void dropPending()
    {
        m_inputs.clear();
        m_questions.clear();
        m_saves.clear();
    }
    void clearLog()
    {
        m_log.clear();
        m_promptIds.clear();
    }

private:
    std::deque<std::optional<std::string>> m_inputs;
    std::deque<bool> m_questions;
    std::deque<SaveAnswer> m_saves;
    std::vector<std::string> m_log;
    std::vector<TextId> m_promptIds;
    int m_unanswered = 0;
};

} // namespace krivel
