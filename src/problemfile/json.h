// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small strict JSON reader and the writing helpers of the problem file.
//
// The reader accepts exactly RFC 8259 JSON text in UTF-8: one value, blanks
// around it, no comments, no trailing commas, no byte order mark, no
// duplicate object keys, strings of valid UTF-8 (escapes \uXXXX with their
// surrogate pairs), nesting at most kMaxJsonDepth deep. A number keeps its
// text, so that each field converts it to its own type without a detour
// through double. On failure it names the line and column (both from 1) of
// the first byte that does not fit.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krivel::json {

constexpr int kMaxJsonDepth = 16;

struct Value {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text; // a string's contents, or a number's text as written
    std::vector<Value> items;
    std::vector<std::pair<std::string, Value>> members; // in the file's order
    int line = 1;                                       // where the value starts
    int column = 1;

    // The member called `key`, or nullptr.
    const Value* member(std::string_view key) const;
};

struct ParseError {
    int line = 1;
    int column = 1;
    bool truncated = false; // the text ends before the value does
    std::string what;       // in Russian: what was expected there
};

struct ParseResult {
    std::optional<Value> value;
    ParseError error;
};

ParseResult parse(std::string_view text);

// A JSON string literal of UTF-8 text: quotes, \" \\ and control characters
// escaped, everything else as it is.
std::string quote(std::string_view utf8);

} // namespace krivel::json
