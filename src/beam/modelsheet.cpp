// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/modelsheet.h"

#include "basic/numbertext.h"
#include "beam/beamproblem.h"
#include "beam/beamsheet.h"
#include "beam/beamsolver.h"
#include "beam/sheetframe.h"
#include "beam/stroketext.h"
#include "draw/glyphs.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace krivel {

namespace {

const char* const kQy = "Qy";
const char* const kMx = "Mx";
const char* const kForceUnit = "q*L";
const char* const kMomentUnit = "q*(L^2)";

constexpr double kY0 = kSheetY0;
constexpr double kRow2 = kY0 + 1500;
constexpr double kQBase = kY0 + 3000;
constexpr double kMBase = kY0 + 5200;
constexpr double kHatchTwips = 100; // a hatch line every this many twips, as the bending sheet's

float f(double v) { return static_cast<float>(v); }

std::string magnitude(double v, char sep, const char* unit)
{
    return sevenDigitText(std::fabs(v), sep) + unit;
}

// Up (1) for a positive value, down (0) otherwise: the glyphs' dir for a
// force, a load or a reaction signed + upwards; for a couple signed
// + counter-clockwise the same numbers mean counter-clockwise / clockwise.
int32_t dirOf(double v) { return v > 0 ? 1 : 0; }

// The screen and the page, as the bending sheet tells them apart.
struct Medium {
    int x0;
    int16_t heavy, light;
    bool page;
    const LabelSlots* shown; // the page: the captions the screen left
    const std::string* report;
};

class Sheet {
public:
    Sheet(DrawTarget& t, const ModelSheet& s, const Medium& m)
        : m_t(t), m_s(s), m_m(m), m_scale(s.model.length > 0 ? kBeamTwips / s.model.length : 0)
    {
    }

    double X(double z) const { return std::nearbyint(m_m.x0 + z * m_scale); }
    double end() const { return m_m.x0 + kBeamTwips; }

    void heavyLine(double y, bool marks)
    {
        m_t.setDrawWidth(m_m.heavy);
        m_t.line(f(m_m.x0), f(y), f(end()), f(y));
        if (marks)
            for (const ModelSheetSupport& sp : m_s.supports)
                if (sp.kind == SupportKind::Fixed)
                    fixedEndMark(m_t, f(X(sp.at)), f(y), sp.at > 0);
        m_t.setDrawWidth(m_m.light);
    }

    void hinges()
    {
        for (const ModelSheetSupport& sp : m_s.supports) {
            if (sp.kind != SupportKind::Hinge)
                continue;
            const auto x = static_cast<int32_t>(X(sp.at)), y = static_cast<int32_t>(kY0);
            if (m_m.page)
                sharn1(m_t, x, y);
            else
                sharn(m_t, x, y);
        }
    }

    void loads(double y)
    {
        // A load of no value has no direction to draw (the model leaves such
        // loads out; a sheet filled by hand may not).
        const auto yy = static_cast<int32_t>(y);
        for (const BeamForce& fo : m_s.model.forces)
            if (fo.value != 0)
                sila(m_t, static_cast<int32_t>(X(fo.at)), yy, dirOf(fo.value));
        for (const BeamCouple& c : m_s.model.couples)
            if (c.value != 0)
                moment(m_t, static_cast<int32_t>(X(c.at)), yy, dirOf(c.value));
        for (const BeamSpan& d : m_s.model.spans)
            if ((d.q1 != 0 || d.q2 != 0) && d.l1 != d.l2)
                span(d, y);
    }

    void reactions()
    {
        const auto y = static_cast<int32_t>(kRow2);
        for (const ModelSheetSupport& sp : m_s.supports) {
            const auto x = static_cast<int32_t>(X(sp.at));
            if (sp.kind == SupportKind::Fixed && sp.moment != 0)
                moment(m_t, x, y, dirOf(sp.moment));
            if (sp.reaction != 0)
                sila(m_t, x, y, dirOf(sp.reaction));
        }
    }

    // The values beside the supports: strokes in the window's drawing, text
    // on the page.
    void values()
    {
        for (const ModelSheetValue& v : modelSheetValues(m_s, m_m.x0)) {
            if (m_m.page)
                m_t.text(Slot::Label1, f(v.left), f(v.top), v.text);
            else
                strokeText(m_t, v.left, v.top, v.text);
        }
    }

