#include "beam/beamsheet.h"

#include "basic/int16.h"
#include "basic/numbertext.h"
#include "basic/rounding.h"
#include "beam/beamtexts.h"
#include "draw/glyphs.h"

#include <cmath>

namespace krivel {

namespace {

const char* const kHeading = "О Т Ч Е Т";
const char* const kInfo = " I N F O";
const char* const kQy = "Qy";
const char* const kMx = "Mx";
const char* const kForceUnit = "q*L";
const char* const kMomentUnit = "q*(L^2)";

// What differs between the drawing window and the printed page.
struct Style {
    int x0;
    int16_t heavy;           // rows, baselines, fixed-end mark
    int16_t light;           // everything else
    const LabelSlots* shown; // page: the captions to print; screen: nullptr
    bool page() const { return shown != nullptr; }
};

constexpr Style kScreen{kScreenX0, 2, 1, nullptr};
Style pageStyle(const LabelSlots& shown) { return {kPageX0, 5, 2, &shown}; }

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

// The position beside a baseline: whole hundredths of L, floored, from the
// twip offset in integer arithmetic (5.6 L stays "5.6", not "5.59").
std::string hundredths(int16_t x, const BeamResults& r, char sep)
{
    const long long num = 100LL * (static_cast<long long>(x) - r.x0);
    long long h = num / r.scale;
    if (num % r.scale != 0 && num < 0)
        --h;
    return singleText(static_cast<float>(h / 100.0), sep) + " L";
}

class Sheet {
public:
    Sheet(DrawTarget& t, const BeamProblem& p, const BeamSolver& s, const Style& st)
        : m_t(t), m_p(p), m_s(s), m_st(st)
    {
    }

    double end() const { return m_st.x0 + m_s.length(); }

    void heading()
    {
        m_t.setFontSize(18);
        m_t.setFontBold(true);
        m_t.text(Slot::Label1, 5000, 200, kHeading);
        m_t.setFontSize(10);
        m_t.setFontBold(false);
        m_t.setDrawWidth(m_st.light);
    }

    // A beam row or a baseline at y, in the heavy pen; `then` draws before
    // the pen goes back to the light width (the fixed-end mark).
    template <class Then>
    void heavyLine(double y, Then then)
    {
        m_t.setDrawWidth(m_st.heavy);
        m_t.line(static_cast<float>(m_st.x0), static_cast<float>(y), static_cast<float>(end()),
                 static_cast<float>(y));
        then();
        m_t.setDrawWidth(m_st.light);
    }
    void heavyLine(double y)
    {
        heavyLine(y, [] {});
    }

    void fixedEndMark()
    {
        const float x = static_cast<float>(m_st.x0), y = static_cast<float>(kY0);
        m_t.line(x + 100, y - 50, x - 100, y - 50);
        m_t.line(x - 100, y - 50, x - 100, y + 50);
        m_t.line(x - 100, y + 50, x + 100, y + 50);
    }

    // Sheet x of a hinge at `at` L: nearest whole twip.
    int32_t hingeX(double at) const { return clamp32(std::nearbyint(at * m_s.scale() + m_st.x0)); }

    void hinges()
    {
        const auto glyph = m_st.page() ? sharn1 : sharn;
        glyph(m_t, hingeX(m_s.ps()), static_cast<int32_t>(kY0));
        glyph(m_t, hingeX(m_s.vs()), static_cast<int32_t>(kY0));
    }

    void loads(double y)
    {
        const int32_t yy = static_cast<int32_t>(y);
        const int x0 = m_st.x0;
        for (const ForceTerm& f : m_s.forces())
            (m_st.page() ? sila1 : sila)(m_t, f.at + x0, yy, f.load.dir);
        for (const MomentTerm& m : m_s.moments())
            (m_st.page() ? moment1 : moment)(m_t, m.at + x0, yy, m.load.dir);
        for (const SpanTerm& d : m_s.spans())
            (m_st.page() ? rasn1 : rasn)(m_t, d.at1 + x0, d.at2 + x0, yy, d.load.dir);
    }

    // A label: on the screen the slot gets `caption`; on the page the caption
    // the screen left in the slot is printed.
    void label(Slot slot, double left, double top, const std::string& caption)
    {
        const std::string& text = m_st.page() ? (*m_st.shown)[slot].caption : caption;
        m_t.text(slot, static_cast<float>(left), static_cast<float>(clamp16(top)), text);
    }

