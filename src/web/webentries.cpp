// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/webentries.h"

#include "basic/floattext.h"
#include "basic/numbertext.h"
#include "basic/parse.h"
#include "beam/beamentrychecks.h"
#include "composite/compositeprofiles.h"
#include "section/sectionentrychecks.h"

#include <optional>
#include <utility>

namespace krivel {

namespace {

// The check of each field the windows check as it is typed or answered.
std::optional<BeamEntry> beamEntryOf(std::string_view field)
{
    // The load tables' names carry no row number, as one check serves a whole column. The match is
    // exact: "beam.forces.pos" is found, "beam.forces[0].pos" is not.
    const std::pair<std::string_view, BeamEntry> fields[] = {
            {"beam.lo", BeamEntry::Length},
            {"beam.ps", BeamEntry::Hinge},
            {"beam.vs", BeamEntry::Hinge},
            {"beam.ks", BeamEntry::Count},
            {"beam.km", BeamEntry::Count},
            {"beam.krn", BeamEntry::Count},
            {"beam.zoom", BeamEntry::Zoom},
            {"beam.forces.pos", BeamEntry::LoadValue},
            {"beam.forces.value", BeamEntry::LoadValue},
            {"beam.forces.dir", BeamEntry::LoadValue},
            {"beam.moments.pos", BeamEntry::LoadValue},
            {"beam.moments.value", BeamEntry::LoadValue},
            {"beam.moments.dir", BeamEntry::LoadValue},
            {"beam.spanLoads.l1", BeamEntry::LoadValue},
            {"beam.spanLoads.l2", BeamEntry::LoadValue},
            {"beam.spanLoads.q", BeamEntry::LoadValue},
            {"beam.spanLoads.dir", BeamEntry::LoadValue}};
    for (const auto& [name, entry] : fields)
        if (name == field)
            return entry;
    // Not a box of the beam window; the callers then try the section's names.
    return std::nullopt;
}

std::optional<SectionEntry> sectionEntryOf(std::string_view field)
{
    // Here the kind also decides what entryValue() gives back: Whole is written as an integer and
    // Number as a single, while the counts and the own values keep their text.
    const std::pair<std::string_view, SectionEntry> fields[] = {
            {"section.ks", SectionEntry::Count},         {"section.ixText", SectionEntry::OwnI},
            {"section.iyText", SectionEntry::OwnI},      {"section.sText", SectionEntry::OwnS},
            {"section.B", SectionEntry::Whole},          {"section.H", SectionEntry::Whole},
            {"section.D", SectionEntry::Whole},          {"section.forces.F", SectionEntry::Whole},
            {"section.forces.dir", SectionEntry::Whole}, {"section.forces.X", SectionEntry::Number},
            {"section.forces.Y", SectionEntry::Number}};
    for (const auto& [name, entry] : fields)
        if (name == field)
            return entry;
    return std::nullopt;
}

} // namespace

std::string entryRefusal(std::string_view field, std::string_view text, char separator,
                         std::string_view lengthText)
{
    // The beam's names are tried first. Only these checks take lengthText; the section's do
    // without it.
    if (const auto beam = beamEntryOf(field))
        return beamEntryValue(*beam, text, separator, lengthText)
                ? ""
                : beamEntryRefusal(*beam, separator);
    if (const auto section = sectionEntryOf(field))
        return sectionEntryTakes(*section, text, separator)
                ? ""
                : sectionEntryRefusal(*section, separator);
    // A name in neither list has no check here, so its text passes.
    return "";
}

std::string entryValue(std::string_view field, std::string_view text, char separator,
                       std::string_view lengthText)
{
    // Has to come first: the lines below dereference the parsed values without a test of their own
    // and count on the text having been accepted.
    if (!entryRefusal(field, text, separator, lengthText).empty())
        return "";
    const auto beam = beamEntryOf(field);
    // Length, Hinge and Count are left out on purpose of this test and fall through to the end,
    // where the text is returned as typed.
    if (beam && (*beam == BeamEntry::LoadValue || *beam == BeamEntry::Zoom))
        return intText(*beamEntryValue(*beam, text, separator, lengthText));
    const auto section = sectionEntryOf(field);
    if (section && *section == SectionEntry::Whole)
        return intText(*parseInt16(text, separator));
    if (section && *section == SectionEntry::Number)
        return singleText(*parseSingle(text, separator), separator);
    // Also the way out for a field that neither list knows.
    return std::string(text);
}

std::string typedBoxValue(std::string_view text, char separator)
{
    // Text that does not parse counts as 0, so "abc" gives the same result as "0".
    return shortestFloatText(parseSingle(text, separator).value_or(0));
}

std::string refusedField(std::string_view refusal)
{
    // The reader quotes the field's path after "поле" or "нет поля"; the
    // other refusals (the JSON's syntax, the format, the size) name none.
    for (const std::string_view before : {"поле «", "нет поля «"}) {
        // The two openings differ in the last letter of the word, so neither is found inside the
        // other, and both have to be tried.
        const std::size_t at = refusal.find(before);
        if (at == std::string_view::npos)
            continue;
        // The path starts after the opening quote and runs up to the closing one: "поле «beam.lo»"
        // gives "beam.lo". Without a closing quote the next opening is tried.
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
    // An exact match, letter case included; any other shape gives an empty list.
    for (const auto& [name, kind] : kinds)
        if (name == shape)
            return profileRowNames(kind);
    return {};
}

} // namespace krivel
