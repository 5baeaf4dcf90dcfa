// SPDX-License-Identifier: GPL-3.0-or-later
#include "problemfile/json.h"

#include <cstdint>

namespace krivel::json {

// Reads JSON text into a tree of Value nodes and, the other way, quotes a string for output. A
// Parser goes through the bytes from front to back by recursive descent: value() picks a handler
// by the first byte, and object() and array() call value() again for what they hold. The handlers
// share one position, with its line and column, and leave it just past what they accepted. A
// handler that fails records the error and returns false, and its callers pass that straight up,
// so the first error is the one reported.
const Value* Value::member(std::string_view key) const
{
    // A linear scan that compares whole keys. object() runs it for each new key, so the cost of
    // reading an object grows with the square of its member count.
    for (const auto& m : members)
        if (m.first == key)
            return &m.second;
    return nullptr;
}

namespace {

// Holds a view of the text, not a copy, so the text must outlive the parser. The position is never
// reset: one object serves one run().
class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) { }

    ParseResult run()
    {
        ParseResult r;
        skipBlanks();
        Value v;
        if (!value(v, 0)) {
            r.error = m_error;
            return r;
        }
        skipBlanks();
        if (m_pos != m_text.size()) {
            fail("после конца данных идёт лишний текст");
            r.error = m_error;
            return r;
        }
        r.value = std::move(v);
        return r;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    // Does not check the end itself: callers must have ruled out atEnd() first. The same holds for
    // advance().
    char peek() const { return m_text[m_pos]; }

    // Moves one byte on, keeping the line and column of the next byte. The
    // column counts bytes: a Cyrillic letter takes two.
    void advance()
    {
        if (m_text[m_pos] == '\n') {
            ++m_line;
            m_column = 1;
        } else {
            ++m_column;
        }
        ++m_pos;
    }

    // Reports the current position, so a caller must not have stepped past the offending byte. At
    // the end of the text `what` is replaced by the message for a cut-off file, which is why
    // callers that have just seen atEnd() pass an empty string.
    bool fail(const char* what)
    {
        m_error.line = m_line;
        m_error.column = m_column;
        m_error.truncated = atEnd();
        m_error.what = atEnd() ? "файл обрывается" : what;
        return false;
    }

    void skipBlanks()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            advance();
    }

    // Matches byte by byte, so `trux` is reported at its x, column 4. What follows the word is not
    // looked at: in `truex` the last x is refused later, by afterItem() or run().
    bool literal(std::string_view word)
    {
        for (char c : word) {
            if (atEnd() || peek() != c)
                return fail("ожидалось значение: число, строка, true, false, null, [ или {");
            advance();
        }
        return true;
    }

