// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the solution writes its numbers and terms: the program's number text
// (up to 7 significant digits, the locale's decimal separator) for values
// computed exactly in double.
#include <string>
#include <vector>

namespace krivel {

class SolutionText {
public:
    explicit SolutionText(char separator) : m_sep(separator) { }

    // A value: 7 significant digits, "-" for negatives, no exponent unless
    // the digits do not reach; noise below 1E-12 of `scale` is written 0.
    std::string num(double v, double scale = 0) const;
    // |v|
    std::string abs(double v, double scale = 0) const;
    // A term of a sum: " + 3·2" / " − 3·2" (the first without the leading
    // plus); `body` is written after the sign and should not carry one.
    static std::string term(bool negative, const std::string& body, bool first);
    // A polynomial c0 + c1·z + c2·z² as the textbook writes it ("0" if all vanish).
    std::string polynomial(const std::vector<double>& c, const std::string& var,
                           double scale) const;

    char separator() const { return m_sep; }

private:
    char m_sep;
};

} // namespace krivel
