// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/webentries.h"

#include "basic/floattext.h"
#include "basic/parse.h"
#include "composite/compositeprofiles.h"

namespace krivel {

std::string typedBoxValue(std::string_view text, char separator)
{
    return shortestFloatText(parseSingle(text, separator).value_or(0));
}

std::string refusedField(std::string_view refusal)
{
    // The reader quotes the field's path after "поле" or "нет поля"; the
    // other refusals (the JSON's syntax, the format, the size) name none.
    for (const std::string_view before : {"поле «", "нет поля «"}) {
        const std::size_t at = refusal.find(before);
        if (at == std::string_view::npos)
            continue;
        const std::size_t from = at + before.size();
        const std::size_t to = refusal.find("»", from);
        if (to != std::string_view::npos)
            return std::string(refusal.substr(from, to - from));
    }
    return "";
}

std::vector<std::string> profileRows(std::string_view shape)
{
    const std::pair<std::string_view, ProfileKind> kinds[] = {
            {"i-beam", ProfileKind::IBeam},
            {"channel", ProfileKind::Channel},
            {"equal-angle", ProfileKind::EqualAngle},
            {"unequal-angle", ProfileKind::UnequalAngle}};
    for (const auto& [name, kind] : kinds)
        if (name == shape)
            return profileRowNames(kind);
    return {};
}

} // namespace krivel
