// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// lain: the frame sketch's one command, "line". It asks five questions and
// yields at most one straight line, in window twips (x to the right, y
// downwards, from the top-left corner of the sketch window's client area).
//
// The student's coordinates are twips relative to the sketch origin
// (4000, 3000) with the y axis pointing up:
//   point (x, y)          -> (4000 + Int(x), 3000 - Int(y))
//   two points  ","       -> P2 = (4000 + Int(x2), 3000 - Int(y2))
//   length, angle "<"     -> th = a * 3.14 / 180 (radians, pi taken as 3.14),
//                            P2 = (P1x + Int(L cos th), P1y - Int(L sin th))
// Int is the floor (Int(-0.5) = -1); each of the four terms is floored on its
// own before it is added, so a polar end point may fall one twip short of the
// exact one (90 degrees from the origin ends at (4000, 2001)). The angle is
// counted from the x axis toward the upward y axis.
#include "shell/dialogs.h"

#include <optional>
#include <string>

namespace krivel {

struct SketchPoint {
    double x = 0;
    double y = 0;
};

struct SketchLine {
    SketchPoint from;
    SketchPoint to;
};

// The five answers as read: numbers in the student's locale, the separator as
// typed.
struct LainAnswers {
    float x1 = 0;
    float y1 = 0;
    float x2OrLength = 0;
    std::string separator; // "," two points, "<" length and angle
    float y2OrAngle = 0;
};

constexpr double kSketchOriginX = 4000;
constexpr double kSketchOriginY = 3000;

// The line of a full set of answers; nothing for a separator other than
// exactly "," or "<".
std::optional<SketchLine> sketchLine(const LainAnswers& answers);

// Asks the five input boxes (titled "Line") in order; answers 1, 2, 3 and 5
// are read as single-precision numbers with `decimalSeparator`, each right
// after its box closes. Cancel or a non-number there ends the command at once
// without drawing: nothing.
std::optional<SketchLine> lain(Dialogs& dialogs, char decimalSeparator);

// The title and prompts of the boxes, in the order they are asked.
extern const char* const kLainTitle; // "Line"
extern const char* const kLainPrompts[5];

} // namespace krivel