    void diagram(bool shear)
    {
        const double base = shear ? kQBase : kMBase;
        heavyLine(base, false);
        m_t.text(shear ? Slot::Label3 : Slot::Label5, f(end() + 200), f(base - 200),
                 shear ? kQy : kMx);

        const std::vector<double>& v = shear ? m_s.shear : m_s.moment;
        const ModelSheetExtreme& e = shear ? m_s.Qext : m_s.Mext;
        const double zoom = e.value != 0 ? kAutoZoomTwips / std::fabs(e.value) : 0;
        const auto ordinate = [&](double value) { return std::nearbyint(base - value * zoom); };

        // The curve from the baseline at the left end to it at the right,
        // with a hatch line where the curve enters another 100 twips.
        const std::size_t n = std::min(m_s.at.size(), v.size());
        double px = m_m.x0, py = base;
        long long bucket = -1;
        for (std::size_t i = 0; i < n; ++i) {
            const double x = X(m_s.at[i]), y = ordinate(v[i]);
            m_t.line(f(px), f(py), f(x), f(y));
            const auto b = static_cast<long long>(std::floor((x - m_m.x0) / kHatchTwips));
            if (b != bucket) {
                m_t.line(f(x), f(y), f(x), f(base));
                bucket = b;
            }
            px = x;
            py = y;
        }
        m_t.line(f(px), f(py), f(px), f(base));

        extreme(e, base, ordinate(e.value), shear);
    }

    // The extreme in red: its ordinate, a leader, its magnitude and (on the
    // screen) its place beside the baseline, as the bending sheet marks it.
    void extreme(const ModelSheetExtreme& e, double base, double tip, bool shear)
    {
        const Slot value = shear ? Slot::Label4 : Slot::Label6;
        const Slot place = shear ? Slot::maq : Slot::mam;
        const char sep = m_s.separator;
        if (m_m.page) {
            m_t.setForeColor(kRed);
        } else {
            m_t.setSlotColor(value, kRed);
            m_t.setSlotColor(place, kRed);
        }
        if (e.value == 0) {
            // Nothing to mark: the slots lose what an earlier sheet left.
            if (!m_m.page) {
                m_t.text(value, f(end() + 200), f(base + 100), "");
                m_t.text(place, f(end() + 200), f(base + 100), "");
            }
        } else {
            if (!m_m.page)
                m_t.setForeColor(kRed);
            const double zx = X(e.at);
            const double half = (base + tip) / 2; // the leader leaves the ordinate's middle
            const bool up = e.value > 0;
            m_t.line(f(zx), f(base), f(zx), f(tip));
            if (!m_m.page)
                m_t.text(place, f(zx - 20), f(up ? base + 250 : base - 250),
                         sevenDigitText(e.at, sep) + " L");
            m_t.line(f(zx), f(half), f(zx + 200), f(up ? half - 400 : half + 500));
            slotText(value, zx + 300, up ? half - 600 : half + 500,
                     magnitude(e.value, sep, shear ? kForceUnit : kMomentUnit));
        }
        m_t.setForeColor(kBlack);
    }

    // A slot's text: the screen sets it, the page prints what the screen left.
    void slotText(Slot slot, double left, double top, const std::string& caption)
    {
        m_t.text(slot, f(left), f(top), m_m.page ? (*m_m.shown)[slot].caption : caption);
    }

    void degree()
    {
        slotText(Slot::Label1, end() + 200, kY0 - 200, "n= " + intText(m_s.degree));
        if (!m_m.page)
            m_t.text(Slot::Label2, f(end() + 200), f(kRow2 - 200), "");
    }

private:
    // A distributed load: a uniform one is the bending sheet's glyph; a
    // varying one the same glyph with its five ordinates at their heights,
    // the largest of them 200 twips, each on the side its load comes from.
    void span(const BeamSpan& d, double y)
    {
        const auto a = static_cast<int32_t>(X(d.l1)), b = static_cast<int32_t>(X(d.l2));
        if (d.q1 == d.q2) {
            rasn(m_t, a, b, static_cast<int32_t>(y), dirOf(d.q1));
            return;
        }
        const double top = std::max(std::fabs(d.q1), std::fabs(d.q2));
        const long long A = a, B = b;
        const long long xs[5] = {A, A + (B - A) / 4, A + (B - A) / 2, A + ((B - A) * 3) / 4, B};
        double tops[5];
        for (int k = 0; k < 5; ++k) {
            const double q = d.q1 + (d.q2 - d.q1) * k / 4.0;
            // + upwards: an upward load stands below the beam, as rasn draws it.
            tops[k] = std::nearbyint(y + 200 * q / top);
        }
        m_t.line(f(xs[0]), f(y), f(xs[0]), f(tops[0]));
        for (int k = 0; k < 4; ++k)
            m_t.line(f(xs[k]), f(tops[k]), f(xs[k + 1]), f(tops[k + 1]));
        m_t.line(f(xs[4]), f(tops[4]), f(xs[4]), f(y));
        for (int k = 1; k < 4; ++k)
            m_t.line(f(xs[k]), f(tops[k]), f(xs[k]), f(y));
        for (int k : {0, 4, 2}) {
            const double side = tops[k] < y ? -1 : tops[k] > y ? 1 : 0;
            if (side == 0)
                continue;
            m_t.line(f(xs[k]), f(y), f(xs[k] - 50), f(y + 50 * side));
            m_t.line(f(xs[k]), f(y), f(xs[k] + 50), f(y + 50 * side));
        }
    }

