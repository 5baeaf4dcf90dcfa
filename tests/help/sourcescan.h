// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the program's own sources: the string constants they define and the
// argument texts of the calls they make, so a test can say what every window
// shows without a copy of it.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace krivel {

struct SourceFile {
    std::string path; // relative to the source folder: "beam/beamwindow.cpp"
    std::string text;
};

inline std::vector<SourceFile> programSources(const std::string& extension)
{
    std::vector<SourceFile> out;
    const std::filesystem::path root(KRIVEL_SOURCE_DIR);
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != extension)
            continue;
        std::ifstream in(e.path());
        std::stringstream s;
        s << in.rdbuf();
        out.push_back({std::filesystem::relative(e.path(), root).generic_string(), s.str()});
    }
    return out;
}

// The C++ escapes the sources use in their texts.
inline std::string unescape(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char c = s[++i];
        out += c == 'r' ? '\r' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

// Every `kName = "text" "more"` of a source, the literals joined.
inline std::map<std::string, std::string> stringConstants(const std::string& text)
{
    std::map<std::string, std::string> out;
    static const std::regex def(R"re(\b(k[A-Z]\w*)\s*=\s*((?:"(?:[^"\\]|\\.)*"\s*)+)[;,])re");
    static const std::regex lit(R"re("((?:[^"\\]|\\.)*)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), def), end; it != end; ++it) {
        std::string joined;
        const std::string literals = (*it)[2];
        for (std::sregex_iterator l(literals.begin(), literals.end(), lit); l != end; ++l)
            joined += unescape((*l)[1]);
        out[(*it)[1]] = joined;
    }
    return out;
}

// Every `kName = kOther;` of a source: a text named after another constant.
inline std::map<std::string, std::string> constantAliases(const std::string& text)
{
    std::map<std::string, std::string> out;
    static const std::regex alias(R"re(\b(k[A-Z]\w*)\s*=\s*(k[A-Z]\w*)\s*;)re");
    for (std::sregex_iterator it(text.begin(), text.end(), alias), end; it != end; ++it)
        out[(*it)[1]] = (*it)[2];
    return out;
}

// The texts of every source's constants, aliases followed to their text.
inline std::map<std::string, std::string> allStringConstants()
{
    std::map<std::string, std::string> texts, aliases;
    for (const char* ext : {".h", ".cpp"})
        for (const SourceFile& f : programSources(ext)) {
            for (const auto& [name, text] : stringConstants(f.text))
                texts.emplace(name, text);
            for (const auto& [name, other] : constantAliases(f.text))
                aliases.emplace(name, other);
        }
    for (int round = 0; round < 4; ++round) // an alias of an alias
        for (const auto& [name, other] : aliases)
            if (!texts.count(name) && texts.count(other))
                texts[name] = texts[other];
    return texts;
}

// The names of every `kName = <number>` of a source (bounds, not texts).
inline std::vector<std::string> numberConstants(const std::string& text)
{
    std::vector<std::string> out;
    static const std::regex def(R"re(\b(k[A-Z]\w*)\s*=\s*[-+]?\d)re");
    for (std::sregex_iterator it(text.begin(), text.end(), def), end; it != end; ++it)
        out.push_back((*it)[1]);
    return out;
}

// The body of a function or member `name(...) ... { body }` a source defines,
// empty when it defines none.
inline std::string functionBody(const std::string& text, const std::string& name)
{
    const std::regex head("(::|\\s)" + name + "\\([^;{)]*\\)[^;{]*\\{");
    std::smatch m;
    if (!std::regex_search(text, m, head))
        return std::string();
    std::size_t i = m.position(0) + m.length(0);
    const std::size_t start = i;
    for (int depth = 1; i < text.size() && depth > 0; ++i)
        depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
    return text.substr(start, i - start);
}

// The expression a source assigns to a local `name = ...;`, empty when none.
inline std::string assignedExpression(const std::string& text, const std::string& name)
{
    const std::regex assign("\\b" + name + "\\s*=\\s*([^;]+);");
    std::smatch m;
    return std::regex_search(text, m, assign) ? std::string(m[1]) : std::string();
}

// The argument text of every call `name(...)` in a source (balanced
// parentheses; string literals are not looked into for parentheses).
inline std::vector<std::string> callArguments(const std::string& text, const std::string& name)
{
    std::vector<std::string> out;
    for (std::size_t at = text.find(name + "("); at != std::string::npos;
         at = text.find(name + "(", at + 1)) {
        const char before = at ? text[at - 1] : ' ';
        if (std::isalnum(static_cast<unsigned char>(before)) || before == '_')
            continue; // part of a longer name
        std::size_t i = at + name.size() + 1;
        int depth = 1;
        bool inString = false;
        for (; i < text.size() && depth > 0; ++i) {
            const char c = text[i];
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                --depth;
            }
        }
        out.push_back(text.substr(at + name.size() + 1, i - at - name.size() - 2));
    }
    return out;
}

// The k-constants an expression names.
inline std::vector<std::string> constantsNamed(const std::string& expression)
{
    std::vector<std::string> out;
    static const std::regex name(R"(\bk[A-Z]\w*)");
    for (std::sregex_iterator it(expression.begin(), expression.end(), name), end; it != end; ++it)
        out.push_back(it->str());
    return out;
}

} // namespace krivel
