// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/beamtexts.h"

#include "basic/numbertext.h"
#include "basic/rounding.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace krivel {

namespace {

// The listing headings end in a blank and line() puts another before the first number, so two
// blanks stand there. A heading must not contain a blank, digits and ") " itself: itemStarts would
// take that for an item and wrapLine could break the line there.
const char* const kForcePlaces = "     Расположение сил: ";
const char* const kForceValues = "     Величины сил: ";
const char* const kForceDirs = "     Направления сил: ";
const char* const kMomentPlaces = "     Расположение моментов: ";
const char* const kMomentValues = "     Величины моментов: ";
const char* const kMomentDirs = "     Направление моментов: ";
const char* const kSpanPlaces = "     Расположение распр. нагрузок: ";
const char* const kSpanValues = "     Величины распр. нагрузок: ";
const char* const kSpanDirs = "     Направление распр. нагрузок: ";

const char* const kFirstSupport = "     Реакция первой опоры: ";
const char* const kSecondSupport = "     Реакция второй опоры: ";
const char* const kWallMoment = "     Момент заделки: ";
const char* const kWallReaction = "     Реакция заделки: ";
const char* const kMaxShear = "    Максимальное Qy: ";
const char* const kMaxMoment = "     Максимальное Mx: ";

const char* const kCrlf = "\r\n";

// A text that is no count becomes 0 here, so the listing can be shown before the entries are
// complete. It says nothing about the bad count; solveBeam refuses that with BadCount.
int listed(const std::string& countText, char separator)
{
    return loadCount(countText, separator).value_or(0);
}

// Slots are numbered from 1. Two forces at 3 and 5 give the heading followed by " 1) 3L 2) 5L".
// itemStarts finds the items again by this " i) " form, so the two must change together.
template <class Table, class Item>
std::string line(const char* heading, const Table& table, int count, Item item)
{
    std::string s = heading;
    for (int i = 1; i <= count; ++i)
        s += " " + intText(i) + ") " + item(table.at(i));
    return s;
}

// Drops the sign: a reaction of -2.5 is printed as 2.5, and the report does not tell which way it
// acts.
std::string magnitude(float v, char sep) { return singleText(std::fabs(v), sep); }

// Whole L from the left end of sample c: its nearest whole twip, truncated
// to whole L.
std::string wholeL(int c, const BeamResult& r)
{
    return intText(idiv(static_cast<long long>(roundedHalfEven(r.offset(c))), r.scale));
}

} // namespace

// Needs no solution, so the table window can show it for a beam that would be refused. The three
// lines of a load kind share its count, and a count of 0 still leaves their headings.
std::string loadListing(const BeamProblem& p)
{
    const int ks = listed(p.ks, p.separator);
    const int km = listed(p.km, p.separator);
    const int krn = listed(p.krn, p.separator);
    std::string s;
    s += line(kForcePlaces, p.forces, ks, [](const PointForce& f) { return intText(f.pos) + "L"; });
    s += kCrlf;
    s += line(kForceValues, p.forces, ks,
              [](const PointForce& f) { return intText(f.value) + "q*L"; });
    s += kCrlf;
    s += line(kForceDirs, p.forces, ks, [](const PointForce& f) { return intText(f.dir); });
    s += kCrlf;
    s += line(kMomentPlaces, p.moments, km,
              [](const PointMoment& m) { return intText(m.pos) + "L"; });
    s += kCrlf;
    s += line(kMomentValues, p.moments, km,
              [](const PointMoment& m) { return intText(m.value) + "q*(L^2)"; });
    s += kCrlf;
    s += line(kMomentDirs, p.moments, km, [](const PointMoment& m) { return intText(m.dir); });
    s += kCrlf;
    // The end after " - " is a blank followed by digits too, but "L" follows them instead of ")",
    // so wrapping never parts l1 from l2.
    s += line(kSpanPlaces, p.spanLoads, krn,
              [](const SpanLoad& d) { return intText(d.l1) + "L - " + intText(d.l2) + "L"; });
    s += kCrlf;
    s += line(kSpanValues, p.spanLoads, krn, [](const SpanLoad& d) { return intText(d.q) + "q"; });
    s += kCrlf;
    s += line(kSpanDirs, p.spanLoads, krn, [](const SpanLoad& d) { return intText(d.dir); });
    return s;
}

