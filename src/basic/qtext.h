// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt side of number semantics: the system locale's decimal separator, and
// UTF-8 <-> QString for the core's texts.
#include <QString>

#include <string>

namespace krivel {

char systemDecimalSeparator();
QString toQ(const std::string& utf8);
std::string fromQ(const QString& text);

} // namespace krivel
