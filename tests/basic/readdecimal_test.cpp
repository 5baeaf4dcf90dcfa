// SPDX-License-Identifier: GPL-3.0-or-later
// The portable number forms against the desktop library's std::from_chars
// and std::to_chars, which read and write the same grammar and round
// correctly: readDecimal gives the same value to the bit, the same error and
// the same end on boundaries, halfway points and random texts;
// shortestFloatText the same text.
#include "basic/floattext.h"
#include "basic/readdecimal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace krivel {
namespace {

template <typename T>
void expectSameAsLibrary(const std::string& text)
{
    SCOPED_TRACE(text.size() > 120 ? text.substr(0, 120) + "…" : text);
    const char* b = text.data();
    const char* e = b + text.size();
    T ours = T(-7), theirs = T(-7);
    const auto r = readDecimal(b, e, ours);
    const auto s = std::from_chars(b, e, theirs);
    ASSERT_EQ(r.ec, s.ec);
    ASSERT_EQ(r.ptr - b, s.ptr - b);
    ASSERT_EQ(std::signbit(ours), std::signbit(theirs));
    ASSERT_TRUE(ours == theirs || (std::isnan(ours) && std::isnan(theirs)))
            << ours << " " << theirs;
}

struct Exact {
    const char* text;
    double value; // -7: left as it was
    std::errc ec;
    int used;
};

TEST(ReadDecimal, BoundariesOfTheDoubleRange)
{
    const double least = std::ldexp(1.0, -1074);
    const Exact cases[] = {
            {"4.9406564584124654e-324", least, std::errc(), 23},
            // Just above half the least subnormal rounds up, at or below it to zero.
            {"2.4703282292062328e-324", least, std::errc(), 23},
            {"2.4703282292062327e-324", -7, std::errc::result_out_of_range, 23},
            {"1e-400", -7, std::errc::result_out_of_range, 6},
            {"1e400", -7, std::errc::result_out_of_range, 5},
            {"1.7976931348623158e308", DBL_MAX, std::errc(), 22},
            {"1.7976931348623159e308", -7, std::errc::result_out_of_range, 22},
            {"2.2250738585072014e-308", DBL_MIN, std::errc(), 23},
            {"0e999999999999999999999", 0, std::errc(), 23},
            {"1e-999999999999999999999", -7, std::errc::result_out_of_range, 24},
            {"-0", -0.0, std::errc(), 2},
            {"1e", 1, std::errc(), 1},
            {"1e+", 1, std::errc(), 1},
            {".5", 0.5, std::errc(), 2},
            {"5.", 5, std::errc(), 2},
            {"-.25e1", -2.5, std::errc(), 6},
            {"0x10", 0, std::errc(), 1},
            {".", -7, std::errc::invalid_argument, 0},
            {"-", -7, std::errc::invalid_argument, 0},
            {"+1", -7, std::errc::invalid_argument, 0},
            {" 1", -7, std::errc::invalid_argument, 0},
            {"inf", -7, std::errc::invalid_argument, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double v = -7;
        const auto r = readDecimal(c.text, c.text + std::strlen(c.text), v);
        EXPECT_EQ(r.ec, c.ec);
        EXPECT_EQ(r.ptr - c.text, c.used);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(std::signbit(v), std::signbit(c.value));
    }
}

TEST(ReadDecimal, BoundariesOfTheFloatRange)
{
    for (const char* t :
         {"1e-40", "1e-46", "7e-46", "7.006492321624085e-46", "7.006492321624086e-46", "1.4e-45",
          "1.17549435e-38", "3.4028235e38", "3.4028235677973366e38", "3.40282357e38", "1e39", "0.1",
          "16777217", "16777219"})
        expectSameAsLibrary<float>(t);
}

// Every double written with 17 digits, every float with 9, reads back to
// itself; shorter forms agree with the library.
TEST(ReadDecimal, RoundTripsRandomValues)
{
    std::mt19937_64 rng(28);
    char buf[64];
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d))
            continue;
        std::snprintf(buf, sizeof buf, "%.17g", d);
        double back = 0;
        readDecimal(buf, buf + std::strlen(buf), back);
        ASSERT_EQ(std::memcmp(&back, &d, sizeof d), 0) << buf;
        std::snprintf(buf, sizeof buf, "%.*e", int(rng() % 17), d);
        expectSameAsLibrary<double>(buf);

        const uint32_t fbits = uint32_t(bits >> 32);
        float f;
        std::memcpy(&f, &fbits, sizeof f);
        if (!std::isfinite(f))
            continue;
        std::snprintf(buf, sizeof buf, "%.9g", double(f));
        float fback = 0;
        readDecimal(buf, buf + std::strlen(buf), fback);
        ASSERT_EQ(std::memcmp(&fback, &f, sizeof f), 0) << buf;
        std::snprintf(buf, sizeof buf, "%.*e", int(rng() % 9), double(f));
        expectSameAsLibrary<float>(buf);
    }
}