// p must be the problem that r was solved from, since its scheme chooses which reaction fields of
// r are printed. The listing ends without a break, so the first "\r\n" ends its last line and the
// second leaves an empty one.
std::string reportLines(const BeamProblem& p, const BeamResult& r)
{
    const char sep = p.separator;
    std::string s = std::string(kCrlf) + kCrlf;
    switch (p.scheme) {
    case SupportScheme::TwoHinges:
        s += kFirstSupport + magnitude(r.R1, sep) + "q*L";
        s += kCrlf + std::string(kSecondSupport) + magnitude(r.R2, sep) + "q*L";
        break;
    case SupportScheme::FixedLeft:
        s += kWallMoment + magnitude(r.M0, sep) + "q*(L^2)";
        s += kCrlf + std::string(kWallReaction) + magnitude(r.R0, sep) + "q*L";
        break;
    }
    s += kCrlf + std::string(kMaxShear) + magnitude(r.Qmax, sep) + "q*L при z= " + wholeL(r.cQ, r) +
            "L";
    s += kCrlf + std::string(kMaxMoment) + magnitude(r.Mmax, sep) +
            "q*(L^2) при z= " + wholeL(r.cM, r) + "L";
    return s;
}

namespace {

// Where the items of a listing line begin: the blank before each " i) ".
std::vector<size_t> itemStarts(const std::string& line)
{
    std::vector<size_t> starts;
    // The bound is i + 1 < size, not i < size - 1, which would wrap round for an empty line. The
    // cast to unsigned char is needed because bytes of Cyrillic text may be negative as char,
    // which isdigit does not allow.
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] != ' ' || !std::isdigit(static_cast<unsigned char>(line[i + 1])))
            continue;
        size_t j = i + 1;
        while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j])))
            ++j;
        if (j + 1 < line.size() && line[j] == ')' && line[j + 1] == ' ')
            starts.push_back(i);
    }
    return starts;
}

std::string wrapLine(const std::string& line, double room,
                     const std::function<double(const std::string&)>& width)
{
    const std::vector<size_t> starts = itemStarts(line);
    // The first item stays with its heading, so a line with fewer than two items has no place to
    // break. The result lines of the report hold no items and pass through here unchanged.
    if (starts.size() < 2 || width(line) <= room)
        return line;
    // Blanks as wide as the heading and the blank before the first item.
    const double blank = width(" ");
    const double under = width(line.substr(0, starts.front() + 1));
    // Turns the width of the heading into a number of blanks: 2100 twips under blanks of 60 give
    // 35. At least one blank is kept, and if a blank measures 0 the string length stands in, which
    // avoids a division by zero.
    const size_t blanks = blank > 0 ? static_cast<size_t>(std::max(1.0, std::round(under / blank)))
                                    : starts.front() + 1;
    const std::string indent(blanks, ' ');

    std::string out = line.substr(0, starts[1]); // the heading and the first item
    std::string current = out;
    // Fills greedily: current is the printed line being filled and is what gets measured, out
    // collects the whole result. The last item runs to the end of the line.
    for (size_t k = 1; k < starts.size(); ++k) {
        const size_t end = k + 1 < starts.size() ? starts[k + 1] : line.size();
        const std::string item = line.substr(starts[k], end - starts[k]); // " i) value"
        if (width(current + item) <= room) {
            current += item;
            out += item;
        } else {
            current = indent + item.substr(1); // the blank between the items is the break
            out += kCrlf + current;
        }
    }
    return out;
}

} // namespace

std::string wrapReport(const std::string& text, double room,
                       const std::function<double(const std::string&)>& width)
{
    if (room <= 0)
        return text;
    std::string out;
    size_t from = 0;
    // The piece after the last break is wrapped too, even when it is empty, so no break is lost or
    // added at the end. The step of 2 below is the length of kCrlf.
    while (true) {
        const size_t to = text.find(kCrlf, from);
        out += wrapLine(text.substr(from, to == std::string::npos ? std::string::npos : to - from),
                        room, width);
        if (to == std::string::npos)
            return out;
        out += kCrlf;
        from = to + 2;
    }
}

void otchet(TableView& table, const BeamProblem& problem, const BeamResult& result)
{
    table.setTableText(loadListing(problem) + reportLines(problem, result));
}

} // namespace krivel
