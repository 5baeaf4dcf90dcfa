// SPDX-License-Identifier: GPL-3.0-or-later
#include "section/sectionwindow.h"

#include "basic/numbertext.h"
#include "basic/parse.h"
#include "basic/qtext.h"
#include "draw/boxguard.h"
#include "draw/controls.h"
#include "draw/drawingwindow.h"
#include "draw/textcatalogue.h"
#include "draw/ui.h"
#include "draw/windowtexts.h"
#include "print/printing.h"
#include "section/sectionsheet.h"
#include "section/sectionsolver.h"
#include "section/sectiontable.h"
#include "shell/asknumber.h"
#include "shell/shell.h"

#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace krivel {

namespace {
// The window's prompts, by their rows in the text catalogue.
constexpr TextId kAskMagnitude = TextId::SectionAskForceValue;
constexpr TextId kAskX = TextId::SectionAskForceX;
constexpr TextId kAskY = TextId::SectionAskForceY;
constexpr TextId kAskDirection = TextId::SectionAskForceDirection;
constexpr TextId kAskB = TextId::SectionAskB;
constexpr TextId kAskH = TextId::SectionAskH;
constexpr TextId kAskD = TextId::SectionAskD;
// The kinds in the list's order; each entry carries its kind.
constexpr SectionShape kComboList[] = {SectionShape::Triangle, SectionShape::Circle,
                                       SectionShape::Own, SectionShape::Rectangle};
constexpr int kComboInitial = 3; // the rectangle

using K = ControlKind;
constexpr ControlFont kTitleFont{FontFace::Sans, 12, true};
// Wrapped labels break their text at word boundaries from their top-left corner.
constexpr unsigned kText = kWrap | kTopLeft;

// The controls are laid out from this table. Code finds rows by name through rowOf, and
// captioned() ties a box to its label by the label's name, so renaming a row means changing those
// uses too.
constexpr ControlRow kRows[] = {
        {"Label1",
         K::Label,
         "ВНЕЦЕНТРЕННОЕ РАСТЯЖЕНИЕ - СЖАТИЕ",
         {600, 360, 5895, 375},
         kTitleFont},
        {"Label2", K::Label, "Выберите тип сечения:", {240, 1200, 2175, 255}, kFormBold},
        {"Label3", K::Label, "или введите свой Ix", {4800, 1200, 2175, 255}, kFormBold},
        {"Label5",
         K::Label,
         "При своём Ix  на картинке изображен квадрат",
         {1440, 1800, 4335, 255},
         kFormBold},
        {"Label9",
         K::Label,
         "     Для стандартного сения введите его параметры !!!",
         {1080, 2280, 5175, 255},
         kFormBold,
         kDarkRed},
        {"Label10",
         K::Label,
         " 1) для треугольника B - длина основания, H - высота",
         {120, 2760, 4215, 255},
         kFormFont},
        {"Label11",
         K::Label,
         " 2) для прямоугольника B - основание, H - высота",
         {120, 3120, 3975, 255},
         kFormFont},
        {"Label12", K::Label, " 3) для круга D - диаметр", {120, 3480, 2055, 255}, kFormFont},
        {"Label13", K::Label, "H -", {4320, 3360, 255, 255}, kFormFont},
        {"Label6",
         K::Label,
         " Введите силы, исходя из того, что оси x и y всех сечений направлены   \"вверх\" и "
         "\"вправо\" !!! "
         "(аналогично и для произвольного сечения)",
         {120, 4080, 6855, 495},
         kFormBold,
         kStyleColor,
         kText},
        {"Label7", K::Label, kForceCountLabel, {120, 4920, 2295, 255}, kFormBold},
        {"Label8",
         K::Label,
         "В сечение - 1 , из сечения - 0",
         {5640, 5520, 1215, 375},
         kFormFont,
         kStyleColor,
         kText},
        {"Label4", K::Label, "Свой Ix: ", {240, 5280, 735, 255}, kFormFont},
        {"Label14", K::Label, "м^4", {2040, 5280, 0, 0}, kFormFont},
        {"Label15", K::Label, "Свой Iy: ", {240, 5640, 735, 255}, kFormFont},
        {"Label16", K::Label, "м^4", {2040, 5640, 0, 0}, kFormFont},
        {"Label17", K::Label, "S сечен.", {2520, 5640, 0, 0}, kFormFont},
        // The combo box takes the window's font, as its list does.
        captioned({"Combo1",
                   K::ComboBox,
                   nullptr,
                   {2520, 1200, 2055, 315},
                   {},
                   kStyleColor,
                   kEditable},
                  "Label2"),
        captioned({"ks", K::TextBox, "0", {2520, 4920, 615, 285}, kFormFont}, "Label7"),
        captioned({"Text1", K::TextBox, "0", {1080, 5280, 855, 285}, kFormFont}, "Label4"),
        captioned({"Text2", K::TextBox, "0", {1080, 5640, 855, 285}, kFormFont}, "Label15"),
        captioned({"Text3", K::TextBox, "0", {2520, 5280, 615, 285}, kFormFont}, "Label17"),
        {"Command1", K::Button, "Величина F", {3480, 4920, 1695, 375}, kFormFont},
        {"Command2", K::Button, "Координаты X, Y", {5400, 4920, 1695, 375}, kFormFont},
        {"Command3", K::Button, kDirectionCaption, {3480, 5520, 1695, 375}, kFormFont},
        {"Command4",
         K::Button,
         "Ввести параметры",
         {4680, 2760, 2175, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         nullptr,
         u'В'},
        {"Command5",
         K::Button,
         "Таблица данных",
         {120, 6120, 2055, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         nullptr,
         u'Т'},
        {"Command6",
         K::Button,
         "Построить сечение",
         {2640, 6120, 2055, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         nullptr,
         u'П'},
        {"Command7",
         K::Button,
         kExitCaption,
         {5160, 6120, 2055, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         nullptr,
         kExitAltKey},
};
constexpr WindowForm kWindow =
        windowForm("Form6", text(TextId::SectionWindowCaption), 7290, 6675, kRows);

// The row indices are worked out at compile time from name and kind, so rows can be moved within
// kRows without touching the code that uses them.
constexpr std::size_t kCombo1 = rowOf(kRows, "Combo1", K::ComboBox);
constexpr std::size_t kKs = rowOf(kRows, "ks", K::TextBox);
constexpr std::size_t kText1 = rowOf(kRows, "Text1", K::TextBox);
constexpr std::size_t kText2 = rowOf(kRows, "Text2", K::TextBox);
constexpr std::size_t kText3 = rowOf(kRows, "Text3", K::TextBox);
// Command1..Command7 at 1..7.
constexpr std::size_t kCommandRows[] = {
        0,
        rowOf(kRows, "Command1", K::Button),
        rowOf(kRows, "Command2", K::Button),
        rowOf(kRows, "Command3", K::Button),
        rowOf(kRows, "Command4", K::Button),
        rowOf(kRows, "Command5", K::Button),
        rowOf(kRows, "Command6", K::Button),
        rowOf(kRows, "Command7", K::Button),
};

// The two ends of one line of the window's sketch, in twips; paintEvent turns them into pixels.
struct Segment {
    double x1, y1, x2, y2;
};
// The right triangle as the sheet draws it (the right angle at the bottom
// left, leg B along x, leg H along y), the Own square, and the frame round
// the own values.
const Segment kSketch[] = {
        {4680, 3360, 4680, 3840}, {4680, 3840, 5040, 3840}, {4680, 3360, 5040, 3840},
        {5400, 3360, 5880, 3360}, {5880, 3360, 5880, 3840}, {5880, 3840, 5400, 3840},
        {5400, 3840, 5400, 3360}, {120, 5280, 3360, 5280},  {3360, 5280, 3360, 6000},
        {3360, 6000, 120, 6000},  {120, 6000, 120, 5280},
};

// A prompt as its box shows it: a series' stem with the slot number, or the
// whole question (slot 0).
std::string shownPrompt(TextId prompt, int slot)
{
    // Force slots count from 1, which leaves 0 free to mean a question without a number, as
    // enterDimensions passes it for B, H and D.
    return slot ? text(prompt) + intText(slot) : std::string(text(prompt));
}
} // namespace

const WindowForm& SectionWindow::controlTable() { return kWindow; }

SectionWindow::SectionWindow(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell)
{
    // Closed with the frame's close box or Alt+F4 the window only hides: the
    // entries wait for its next use in this run, as when it is hidden.
    setFont(sansFont(kFormPoints));
    createControls();
    // Must follow createControls, which fills the box and button pointers that are connected here.
    connectSignals();
}

void SectionWindow::createControls()
{
    // The form is applied first, because the ControlSet made next hands out this window's controls
    // by their row in it.
    applyWindowForm(this, kWindow);
    const ControlSet controls(this, kWindow);
    m_combo = controls.at<QComboBox>(kCombo1);
    // By default an editable combo box adds a typed text to its list on Enter. Such an entry would
    // carry no kind, and shownShape would find it and read its missing data as kind number 0.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    // A typed text is compared with the kinds exactly: the completer must not
    // turn "прямоугольник" into the list's "Прямоугольник" on Enter.
    m_combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // Each entry keeps its kind as an int in the item data, so the list's order need not follow
    // the enum's; shownShape casts it back.
    for (const SectionShape kind : kComboList)
        m_combo->addItem(toQ(shapeText(kind)), static_cast<int>(kind));
    // The index counts places in kComboList, so reordering that list means adjusting kComboInitial
    // with it.
    m_combo->setCurrentIndex(kComboInitial);

    m_ks = controls.at<QLineEdit>(kKs);
    m_text1 = controls.at<QLineEdit>(kText1);
    m_text2 = controls.at<QLineEdit>(kText2);
    m_text3 = controls.at<QLineEdit>(kText3);
    // Counted from 1 so that m_command[i] is the button named Command followed by i; entry 0 of
    // kCommandRows is only a filler.
    for (int i = 1; i <= 7; ++i)
        m_command[i] = controls.at<QPushButton>(kCommandRows[i]);
}

void SectionWindow::connectSignals()
{
    // A "0" put back goes into the record as the box shows it (Text1 and
    // Text2 take it; Text3 never held an accepted text then, and S keeps its
    // value).
    for (QLineEdit* e : {m_ks, m_text1, m_text2, m_text3})
        m_guards.push_back(new BoxGuard(
                e, [this, e](const std::string& text) { return accepts(e, text); },
                [this, e] { m_shell.dialogs().message(refusal(e)); },
                [this, e](const std::string& text) { take(e, text); },
                [this, e] {
                    if (e != m_text3)
                        take(e, "0");
                }));
    connect(m_command[1], &QPushButton::clicked, this, &SectionWindow::enterMagnitudes);
    connect(m_command[2], &QPushButton::clicked, this, &SectionWindow::enterCoordinates);
    connect(m_command[3], &QPushButton::clicked, this, &SectionWindow::enterDirections);
    connect(m_command[4], &QPushButton::clicked, this, &SectionWindow::enterDimensions);
    connect(m_command[5], &QPushButton::clicked, this, &SectionWindow::showDataTable);
    connect(m_command[6], &QPushButton::clicked, this, &SectionWindow::build);
    connect(m_command[7], &QPushButton::clicked, this, [this] { m_shell.end(); });
}

// The sketch is not made of controls: its lines are drawn on the window itself at each repaint.
// Moving the boxes for the own values in kRows therefore means moving their frame in kSketch as
// well.
void SectionWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.translate(clientOrigin(this)); // the client area, below a menu bar
    p.setPen(QPen(Qt::black, 1));
    for (const Segment& s : kSketch)
        p.drawLine(twipsToPx(s.x1), twipsToPx(s.y1), twipsToPx(s.x2), twipsToPx(s.y2));
}

// Brings over the entries that nothing else stores: the combo text, the count text and the
// separator. Ix, Iy and S arrive through take and the remaining numbers through the prompts, so
// whatever solves, lists or asks calls this first.
void SectionWindow::readControls()
{
    m_problem.comboText = fromQ(m_combo->currentText());
    m_problem.ksText = fromQ(m_ks->text());
    m_problem.decimalSeparator = m_shell.decimalSeparator();
}

// Goes by the text shown, not by the current index, because the index stays on the old entry while
// another text is typed. The match is exact: "прямоугольник" in small letters gives no kind.
std::optional<SectionShape> SectionWindow::shownShape() const
{
    const int item =
            m_combo->findText(m_combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item < 0)
        return std::nullopt;
    return static_cast<SectionShape>(m_combo->itemData(item).toInt());
}

// Text1 and Text2 share one rule. Any box other than ks and Text3 falls to OwnI, so a further
// guarded box with a different rule needs its own case here.
SectionEntry SectionWindow::entryOf(const QLineEdit* box) const
{
    return box == m_ks       ? SectionEntry::Count
            : box == m_text3 ? SectionEntry::OwnS
                             : SectionEntry::OwnI;
}

// The test behind each BoxGuard. refusal() picks its message through the same entryOf, which keeps
// the message in step with the rule that was applied.
bool SectionWindow::accepts(const QLineEdit* box, const std::string& text) const
{
    return sectionEntryTakes(entryOf(box), text, m_shell.decimalSeparator());
}

std::string SectionWindow::refusal(const QLineEdit* box) const
{
    return sectionEntryRefusal(entryOf(box), m_shell.decimalSeparator());
}

// Stores a box's text as a number in the problem. For ks nothing is stored, since its text is read
// by readControls when it is needed.
void SectionWindow::take(const QLineEdit* box, const std::string& text)
{
    const float value = parseSingle(text, m_shell.decimalSeparator()).value_or(0);
    // A handed-over outline belongs to the values it came with.
    const float* field = box == m_text1 ? &m_problem.Ix
            : box == m_text2            ? &m_problem.Iy
            : box == m_text3            ? &m_problem.S
                                        : nullptr;
    // Has to stand before the assignments: after them the old value is gone and no change could be
    // seen. Storing 2 over 2 keeps the outline, while 3 over 2 drops it.
    if (field && *field != value)
        m_problem.outline.reset();
    if (box == m_text1)
        m_problem.Ix = value;
    else if (box == m_text2)
        m_problem.Iy = value;
    else if (box == m_text3)
        m_problem.S = value;
}

// Asks one question and stores the answer straight into the problem's field. When askNumber brings
// no value the field keeps its old one, and the false returned tells the caller to end its series.
bool SectionWindow::askInt16(TextId prompt, int slot, int16_t& field)
{
    const char sep = m_shell.decimalSeparator();
    const auto v = askNumber(
            m_shell.dialogs(), shownPrompt(prompt, slot),
            sectionEntryRefusal(SectionEntry::Whole, sep),
            [sep](const std::string& t) { return parseInt16(t, sep); }, prompt);
    if (v)
        field = *v;
    return v.has_value();
}

// Works as askInt16 does; only the parser and the refusal text differ.
bool SectionWindow::askSingle(TextId prompt, int slot, float& field)
{
    const char sep = m_shell.decimalSeparator();
    const auto v = askNumber(
            m_shell.dialogs(), shownPrompt(prompt, slot),
            sectionEntryRefusal(SectionEntry::Number, sep),
            [sep](const std::string& t) { return parseSingle(t, sep); }, prompt);
    if (v)
        field = *v;
    return v.has_value();
}

// Refreshes the problem first, so the count is the one now in the box. A text that forceCount
// refuses becomes 0: the three force buttons then ask nothing and show no message, which is left
// to build.
int SectionWindow::forcesToAsk()
{
    readControls();
    return forceCount(m_problem).value_or(0);
}

// Answers are stored one by one, with no rollback. Ending the series at the third of five
// questions leaves slots 1 and 2 with their new values and slots 3 to 5 as they were.
void SectionWindow::enterMagnitudes()
{
    const int n = forcesToAsk();
    for (int i = 1; i <= n; ++i)
        if (!askInt16(kAskMagnitude, i, m_problem.force(i).F))
            return;
}

void SectionWindow::enterCoordinates()
{
    const int n = forcesToAsk();
    for (int i = 1; i <= n; ++i) {
        SectionForce& f = m_problem.force(i);
        // The || skips the question for Y when the one for X was ended. Ending at Y instead leaves
        // the slot with its new X and its old Y.
        if (!askSingle(kAskX, i, f.X) || !askSingle(kAskY, i, f.Y))
            return;
    }
}

// The number is stored as given; its meaning comes in solveSection, which adds the force for 1,
// subtracts it for 0 and passes over other values.
void SectionWindow::enterDirections()
{
    const int n = forcesToAsk();
    for (int i = 1; i <= n; ++i)
        if (!askInt16(kAskDirection, i, m_problem.force(i).dir))
            return;
}

void SectionWindow::enterDimensions()
{
    readControls();
    const auto shape = shownShape();
    // A text that names no kind has no dimensions to ask for, so the button does nothing.
    if (!shape)
        return;
    switch (*shape) {
    case SectionShape::Rectangle:
    case SectionShape::Triangle:
        // H is asked only after B was answered. Ending at H keeps the new B beside the old H.
        if (askInt16(kAskB, 0, m_problem.B))
            askInt16(kAskH, 0, m_problem.H);
        break;
    case SectionShape::Circle:
        askInt16(kAskD, 0, m_problem.D);
        break;
    // Own has no dimensions to ask for: its Ix, Iy and S are typed into the window's boxes.
    case SectionShape::Own:
        break;
    }
}

// The table lists the stored problem and no solution, so it can be shown before a build and also
// for a problem that build would refuse.
void SectionWindow::showDataTable()
{
    readControls();
    TableView& table = m_shell.tableView();
    table.setTableText(sectionTableText(m_problem));
    table.showTable();
}

// Runs from the controls to the sheet and, if wanted, on to the page. The drawing window is not
// touched until the solution is ok, so a refused build leaves the previous sheet as it was.
void SectionWindow::build()
{
    readControls();
    const auto shape = shownShape();
    // Leaving here keeps the NoShape refusal, whose message text is empty, from reaching the
    // message dialog below.
    if (!shape)
        return;
    // Solved once: the check, the screen and the page all use this solution.
    const SectionSolution solution = solveSection(m_problem);
    if (!solution.ok()) {
        m_shell.dialogs().message(refusalMessage(solution.refusal));
        return;
    }
    // Done before the drawing, so that the problem given to the sheet and to sectionSheetBuilt
    // already holds the computed Ix and Iy, or B = H = 1 for Own.
    applySolution(m_problem, solution);
    DrawingWindow& w = m_shell.drawingWindow();
    w.showSheet();
    w.clearDrawing();
    drawSectionScreen(m_problem, solution, w);
    m_shell.sectionSheetBuilt(m_problem, *shape);
    // Taken only now because drawSectionScreen is what sets the label slots. It is a separate
    // object, so the page prints these captions whatever becomes of the window's slots afterwards.
    const LabelSlots captions = w.labelSlots();

    if (!m_shell.dialogs().question(kPrintQuestion))
        return;
    // The page is drawn from the same solution without solving again. The lambda holds references
    // to this method's locals, so it must not be kept beyond this call.
    const bool printed = printPage(m_shell.printer(), m_shell.dialogs(), [&](DrawTarget& page) {
        drawSectionPage(m_problem, solution, page, captions);
    });
    // A finished print ends the run by the same call as Command7. Without one the window stays,
    // with its entries.
    if (printed)
        m_shell.end();
}

// Returns the texts as typed, not numbers formed from them, so that enter can put them back
// unaltered. The order here must match the order of the members in TypedTexts.
SectionWindow::TypedTexts SectionWindow::typedTexts() const
{
    return {fromQ(m_combo->currentText()), fromQ(m_ks->text()), fromQ(m_text1->text()),
            fromQ(m_text2->text()), fromQ(m_text3->text())};
}

// Puts a complete state into the window: first the texts, then the record behind them, and last
// the guards' recheck, which has to see the finished boxes.
void SectionWindow::enter(const SectionProblem& record, const TypedTexts& texts)
{
    const QString kind = toQ(texts.combo);
    const int item = m_combo->findText(kind, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0)
        m_combo->setCurrentIndex(item); // as picked from the list
    // Runs in both cases and after the index is set, because setCurrentIndex rewrites the edit
    // line itself. A text outside the list leaves the index alone and changes only the edit line,
    // so shownShape finds no kind for it.
    m_combo->setEditText(kind);         // as typed
    const std::pair<QLineEdit*, const std::string*> boxes[] = {{m_ks, &texts.ks},
                                                               {m_text1, &texts.text1},
                                                               {m_text2, &texts.text2},
                                                               {m_text3, &texts.text3}};
    for (const auto& [box, text] : boxes) {
        // Blocks the box's signals so that nothing connected to its text changes runs while some
        // boxes hold new texts and the record is still the old one.
        const QSignalBlocker quiet(box);
        box->setText(toQ(*text));
    }
    // The numbers come from the given record and not from parsing the box texts, which may show
    // fewer digits.
    setRecord(record);
    // A refused keystroke after this puts back what the file put there.
    for (BoxGuard* guard : m_guards)
        guard->recheck();
}

// Edits copies of the record and of the typed texts, then enters both together. The forces, the
// count text and B, H and D therefore stay as they were.
void SectionWindow::receiveSection(const OwnSection& section)
{
    SectionProblem record = m_problem;
    record.comboText = shapeText(SectionShape::Own);
    record.Ix = static_cast<float>(section.Iu);
    record.Iy = static_cast<float>(section.Iv);
    record.S = static_cast<float>(section.A);
    // Set in the record directly: sending the three values through take would drop the outline as
    // soon as one of them changed.
    record.outline = section.outline;
    const char sep = m_shell.decimalSeparator();
    TypedTexts texts = typedTexts();
    texts.combo = record.comboText;
    // Written from the record's singles, not from the section's own values, so each box shows the
    // number that the solver will use.
    texts.text1 = singleText(record.Ix, sep);
    texts.text2 = singleText(record.Iy, sep);
    texts.text3 = singleText(record.S, sep);
    enter(record, texts);
}

} // namespace krivel
