// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/beamsheet.h"

#include "basic/int16.h"
#include "basic/numbertext.h"
#include "basic/rounding.h"
#include "basic/vectorstate.h"
#include "beam/beamtexts.h"
#include "beam/sheetframe.h"
#include "draw/glyphs.h"

#include <cmath>

namespace krivel {

namespace {

const char* const kQy = "Qy";
const char* const kMx = "Mx";
const char* const kForceUnit = "q*L";
const char* const kMomentUnit = "q*(L^2)";

// What differs between the drawing window and the printed page: the left end,
// the pens, the hinge glyph, what comes before and after the sheet, and how a
// result text and its red reach the medium.
class Medium {
public:
    Medium(int x0, int16_t heavy, int16_t light) : x0(x0), heavy(heavy), light(light) { }
    virtual ~Medium() = default;

    const int x0;
    const int16_t heavy; // rows, baselines, fixed-end mark
    const int16_t light; // everything else

    virtual void opening(DrawTarget&) const { }
    virtual void closing(DrawTarget&) const { }
    virtual void hinge(DrawTarget& t, int32_t x, int32_t y) const = 0;
    // A result text at its place (the top held in 16 bits).
    virtual void resultText(DrawTarget& t, Slot slot, float left, float top,
                            const std::string& caption) const = 0;
    // The position of an extreme beside its baseline.
    virtual void positionText(DrawTarget&, Slot, float, float, const std::string&) const { }
    // Around the result of one diagram (`position` null when it has none) and
    // around the marker of a non-zero extreme.
    virtual void beginResult(DrawTarget& t, Slot value, const Slot* position) const = 0;
    virtual void beginMarker(DrawTarget&) const { }
    virtual void endMarker(DrawTarget&) const { }
    virtual void endResult(DrawTarget&) const { }
};

// The drawing window: result texts go into the label slots, coloured there;
// the marker lines are red in the fore colour.
class Screen final : public Medium {
public:
    Screen() : Medium(kScreenX0, 2, 1) { }
    void hinge(DrawTarget& t, int32_t x, int32_t y) const override { sharn(t, x, y); }
    void resultText(DrawTarget& t, Slot slot, float left, float top,
                    const std::string& caption) const override
    {
        t.text(slot, left, top, caption);
    }
    void positionText(DrawTarget& t, Slot slot, float left, float top,
                      const std::string& caption) const override
    {
        t.text(slot, left, top, caption);
    }
    void beginResult(DrawTarget& t, Slot value, const Slot* position) const override
    {
        t.setSlotColor(value, kRed);
        if (position)
            t.setSlotColor(*position, kRed);
    }
    void beginMarker(DrawTarget& t) const override { t.setForeColor(kRed); }
    void endMarker(DrawTarget& t) const override { t.setForeColor(kBlack); }
};

// The page: the heading, the captions the screen left in the slots printed in
// the fore colour, red from the start of a result to its end, then the
// report.
class Page final : public Medium {
public:
    Page(const LabelSlots& shown, const std::string& report)
        : Medium(kPageX0, 5, 2), m_shown(shown), m_report(report)
    {
    }
    void opening(DrawTarget& t) const override;
    void closing(DrawTarget& t) const override;
    void hinge(DrawTarget& t, int32_t x, int32_t y) const override { sharn1(t, x, y); }
    void resultText(DrawTarget& t, Slot slot, float left, float top,
                    const std::string&) const override
    {
        t.text(slot, left, top, m_shown[slot].caption);
    }
    void beginResult(DrawTarget& t, Slot, const Slot*) const override { t.setForeColor(kRed); }
    void endResult(DrawTarget& t) const override { t.setForeColor(kBlack); }

private:
    const LabelSlots& m_shown;
    const std::string& m_report;
};

constexpr double kY0 = kSheetY0;
constexpr double kRow2 = kY0 + 1500;
constexpr double kQBase = kY0 + 3000;
constexpr double kMBase = kY0 + 5200;

// Held at the ends of the 16-bit range (the drawing then runs off the sheet).
double clamp16(double v)
{
    if (std::isnan(v))
        return 0;
    return v < INT16_MIN ? INT16_MIN : v > INT16_MAX ? INT16_MAX : v;
}
int32_t clamp32(double v)
{
    if (std::isnan(v))
        return 0;
    return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}
// Nearest whole twip, halves to even, held at the 16-bit ends.
double round16(double v) { return clamp16(std::nearbyint(v)); }

std::string magnitude(float v, char sep, const char* unit)
{
    return singleText(std::fabs(v), sep) + unit;
}

void Page::opening(DrawTarget& t) const { openSheetPage(t, light); }

void Page::closing(DrawTarget& t) const { closeSheetPage(t, m_report); }

class Sheet {
public:
    Sheet(DrawTarget& t, const BeamProblem& p, const BeamResult& r, const Medium& m)
        : m_t(t), m_p(p), m_r(r), m_m(m)
    {
    }

    double end() const { return m_m.x0 + m_r.length; }