// The exact decimal of the point halfway between two neighbours, and the
// same a last digit below and above it: the cases only exact arithmetic
// rounds right. Subnormal neighbours have the longest such decimals.
TEST(ReadDecimal, HalfwayPointsRoundToEven)
{
    std::mt19937_64 rng(2028);
    for (int i = 0; i < 600; ++i) {
        double d;
        if (i % 3 == 0)
            d = std::ldexp(double(rng() % (uint64_t(1) << 52)), -1074); // subnormal
        else
            d = std::ldexp(1.0 + double(rng() % (uint64_t(1) << 52)) / 4503599627370496.0,
                           int(rng() % 2000) - 1000);
        const long double mid = (static_cast<long double>(d) + std::nextafter(d, INFINITY)) / 2;
        std::vector<char> buf(1200);
        std::snprintf(buf.data(), buf.size(), "%.1100Le", mid);
        std::string exact = buf.data();
        const auto e = exact.find('e');
        std::string digits = exact.substr(0, e), exponent = exact.substr(e);
        while (digits.back() == '0')
            digits.pop_back();
        expectSameAsLibrary<double>(digits + exponent);
        std::string below = digits;
        for (std::size_t k = below.size(); k-- > 0;) {
            if (below[k] == '.')
                continue;
            if (below[k] != '0') {
                --below[k];
                break;
            }
            below[k] = '9';
        }
        expectSameAsLibrary<double>(below + exponent);
        expectSameAsLibrary<double>(digits + "1" + exponent);
        expectSameAsLibrary<double>(digits + std::string(900, '0') + "1" + exponent);
    }
}

// Texts made of the grammar's pieces in random order and length: signs,
// points, exponents with and without digits, long runs of zeros.
TEST(ReadDecimal, RandomTextsAgreeWithTheLibrary)
{
    std::mt19937 rng(7);
    const char* pieces[] = {"0",
                            "1",
                            "9",
                            "5",
                            "000000000000",
                            "123456789",
                            ".",
                            "e",
                            "E",
                            "-",
                            "+",
                            "e-3",
                            "e+40",
                            "e-330",
                            "e308",
                            "x",
                            "00000000000000000001"};
    for (int i = 0; i < 30000; ++i) {
        std::string t;
        const int n = 1 + int(rng() % 8);
        for (int k = 0; k < n; ++k)
            t += pieces[rng() % (sizeof pieces / sizeof *pieces)];
        expectSameAsLibrary<double>(t);
        expectSameAsLibrary<float>(t);
    }
}

template <class T>
std::string libraryText(T v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

TEST(ShortestFloatText, WritesWhatTheLibraryWrites)
{
    // Powers of two (the gap below half the gap above), whole numbers past
    // the digits, the ends of the range, the switch to the scientific form.
    for (float v : {0.0f,          -0.0f,           0.1f,         1e-5f,       1e-4f,       0.001f,
                    1e10f,         1234567936.0f,   123456789.0f, 16777216.0f, 16777218.0f, 1e8f,
                    3.4028235e38f, 1.17549435e-38f, 1.4e-45f,     8388608.0f,  0.5f,        -2.75f,
                    1e15f,         9.999999e-5f,    65536.0f})
        EXPECT_EQ(shortestFloatText(v), libraryText(v)) << v;
    for (int e = -149; e <= 127; ++e)
        EXPECT_EQ(shortestFloatText(std::ldexp(1.0f, e)), libraryText(std::ldexp(1.0f, e))) << e;
    std::mt19937 rng(26);
    for (int i = 0; i < 40000; ++i) {
        uint32_t bits = rng();
        if (i % 3 == 0) // whole numbers and short decimals, as problems hold them
            bits = i % 2 ? 0x4B800000u + rng() % 0x8000000u : 0x3F800000u + rng() % 0x2000000u;
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) {
            ASSERT_EQ(shortestFloatText(f), libraryText(f)) << bits;
        }
    }
}

TEST(ShortestDoubleText, WritesWhatTheLibraryWrites)
{
    for (double v : {0.0, -0.0, 0.1, 1e-5, 0.3, 1.0 / 3, 2.0 / 3 * 1e-8, 9007199254740993.0, 1e22,
                     1.2345678901234568e20, 1.7976931348623157e308, 2.2250738585072014e-308,
                     4.9e-324, -0.05999999999999999})
        EXPECT_EQ(shortestDoubleText(v), libraryText(v)) << v;
    for (int e = -1074; e <= 1023; e += 7)
        EXPECT_EQ(shortestDoubleText(std::ldexp(1.0, e)), libraryText(std::ldexp(1.0, e))) << e;
    std::mt19937_64 rng(26);
    for (int i = 0; i < 40000; ++i) {
        uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (i % 2 == 0) // lengths in metres, as an outline holds them
            d = double(int64_t(rng() % 2000001) - 1000000) * 1e-6 + double(rng() % 1000) * 1e-16;
        if (std::isfinite(d)) {
            ASSERT_EQ(shortestDoubleText(d), libraryText(d)) << bits;
        }
    }
}

} // namespace
} // namespace krivel
