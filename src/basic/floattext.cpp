// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/floattext.h"

#include "basic/readdecimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace krivel {

namespace {

// A decimal digits * 10^(exponent - digits.size() + 1): d.ddd e exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

template <class T>
bool readsBack(const Decimal& d, T v)
{
    const std::string t = d.digits + "e" + std::to_string(d.exponent - int(d.digits.size()) + 1);
    T back = 0;
    const auto r = readDecimal(t.data(), t.data() + t.size(), back);
    return r.ec == std::errc() && back == v;
}

// The decimal one unit of its last digit away.
Decimal step(Decimal d, int by)
{
    std::string& s = d.digits;
    if (by > 0) {
        std::size_t i = s.size();
        while (i > 0 && s[i - 1] == '9')
            s[--i] = '0';
        if (i == 0) {
            s.insert(s.begin(), '1');
            s.pop_back();
            ++d.exponent;
        } else {
            ++s[i - 1];
        }
    } else {
        std::size_t i = s.size();
        while (i > 0 && s[i - 1] == '0')
            s[--i] = '9';
        if (i == 0)
            return d; // never below the least of its length
        --s[i - 1];
        if (s[0] == '0' && s.size() > 1) {
            s.erase(s.begin());
            s += '9';
            --d.exponent;
        }
    }
    return d;
}

// The fewest digits of a positive finite float or double that read back as
// it, the nearest to it when more than one do (at most 9 for a float, 17 for
// a double: so many always do).
template <class T>
Decimal shortest(T v)
{
    constexpr int kMostDigits = sizeof(T) == sizeof(float) ? 9 : 17;
    for (int k = 1;; ++k) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.*e", k - 1, double(v));
        Decimal nearest;
        const char* p = buf;
        for (; *p != 'e'; ++p)
            if (*p != '.')
                nearest.digits += *p;
        nearest.exponent = std::atoi(p + 1);
        if (readsBack(nearest, v) || k >= kMostDigits)
            return nearest;
        // Beside a power of two the gap below is half the gap above: a
        // decimal on the far side may read back where the nearest does not.
        for (int by : {1, -1}) {
            const Decimal other = step(nearest, by);
            if (other.digits.size() == nearest.digits.size() && readsBack(other, v))
                return other;
        }
    }
}

template <class T>
std::string shortestText(T v)
{
    if (std::isnan(v))
        return std::signbit(v) ? "-nan" : "nan";
    const std::string sign = std::signbit(v) ? "-" : "";
    if (std::isinf(v))
        return sign + "inf";
    if (v == 0)
        return sign + "0";
    const Decimal d = shortest(std::fabs(v));
    const int n = int(d.digits.size());

    std::string scientific = d.digits.substr(0, 1);
    if (n > 1)
        scientific += "." + d.digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    scientific += exp;

    std::string fixed;
    if (d.exponent < 0) {
        fixed = "0." + std::string(std::size_t(-d.exponent - 1), '0') + d.digits;
    } else if (d.exponent + 1 >= n) {
        // A whole number: written as it is, every digit exact.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", double(std::fabs(v)));
        fixed = buf;
    } else {
        fixed = d.digits.substr(0, std::size_t(d.exponent + 1)) + "." +
                d.digits.substr(std::size_t(d.exponent + 1));
    }
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

} // namespace

std::string shortestFloatText(float v) { return shortestText(v); }

std::string shortestDoubleText(double v) { return shortestText(v); }

} // namespace krivel
