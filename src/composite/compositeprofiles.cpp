// SPDX-License-Identifier: GPL-3.0-or-later
#include "composite/compositeprofiles.h"

#include "profiles/profiletables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace krivel {

namespace {
// Turns rows of the rolled-profile tables into given parts for a composite section and lists the
// rows by name. Both the listing and the lookup build a row's name through the same rowName
// overloads, so a string from profileRowNames finds its row again in profileSection. The outline
// dimensions go from mm to cm by this factor, while A, the moments and the centroid offsets are
// copied as the row holds them. An angle's product of inertia is not copied but derived from its
// principal moments.
constexpr double kCmPerMm = 0.1;

// A dimension in mm as the standards print it: whole, or with a comma.
std::string mm(double v)
{
    char buf[32];
    // %g drops trailing zeros: 63.0 prints as 63, and 5.5 as 5.5, which the replacement below
    // makes 5,5.
    std::snprintf(buf, sizeof buf, "%g", v);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string angleName(double longLeg, double shortLeg, double d)
{
    // The separator is the sign ×, not the letter x. find compares whole strings, so a name typed
    // with x matches no row.
    return mm(longLeg) + "×" + mm(shortLeg) + "×" + mm(d);
}

// |Ixy| of an angle from its central and principal moments; a table's
// rounding can leave the square a hair below zero for a nearly equal pair.
double angleProduct(double Ix, double Iy, double Imax, double Imin)
{
    // On Mohr's circle half is the radius and diff one leg of the right triangle, so Ixy is the
    // other leg. With Ix = 40, Iy = 20, Imax = 50, Imin = 10: half = 20, diff = 10, and the result
    // is sqrt(300) = 17.3.
    const double half = (Imax - Imin) / 2, diff = (Ix - Iy) / 2;
    return std::sqrt(std::max(0.0, half * half - diff * diff));
}

GivenSection ofIBeam(const IBeam& r)
{
    const double h = r.h * kCmPerMm, b = r.b * kCmPerMm, s = r.s * kCmPerMm, t = r.t * kCmPerMm;
    // l and rr are the x of the web's left and right faces: b = 10 and s = 0.6 give 4.7 and 5.3.
    const double l = (b - s) / 2, rr = (b + s) / 2;
    GivenSection g;
    g.name = "Двутавр № " + std::string(r.number);
    g.A = r.A;
    g.Ix = r.Ix;
    g.Iy = r.Iy;
    g.centroid = {b / 2, h / 2};
    g.outline = {{0, 0}, {b, 0}, {b, t},     {rr, t},    {rr, h - t}, {b, h - t},
                 {b, h}, {0, h}, {0, h - t}, {l, h - t}, {l, t},      {0, t}};
    return g;
}

GivenSection ofChannel(const Channel& r)
{
    const double h = r.h * kCmPerMm, b = r.b * kCmPerMm, s = r.s * kCmPerMm, t = r.t * kCmPerMm;
    GivenSection g;
    g.name = "Швеллер № " + std::string(r.number);
    g.A = r.A;
    g.Ix = r.Ix;
    g.Iy = r.Iy;
    // z0 is used without the mm factor, unlike h and b, so the row must hold it in cm.
    g.centroid = {r.z0, h / 2};
    g.outline = {{0, 0}, {b, 0}, {b, t}, {s, t}, {s, h - t}, {b, h - t}, {b, h}, {0, h}};
    return g;
}

// The legs from the corner: `alongX` along +x, `alongY` along +y.
std::vector<PlanePoint> angleOutline(double alongX, double alongY, double d)
{
    return {{0, 0}, {alongX, 0}, {alongX, d}, {d, d}, {d, alongY}, {0, alongY}};
}

GivenSection ofEqualAngle(const EqualAngle& r)
{
    const double b = r.b * kCmPerMm, d = r.d * kCmPerMm;
    GivenSection g;
    g.name = "Уголок " + angleName(r.b, r.b, r.d);
    g.A = r.A;
    g.Ix = r.Ix;
    g.Iy = r.Ix;
    // Passing Ix twice makes the difference term zero. angleProduct returns only a magnitude, so
    // the minus sign has to be set here.
    g.Ixy = -angleProduct(r.Ix, r.Ix, r.Ix0, r.Iy0);
    g.centroid = {r.z0, r.z0};
    g.outline = angleOutline(b, b, d);
    return g;
}

GivenSection ofUnequalAngle(const UnequalAngle& r)
{
    const double B = r.B * kCmPerMm, b = r.b * kCmPerMm, d = r.d * kCmPerMm;
    GivenSection g;
    g.name = "Уголок " + angleName(r.B, r.b, r.d);
    g.A = r.A;
    g.Ix = r.Ix;
    g.Iy = r.Iy;
    g.Ixy = -angleProduct(r.Ix, r.Iy, principalMaximum(r), r.Iu);
    g.centroid = {r.x0, r.y0};
    // The short leg goes first because the first argument runs along x: 100×63×6 reaches x = 6.3
    // and y = 10.
    g.outline = angleOutline(b, B, d);
    return g;
}

// These overloads let namesOf and find serve all four row types. A change to a name's form changes
// the keys profileSection accepts.
std::string rowName(const IBeam& r) { return std::string(r.number); }
std::string rowName(const Channel& r) { return std::string(r.number); }
std::string rowName(const EqualAngle& r) { return angleName(r.b, r.b, r.d); }
std::string rowName(const UnequalAngle& r) { return angleName(r.B, r.b, r.d); }

template <class Row>
std::vector<std::string> namesOf(const std::vector<Row>& rows)
{
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (const Row& r : rows)
        names.push_back(rowName(r));
    return names;
}

template <class Row>
const Row* find(const std::vector<Row>& rows, std::string_view name)
{
    // The first match wins, so a second row with an equal name could not be reached.
    for (const Row& r : rows)
        if (rowName(r) == name)
            return &r;
    return nullptr;
}
} // namespace

std::vector<std::string> profileRowNames(ProfileKind kind)
{
    switch (kind) {
    case ProfileKind::IBeam:
        return namesOf(iBeamTable());
    case ProfileKind::Channel:
        return namesOf(channelTable());
    case ProfileKind::EqualAngle:
        return namesOf(equalAngleTable());
    case ProfileKind::UnequalAngle:
        return namesOf(unequalAngleTable());
    }
    return {};
}

std::optional<GivenSection> profileSection(ProfileKind kind, std::string_view row)
{
    switch (kind) {
    case ProfileKind::IBeam:
        if (const IBeam* r = find(iBeamTable(), row))
            return ofIBeam(*r);
        break;
    case ProfileKind::Channel:
        if (const Channel* r = find(channelTable(), row))
            return ofChannel(*r);
        break;
    case ProfileKind::EqualAngle:
        if (const EqualAngle* r = find(equalAngleTable(), row))
            return ofEqualAngle(*r);
        break;
    case ProfileKind::UnequalAngle:
        if (const UnequalAngle* r = find(unequalAngleTable(), row))
            return ofUnequalAngle(*r);
        break;
    }
    // An unknown name leaves its case by break and ends here, as does a kind outside the enum.
    return std::nullopt;
}

std::string_view profileStandard(ProfileKind kind)
{
    switch (kind) {
    case ProfileKind::IBeam:
        return iBeamStandardName();
    case ProfileKind::Channel:
        return channelStandardName();
    case ProfileKind::EqualAngle:
        return equalAngleStandardName();
    case ProfileKind::UnequalAngle:
        return unequalAngleStandardName();
    }
    return {};
}

} // namespace krivel
