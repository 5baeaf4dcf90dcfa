// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/lain.h"

#include "basic/parse.h"
#include "basic/rounding.h"
#include "draw/textcatalogue.h"

#include <cmath>

namespace krivel {

// Turns five typed answers into at most one line of the frame sketch. `lain` runs the dialogue: it
// collects the answers through `askNumber`, packs them into `LainAnswers`, and passes the full set
// to `sketchLine`, which does the geometry without touching the dialogs. The separator decides how
// the third and fifth answers are read, yet it is judged only in `sketchLine`, after the last box
// has closed. An empty result means that no line is to be drawn.
const char* const kLainTitle = text(TextId::LainTitle);
const char* const kLainPrompts[5] = {
        text(TextId::LainAskX1),        text(TextId::LainAskY1), text(TextId::LainAskX2),
        text(TextId::LainAskAngleMark), text(TextId::LainAskY2),
};

namespace {
constexpr double kPi = 3.14; // the command's own value of pi

// `question` indexes `kLainPrompts`, so it must be 0 to 4. A cancelled box and text that is not a
// number come back alike, as nothing.
std::optional<float> askNumber(Dialogs& dialogs, int question, char sep)
{
    const std::optional<std::string> text = dialogs.input(kLainPrompts[question], kLainTitle);
    if (!text)
        return std::nullopt;
    return parseSingle(*text, sep);
}
} // namespace

std::optional<SketchLine> sketchLine(const LainAnswers& a)
{
    SketchLine line;
    // y is subtracted because the student's axis points up and the window's points down: y = -0.5
    // floors to -1 and lands at 3001, below the origin.
    line.from = {kSketchOriginX + Int(a.x1), kSketchOriginY - Int(a.y1)};
    if (a.separator == ",") {
        line.to = {kSketchOriginX + Int(a.x2OrLength), kSketchOriginY - Int(a.y2OrAngle)};
    } else if (a.separator == "<") {
        // With 3.14 for pi, 180 degrees is slightly short of a half turn: length 1000 from the
        // origin has a sine term of about 1.59, floored to 1, and ends at (3000, 2999).
        const double theta = static_cast<double>(a.y2OrAngle) * kPi / 180.0;
        const double length = a.x2OrLength;
        line.to = {line.from.x + Int(length * std::cos(theta)),
                   line.from.y - Int(length * std::sin(theta))};
    } else {
        return std::nullopt;
    }
    return line;
}

std::optional<SketchLine> lain(Dialogs& dialogs, char sep)
{
    LainAnswers a;
    const std::optional<float> x1 = askNumber(dialogs, 0, sep);
    if (!x1)
        return std::nullopt;
    const std::optional<float> y1 = askNumber(dialogs, 1, sep);
    if (!y1)
        return std::nullopt;
    const std::optional<float> x2 = askNumber(dialogs, 2, sep);
    if (!x2)
        return std::nullopt;
    // Cancel on the separator is an empty separator: the last question is
    // still asked, as the separator is looked at only once all five are in.
    const std::string separator =
            dialogs.input(kLainPrompts[3], kLainTitle).value_or(std::string());
    const std::optional<float> y2 = askNumber(dialogs, 4, sep);
    if (!y2)
        return std::nullopt;
    a.x1 = *x1;
    a.y1 = *y1;
    a.x2OrLength = *x2;
    a.separator = separator;
    a.y2OrAngle = *y2;
    return sketchLine(a);
}

} // namespace krivel
