// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON reader under the problem file: what RFC 8259 allows reads, what it
// does not is refused at the byte where it stops fitting.
#include "problemfile/json.h"

#include <gtest/gtest.h>

#include <string>

namespace krivel::json {
namespace {

TEST(JsonTest, ReadsEveryKindKeepingNumberTextsAndOrder)
{
    // The text starts with a blank and ends with a newline, so white space around the value is
    // covered too.
    const ParseResult r = parse(" {\"b\": [1, -0.5e+3, 0], \"a\": {\"t\": true, \"f\": false, "
                                "\"n\": null}, \"s\": \"x\"}\n");
    ASSERT_TRUE(r.value) << r.error.what;
    const Value& v = *r.value;
    ASSERT_EQ(v.members.size(), 3u);
    // "b" comes before "a" in the text and must stay first: members keep the file's order and are
    // not sorted by name.
    EXPECT_EQ(v.members[0].first, "b");
    // The number stays as the characters written, not as -500, so a caller can convert it to its
    // own type and quote it unchanged in a message.
    EXPECT_EQ(v.member("b")->items[1].text, "-0.5e+3");
    EXPECT_EQ(v.member("a")->member("t")->boolean, true);
    EXPECT_EQ(v.member("a")->member("n")->kind, Value::Kind::Null);
    EXPECT_EQ(v.member("s")->text, "x");
    // Columns count from one and point at the value, not its key: the key "s" starts at column 66,
    // and the quote opening "x" is at 71.
    EXPECT_EQ(v.member("s")->column, 71);
}

TEST(JsonTest, EscapesAndSurrogatePairsBecomeUtf8)
{
    const ParseResult r = parse(R"("\"\\\/\b\f\n\r\t\u0041\u043a\ud835\udf1b")");
    ASSERT_TRUE(r.value) << r.error.what;
    // The pair d835 df1b joins to 0x10000 + 0x35 * 0x400 + 0x31B = 0x1D71B, which takes four bytes
    // in UTF-8. Converting the halves separately would give two invalid three-byte sequences.
    EXPECT_EQ(r.value->text, "\"\\/\b\f\n\r\tAк\xF0\x9D\x9C\x9B");
    EXPECT_EQ(parse(quote(r.value->text)).value->text, r.value->text);
}

TEST(JsonTest, WhatRfc8259RefusesIsRefusedWhereItStops)
{
    struct Case {
        const char* name;
        std::string text;
        int line, column;
        // True where the text ended too early, as in "1." or an unclosed object; false where a
        // byte is present but doesn't fit. The problem file words its message differently for the
        // two.
        bool truncated;
    };
    const Case cases[] = {
            {"leading_zero", "01", 1, 2, false},
            {"plus_sign", "+1", 1, 1, false},
            {"bare_point", "1.", 1, 3, true},
            {"exponent_without_digits", "1e+]", 1, 4, false},
            {"single_quotes", "'a'", 1, 1, false},
            {"comment", "{} // x", 1, 4, false},
            {"trailing_comma_array", "[1,]", 1, 4, false},
            {"raw_newline_in_string", "\"a\nb\"", 1, 3, false},
            {"bad_escape", "\"\\x\"", 1, 3, false},
            {"lone_low_surrogate", "\"\\udc00\"", 1, 8, false},
            {"high_surrogate_alone", "\"\\ud800x\"", 1, 8, false},
            {"overlong_utf8", "\"\xC0\xAF\"", 1, 2, false},
            {"encoded_surrogate", "\"\xED\xA0\x80\"", 1, 2, false},
            {"beyond_unicode", "\"\xF4\x90\x80\x80\"", 1, 2, false},
            {"cut_utf8", "\"\xD0", 1, 3, true},
            {"byte_order_mark", "\xEF\xBB\xBF{}", 1, 1, false},
            {"second_line", "{\n  \"a\" 1}", 2, 7, false},
            {"unclosed_object", "{\"a\": 1", 1, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParseResult r = parse(c.text);
        EXPECT_FALSE(r.value);
        EXPECT_EQ(r.error.line, c.line);
        EXPECT_EQ(r.error.column, c.column);
        EXPECT_EQ(r.error.truncated, c.truncated);
    }
}

TEST(JsonTest, NestingStopsAtItsLimit)
{
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is still allowed and one level more is not, so both sides of the boundary
    // are fixed.
    EXPECT_TRUE(parse(nested(kMaxJsonDepth)).value);
    EXPECT_FALSE(parse(nested(kMaxJsonDepth + 1)).value);
    // Never closed, and far deeper than the limit: the reader has to give up at the limit instead
    // of descending a hundred thousand levels.
    EXPECT_FALSE(parse(std::string(100000, '[')).value); // no stack runs out
}

} // namespace
} // namespace krivel::json