    // A beam row or a baseline at y, in the heavy pen; `then` draws before
    // the pen goes back to the light width (the fixed-end mark).
    template <class Then>
    void heavyLine(double y, Then then)
    {
        m_t.setDrawWidth(m_m.heavy);
        m_t.line(static_cast<float>(m_m.x0), static_cast<float>(y), static_cast<float>(end()),
                 static_cast<float>(y));
        then();
        m_t.setDrawWidth(m_m.light);
    }
    void heavyLine(double y)
    {
        heavyLine(y, [] {});
    }

    void fixedEndMark()
    {
        krivel::fixedEndMark(m_t, static_cast<float>(m_m.x0), static_cast<float>(kY0), false);
    }

    // Sheet x of a hinge at `at` L: nearest whole twip.
    int32_t hingeX(double at) const { return clamp32(std::nearbyint(at * m_r.scale + m_m.x0)); }

    void hinges()
    {
        m_m.hinge(m_t, hingeX(m_r.ps), static_cast<int32_t>(kY0));
        m_m.hinge(m_t, hingeX(m_r.vs), static_cast<int32_t>(kY0));
    }

    void loads(double y)
    {
        const int32_t yy = static_cast<int32_t>(y);
        const int x0 = m_m.x0;
        for (const ForceTerm& f : m_r.forces)
            sila(m_t, f.at + x0, yy, f.load.dir);
        for (const MomentTerm& m : m_r.moments)
            moment(m_t, m.at + x0, yy, m.load.dir);
        for (const SpanTerm& d : m_r.spans)
            rasn(m_t, d.at1 + x0, d.at2 + x0, yy, d.load.dir);
    }

    void resultText(Slot slot, double left, double top, const std::string& caption)
    {
        m_m.resultText(m_t, slot, static_cast<float>(left), static_cast<float>(clamp16(top)),
                       caption);
    }

    void hingeReaction(double at, float r, Slot slot)
    {
        if (r == 0)
            return;
        const int32_t x = hingeX(at);
        sila(m_t, x, static_cast<int32_t>(kRow2), r > 0 ? 0 : 1);
        resultText(slot, at * m_r.scale + m_m.x0 + 50, r > 0 ? kY0 + 1200 : kY0 + 1700,
                   magnitude(r, m_p.separator, kForceUnit));
    }
    void hingeReactions()
    {
        hingeReaction(m_r.ps, m_r.R1, Slot::Label1);
        hingeReaction(m_r.vs, m_r.R2, Slot::Label2);
    }

    void wallReactions()
    {
        const int32_t x = m_m.x0, y = static_cast<int32_t>(kRow2);
        if (m_r.M0 != 0)
            moment(m_t, x, y, m_r.M0 > 0 ? 0 : 1);
        if (m_r.R0 != 0)
            sila(m_t, x, y, m_r.R0 > 0 ? 0 : 1);
        resultText(Slot::Label1, m_m.x0 - 200, kY0 + 700,
                   magnitude(m_r.M0, m_p.separator, kMomentUnit));
        resultText(Slot::Label2, m_m.x0 - 200, kY0 + 2200,
                   magnitude(m_r.R0, m_p.separator, kForceUnit));
    }

    // One diagram: baseline with its name, the curve traced sample by sample
    // from the right end with a hatch line every 100 samples, then the
    // extreme in red with its leader and labels.
    void diagram(bool shear, bool positions)
    {
        const double base = shear ? kQBase : kMBase;
        heavyLine(base);
        m_t.text(shear ? Slot::Label3 : Slot::Label5, static_cast<float>(end() + 200),
                 static_cast<float>(base - 200), shear ? kQy : kMx);

        const std::vector<float>& values = shear ? m_r.shear : m_r.moment;
        const float zoom = shear ? m_r.zoomQ : m_r.zoomM;
        const float bf = static_cast<float>(base);
        float px = static_cast<float>(round16(end())), py = bf;
        clearUpperVectorState();
        for (int c = 0; c <= m_r.samples; ++c) {
            const float x = static_cast<float>(round16(end() - c));
            const float y =
                    static_cast<float>(ordinate(base, values[static_cast<size_t>(c)], zoom, shear));
            m_t.line(px, py, x, y);
            px = x;
            py = y;
            if (c % 100 == 0)
                m_t.line(x, y, x, bf);
        }

        const Slot valueSlot = shear ? Slot::Label4 : Slot::Label6;
        const Slot posSlot = shear ? Slot::maq : Slot::mam;
        m_m.beginResult(m_t, valueSlot, positions ? &posSlot : nullptr);
        const float extreme = shear ? m_r.Qmax : m_r.Mmax;
        if (extreme != 0) {
            const int16_t zx = sheetX(shear ? m_r.cQ : m_r.cM);
            m_m.beginMarker(m_t);
            const double product = static_cast<float>(static_cast<double>(extreme) * zoom);
            // hQ floors the product, hM rounds it (halves to even).
            const int32_t h = shear ? clamp32(Int(product)) : clamp32(std::nearbyint(product));
            const double half = base - idiv(h, 2);
            const float xf = zx;
            m_t.line(xf, bf, xf, static_cast<float>(ordinate(base, extreme, zoom, shear)));
            const bool up = extreme > 0;
            if (positions)
                m_m.positionText(m_t, posSlot, static_cast<float>(zx - 20),
                                 static_cast<float>(clamp16(up ? base + 250 : base - 250)),
                                 hundredths(zx));
            m_t.line(xf, static_cast<float>(clamp16(half)), xf + 200,
                     static_cast<float>(clamp16(up ? half - 400 : half + 500)));
            resultText(valueSlot, zx + 300, up ? half - 600 : half + 500,
                       magnitude(extreme, m_p.separator, shear ? kForceUnit : kMomentUnit));
            m_m.endMarker(m_t);
        }
        m_m.endResult(m_t);
    }

private:
    // Sheet x of sample c: round(x0 + lo*scale - c), held in 16 bits.
    int16_t sheetX(int c) const { return static_cast<int16_t>(round16(m_m.x0 + m_r.offset(c))); }

