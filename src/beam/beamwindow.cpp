// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/beamwindow.h"

#include "basic/numbertext.h"
#include "basic/parse.h"
#include "basic/qtext.h"
#include "beam/beamentrychecks.h"
#include "beam/beamscheme.h"
#include "beam/beamsheet.h"
#include "beam/beamtexts.h"
#include "draw/boxguard.h"
#include "draw/controls.h"
#include "draw/drawingwindow.h"
#include "draw/ui.h"
#include "draw/windowtexts.h"
#include "print/printing.h"
#include "shell/asknumber.h"
#include "shell/shell.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

namespace krivel {

namespace {

// Every text of the window.
const char* const kEmptyBeam = text(TextId::EmptyBeam);
// Stands in uv while the zoom is 0. It is also the label's starting text, because a scroll bar
// that starts at 0 sends no valueChanged to set it.
constexpr const char* kAutomatic = "Automatic";

const char* const kAskZoom = text(TextId::BeamAskZoom);

using K = ControlKind;
// Labels break their text at word boundaries from their top-left corner.
constexpr unsigned kText = kWrap | kTopLeft;
constexpr ControlFont kTitleFont{FontFace::Sans, 18, true};
constexpr ControlFont kSubtitleFont{FontFace::Mono, 12, true};

// Places and sizes are in twips, on the same grid as the frames drawn in paintEvent, so a row that
// moves may need its frame moved too. captioned() ties a box to the label named last. The code
// below finds rows by name and kind, so a renamed row must be renamed there as well.
constexpr ControlRow kRows[] = {
        {"Label1", K::Label, kBendingTitle, {2520, 240, 2295, 495}, kTitleFont, kStyleColor, kText},
        {"Label2",
         K::Label,
         "( расчет статически определимого стержня )",
         {360, 840, 6495, 375},
         kSubtitleFont,
         kStyleColor,
         kText},
        {"Label3", K::Label, "Два шарнира", {840, 1560, 2175, 375}, kFormBold, kStyleColor, kText},
        {"Label4", K::Label, "Заделка", {5280, 1560, 975, 255}, kFormBold, kStyleColor, kText},
        {"Label6",
         K::Label,
         "Все указания длин ведутся с левого конца !!! Все величины целые !!!",
         {960, 1920, 5415, 255},
         kFormFont,
         kStyleColor,
         kText},
        {"Label5",
         K::Label,
         "L         длина стержня",
         {3000, 2280, 2295, 255},
         kFormBold,
         kStyleColor,
         kText},
        {"Label7",
         K::Label,
         "L     1ый шарнир",
         {840, 2640, 1815, 255},
         kFormBold,
         kStyleColor,
         kText},
        {"Label9",
         K::Label,
         "Заделка слева !!!",
         {3600, 2880, 1695, 255},
         kFormBold,
         kStyleColor,
         kText},
        {"Label12",
         K::Label,
         "Вверх (против часовой) - 1 Вниз - 0",
         {6000, 2760, 1095, 615},
         kFormFont,
         kStyleColor,
         kText},
        {"Label8",
         K::Label,
         "L      2ой шарнир",
         {840, 3120, 1575, 255},
         kFormBold,
         kStyleColor,
         kText},
        {"Label18",
         K::Label,
         "( если есть )",
         {3960, 3120, 0, 0},
         kFormFont,
         kStyleColor,
         kTopLeft},
        {"Label11",
         K::Label,
         "Все размеры указываются подряд начиная с левого конца !!!",
         {1320, 3480, 4815, 255},
         kFormFont,
         kDarkRed,
         kText},
        {"Label10",
         K::Label,
         kForceCountLabel,
         {240, 3840, 2295, 375},
         kFormBold,
         kStyleColor,
         kText},
        {"Label16",
         K::Label,
         "Величиа сил в q*l, моментов в q*(l^2) и распр. нагр. в q ",
         {2880, 4320, 4335, 255},
         kFormFont,
         kStyleColor,
         kText},
        {"Label14",
         K::Label,
         text(TextId::MomentCountLabel),
         {240, 4440, 2415, 375},
         kFormBold,
         kStyleColor,
         kText},
        {"Label15",
         K::Label,
         text(TextId::LoadCountLabel),
         {240, 5040, 2415, 615},
         kFormBold,
         kStyleColor,
         kText},
        {"Label17", K::Label, "Увеличение:", {480, 5880, 1215, 255}, kFormBold, kStyleColor, kText},
        captioned({"Check1", K::CheckBox, nullptr, {360, 1560, 255, 255}}, "Label3"),
        captioned({"Check2", K::CheckBox, nullptr, {6480, 1560, 255, 255}}, "Label4"),
        captioned({"lo", K::TextBox, "0", {2160, 2280, 735, 285}, kFormFont}, "Label5"),
        captioned({"ps", K::TextBox, "0", {240, 2640, 495, 285}, kFormFont}, "Label7"),
        captioned({"vs", K::TextBox, "0", {240, 3120, 495, 285}, kFormFont}, "Label8"),
        captioned({"ks", K::TextBox, "0", {2760, 3840, 615, 285}, kFormFont}, "Label10"),
        captioned({"km", K::TextBox, "0", {2760, 4680, 615, 285}, kFormFont}, "Label14"),
        captioned({"krn", K::TextBox, "0", {2760, 5280, 615, 285}, kFormFont}, "Label15"),
        captioned({"HScroll1",
                   K::HScrollBar,
                   nullptr,
                   {1800, 5880, 4455, 255},
                   {},
                   kStyleColor,
                   kTakesFocus},
                  "Label17"),
        // Enter or a double click on uv asks for the zoom as a number.
        {"uv",
         K::Label,
         kAutomatic,
         {6360, 5880, 855, 255},
         kFormFont,
         kStyleColor,
         kText | kTakesFocus},
        {"Command1", K::Button, "L сил", {3720, 3840, 975, 375}, kFormFont},
        {"Command2", K::Button, "Величина ", {4800, 3840, 975, 375}, kFormFont},
        {"Command3", K::Button, kDirectionCaption, {5880, 3840, 1215, 375}, kFormFont},
        {"Command6", K::Button, "L момента", {3720, 4680, 975, 375}, kFormFont},
        {"Command7", K::Button, "Величина", {4800, 4680, 975, 375}, kFormFont},
        {"Command8", K::Button, kDirectionCaption, {5880, 4680, 1215, 375}, kFormFont},
        {"Command9", K::Button, "L1, L2", {3720, 5280, 975, 375}, kFormFont},
        {"Command10", K::Button, "Величина", {4800, 5280, 975, 375}, kFormFont},
        {"Command11", K::Button, kDirectionCaption, {5880, 5280, 1215, 375}, kFormFont},
        {"Command12",
         K::Button,
         "Таблица введ. сил",
         {480, 6240, 1815, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         nullptr,
         u'Т'},
        {"Command4",
         K::Button,
         "Построить стержень",
         {2640, 6240, 1935, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         nullptr,
         u'П'},
        {"Command5",
         K::Button,
         kExitCaption,
         {4920, 6240, 1815, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         nullptr,
         kExitAltKey},
};
constexpr WindowForm kWindow =
        windowForm("Form2", text(TextId::BeamWindowCaption), 7380, 6690, kRows);

// Row numbers are worked out at compile time from the names, so inserting a row into kRows does
// not shift the controls that createControls picks up.
constexpr std::size_t kCheck1 = rowOf(kRows, "Check1", K::CheckBox);
constexpr std::size_t kCheck2 = rowOf(kRows, "Check2", K::CheckBox);
constexpr std::size_t kLo = rowOf(kRows, "lo", K::TextBox);
constexpr std::size_t kPs = rowOf(kRows, "ps", K::TextBox);
constexpr std::size_t kVs = rowOf(kRows, "vs", K::TextBox);
constexpr std::size_t kKs = rowOf(kRows, "ks", K::TextBox);
constexpr std::size_t kKm = rowOf(kRows, "km", K::TextBox);
constexpr std::size_t kKrn = rowOf(kRows, "krn", K::TextBox);
constexpr std::size_t kHScroll1 = rowOf(kRows, "HScroll1", K::HScrollBar);
constexpr std::size_t kUv = rowOf(kRows, "uv", K::Label);
// Command1..Command12 at 1..12.
constexpr std::size_t kCommandRows[] = {
        0,
        rowOf(kRows, "Command1", K::Button),
        rowOf(kRows, "Command2", K::Button),
        rowOf(kRows, "Command3", K::Button),
        rowOf(kRows, "Command4", K::Button),
        rowOf(kRows, "Command5", K::Button),
        rowOf(kRows, "Command6", K::Button),
        rowOf(kRows, "Command7", K::Button),
        rowOf(kRows, "Command8", K::Button),
        rowOf(kRows, "Command9", K::Button),
        rowOf(kRows, "Command10", K::Button),
        rowOf(kRows, "Command11", K::Button),
        rowOf(kRows, "Command12", K::Button),
};

} // namespace

const WindowForm& BeamWindow::controlTable() { return kWindow; }

// The controls must exist before the signals are connected: connectSignals uses the member
// pointers that createControls fills in.
BeamWindow::BeamWindow(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell)
{
    // Closed with the frame's close box or Alt+F4 the window only hides: the
    // entries wait for its next use in this run, as when it is hidden.
    createControls();
    connectSignals();
}

void BeamWindow::createControls()
{
    applyWindowForm(this, kWindow);
    const ControlSet controls(this, kWindow);
    m_check1 = controls.at<QCheckBox>(kCheck1);
    // A new window starts with two hinges. Nothing in this class unticks one box when the other is
    // ticked; with both ticked the first decides, since problem() reads the scheme from it alone.
    m_check1->setChecked(true);
    m_check2 = controls.at<QCheckBox>(kCheck2);
    m_lo = controls.at<QLineEdit>(kLo);
    m_ps = controls.at<QLineEdit>(kPs);
    m_vs = controls.at<QLineEdit>(kVs);
    m_ks = controls.at<QLineEdit>(kKs);
    m_km = controls.at<QLineEdit>(kKm);
    m_krn = controls.at<QLineEdit>(kKrn);
    m_scroll = controls.at<QScrollBar>(kHScroll1);
    // 0 stands for the automatic zoom. The upper end must fit in 16 bits, because problem()
    // narrows the value to int16_t.
    m_scroll->setRange(0, kBeamZoomMax);
    m_uv = controls.at<QLabel>(kUv);
    // A label has no signal for Enter or a double click, and the scroll bar's keys are given
    // another meaning, so both send their events through eventFilter first.
    m_uv->installEventFilter(this);
    m_scroll->installEventFilter(this);
    // Index 0 stays unused, so that m_command[4] is Command4 and the numbers in connectSignals
    // match the names in kRows.
    for (int i = 1; i <= kCommandCount; ++i)
        m_command[i] = controls.at<QPushButton>(kCommandRows[i]);
}

void BeamWindow::connectSignals()
{
    const struct {
        QLineEdit* box;
        BeamEntry entry;
    } checks[] = {{m_ks, BeamEntry::Count},  {m_km, BeamEntry::Count}, {m_krn, BeamEntry::Count},
                  {m_lo, BeamEntry::Length}, {m_ps, BeamEntry::Hinge}, {m_vs, BeamEntry::Hinge}};
    for (const auto& c : checks) {
        // Copied into a local because the lambdas below outlive the checks array, which ends with
        // this function. They read the decimal separator at each call, so they follow the setting
        // the shell has at that moment.
        const BeamEntry entry = c.entry;
        m_guards.push_back(new BoxGuard(
                c.box, [this, entry](const std::string& text) { return accepts(entry, text); },
                [this, entry] {
                    m_shell.dialogs().message(beamEntryRefusal(entry, m_shell.decimalSeparator()));
                }));
    }

    // Binds one button to one Series: the box with the count, up to two prompts and, for each
    // prompt, the function that stores its answer. The Series is captured by value, since the one
    // passed in is a temporary; the count itself is read at the click.
    const auto series = [this](int command, Series s) {
        connect(m_command[command], &QPushButton::clicked, this, [this, s] { askSeries(s); });
    };
    series(1,
           {m_ks,
            {TextId::BeamAskForcePlace, std::nullopt},
            {[](BeamProblem& p, int i, int16_t v) { p.forces.at(i).pos = v; }, nullptr}});
    series(2,
           {m_ks,
            {TextId::BeamAskForceValue, std::nullopt},
            {[](BeamProblem& p, int i, int16_t v) { p.forces.at(i).value = v; }, nullptr}});
    series(3,
           {m_ks,
            {TextId::BeamAskForceDirection, std::nullopt},
            {[](BeamProblem& p, int i, int16_t v) { p.forces.at(i).dir = v; }, nullptr}});
    series(6,
           {m_km,
            {TextId::BeamAskMomentPlace, std::nullopt},
            {[](BeamProblem& p, int i, int16_t v) { p.moments.at(i).pos = v; }, nullptr}});
    series(7,
           {m_km,
            {TextId::BeamAskMomentValue, std::nullopt},
            {[](BeamProblem& p, int i, int16_t v) { p.moments.at(i).value = v; }, nullptr}});
    series(8,
           {m_km,
            {TextId::BeamAskMomentDirection, std::nullopt},
            {[](BeamProblem& p, int i, int16_t v) { p.moments.at(i).dir = v; }, nullptr}});
    // The one series with two prompts: it asks for l1 and l2 of a load before it goes on to the
    // next load.
    series(9,
           {m_krn,
            {TextId::BeamAskLoadStart, TextId::BeamAskLoadEnd},
            {[](BeamProblem& p, int i, int16_t v) { p.spanLoads.at(i).l1 = v; },
             [](BeamProblem& p, int i, int16_t v) { p.spanLoads.at(i).l2 = v; }}});
    series(10,
           {m_krn,
            {TextId::BeamAskLoadValue, std::nullopt},
            {[](BeamProblem& p, int i, int16_t v) { p.spanLoads.at(i).q = v; }, nullptr}});
    series(11,
           {m_krn,
            {TextId::BeamAskLoadDirection, std::nullopt},
            {[](BeamProblem& p, int i, int16_t v) { p.spanLoads.at(i).dir = v; }, nullptr}});

    connect(m_command[12], &QPushButton::clicked, this, [this] { showListing(); });
    connect(m_command[4], &QPushButton::clicked, this, [this] { build(); });
    connect(m_command[5], &QPushButton::clicked, this, [this] { m_shell.end(); });
    // The label follows the bar whatever moved it: the mouse, the keys, askZoom or enter. Code
    // that changes the zoom should therefore set the bar and leave the label alone.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int v) { zoomChanged(v); });
}

// The length goes along as it stands in its box at the moment of the check, not as it was when the
// guard was made.
bool BeamWindow::accepts(BeamEntry entry, const std::string& text) const
{
    return beamEntryValue(entry, text, m_shell.decimalSeparator(), fromQ(m_lo->text())).has_value();
}

// Asks for one field of the slots 1..n and writes each answer straight into m_tables. A series
// that is cancelled keeps the answers already given; a cancel at L2 leaves the new l1 beside the
// earlier l2.
void BeamWindow::askSeries(const Series& s)
{
    const char sep = m_shell.decimalSeparator();
    // A count that cannot be read becomes 0 and asks nothing, as does a negative one. A count
    // above kLoadSlots is cut to it, so the stores are not called for a slot beyond the last.
    const int n = std::min<int>(parseInt16(fromQ(s.count->text()), sep).value_or(0), kLoadSlots);
    for (int i = 1; i <= n; ++i) {
        // An empty second prompt ends the inner loop. Wherever prompts[q] is set, stores[q] must
        // be set too, for it is called without a test.
        for (int q = 0; q < 2 && s.prompts[q]; ++q) {
            const std::string prompt = text(*s.prompts[q]) + intText(i);
            // Positions, values and directions go through the same LoadValue check; the prompt
            // with the slot number after it tells the user which one is wanted.
            const auto v = askNumber(
                    m_shell.dialogs(), prompt, beamEntryRefusal(BeamEntry::LoadValue, sep),
                    [sep](const std::string& t) {
                        return beamEntryValue(BeamEntry::LoadValue, t, sep);
                    },
                    *s.prompts[q]);
            if (!v)
                return; // Cancel ends the series; later slots keep their values
            s.stores[q](m_tables, i, *v);
        }
    }
}

// Takes a snapshot of the window, so that build can check, draw and print one state. The boxes go
// in as raw text; reading them as numbers is left to whoever uses the problem.
BeamProblem BeamWindow::problem() const
{
    // The load tables come along whole, with slots beyond the present count. Lowering a count from
    // 3 to 1 therefore forgets nothing: raising it again brings slots 2 and 3 back with their old
    // values.
    BeamProblem p = m_tables;
    p.lo = fromQ(m_lo->text());
    p.ps = fromQ(m_ps->text());
    p.vs = fromQ(m_vs->text());
    p.ks = fromQ(m_ks->text());
    p.km = fromQ(m_km->text());
    p.krn = fromQ(m_krn->text());
    p.scheme = schemeOfBoxes(m_check1->isChecked());
    p.zoom = static_cast<int16_t>(m_scroll->value());
    p.uv = fromQ(m_uv->text());
    p.separator = m_shell.decimalSeparator();
    return p;
}

// Copies the three tables and nothing else of p. The texts, scheme and zoom in m_tables do not
// matter, because problem() overwrites them from the controls.
void BeamWindow::setLoadTables(const BeamProblem& p)
{
    m_tables.forces = p.forces;
    m_tables.moments = p.moments;
    m_tables.spanLoads = p.spanLoads;
}

// The state of the boxes themselves. The scheme in problem() cannot replace it, as it does not
// tell whether both boxes or neither are ticked.
bool BeamWindow::twoHingesChecked() const { return m_check1->isChecked(); }
bool BeamWindow::fixedEndChecked() const { return m_check2->isChecked(); }

// Fills the window from a stored problem. The two boxes come as separate arguments because
// p.scheme, which is not read here, cannot express both or neither being ticked.
void BeamWindow::enter(const BeamProblem& p, bool twoHinges, bool fixedEnd)
{
    // The length first, as a student types it before the hinges.
    const std::pair<QLineEdit*, const std::string*> boxes[] = {{m_lo, &p.lo}, {m_ps, &p.ps},
                                                               {m_vs, &p.vs}, {m_ks, &p.ks},
                                                               {m_km, &p.km}, {m_krn, &p.krn}};
    // Within this loop text is the entry and hides the function text(). Signals of each box are
    // blocked while it is filled, so nothing connected to it reacts to a mixture of old and new
    // entries, such as a new hinge beside the old length.
    for (const auto& [box, text] : boxes) {
        const QSignalBlocker quiet(box);
        box->setText(toQ(*text));
    }
    m_check1->setChecked(twoHinges);
    m_check2->setChecked(fixedEnd);
    // The scroll bar tells the zoom label itself, as when it is dragged.
    m_scroll->setValue(p.zoom);
    setLoadTables(p);
    // A refused keystroke after this puts back what the file put there.
    for (BoxGuard* guard : m_guards)
        guard->recheck();
}

// Lists the entries as they stand now, without solving them. The text replaces whatever the table
// window held before.
void BeamWindow::showListing()
{
    TableView& table = m_shell.tableView();
    table.showTable();
    table.setTableText(loadListing(problem()));
}

// Runs from the entries to the printed page: check, solve, draw, then print if asked to. Each
// early return leaves the entries as they are, and until the solution is accepted the drawing and
// m_results stay those of the previous build.
void BeamWindow::build()
{
    const BeamProblem p = problem();
    // Comes before the test of the boxes, so a beam without loads gets its message even when
    // neither box is ticked. A loaded beam with neither ticked just returns, without a message.
    if (beamUnloaded(p)) {
        m_shell.dialogs().message(kEmptyBeam);
        return;
    }
    if (!m_check1->isChecked() && !m_check2->isChecked())
        return;
    // Solved once: the check, the screen sheet, the page and the report all
    // read this solution.
    const BeamSolution solution = solveBeam(p);
    if (!solution.ok()) {
        m_shell.dialogs().message(refusalMessage(solution.refusal));
        return;
    }
    DrawingWindow& w = m_shell.drawingWindow();
    w.showSheet();
    drawBeamSheet(w, p, solution);
    // Kept after the drawing, once the solution is known to be good, so a refused problem never
    // replaces the results of the last beam built.
    m_results = solution.result;
    m_shell.beamSheetBuilt(p);

    if (!m_shell.dialogs().question(kPrintQuestion))
        return;
    TableView& table = m_shell.tableView();
    // otchet must run first: printBeamSheet is handed the text that it has just put into the table
    // window. The label slots come from the screen sheet, which is why the beam is drawn before it
    // is printed. The lambda holds references to locals of build, so it must not be kept beyond
    // this call.
    const auto page = [&](DrawTarget& t) {
        otchet(table, p, solution.result);
        printBeamSheet(t, p, solution, w.labelSlots(), table.tableText());
    };
    // When printPage returns true the shell is ended, as with the exit button; otherwise the
    // window stays open with the sheet and the entries.
    if (printPage(m_shell.printer(), m_shell.dialogs(), page))
        m_shell.end();
}

bool BeamWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The bar's keys are handled here in full. Returning true below keeps the key from the bar's
    // own handler, which would otherwise move it a second time.
    if (watched == m_scroll && event->type() == QEvent::KeyPress) {
        // The zoom grows to the right and upwards: arrows by 1, PageUp and
        // PageDown by 10, Home and End to its ends.
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int v = m_scroll->value();
        // Stays empty for a key that is not listed, such as Tab, which then goes on to its usual
        // handling.
        std::optional<int> to;
        if (key == Qt::Key_Right || key == Qt::Key_Up)
            to = v + m_scroll->singleStep();
        else if (key == Qt::Key_Left || key == Qt::Key_Down)
            to = v - m_scroll->singleStep();
        else if (key == Qt::Key_PageUp)
            to = v + m_scroll->pageStep();
        else if (key == Qt::Key_PageDown)
            to = v - m_scroll->pageStep();
        else if (key == Qt::Key_Home)
            to = m_scroll->minimum();
        else if (key == Qt::Key_End)
            to = m_scroll->maximum();
        if (to) {
            // A step past an end stops there: PageDown at 5 would give -5 and is held at 0, which
            // the label shows as the automatic zoom.
            m_scroll->setValue(std::clamp(*to, m_scroll->minimum(), m_scroll->maximum()));
            return true;
        }
    }
    if (watched == m_uv) {
        // A double click or either Enter key opens the question, Key_Enter being the one on the
        // number pad. Other events of the label pass through untouched.
        bool ask = event->type() == QEvent::MouseButtonDblClick;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            ask = key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        if (ask) {
            askZoom();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Sets the bar and not the label, so that valueChanged brings the label along and problem() reads
// the same number. Cancel leaves the zoom as it was.
void BeamWindow::askZoom()
{
    const char sep = m_shell.decimalSeparator();
    const auto v = askNumber(
            m_shell.dialogs(), kAskZoom, beamEntryRefusal(BeamEntry::Zoom, sep),
            [sep](const std::string& t) { return beamEntryValue(BeamEntry::Zoom, t, sep); },
            TextId::BeamAskZoom);
    if (v)
        m_scroll->setValue(*v);
}

void BeamWindow::zoomChanged(int value)
{
    // problem() passes this text on as uv beside the number from the bar, so the two must agree: 0
    // gives the word, 400 gives "400".
    m_uv->setText(value == 0 ? toQ(kAutomatic) : toQ(intText(value)));
}

void BeamWindow::paintEvent(QPaintEvent*)
{
    // The double frame around the title and the boxes around the scheme
    // row, the lengths and the loads, in the client area below a menu bar.
    QPainter p(this);
    // Moves the origin to the client area, so that the numbers below are measured from the same
    // corner as the rows of kRows.
    p.translate(clientOrigin(this));
    // Takes the four edges, while twipsRect wants a width and a height: 120, 120, 7240, 1320
    // becomes a frame of 7120 by 1200 twips.
    const auto frame = [&p](double l, double t, double r, double b, int width) {
        QPen pen(Qt::black);
        pen.setWidth(width);
        p.setPen(pen);
        p.drawRect(twipsRect(l, t, r - l, b - t));
    };
    // The inner frame lies 80 twips inside the outer one on each side, which makes the double
    // line.
    frame(120, 120, 7240, 1320, 2);
    frame(200, 200, 7160, 1240, 2);
    // The three boxes share their left and right edges with the outer frame. Their heights follow
    // kRows: the scheme row starts at 1560, inside 1480..1850, and the load rows run from 3840 to
    // 5655, inside 3720..5760.
    frame(120, 1480, 7240, 1850, 1);
    frame(120, 2220, 7240, 3480, 1);
    frame(120, 3720, 7240, 5760, 1);
}

} // namespace krivel
