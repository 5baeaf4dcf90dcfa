// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/solutiontext.h"

#include "basic/numbertext.h"

#include <cmath>

namespace krivel {

std::string SolutionText::num(double v, double scale) const
{
    if (std::abs(v) <= 1e-12 * std::abs(scale))
        v = 0;
    return sevenDigitText(v, m_sep);
}

std::string SolutionText::abs(double v, double scale) const { return num(std::abs(v), scale); }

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
