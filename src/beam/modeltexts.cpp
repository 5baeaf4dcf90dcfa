// SPDX-License-Identifier: GPL-3.0-or-later
// The load listing and the report lines of a beam on any supports, in the
// bending task's manner (beamtexts.cpp): a heading and items " i) value" per
// line, so that the page wraps them as it wraps the bending report.
#include "basic/numbertext.h"
#include "beam/modelsheet.h"

#include <cmath>

namespace krivel {

namespace {

// Headings of the load listing; each ends in a blank, and item() adds another in front of its
// number.
const char* const kLength = "     Длина балки: ";
const char* const kSupportPlaces = "     Расположение опор: ";
const char* const kSupportKinds = "     Виды опор: ";
const char* const kForcePlaces = "     Расположение сил: ";
const char* const kForceValues = "     Величины сил: ";
const char* const kForceDirs = "     Направления сил: ";
const char* const kMomentPlaces = "     Расположение моментов: ";
const char* const kMomentValues = "     Величины моментов: ";
const char* const kMomentDirs = "     Направление моментов: ";
const char* const kSpanPlaces = "     Расположение распр. нагрузок: ";
const char* const kSpanValues = "     Величины распр. нагрузок: ";
const char* const kSpanDirs = "     Направление распр. нагрузок: ";

const char* const kDegree = "     Степень статической неопределимости: n= ";
const char* const kReactions = "     Реакции опор (+ вверх): ";
const char* const kWallMoments = "     Моменты заделок (+ против часовой стрелки): ";
const char* const kSupportMoments = "     Опорные моменты: ";
const char* const kMaxShear = "    Максимальное Qy: ";
const char* const kMaxMoment = "     Максимальное Mx: ";

const char* const kCrlf = "\r\n";

// The leading blank keeps items apart when they are appended one after another, so callers add no
// separator of their own.
std::string item(int number, const std::string& value)
{
    return " " + intText(number) + ") " + value;
}

// num keeps the sign; mag drops it, for values whose sense is printed on a directions line or, as
// with the extremes, not at all.
std::string num(double v, char sep) { return sevenDigitText(v, sep); }
std::string mag(double v, char sep) { return sevenDigitText(std::fabs(v), sep); }

// 0 downwards / clockwise, 1 upwards / counter-clockwise, as the bending
// listing writes directions.
std::string dir(double v) { return v > 0 ? "1" : "0"; }

// A varying load's direction: one figure while it keeps its sense, both
// where it turns.
std::string spanDir(const BeamSpan& d)
{
    // A zero end has no sense of its own, so the other end decides: q1 = 0, q2 = -2 gives "0".
    // Ends of opposite sign fall through: q1 = 1, q2 = -2 gives "1 - 0". Two zero ends give "0".
    if (d.q1 == 0 || d.q2 == 0 || (d.q1 > 0) == (d.q2 > 0))
        return dir(d.q1 != 0 ? d.q1 : d.q2);
    return dir(d.q1) + " - " + dir(d.q2);
}

// Works for any list whose elements carry an `index`, which becomes the item's number; `value`
// formats one element. An empty list leaves the bare heading, so the listing keeps the same lines
// for every beam.
template <class Items, class Value>
std::string line(const char* heading, const Items& items, Value value)
{
    std::string s = heading;
    for (const auto& it : items)
        s += item(it.index, value(it));
    return s;
}

} // namespace

// Line breaks go between lines and none follows the last, so whatever is appended must bring its
// own. Places, values and directions of one load share its index across three lines.
std::string modelLoadListing(const ModelSheet& sheet, char sep)
{
    const BeamModel& m = sheet.model;
    std::string s = kLength + num(m.length, sep) + "L";
    // One operand has to be a std::string, since two character pointers cannot be added.
    s += kCrlf + std::string(kSupportPlaces);
    for (const ModelSheetSupport& sp : sheet.supports)
        s += item(sp.number, num(sp.at, sep) + "L");
    s += kCrlf + std::string(kSupportKinds);
    for (const ModelSheetSupport& sp : sheet.supports)
        s += item(sp.number, sp.kind == SupportKind::Fixed ? "заделка" : "шарнир");
    s += kCrlf;
    s += line(kForcePlaces, m.forces, [&](const BeamForce& f) { return num(f.at, sep) + "L"; });
    s += kCrlf;
    // Only the magnitude is written here; a force of -2 shows as 2 on this line and as 0
    // (downwards) on the directions line.
    s += line(kForceValues, m.forces,
              [&](const BeamForce& f) { return mag(f.value, sep) + "q*L"; });
    s += kCrlf;
    s += line(kForceDirs, m.forces, [](const BeamForce& f) { return dir(f.value); });
    s += kCrlf;
    s += line(kMomentPlaces, m.couples, [&](const BeamCouple& c) { return num(c.at, sep) + "L"; });
    s += kCrlf;
    s += line(kMomentValues, m.couples,
              [&](const BeamCouple& c) { return mag(c.value, sep) + "q*(L^2)"; });
    s += kCrlf;
    s += line(kMomentDirs, m.couples, [](const BeamCouple& c) { return dir(c.value); });
    s += kCrlf;
    s += line(kSpanPlaces, m.spans,
              [&](const BeamSpan& d) { return num(d.l1, sep) + "L - " + num(d.l2, sep) + "L"; });
    s += kCrlf;
    s += line(kSpanValues, m.spans, [&](const BeamSpan& d) {
        // An exactly uniform load takes one figure. The signed values are compared, so q1 = 1, q2
        // = -1 still prints both magnitudes, and spanDir gives "1 - 0" for it.
        if (d.q1 == d.q2)
            return mag(d.q1, sep) + "q";
        return mag(d.q1, sep) + "q - " + mag(d.q2, sep) + "q";
    });
    s += kCrlf;
    s += line(kSpanDirs, m.spans, spanDir);
    return s;
}

// Builds the results only, without the load listing. The two breaks it starts with leave one empty
// line after a listing that ends without a break.
std::string modelReportLines(const ModelSheet& sheet, char sep)
{
    std::string s = std::string(kCrlf) + kCrlf;
    s += kDegree + intText(sheet.degree);
    // Reactions signed + upwards, the walls' moments + counter-clockwise:
    // with many supports a reaction may point either way.
    s += kCrlf + std::string(kReactions);
    for (const ModelSheetSupport& sp : sheet.supports)
        s += item(sp.number, num(sp.reaction, sep) + "q*L");
    // The walls are looked for first, so that a beam on hinges alone gets no heading without
    // items.
    bool walls = false;
    for (const ModelSheetSupport& sp : sheet.supports)
        walls = walls || sp.kind == SupportKind::Fixed;
    if (walls) {
        s += kCrlf + std::string(kWallMoments);
        // Fixed ends keep their support numbers here, so the numbering may skip: walls at supports
        // 1 and 3 print as 1) and 3).
        for (const ModelSheetSupport& sp : sheet.supports)
            if (sp.kind == SupportKind::Fixed)
                s += item(sp.number, num(sp.moment, sep) + "q*(L^2)");
    }
    if (!sheet.supportMoments.empty()) {
        s += kCrlf + std::string(kSupportMoments);
        const std::vector<int> places = supportMomentPlaces(sheet);
        for (std::size_t k = 0; k < sheet.supportMoments.size(); ++k) {
            // places[k] is an index into the supports, and the printed number is that support's
            // own. With three hinges and one moment, places is {1} and the moment is numbered 2,
            // not 1. When the counts differ places is empty, and the moments are simply numbered
            // from 1.
            const int number = places.empty()
                    ? static_cast<int>(k + 1)
                    : sheet.supports[static_cast<std::size_t>(places[k])].number;
            s += item(number, num(sheet.supportMoments[k], sep) + "q*(L^2)");
        }
    }
    // The extremes are printed as magnitudes, so the sign of Qext and Mext is lost here; only the
    // place tells which section is meant.
    s += kCrlf + std::string(kMaxShear) + mag(sheet.Qext.value, sep) +
            "q*L при z= " + num(sheet.Qext.at, sep) + "L";
    s += kCrlf + std::string(kMaxMoment) + mag(sheet.Mext.value, sep) +
            "q*(L^2) при z= " + num(sheet.Mext.at, sep) + "L";
    return s;
}

} // namespace krivel
