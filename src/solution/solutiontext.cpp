// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/solutiontext.h"

#include "basic/numbertext.h"

#include <algorithm>
#include <cmath>

namespace krivel {

namespace {
// Turns numbers into the marked-up text of the solution. Values go through num, which drops noise,
// and figures of the sheet through single; both end in typeset, which sets the minus sign and the
// power of ten. The stress, factor and polynomial writers build on num, so they share its rounding
// and zero rule.
constexpr const char* kMinus = "−"; // U+2212
} // namespace

// "-1.5E-08" -> "−1.5·10^{−8}", "2E+10" -> "2·10^{10}", "-3" -> "−3".
std::string SolutionText::typeset(const std::string& text)
{
    std::string mantissa = text, power;
    const std::size_t e = text.find('E');
    if (e != std::string::npos) {
        mantissa = text.substr(0, e);
        const bool negative = text[e + 1] == '-';
        // Skips the E and the sign after it, so the exponent must carry a sign, as in "E+10".
        std::string digits = text.substr(e + 2);
        // Drops leading zeros but keeps the last digit: "08" becomes "8" and "00" becomes "0".
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        power = "·10^{" + std::string(negative ? kMinus : "") + digits + "}";
    }
    if (!mantissa.empty() && mantissa[0] == '-')
        mantissa = kMinus + mantissa.substr(1);
    return mantissa + power;
}

std::string SolutionText::single(float v) const { return typeset(singleText(v, m_sep)); }

std::string SolutionText::num(double v, double scale) const
{
    // With a scale of 5000, anything up to 5E-9 is written 0. With the default scale of 0 only
    // zero itself passes, which also turns -0.0 into a plain 0.
    if (std::abs(v) <= 1e-12 * std::abs(scale))
        v = 0;
    return typeset(sevenDigitText(v, m_sep));
}

std::string SolutionText::abs(double v, double scale) const { return num(std::abs(v), scale); }

std::string SolutionText::factor(double v, double scale) const
{
    const std::string s = num(v, scale);
    // Tests the finished text, not v: -1E-15 at a scale of 10 is already "0" and gets no brackets.
    return s.rfind(kMinus, 0) == 0 ? "(" + s + ")" : s;
}

SolutionText::StressUnit SolutionText::stressUnit(double pascals)
{
    const double a = std::abs(pascals);
    // Written as a negation so that NaN, which fails every comparison, also ends in Па.
    if (!(a >= 1e4))
        return {1, "Па"};
    if (a < 1e7)
        return {1e3, "кПа"};
    if (a < 1e10)
        return {1e6, "МПа"};
    return {1e9, "ГПа"};
}

std::string SolutionText::stress(double pascals, StressUnit unit) const
{
    return num(pascals / unit.pascals) + " " + unit.name;
}

std::string SolutionText::stress(double pascals) const
{
    return stress(pascals, stressUnit(pascals));
}

std::string SolutionText::term(bool negative, const std::string& body, bool first)
{
    if (first)
        return negative ? "−" + body : body;
    return (negative ? " − " : " + ") + body;
}

std::string SolutionText::polynomial(const std::vector<double>& c, const std::string& var,
                                     double scale) const
{
    std::string s;
    bool first = true;
    // The index is the power, and only ^{2} is written, so c may hold at most three coefficients.
    // With scale 10, {0, 1, -3} in z gives "z − 3·z^{2}": the zero is skipped, the factor 1 is
    // left out and the sign comes from term.
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (std::abs(c[i]) <= 1e-12 * std::abs(scale) || c[i] == 0)
            continue;
        std::string body;
        const double a = std::abs(c[i]);
        if (i == 0)
            body = num(a);
        else {
            body = a == 1 ? "" : num(a) + "·";
            body += var;
            if (i == 2)
                body += "^{2}";
        }
        s += term(c[i] < 0, body, first);
        first = false;
    }
    return first ? "0" : s;
}

} // namespace krivel
