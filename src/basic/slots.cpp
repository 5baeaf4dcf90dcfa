// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/slots.h"

#include "basic/parse.h"

namespace krivel {

std::optional<int> slotCount(const std::string& countText, char separator)
{
    if (countText == "0")
        return 0;
    const auto n = parseInt16(countText, separator);
    // The range applies to the rounded count: with '.' as separator, "25.4" gives 25, "25.5" gives
    // 26 and fails.
    if (!n || *n < 0 || *n > kSlots)
        return std::nullopt;
    return static_cast<int>(*n);
}

} // namespace krivel