    // `depth` is the number of containers around this value, 0 at the top. `v` must arrive fresh,
    // since the `false` case sets only its kind. The line and column are taken before anything is
    // consumed, so callers skip blanks first.
    bool value(Value& v, int depth)
    {
        v.line = m_line;
        v.column = m_column;
        if (atEnd())
            return fail("");
        switch (peek()) {
        case '{':
            return object(v, depth + 1);
        case '[':
            return array(v, depth + 1);
        case '"':
            v.kind = Value::Kind::String;
            return string(v.text);
        case 't':
            v.kind = Value::Kind::Bool;
            v.boolean = true;
            return literal("true");
        case 'f':
            v.kind = Value::Kind::Bool;
            return literal("false");
        case 'n':
            v.kind = Value::Kind::Null;
            return literal("null");
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9')) {
                v.kind = Value::Kind::Number;
                return number(v.text);
            }
            return fail("ожидалось значение: число, строка, true, false, null, [ или {");
        }
    }

    bool object(Value& v, int depth)
    {
        // Each level of nesting is a further level of recursion, so this limit bounds the use of
        // the stack. The outermost container has depth 1, and depth kMaxJsonDepth itself is still
        // allowed. Tested before the bracket is consumed, so the error points at it.
        if (depth > kMaxJsonDepth)
            return fail("слишком глубокая вложенность");
        v.kind = Value::Kind::Object;
        advance(); // {
        skipBlanks();
        // An empty object is accepted only here. After a comma the loop insists on a key, so
        // `{"a":1,}` fails at the brace, column 8.
        if (!atEnd() && peek() == '}') {
            advance();
            return true;
        }
        for (;;) {
            skipBlanks();
            if (atEnd() || peek() != '"')
                return fail("ожидалось имя поля в кавычках");
            const int line = m_line, column = m_column;
            std::string key;
            if (!string(key))
                return false;
            if (v.member(key)) {
                m_line = line;
                m_column = column;
                m_error = {line, column, false,
                           "поле «" + (key.size() > 40 ? key.substr(0, 40) + "…" : key) +
                                   "» повторяется"};
                return false;
            }
            skipBlanks();
            if (atEnd() || peek() != ':')
                return fail("ожидалось «:» после имени поля");
            advance();
            skipBlanks();
            Value item;
            if (!value(item, depth))
                return false;
            v.members.emplace_back(std::move(key), std::move(item));
            bool closed = false;
            if (!afterItem('}', "ожидалась запятая или «}»", closed))
                return false;
            if (closed)
                return true;
        }
    }

    // After an item of an object or an array: a comma goes on to the next
    // item, `close` ends the container (`closed`); anything else fails.
    bool afterItem(char close, const char* expected, bool& closed)
    {
        skipBlanks();
        if (atEnd())
            return fail("");
        closed = peek() == close;
        if (!closed && peek() != ',')
            return fail(expected);
        // Steps over the comma or the closing bracket, whichever was found.
        advance();
        return true;
    }

    bool array(Value& v, int depth)
    {
        if (depth > kMaxJsonDepth)
            return fail("слишком глубокая вложенность");
        v.kind = Value::Kind::Array;
        advance(); // [
        skipBlanks();
        // As in object(), a trailing comma is refused: in `[1,]` the bracket reaches value(),
        // which fails at column 4.
        if (!atEnd() && peek() == ']') {
            advance();
            return true;
        }
        for (;;) {
            skipBlanks();
            Value item;
            if (!value(item, depth))
                return false;
            v.items.push_back(std::move(item));
            bool closed = false;
            if (!afterItem(']', "ожидалась запятая или «]»", closed))
                return false;
            if (closed)
                return true;
        }
    }

    // Takes one digit or more, so `-`, `1.` and `1e+` all fail for want of a digit.
    bool digits()
    {
        if (atEnd() || peek() < '0' || peek() > '9')
            return fail("ожидалась цифра");
        while (!atEnd() && peek() >= '0' && peek() <= '9')
            advance();
        return true;
    }

    bool number(std::string& out)
    {
        const size_t start = m_pos;
        if (peek() == '-')
            advance();
        // A leading zero must stand alone: `0.5` goes on to the fraction, `01` fails at the 1.
        if (!atEnd() && peek() == '0') {
            advance();
            if (!atEnd() && peek() >= '0' && peek() <= '9')
                return fail("число не может начинаться с нуля");
        } else if (!digits()) {
            return false;
        }
        if (!atEnd() && peek() == '.') {
            advance();
            if (!digits())
                return false;
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            advance();
            if (!atEnd() && (peek() == '+' || peek() == '-'))
                advance();
            if (!digits())
                return false;
        }
        // The number is kept as written, `1.50` as "1.50"; nothing is converted, so nothing is
        // rounded or overflows here.
        out.assign(m_text.substr(start, m_pos - start));
        return true;
    }

    bool hex4(uint32_t& out)
    {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            if (atEnd())
                return fail("");
            const char c = peek();
            uint32_t d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return fail("ожидались четыре шестнадцатеричные цифры после \\u");
            // The most significant digit comes first: for 0416 `out` goes 0, 4, 65, 1046, which is
            // 0x416.
            out = out * 16 + d;
            advance();
        }
        return true;
    }

    // Expects a code point up to 0x10FFFF that is no surrogate; escape() sees to both. For 0x416
    // the two-byte branch gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x16 = 0x96.
    static void appendUtf8(std::string& out, uint32_t cp)
    {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool escape(std::string& out)
    {
        advance(); // backslash
        if (atEnd())
            return fail("");
        const char c = peek();
        const char* simple = nullptr;
        switch (c) {
        case '"':
            simple = "\"";
            break;
        case '\\':
            simple = "\\";
            break;
        case '/':
            simple = "/";
            break;
        case 'b':
            simple = "\b";
            break;
        case 'f':
            simple = "\f";
            break;
        case 'n':
            simple = "\n";
            break;
        case 'r':
            simple = "\r";
            break;
        case 't':
            simple = "\t";
            break;
        case 'u':
            break;
        default:
            return fail("неизвестная escape-последовательность");
        }
        // Moves on only once the letter is known, so an unknown escape is reported at its letter.
        advance();
        if (simple) {
            out += simple;
            return true;
        }
        uint32_t cp;
        if (!hex4(cp))
            return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF)
            return fail("одиночная вторая половина суррогатной пары");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (atEnd() || peek() != '\\')
                return fail("нет второй половины суррогатной пары");
            advance();
            if (atEnd() || peek() != 'u')
                return fail("нет второй половины суррогатной пары");
            advance();
            uint32_t low;
            if (!hex4(low))
                return false;
            if (low < 0xDC00 || low > 0xDFFF)
                return fail("неверная вторая половина суррогатной пары");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, cp);
        return true;
    }

    // One UTF-8 sequence of two to four bytes, checked: no overlong forms,
    // no surrogates, nothing beyond U+10FFFF.
    bool utf8(std::string& out)
    {
        const auto b0 = static_cast<unsigned char>(peek());
        int more;
        uint32_t cp, min;
        // 0x80 to 0xBF cannot start a sequence, 0xC0 and 0xC1 could only start overlong ones, and
        // 0xF5 and above would pass U+10FFFF. `min` is the smallest code point that needs this
        // length.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            more = 1, cp = b0 & 0x1F, min = 0x80;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            more = 2, cp = b0 & 0x0F, min = 0x800;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            more = 3, cp = b0 & 0x07, min = 0x10000;
        } else {
            return fail("текст не в кодировке UTF-8");
        }
        const size_t start = m_pos;
        const int startColumn = m_column;
        advance();
        for (int i = 0; i < more; ++i) {
            if (atEnd())
                return fail("");
            const auto b = static_cast<unsigned char>(peek());
            if ((b & 0xC0) != 0x80)
                return fail("текст не в кодировке UTF-8");
            cp = (cp << 6) | (b & 0x3F);
            advance();
        }
        // E0 80 80 decodes to 0, below its `min` of 0x800, and is refused. The position goes back
        // as well as the column: otherwise a bad sequence that ends the text would be reported as
        // a cut-off file.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            m_pos = start; // report at the start of the sequence
            m_column = startColumn;
            return fail("текст не в кодировке UTF-8");
        }
        out.append(m_text.substr(start, m_pos - start));
        return true;
    }

    // Appends to `out` without clearing it, so callers pass an empty string. After a failure it
    // may hold the part already read.
    bool string(std::string& out)
    {
        advance(); // opening quote
        for (;;) {
            if (atEnd())
                return fail("");
            const auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                advance();
                return true;
            }
            if (c == '\\') {
                if (!escape(out))
                    return false;
            } else if (c < 0x20) {
                // This refuses a raw line break too, so a string always ends on the line it began
                // on.
                return fail("управляющий символ внутри строки");
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                advance();
            } else if (!utf8(out)) {
                return false;
            }
        }
    }

    std::string_view m_text;
    size_t m_pos = 0;
    int m_line = 1;
    int m_column = 1;
    ParseError m_error;
};

} // namespace

// The text is needed only during the call: keys, strings and numbers are copied out of it.
ParseResult parse(std::string_view text) { return Parser(text).run(); }

std::string quote(std::string_view utf8)
{
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char ch : utf8) {
        // Where char is signed, the bytes of a Cyrillic letter are negative and would pass for
        // control characters below.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            // Other bytes go out as they are, without a UTF-8 check; parse() refuses the result if
            // they are not valid.
            out += ch;
        }
    }
    out += '"';
    return out;
}

} // namespace krivel::json
