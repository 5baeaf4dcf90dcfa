// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/qtext.h"

#include <QLocale>

namespace krivel {

char systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // Every locale the program meets uses '.' or ','; anything wider than one
    // byte falls back to '.'.
    if (point.size() == 1 && point.at(0).unicode() < 128)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

QString toQ(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string fromQ(const QString& text) { return text.toStdString(); }

} // namespace krivel
