// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the solution writes its numbers and terms: up to 7 significant digits
// with the locale's decimal separator for values computed exactly in double,
// as a textbook prints them: the minus sign U+2212, and a power of ten
// written 1.5·10^{−8} where the digits do not reach (never "1.5E-08").
#include <string>
#include <vector>

namespace krivel {

class SolutionText {
public:
    explicit SolutionText(char separator) : m_sep(separator) { }

    // A value: 7 significant digits, "−" for negatives, a power of ten only
    // where the digits do not reach; noise below 1E-12 of `scale` is written 0.
    std::string num(double v, double scale = 0) const;
    // |v|
    std::string abs(double v, double scale = 0) const;
    // A figure the sheet shows (its single or double number text), typeset
    // like the solution's own numbers: "1,094742E+08" -> "1,094742·10^{8}".
    std::string single(float v) const;
    static std::string typeset(const std::string& numberText);

    // A factor in a product: a negative one in brackets, "(−2)".
    std::string factor(double v, double scale = 0) const;

    // The unit of a stress that keeps 1..4 digits before the separator:
    // Па below 10^4, кПа below 10^7, МПа below 10^10, ГПа above; `pascals`
    // is the largest magnitude the unit must carry.
    struct StressUnit {
        double pascals = 1; // Pa in one unit
        const char* name = "Па";
    };
    static StressUnit stressUnit(double pascals);
    // sigma (Pa) in `unit`, with the unit's name: "68.75 Па", "−1.2 МПа".
    std::string stress(double pascals, StressUnit unit) const;
    // sigma (Pa) in its own unit.
    std::string stress(double pascals) const;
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
