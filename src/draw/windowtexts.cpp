// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/windowtexts.h"

#include "basic/numbertext.h"

namespace krivel {

// Composes the wording that tells the user which numbers a text box takes, and joins it to a
// refusal's first line. Nothing is checked or stored here: bounds and separator are printed as
// given.
std::string acceptedLine(int lower, int upper, char decimalSeparator)
{
    // Passing the bound as a std::string picks the other overload, so 0 and 10 become "от 0 до 10"
    // there.
    return acceptedLine(lower, intText(upper), decimalSeparator);
}

std::string acceptedLine(int lower, const std::string& upperText, char decimalSeparator)
{
    return "Допустимо: число от " + intText(lower) + " до " + upperText +
            " (дробное округляется до целого), десятичный разделитель на этом компьютере «" +
            std::string(1, decimalSeparator) + "».";
}

std::string acceptedFractionLine(int lower, int upper, char decimalSeparator)
{
    return "Допустимо: число от " + intText(lower) + " до " + intText(upper) +
            " (дробное сохраняется), десятичный разделитель на этом компьютере «" +
            std::string(1, decimalSeparator) + "».";
}

std::string acceptedAnyNumberLine(char decimalSeparator)
{
    return "Допустимо: число, десятичный разделитель на этом компьютере «" +
            std::string(1, decimalSeparator) + "».";
}

std::string withAcceptedLine(const char* firstLine, const std::string& accepted)
{
    // firstLine must not be null; an empty accepted still leaves the line break.
    return std::string(firstLine) + "\n" + accepted;
}

} // namespace krivel
