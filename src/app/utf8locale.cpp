// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/utf8locale.h"

#include <clocale>
#include <cstring>
#include <initializer_list>
#include <langinfo.h>

namespace krivel {

namespace {
bool utf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }
} // namespace

bool useUtf8CharacterTypes()
{
    if (utf8())
        return true;
    // setlocale returns null and changes nothing when the system lacks a name, so the next is
    // tried; utf8() then confirms the character set actually in force.
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
        if (std::setlocale(LC_CTYPE, name) && utf8())
            return true;
    return false;
}

void useCNumberFormats() { std::setlocale(LC_NUMERIC, "C"); }

} // namespace krivel
