// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripteddialogs.h"

namespace krivel {

void ScriptedDialogs::message(const std::string& text) { m_log.push_back("message: " + text); }

bool ScriptedDialogs::question(const std::string& text)
{
    // Logged before the queue is looked at, so a box without an answer is in the log as well.
    m_log.push_back("question: " + text);
    if (m_questions.empty()) {
        ++m_unanswered;
        return false;
    }
    // Copied out first, since pop_front() destroys the element.
    bool a = m_questions.front();
    m_questions.pop_front();
    return a;
}

SaveAnswer ScriptedDialogs::saveQuestion(const std::string& text)
{
    m_log.push_back("save question: " + text);
    if (m_saves.empty()) {
        ++m_unanswered;
        return SaveAnswer::Cancel;
    }
    const SaveAnswer a = m_saves.front();
    m_saves.pop_front();
    return a;
}

std::optional<std::string> ScriptedDialogs::ask(TextId id, const std::string& prompt)
{
    // Only this path records an id. The empty title makes input() log the plain "input: " form,
    // and the answer comes from the same queue.
    m_promptIds.push_back(id);
    return input(prompt, std::string());
}

std::optional<std::string> ScriptedDialogs::input(const std::string& prompt,
                                                  const std::string& title)
{
    m_log.push_back((title.empty() ? std::string("input: ") : "input[" + title + "]: ") + prompt);
    if (m_inputs.empty()) {
        ++m_unanswered;
        return std::nullopt;
    }
    // May be the empty value queued by cancel(): the caller sees the same result as with an empty
    // queue, but `m_unanswered` does not grow.
    auto a = m_inputs.front();
    m_inputs.pop_front();
    return a;
}

ScriptedDialogs& ScriptedDialogs::answer(const std::string& text)
{
    m_inputs.emplace_back(text);
    return *this;
}
ScriptedDialogs& ScriptedDialogs::cancel()
{
    m_inputs.emplace_back(std::nullopt);
    return *this;
}
ScriptedDialogs& ScriptedDialogs::yes()
{
    m_questions.push_back(true);
    return *this;
}
ScriptedDialogs& ScriptedDialogs::no()
{
    m_questions.push_back(false);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerSave(SaveAnswer answer)
{
    m_saves.push_back(answer);
    return *this;
}

// Searching backwards from position 0 matches only at the start of an entry. The 9 characters cut
// are "message: ", so the prefix must stay as message() writes it.
std::vector<std::string> ScriptedDialogs::messages() const
{
    std::vector<std::string> out;
    for (const auto& l : m_log)
        if (l.rfind("message: ", 0) == 0)
            out.push_back(l.substr(9));
    return out;
}

// Cuts after the first ": ", which removes either prefix: "input: b" and "input[A]: b" both give
// "b".
std::vector<std::string> ScriptedDialogs::prompts() const
{
    std::vector<std::string> out;
    for (const auto& l : m_log)
        if (l.rfind("input", 0) == 0)
            out.push_back(l.substr(l.find(": ") + 2));
    return out;
}

} // namespace krivel