    void hingeReaction(double at, float r, Slot slot)
    {
        if (r == 0)
            return;
        const int32_t x = hingeX(at);
        (m_st.page() ? sila1 : sila)(m_t, x, static_cast<int32_t>(kRow2), r > 0 ? 0 : 1);
        label(slot, at * m_s.scale() + m_st.x0 + 50, r > 0 ? kY0 + 1200 : kY0 + 1700,
              magnitude(r, m_p.separator, kForceUnit));
    }

    void wallReactions(const BeamResults& r)
    {
        const int32_t x = m_st.x0, y = static_cast<int32_t>(kRow2);
        if (r.M0 != 0)
            (m_st.page() ? moment1 : moment)(m_t, x, y, r.M0 > 0 ? 0 : 1);
        if (r.R0 != 0)
            (m_st.page() ? sila1 : sila)(m_t, x, y, r.R0 > 0 ? 0 : 1);
        label(Slot::Label1, m_st.x0 - 200, kY0 + 700, magnitude(r.M0, m_p.separator, kMomentUnit));
        label(Slot::Label2, m_st.x0 - 200, kY0 + 2200, magnitude(r.R0, m_p.separator, kForceUnit));
    }

    // One diagram: baseline with its name, the curve traced sample by sample
    // from the right end with a hatch line every 100 samples, then the
    // extreme in red with its leader and labels.
    void diagram(const BeamResults& r, bool shear, bool positions)
    {
        const double base = shear ? kQBase : kMBase;
        heavyLine(base);
        if (m_st.page())
            m_t.text(shear ? Slot::Label3 : Slot::Label5,
                     static_cast<float>(m_s.length() + m_st.x0 + 200),
                     static_cast<float>(base - 200), shear ? kQy : kMx);
        else
            label(shear ? Slot::Label3 : Slot::Label5, m_s.length() + m_st.x0 + 200, base - 200,
                  shear ? kQy : kMx);

        const std::vector<float>& values = shear ? r.shear : r.moment;
        const float zoom = shear ? r.zoomQ : r.zoomM;
        const float bf = static_cast<float>(base);
        float px = static_cast<float>(round16(end())), py = bf;
        for (int c = 0; c <= r.samples; ++c) {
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
        if (!m_st.page()) {
            m_t.setSlotColor(valueSlot, kRed);
            if (positions)
                m_t.setSlotColor(posSlot, kRed);
        } else {
            m_t.setForeColor(kRed);
        }
        const float extreme = shear ? r.Qmax : r.Mmax;
        const int16_t zx = shear ? r.zQ : r.zM;
        if (extreme != 0) {
            if (!m_st.page())
                m_t.setForeColor(kRed);
            const double product = static_cast<float>(static_cast<double>(extreme) * zoom);
            // hQ floors the product, hM rounds it (halves to even).
            const int32_t h = shear ? clamp32(Int(product)) : clamp32(std::nearbyint(product));
            const double half = base - idiv(h, 2);
            const float xf = zx;
            m_t.line(xf, bf, xf, static_cast<float>(ordinate(base, extreme, zoom, shear)));
            const bool up = extreme > 0;
            if (!m_st.page() && positions)
                label(posSlot, zx - 20, up ? base + 250 : base - 250,
                      hundredths(zx, r, m_p.separator));
            m_t.line(xf, static_cast<float>(clamp16(half)), xf + 200,
                     static_cast<float>(clamp16(up ? half - 400 : half + 500)));
            label(valueSlot, zx + 300, up ? half - 600 : half + 500,
                  magnitude(extreme, m_p.separator, shear ? kForceUnit : kMomentUnit));
            if (!m_st.page())
                m_t.setForeColor(kBlack);
        }
        if (m_st.page())
            m_t.setForeColor(kBlack);
    }

    void report(const BeamResults& r, TableView& table)
    {
        m_t.setFontSize(18);
        m_t.setFontBold(true);
        m_t.text(Slot::Label1, 5000, static_cast<float>(kY0 + 6800), kInfo);
        m_t.setFontSize(10);
        m_t.setFontBold(false);
        otchet(table, m_p);
        table.setTableText(table.tableText() + reportLines(m_p, r));
        m_t.text(Slot::Label1, 500, static_cast<float>(kY0 + 7300), table.tableText());
    }

private:
    // Qy: base - Int(Q*zoom); Mx: Int(base - M*zoom), the floor of the whole
    // difference. Products of singles are singles.
    static double ordinate(double base, float v, float zoom, bool shear)
    {
        const double product = static_cast<float>(static_cast<double>(v) * zoom);
        return clamp16(shear ? base - Int(product) : Int(base - product));
    }

    DrawTarget& m_t;
    const BeamProblem& m_p;
    const BeamSolver& m_s;
    Style m_st;
};

// The sums beside the 16-bit products that only the screen forms: the x of
// every drawn load and hinge, x0 + pos*scale.
bool screenPlacesFit(const BeamSolver& s, SupportScheme scheme)
{
    const int x0 = kScreenX0;
    for (const ForceTerm& f : s.forces())
        if (!add16(f.at, x0))
            return false;
    for (const MomentTerm& m : s.moments())
        if (!add16(m.at, x0))
            return false;
    for (const SpanTerm& d : s.spans())
        if (!add16(d.at1, x0) || !add16(d.at2, x0))
            return false;
    if (scheme == SupportScheme::TwoHinges)
        for (double at : {s.ps(), s.vs()})
            if (!roundToInt16(at * s.scale() + x0))
                return false;
    return true;
}

BeamSheet hingedSheet(DrawTarget& t, const BeamProblem& p, const Style& st, TableView* table)
{
    const BeamSolver solver(p);
    BeamSheet out;
    out.refusal = solver.refusal();
    if (!out.ok())
        return out;
    Sheet sheet(t, p, solver, st);
    if (st.page())
        sheet.heading();
    sheet.heavyLine(kY0);
    sheet.hinges();
    sheet.loads(kY0);
    sheet.heavyLine(kRow2);
    out.results = solver.solve(st.x0);
    const BeamResults& r = out.results;
    sheet.hingeReaction(solver.ps(), r.R1, Slot::Label1);
    sheet.hingeReaction(solver.vs(), r.R2, Slot::Label2);
    sheet.loads(kRow2);
    sheet.diagram(r, true, true);
    sheet.diagram(r, false, true);
    if (table)
        sheet.report(r, *table);
    return out;
}

BeamSheet fixedSheet(DrawTarget& t, const BeamProblem& p, const Style& st, TableView* table)
{
    const BeamSolver solver(p);
    BeamSheet out;
    out.refusal = solver.refusal();
    if (!out.ok())
        return out;
    Sheet sheet(t, p, solver, st);
    if (st.page())
        sheet.heading();
    sheet.heavyLine(kY0, [&] { sheet.fixedEndMark(); });
    sheet.loads(kY0);
    sheet.heavyLine(kRow2);
    out.results = solver.solve(st.x0);
    const BeamResults& r = out.results;
    sheet.loads(kRow2);
    sheet.wallReactions(r);
    sheet.diagram(r, true, false);
    sheet.diagram(r, false, false);
    if (table)
        sheet.report(r, *table);
    return out;
}

BeamProblem withScheme(const BeamProblem& p, SupportScheme scheme)
{
    BeamProblem q = p;
    q.scheme = scheme;
    return q;
}

} // namespace

BeamRefusal screenRefusal(const BeamProblem& problem)
{
    const BeamSolver solver(problem);
    if (solver.refusal() != BeamRefusal::None)
        return solver.refusal();
    return screenPlacesFit(solver, problem.scheme) ? BeamRefusal::None : BeamRefusal::Overflow;
}

BeamSheet sharnir(DrawTarget& window, const BeamProblem& problem)
{
    const BeamProblem p = withScheme(problem, SupportScheme::TwoHinges);
    BeamSheet out;
    out.refusal = screenRefusal(p);
    if (!out.ok())
        return out;
    return hingedSheet(window, p, kScreen, nullptr);
}

BeamSheet zadelka(DrawTarget& window, const BeamProblem& problem)
{
    const BeamProblem p = withScheme(problem, SupportScheme::FixedLeft);
    BeamSheet out;
    out.refusal = screenRefusal(p);
    if (!out.ok())
        return out;
    return fixedSheet(window, p, kScreen, nullptr);
}

BeamSheet sharnir1(DrawTarget& page, const BeamProblem& problem, const LabelSlots& shown,
                   TableView& table)
{
    return hingedSheet(page, withScheme(problem, SupportScheme::TwoHinges), pageStyle(shown),
                       &table);
}

BeamSheet zadelka1(DrawTarget& page, const BeamProblem& problem, const LabelSlots& shown,
                   TableView& table)
{
    return fixedSheet(page, withScheme(problem, SupportScheme::FixedLeft), pageStyle(shown),
                      &table);
}

} // namespace krivel
