// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small makers of composite parts for the tests.
#include "composite/compositeproblem.h"

namespace krivel::test {

// The point (x, y) is the lower left corner of the b by h box before any turn or mirroring.
inline CompositePart rectanglePart(double x, double y, double b, double h, bool hole = false)
{
    CompositePart p;
    p.kind = PartKind::Rectangle;
    p.at = {x, y};
    p.b = b;
    p.h = h;
    p.hole = hole;
    return p;
}

// The right angle sits at (x, y), so corner decides which way the legs run: LowerRight at x = 5
// with b = 3 covers x from 2 to 5.
inline CompositePart trianglePart(double x, double y, double b, double h,
                                  RightCorner corner = RightCorner::LowerLeft)
{
    CompositePart p;
    p.kind = PartKind::RightTriangle;
    p.at = {x, y};
    p.b = b;
    p.h = h;
    p.corner = corner;
    return p;
}

inline CompositePart circlePart(double x, double y, double d, bool hole = false)
{
    CompositePart p;
    p.kind = PartKind::Circle;
    p.at = {x, y};
    p.d = d;
    p.hole = hole;
    return p;
}

// Here (x, y) is the middle of the diameter, and the arc bulges away from side.
inline CompositePart halfCirclePart(double x, double y, double d, FlatSide side = FlatSide::Below)
{
    CompositePart p;
    p.kind = PartKind::HalfCircle;
    p.at = {x, y};
    p.d = d;
    p.flatSide = side;
    return p;
}

// Sets the turn, not adds to it: Deg90 applied twice is still Deg90.
inline CompositePart turned(CompositePart p, PartTurn turn)
{
    p.turn = turn;
    return p;
}

inline CompositePart mirrored(CompositePart p)
{
    p.mirrored = true;
    return p;
}

} // namespace krivel::test