    // The position beside a baseline: whole hundredths of L, floored, from the
    // twip offset in integer arithmetic (5.6 L stays "5.6", not "5.59").
    std::string hundredths(int16_t x) const
    {
        const long long num = 100LL * (static_cast<long long>(x) - m_m.x0);
        long long h = num / m_r.scale;
        if (num % m_r.scale != 0 && num < 0)
            --h;
        return singleText(static_cast<float>(h / 100.0), m_p.separator) + " L";
    }

    // Qy: base - Int(Q*zoom); Mx: Int(base - M*zoom), the floor of the whole
    // difference. Products of singles are singles.
    static double ordinate(double base, float v, float zoom, bool shear)
    {
        const double product = static_cast<float>(static_cast<double>(v) * zoom);
        return clamp16(shear ? base - Int(product) : Int(base - product));
    }

    DrawTarget& m_t;
    const BeamProblem& m_p;
    const BeamResult& m_r;
    const Medium& m_m;
};

// Every beam sheet: the scheme's two own steps are its support marks and its
// reactions (hinges: before the loads of row 2, with the extremes' positions;
// the wall: after them, without).
void beamSheet(DrawTarget& t, const BeamProblem& p, const BeamSolution& s, const Medium& m,
               SupportScheme scheme)
{
    if (!s.ok() || s.result.scheme != scheme)
        return;
    bool hinged = false; // hinges: their marks, their reactions and the extremes' places
    switch (scheme) {
    case SupportScheme::TwoHinges:
        hinged = true;
        break;
    case SupportScheme::FixedLeft:
        break;
    }
    Sheet sheet(t, p, s.result, m);
    m.opening(t);
    sheet.heavyLine(kY0, [&] {
        if (!hinged)
            sheet.fixedEndMark();
    });
    if (hinged)
        sheet.hinges();
    sheet.loads(kY0);
    sheet.heavyLine(kRow2);
    if (hinged)
        sheet.hingeReactions();
    sheet.loads(kRow2);
    if (!hinged)
        sheet.wallReactions();
    sheet.diagram(true, hinged);
    sheet.diagram(false, hinged);
    m.closing(t);
}

} // namespace

void sharnir(DrawTarget& window, const BeamProblem& problem, const BeamSolution& solution)
{
    beamSheet(window, problem, solution, Screen(), SupportScheme::TwoHinges);
}

void zadelka(DrawTarget& window, const BeamProblem& problem, const BeamSolution& solution)
{
    beamSheet(window, problem, solution, Screen(), SupportScheme::FixedLeft);
}

void sharnir1(DrawTarget& page, const BeamProblem& problem, const BeamSolution& solution,
              const LabelSlots& shown, const std::string& report)
{
    beamSheet(page, problem, solution, Page(shown, report), SupportScheme::TwoHinges);
}

void zadelka1(DrawTarget& page, const BeamProblem& problem, const BeamSolution& solution,
              const LabelSlots& shown, const std::string& report)
{
    beamSheet(page, problem, solution, Page(shown, report), SupportScheme::FixedLeft);
}

void drawBeamSheet(DrawTarget& window, const BeamProblem& problem, const BeamSolution& solution)
{
    switch (problem.scheme) {
    case SupportScheme::TwoHinges:
        sharnir(window, problem, solution);
        return;
    case SupportScheme::FixedLeft:
        zadelka(window, problem, solution);
        return;
    }
}

void printBeamSheet(DrawTarget& page, const BeamProblem& problem, const BeamSolution& solution,
                    const LabelSlots& shown, const std::string& report)
{
    switch (problem.scheme) {
    case SupportScheme::TwoHinges:
        sharnir1(page, problem, solution, shown, report);
        return;
    case SupportScheme::FixedLeft:
        zadelka1(page, problem, solution, shown, report);
        return;
    }
}

} // namespace krivel
