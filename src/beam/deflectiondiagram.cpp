// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/deflectiondiagram.h"

#include "basic/numbertext.h"
#include "draw/glyphs.h"

#include <cmath>

namespace krivel {

namespace {

constexpr double kX0 = 700;
constexpr double kWidth = 7000; // the beam's drawn length
constexpr double kBeamY = 600;
constexpr double kSlopeBase = 2100;
constexpr double kDeflectionBase = 3900;
constexpr double kOrdinate = 800; // twips of the largest magnitude
constexpr double kStep = 20;      // twips between traced points
constexpr int kHatchEvery = 5;    // traced points between hatch lines (100 twips)

float f(double v) { return static_cast<float>(v); }

// The width a caption takes beside its leader: a generous 135 twips a
// character (a UTF-8 code point) of the picture's 9 to 10 point font.
double captionWidth(const std::string& caption)
{
    double chars = 0;
    for (const char c : caption)
        chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return chars * 135;
}

void heavy(DrawTarget& t, double y)
{
    t.setDrawWidth(2);
    t.line(f(kX0), f(y), f(kX0 + kWidth), f(y));
    t.setDrawWidth(1);
}

template <class Value>
void diagram(DrawTarget& t, double base, double lo, Value value, double extreme, double zExtreme,
             const char* name, const std::string& caption)
{
    heavy(t, base);
    t.text(Slot::Label1, f(kX0 + kWidth + 200), f(base - 200), name);
    const double zoom = extreme == 0 ? 0 : kOrdinate / std::fabs(extreme);
    const int steps = static_cast<int>(kWidth / kStep);
    double px = kX0, py = base;
    for (int i = 0; i <= steps; ++i) {
        const double x = kX0 + i * kStep;
        const double y = base - value(lo * i / steps) * zoom;
        t.line(f(px), f(py), f(x), f(y));
        if (i % kHatchEvery == 0)
            t.line(f(x), f(y), f(x), f(base));
        px = x;
        py = y;
    }
    t.line(f(px), f(py), f(px), f(base));
    if (extreme == 0)
        return;
    const double x = kX0 + zExtreme / lo * kWidth;
    const double y = base - extreme * zoom;
    const bool up = extreme > 0;
    t.setForeColor(kRed);
    t.line(f(x), f(base), f(x), f(y));
    const double half = base - extreme * zoom / 2;
    // The caption stands on the side of the beam's wider half, so that an
    // extreme at either end keeps it inside the picture.
    const bool right = x <= kX0 + kWidth / 2;
    const double lead = right ? x + 200 : x - 200;
    t.line(f(x), f(half), f(lead), f(up ? half - 400 : half + 500));
    const double left = right ? x + 300 : x - 300 - captionWidth(caption);
    t.text(Slot::Label1, f(left), f(up ? half - 600 : half + 500), caption);
    t.setForeColor(kBlack);
}

} // namespace

std::string slopeCaption(double thetaMax, char separator)
{
    return singleText(static_cast<float>(std::fabs(thetaMax)), separator) + " q·L³";
}

std::string deflectionCaption(double vMax, char separator)
{
    std::string s = singleText(static_cast<float>(std::fabs(vMax)), separator) + " q·L⁴";
    if (vMax != 0)
        s += vMax < 0 ? " вниз" : " вверх";
    return s;
}

void drawDeflectionDiagrams(DrawTarget& t, const BeamProblem& p, const BeamDeflection& d)
{
    const double lo = d.lo > 0 ? d.lo : 1;
    const auto xOf = [&](double z) {
        return static_cast<int32_t>(std::lround(kX0 + z / lo * kWidth));
    };

    t.setForeColor(kBlack);
    t.setDrawWidth(2);
    t.line(f(kX0), f(kBeamY), f(kX0 + kWidth), f(kBeamY));
    for (const BeamSupport& s : d.supports) {
        switch (s.kind) {
        case SupportKind::Hinge:
            sharn(t, xOf(s.at), static_cast<int32_t>(kBeamY));
            break;
        case SupportKind::Fixed: {
            // The wall: the sheet's fixed-end mark, open towards the beam.
            const double x = s.at > 0 ? kX0 + kWidth : kX0;
            const double out = s.at > 0 ? 100 : -100; // the wall's side
            t.line(f(x - out), f(kBeamY - 50), f(x + out), f(kBeamY - 50));
            t.line(f(x + out), f(kBeamY - 50), f(x + out), f(kBeamY + 50));
            t.line(f(x + out), f(kBeamY + 50), f(x - out), f(kBeamY + 50));
            break;
        }
        }
    }
    t.setDrawWidth(1);

    diagram(
            t, kSlopeBase, lo, [&](double z) { return d.slopeAt(z); }, d.thetaMax, d.zTheta, "EIθ",
            slopeCaption(d.thetaMax, p.separator));
    diagram(
            t, kDeflectionBase, lo, [&](double z) { return d.deflectionAt(z); }, d.vMax, d.zV,
            "EIv", deflectionCaption(d.vMax, p.separator));
}

} // namespace krivel
