// SPDX-License-Identifier: GPL-3.0-or-later
#include "composite/compositepart.h"

#include <cmath>

namespace krivel {
namespace {

constexpr double kPi = 3.14159265358979323846; // the true pi: this task is exact

// A part in its own frame, relative to its reference point.
PlacedPart ownShape(const CompositePart& part)
{
    PlacedPart own;
    switch (part.kind) {
    case PartKind::Rectangle: {
        const double b = part.b, h = part.h;
        own.A = b * h;
        own.centroid = {b / 2, h / 2};
        own.Ix = b * h * h * h / 12;
        own.Iy = h * b * b * b / 12;
        own.polygon = {{0, 0}, {b, 0}, {b, h}, {0, h}};
        break;
    }
    case PartKind::RightTriangle: {
        // The legs run from the right angle towards +x and +y at the lower
        // left; the other corners are its reflections (sx, sy = -1 flips).
        const double sx =
                (part.corner == RightCorner::LowerLeft || part.corner == RightCorner::UpperLeft)
                ? 1.0
                : -1.0;
        const double sy =
                (part.corner == RightCorner::LowerLeft || part.corner == RightCorner::LowerRight)
                ? 1.0
                : -1.0;
        const double b = part.b, h = part.h;
        own.A = b * h / 2;
        own.centroid = {sx * b / 3, sy * h / 3};
        own.Ix = b * h * h * h / 36;
        own.Iy = h * b * b * b / 36;
        own.Ixy = -sx * sy * b * b * h * h / 72;
        own.polygon = {{0, 0}, {sx * b, 0}, {0, sy * h}};
        break;
    }
    case PartKind::Circle: {
        const double d = part.d;
        own.A = kPi * d * d / 4;
        own.Ix = own.Iy = kPi * d * d * d * d / 64;
        own.arc = PartArc{{0, 0}, d / 2, 0, 2 * kPi};
        break;
    }
    case PartKind::HalfCircle: {
        // Flat side below, then turned so that the flat side lies where asked.
        const double r = part.d / 2;
        const double r4 = r * r * r * r;
        own.A = kPi * r * r / 2;
        own.centroid = {0, 4 * r / (3 * kPi)};
        own.Ix = (kPi / 8 - 8 / (9 * kPi)) * r4;
        own.Iy = kPi * r4 / 8;
        own.polygon = {{-r, 0}, {r, 0}};
        own.arc = PartArc{{0, 0}, r, 0, kPi};
        break;
    }
    case PartKind::Given:
        own.A = part.given.A;
        own.centroid = part.given.centroid;
        own.Ix = part.given.Ix;
        own.Iy = part.given.Iy;
        own.Ixy = part.given.Ixy;
        own.polygon = part.given.outline;
        break;
    }
    return own;
}

void mirror(PlacedPart& p)
{
    p.centroid.x = -p.centroid.x;
    p.Ixy = -p.Ixy;
    for (PlanePoint& v : p.polygon)
        v.x = -v.x;
    if (p.arc) {
        // The angle phi goes to pi - phi: the arc runs the other way round.
        p.arc->centre.x = -p.arc->centre.x;
        p.arc->start = kPi - p.arc->start - p.arc->sweep;
    }
}

// Counterclockwise by a quarter about the reference point: (x, y) -> (-y, x).
void quarterTurn(PlacedPart& p)
{
    auto turn = [](PlanePoint& v) { v = {-v.y, v.x}; };
    turn(p.centroid);
    std::swap(p.Ix, p.Iy);
    p.Ixy = -p.Ixy;
    for (PlanePoint& v : p.polygon)
        turn(v);
    if (p.arc) {
        turn(p.arc->centre);
        p.arc->start += kPi / 2;
    }
}

int quarters(PartTurn turn)
{
    switch (turn) {
    case PartTurn::Deg0:
        return 0;
    case PartTurn::Deg90:
        return 1;
    case PartTurn::Deg180:
        return 2;
    case PartTurn::Deg270:
        return 3;
    }
    return 0;
}

int flatSideQuarters(FlatSide side)
{
    switch (side) {
    case FlatSide::Below:
        return 0;
    case FlatSide::Right:
        return 1; // the arc bulges to the left
    case FlatSide::Above:
        return 2;
    case FlatSide::Left:
        return 3;
    }
    return 0;
}

void translate(PlacedPart& p, PlanePoint by)
{
    auto move = [by](PlanePoint& v) { v = {v.x + by.x, v.y + by.y}; };
    move(p.centroid);
    for (PlanePoint& v : p.polygon)
        move(v);
    if (p.arc)
        move(p.arc->centre);
}

// Whether the direction at angle phi lies on the arc.
bool onArc(const PartArc& arc, double phi)
{
    double from = std::fmod(phi - arc.start, 2 * kPi);
    if (from < 0)
        from += 2 * kPi;
    return from <= arc.sweep;
}

} // namespace

PlacedPart placePart(const CompositePart& part)
{
    PlacedPart p = ownShape(part);
    if (part.kind == PartKind::HalfCircle) {
        for (int k = flatSideQuarters(part.flatSide); k > 0; --k)
            quarterTurn(p);
    }
    if (part.mirrored)
        mirror(p);
    for (int k = quarters(part.turn); k > 0; --k)
        quarterTurn(p);
    translate(p, part.at);
    return p;
}

OutlineExtent outlineExtent(const PlacedPart& part, PlanePoint origin, PlanePoint normal)
{
    OutlineExtent e;
    bool first = true;
    auto take = [&](PlanePoint p) {
        const double s = normal.x * (p.x - origin.x) + normal.y * (p.y - origin.y);
        if (first || s < e.low) {
            e.low = s;
            e.lowAt = p;
        }
        if (first || s > e.high) {
            e.high = s;
            e.highAt = p;
        }
        first = false;
    };
    for (const PlanePoint& v : part.polygon)
        take(v);
    if (part.arc) {
        // The signed distance along the arc is n.(O - origin) + r*cos(phi - psi):
        // greatest at phi = psi, least at psi + pi, where these lie on the arc;
        // otherwise at the arc's ends.
        const PartArc& arc = *part.arc;
        auto at = [&arc](double phi) {
            return PlanePoint{arc.centre.x + arc.radius * std::cos(phi),
                              arc.centre.y + arc.radius * std::sin(phi)};
        };
        const double psi = std::atan2(normal.y, normal.x);
        take(at(arc.start));
        take(at(arc.start + arc.sweep));
        if (onArc(arc, psi))
            take(at(psi));
        if (onArc(arc, psi + kPi))
            take(at(psi + kPi));
    }
    return e;
}

} // namespace krivel