    DrawTarget& m_t;
    const ModelSheet& m_s;
    const Medium& m_m;
    double m_scale;
};

void modelSheet(DrawTarget& t, const ModelSheet& s, const Medium& m)
{
    if (!(s.model.length > 0))
        return;
    Sheet sheet(t, s, m);
    if (s.inputsOnly) {
        sheet.heavyLine(kY0, true);
        sheet.hinges();
        sheet.loads(kY0);
        return;
    }
    if (m.page)
        openSheetPage(t, m.light);
    sheet.heavyLine(kY0, true);
    sheet.hinges();
    sheet.loads(kY0);
    sheet.heavyLine(kRow2, false);
    sheet.reactions();
    sheet.loads(kRow2);
    sheet.diagram(true);
    sheet.diagram(false);
    sheet.values();
    sheet.degree();
    if (m.page)
        closeSheetPage(t, *m.report);
}

} // namespace

std::vector<int> supportMomentPlaces(const ModelSheet& s)
{
    std::vector<int> places;
    const int last = static_cast<int>(s.supports.size()) - 1;
    for (int i = 0; i <= last; ++i)
        if (s.supports[static_cast<std::size_t>(i)].kind == SupportKind::Fixed ||
            (i > 0 && i < last))
            places.push_back(i);
    if (places.size() != s.supportMoments.size())
        places.clear();
    return places;
}

std::vector<ModelSheetValue> modelSheetValues(const ModelSheet& s, int x0)
{
    std::vector<ModelSheetValue> out;
    if (!(s.model.length > 0))
        return out;
    const double scale = kBeamTwips / s.model.length;
    const auto X = [&](double z) { return std::nearbyint(x0 + z * scale); };
    const double end = x0 + kBeamTwips;
    const char sep = s.separator;
    for (const ModelSheetSupport& sp : s.supports) {
        const double x = X(sp.at);
        if (sp.kind == SupportKind::Fixed) {
            // As the bending sheet writes its wall's: the moment above row 2,
            // the reaction below it, outside the beam's end; the right wall's
            // end 200 twips beyond it, as the left wall's begin.
            const bool right = sp.at > 0;
            for (const auto& [top, text] :
                 {std::pair{kY0 + 700, magnitude(sp.moment, sep, kMomentUnit)},
                  std::pair{kY0 + 2200, magnitude(sp.reaction, sep, kForceUnit)}})
                out.push_back({right ? end + 200 - strokeTextWidth(text) : x0 - 200.0, top, text});
        } else if (sp.reaction != 0) {
            // Right of its arrow, or left of it where it would run past the
            // diagrams' names at the right.
            const std::string text = magnitude(sp.reaction, sep, kForceUnit);
            const double w = strokeTextWidth(text);
            out.push_back({x + 50 + w > end + 200 ? x - 50 - w : x + 50,
                           sp.reaction > 0 ? kY0 + 1700 : kY0 + 1200, text});
        }
    }
    // The support moments on Mx, beside the curve over their supports.
    const double zoom = s.Mext.value != 0 ? kAutoZoomTwips / std::fabs(s.Mext.value) : 0;
    const std::vector<int> places = supportMomentPlaces(s);
    for (std::size_t k = 0; k < places.size(); ++k) {
        const double m = s.supportMoments[k];
        const ModelSheetSupport& sp = s.supports[static_cast<std::size_t>(places[k])];
        if (m == 0 || sp.at == s.Mext.at)
            continue; // the red extreme stands there already
        const double y = std::nearbyint(kMBase - m * zoom);
        const double x = X(sp.at);
        out.push_back({sp.at > 0 && x >= end
                               ? x - 50 - strokeTextWidth(magnitude(m, sep, kMomentUnit))
                               : x + 50,
                       m < 0 ? y + 60 : y - 200, magnitude(m, sep, kMomentUnit)});
    }
    return out;
}

void drawModelSheet(DrawTarget& window, const ModelSheet& sheet)
{
    modelSheet(window, sheet, Medium{kScreenX0, 2, 1, false, nullptr, nullptr});
}

void printModelSheet(DrawTarget& page, const ModelSheet& sheet, const LabelSlots& shown,
                     const std::string& report)
{
    modelSheet(page, sheet, Medium{kPageX0, 5, 2, true, &shown, &report});
}

void modelOtchet(TableView& table, const ModelSheet& sheet, char separator)
{
    table.setTableText(modelLoadListing(sheet, separator) + modelReportLines(sheet, separator));
}

} // namespace krivel
