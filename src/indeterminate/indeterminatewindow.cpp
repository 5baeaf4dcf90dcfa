// SPDX-License-Identifier: GPL-3.0-or-later
#include "indeterminate/indeterminatewindow.h"

#include "basic/qtext.h"
#include "beam/modelsheet.h"
#include "draw/controls.h"
#include "draw/drawingwindow.h"
#include "draw/ui.h"
#include "draw/windowtexts.h"
#include "indeterminate/indeterminatesheetdata.h"
#include "indeterminate/indeterminatesolver.h"
#include "print/printing.h"
#include "shell/shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace krivel {

namespace {
using K = ControlKind;

// The rows keep a margin of 240 on the right: kWidth - 240 = 9900, which is where the exit button
// ends and also where the last load column ends (kQdL + kQdW = 9000 + 900). Widening a load column
// means moving the columns after it and raising this width too.
constexpr double kWidth = 10140;
constexpr double kBoxH = 315;
// The hinges' boxes: their numbers above them.
constexpr double kHingeL = 2880, kHingeStep = 1020, kHingeW = 900;
// n counts from 1, as in the box names: hinge 1 stands at 2880 and hinge 6 at 2880 + 5 * 1020 =
// 7980. The step exceeds the box width by 120, which is the gap between neighbours.
constexpr double hingeLeft(int n) { return kHingeL + (n - 1) * kHingeStep; }
// The three load tables side by side: left edges and widths, twips.
constexpr double kFNumL = 150, kFzL = 540, kFvL = 1260, kFdL = 1980, kFdW = 900;
// The edges are written out, not computed, so a changed width has to be carried through by hand.
// Boxes within a table are 60 apart, for example 3360 + 660 + 60 = 4080, and the tables are 90
// apart: 4800 + 1080 + 90 = 5970.
constexpr double kMNumL = 2970, kMzL = 3360, kMvL = 4080, kMdL = 4800, kMdW = 1080;
constexpr double kQNumL = 5970, kQ1L = 6360, kQ2L = 7020, kQq1L = 7680, kQq2L = 8340;
constexpr double kQdL = 9000, kQdW = 900;
constexpr double kNumW = 390, kPlaceW = 660, kSpanW = 600;
constexpr double kGroupTop = 2400, kHeadTop = 2640, kFirstRowTop = 2940, kRowStep = 360;
// Load rows count from 1 as well. Row 10 starts at 2940 + 9 * 360 = 6180 and its boxes end at
// 6495, above the degree line at 6720; an eleventh row would start at 6540 and end at 6855,
// running into that line.
constexpr double rowTop(int n) { return kFirstRowTop + (n - 1) * kRowStep; }
constexpr double kDegreeTop = 6720, kButtonTop = 7140;

constexpr ControlFont kTitleFont{FontFace::Sans, 12, true};
constexpr unsigned kText = kWrap | kTopLeft;

// One hinge gives two table rows, the label and then its box, so consecutive hinge boxes lie two
// rows apart. The #n pastes the number into the control names, which is how rowOf finds "op1" and
// "op2" below.
#define KRIVEL_HINGE(n)                                                                            \
    {"OpHead" #n, K::Label, "Опора " #n, {hingeLeft(n), 1620, kHingeW, 255}, kFormFont},           \
            captioned({"op" #n, K::TextBox, "", {hingeLeft(n), 1890, kHingeW, kBoxH}, kFormFont},  \
                      "OpHead" #n)

// One load row gives fourteen table rows: a number label and three controls for the force, the
// same for the couple, then a label and five controls for the distributed load. createControls
// reaches the controls by their offset from fzN, so the order here and the offsets there must
// change together. The captions named are the column heads, shared by all ten rows.
#define KRIVEL_LOAD_ROW(n)                                                                         \
    {"FNum" #n, K::Label, "F" #n, {kFNumL, rowTop(n) + 30, kNumW, 255}, kFormFont},                \
            captioned({"fz" #n, K::TextBox, "", {kFzL, rowTop(n), kPlaceW, kBoxH}, kFormFont},     \
                      "FHead1"),                                                                   \
            captioned({"fv" #n, K::TextBox, "", {kFvL, rowTop(n), kPlaceW, kBoxH}, kFormFont},     \
                      "FHead2"),                                                                   \
            captioned({"fd" #n, K::ComboBox, nullptr, {kFdL, rowTop(n), kFdW, kBoxH}}, "FHead3"),  \
            {"MNum" #n, K::Label, "m" #n, {kMNumL, rowTop(n) + 30, kNumW, 255}, kFormFont},        \
            captioned({"mz" #n, K::TextBox, "", {kMzL, rowTop(n), kPlaceW, kBoxH}, kFormFont},     \
                      "MHead1"),                                                                   \
            captioned({"mv" #n, K::TextBox, "", {kMvL, rowTop(n), kPlaceW, kBoxH}, kFormFont},     \
                      "MHead2"),                                                                   \
            captioned({"md" #n, K::ComboBox, nullptr, {kMdL, rowTop(n), kMdW, kBoxH}}, "MHead3"),  \
            {"QNum" #n, K::Label, "q" #n, {kQNumL, rowTop(n) + 30, kNumW, 255}, kFormFont},        \
            captioned({"ql1" #n, K::TextBox, "", {kQ1L, rowTop(n), kSpanW, kBoxH}, kFormFont},     \
                      "QHead1"),                                                                   \
            captioned({"ql2" #n, K::TextBox, "", {kQ2L, rowTop(n), kSpanW, kBoxH}, kFormFont},     \
                      "QHead2"),                                                                   \
            captioned({"qq1" #n, K::TextBox, "", {kQq1L, rowTop(n), kSpanW, kBoxH}, kFormFont},    \
                      "QHead3"),                                                                   \
            captioned({"qq2" #n, K::TextBox, "", {kQq2L, rowTop(n), kSpanW, kBoxH}, kFormFont},    \
                      "QHead4"),                                                                   \
            captioned({"qd" #n, K::ComboBox, nullptr, {kQdL, rowTop(n), kQdW, kBoxH}}, "QHead5")

// The name matters beyond the label itself: the load rows refer to heads such as "FHead1" as the
// captions of their boxes, so a renamed head must be renamed in KRIVEL_LOAD_ROW too.
constexpr ControlRow head(const char* name, const char* text, double left, double width)
{
    return {name, K::Label, text, {left, kHeadTop, width, 255}, kFormBold, kStyleColor, kText};
}

// The order of the rows is part of the contract: the controls are fetched by their index here. The
// hinges must follow one another without a break, and so must the load rows, because their boxes
// are found by a first index and a fixed stride. Single controls may move freely, since their
// indices are looked up by name.
constexpr ControlRow kRows[] = {
        {"Label1",
         K::Label,
         "СТАТИЧЕСКИ НЕОПРЕДЕЛИМАЯ БАЛКА",
         {240, 180, kWidth - 480, 375},
         kTitleFont},
        {"Label2",
         K::Label,
         "Места — в L от левого конца балки, силы — в q·L, моменты — в q·L², распределённые "
         "нагрузки — в q. Пустая строка в расчёте не участвует; q2 пусто — нагрузка "
         "равномерная, иначе она меняется линейно от q1 в l1 до q2 в l2.",
         {240, 600, kWidth - 480, 480},
         kFormFont,
         kStyleColor,
         kText},
        {"LabelL", K::Label, "Длина балки l, L:", {240, 1230, 1500, 255}, kFormFont},
        captioned({"dl", K::TextBox, "", {1740, 1200, 900, kBoxH}, kFormFont}, "LabelL"),
        {"zl", K::CheckBox, "заделка слева", {2880, 1200, 1800, kBoxH}, kFormFont},
        {"zp", K::CheckBox, "заделка справа", {4800, 1200, 1800, kBoxH}, kFormFont},
        {"LabelOp", K::Label, "Шарнирные опоры, места в L:", {240, 1920, 2580, 255}, kFormFont},
        KRIVEL_HINGE(1),
        KRIVEL_HINGE(2),
        KRIVEL_HINGE(3),
        KRIVEL_HINGE(4),
        KRIVEL_HINGE(5),
        KRIVEL_HINGE(6),
        {"FGroup", K::Label, "Сосредоточенные силы", {kFNumL, kGroupTop, 2640, 255}, kFormBold},
        {"MGroup", K::Label, "Моменты", {kMNumL, kGroupTop, 2820, 255}, kFormBold},
        {"QGroup", K::Label, "Распределённые нагрузки", {kQNumL, kGroupTop, 3840, 255}, kFormBold},
        head("FHead0", "№", kFNumL, kNumW),
        head("FHead1", "L", kFzL, kPlaceW),
        head("FHead2", "F, qL", kFvL, kPlaceW),
        head("FHead3", "Направл.", kFdL, kFdW),
        head("MHead0", "№", kMNumL, kNumW),
        head("MHead1", "L", kMzL, kPlaceW),
        head("MHead2", "m, qL²", kMvL, kPlaceW),
        head("MHead3", "Направл.", kMdL, kMdW),
        head("QHead0", "№", kQNumL, kNumW),
        head("QHead1", "l1, L", kQ1L, kSpanW),
        head("QHead2", "l2, L", kQ2L, kSpanW),
        head("QHead3", "q1, q", kQq1L, kSpanW),
        head("QHead4", "q2, q", kQq2L, kSpanW),
        head("QHead5", "Направл.", kQdL, kQdW),
        KRIVEL_LOAD_ROW(1),
        KRIVEL_LOAD_ROW(2),
        KRIVEL_LOAD_ROW(3),
        KRIVEL_LOAD_ROW(4),
        KRIVEL_LOAD_ROW(5),
        KRIVEL_LOAD_ROW(6),
        KRIVEL_LOAD_ROW(7),
        KRIVEL_LOAD_ROW(8),
        KRIVEL_LOAD_ROW(9),
        KRIVEL_LOAD_ROW(10),
        {"Label3",
         K::Label,
         "Степень статической неопределимости:",
         {240, kDegreeTop, 3480, 255},
         kFormFont},
        captioned({"stepen", K::Label, "", {3780, kDegreeTop, 1200, 255}, kFormBold}, "Label3"),
        {"Command1",
         K::Button,
         "Построить",
         {240, kButtonTop, 2160, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         nullptr,
         u'П'},
        {"Command3",
         K::Button,
         "Таблица введ. сил",
         {(kWidth - 2400) / 2, kButtonTop, 2400, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         nullptr,
         u'Т'},
        {"Command2",
         K::Button,
         kExitCaption,
         {kWidth - 240 - 2160, kButtonTop, 2160, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         nullptr,
         kExitAltKey},
};
#undef KRIVEL_HINGE
#undef KRIVEL_LOAD_ROW

constexpr WindowForm kWindow =
        windowForm("Form10", text(TextId::IndeterminateWindowCaption), kWidth, 7740, kRows);

// These indices are worked out at compile time from names and kinds, so inserting a row elsewhere
// in the table shifts them along with it.
constexpr std::size_t kDl = rowOf(kRows, "dl", K::TextBox);
constexpr std::size_t kZl = rowOf(kRows, "zl", K::CheckBox);
constexpr std::size_t kZp = rowOf(kRows, "zp", K::CheckBox);
constexpr std::size_t kOp1 = rowOf(kRows, "op1", K::TextBox);
// The distance between the first two boxes stands for all of them: it is 2 here, so op6 is
// expected at kOp1 + 5 * 2.
constexpr std::size_t kOpStride = rowOf(kRows, "op2", K::TextBox) - kOp1;
constexpr std::size_t kFz1 = rowOf(kRows, "fz1", K::TextBox);
constexpr std::size_t kRowStride = rowOf(kRows, "fz2", K::TextBox) - kFz1;
// Guards the stride against a control added to or missing from the load rows: with a stride of 14,
// the last box of row 10 must lie 9 * 14 + 12 = 138 rows after fz1. It checks that one position
// only, so a change of order inside the macro still has to be matched in createControls.
static_assert(rowOf(kRows, "qd10", K::ComboBox) == kFz1 + 9 * kRowStride + 12);
constexpr std::size_t kStepen = rowOf(kRows, "stepen", K::Label);
constexpr std::size_t kCommand1 = rowOf(kRows, "Command1", K::Button);
constexpr std::size_t kCommand2 = rowOf(kRows, "Command2", K::Button);
constexpr std::size_t kCommand3 = rowOf(kRows, "Command3", K::Button);

// The directions in the order of their lists: the first is the sign -.
constexpr const char* kDownUp[] = {"вниз", "вверх"};
// Only the index of a choice is ever read back: entries() takes index 1 as up or counterclockwise,
// and enter() sets 1 or 0 by the same rule. The two texts of a list can't be swapped without
// changing both methods.
constexpr const char* kTurns[] = {"по ч. с.", "против ч. с."};

QString ru(const char* t) { return QString::fromUtf8(t); }
std::string textOf(const QLineEdit* box) { return fromQ(box->text()); }

// Appends to the name the widget already has, so it must run once per widget and after the form
// has been applied; a second call would repeat the suffix.
void named(QWidget* w, const QString& suffix)
{
    w->setAccessibleName(w->accessibleName() + suffix);
}
} // namespace

const WindowForm& IndeterminateWindow::controlTable() { return kWindow; }

// The shell is kept by reference and has to outlive the window. The controls come before the
// signals because connectSignals uses the button pointers that createControls fills.
IndeterminateWindow::IndeterminateWindow(Shell& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell)
{
    setFont(sansFont(kFormPoints));
    createControls();
    connectSignals();
}

// Fills every widget pointer of the class. The other methods use these pointers without checking
// them, so nothing may read or fill the entries before this has run.
void IndeterminateWindow::createControls()
{
    applyWindowForm(this, kWindow);
    const ControlSet c(this, kWindow);
    m_length = c.at<QLineEdit>(kDl);
    m_fixedLeft = c.at<QCheckBox>(kZl);
    m_fixedRight = c.at<QCheckBox>(kZp);
    for (int i = 0; i < kMaxHinges; ++i)
        m_hinges[i] = c.at<QLineEdit>(kOp1 + static_cast<std::size_t>(i) * kOpStride);
    for (int i = 0; i < kMaxIndeterminateLoads; ++i) {
        // The index of this row's force place box. For i = 2 it is kFz1 + 28, the row of fz3;
        // offsets 3 and 7 from it are the number labels of the couple and the distributed load,
        // which is why they are skipped below.
        const std::size_t at = kFz1 + static_cast<std::size_t>(i) * kRowStride;
        m_forces[i] = {c.at<QLineEdit>(at), c.at<QLineEdit>(at + 1), c.at<QComboBox>(at + 2)};
        m_couples[i] = {c.at<QLineEdit>(at + 4), c.at<QLineEdit>(at + 5), c.at<QComboBox>(at + 6)};
        m_spans[i] = {c.at<QLineEdit>(at + 8), c.at<QLineEdit>(at + 9), c.at<QLineEdit>(at + 10),
                      c.at<QLineEdit>(at + 11), c.at<QComboBox>(at + 12)};
        // The lists are filled here because their table rows carry no text. A direction left
        // untouched counts as down or clockwise, since entries() asks only whether the index is 1.
        for (const char* t : kDownUp) {
            m_forces[i].dir->addItem(ru(t));
            m_spans[i].dir->addItem(ru(t));
        }
        for (const char* t : kTurns)
            m_couples[i].dir->addItem(ru(t));
        // Ten rows share their column's caption: a screen reader names the
        // load as well («L, сила F3»).
        const QString n = QString::number(i + 1);
        // The casts give the braced list a single element type; line edits and combo boxes side by
        // side would leave the loop's list type undeducible.
        for (QWidget* w :
             {static_cast<QWidget*>(m_forces[i].at), static_cast<QWidget*>(m_forces[i].value),
              static_cast<QWidget*>(m_forces[i].dir)})
            named(w, ru(", сила F") + n);
        for (QWidget* w :
             {static_cast<QWidget*>(m_couples[i].at), static_cast<QWidget*>(m_couples[i].value),
              static_cast<QWidget*>(m_couples[i].dir)})
            named(w, ru(", момент m") + n);
        for (QWidget* w :
             {static_cast<QWidget*>(m_spans[i].l1), static_cast<QWidget*>(m_spans[i].l2),
              static_cast<QWidget*>(m_spans[i].q1), static_cast<QWidget*>(m_spans[i].q2),
              static_cast<QWidget*>(m_spans[i].dir)})
            named(w, ru(", нагрузка q") + n);
    }
    m_degreeLabel = c.at<QLabel>(kStepen);
    m_build = c.at<QPushButton>(kCommand1);
    m_listing = c.at<QPushButton>(kCommand3);
    m_exit = c.at<QPushButton>(kCommand2);
    // Comes last, since it chains the pointers assigned above.
    setTabOrderByKinds();
}

void IndeterminateWindow::setTabOrderByKinds()
{
    // The load tables stand side by side; Tab finishes one kind before the next.
    std::vector<QWidget*> order{m_length, m_fixedLeft, m_fixedRight};
    order.insert(order.end(), m_hinges.begin(), m_hinges.end());
    for (const ForceRow& r : m_forces)
        order.insert(order.end(), {r.at, r.value, r.dir});
    for (const ForceRow& r : m_couples)
        order.insert(order.end(), {r.at, r.value, r.dir});
    for (const SpanRow& r : m_spans)
        order.insert(order.end(), {r.l1, r.l2, r.q1, r.q2, r.dir});
    order.insert(order.end(), {m_build, m_listing, m_exit});
    // Each call places one widget directly after another, so the pairs have to be linked from
    // front to back, each starting where the previous one ended.
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

// With this window as the context of each connection, including the lambda that captures it, the
// connections end with the window. The bool that build() returns is dropped on a click and serves
// direct callers only.
void IndeterminateWindow::connectSignals()
{
    connect(m_build, &QPushButton::clicked, this, &IndeterminateWindow::build);
    connect(m_listing, &QPushButton::clicked, this, &IndeterminateWindow::showListing);
    connect(m_exit, &QPushButton::clicked, this, [this] { m_shell.end(); });
}

// Copies the boxes without parsing anything: a text that is no number passes through unchanged and
// is judged later by indeterminateModel.
IndeterminateEntries IndeterminateWindow::entries() const
{
    IndeterminateEntries e;
    e.length = textOf(m_length);
    e.fixedLeft = m_fixedLeft->isChecked();
    e.fixedRight = m_fixedRight->isChecked();
    for (int i = 0; i < kMaxHinges; ++i)
        e.hinges[i] = textOf(m_hinges[i]);
    for (int i = 0; i < kMaxIndeterminateLoads; ++i) {
        e.forces[i] = {textOf(m_forces[i].at), textOf(m_forces[i].value),
                       m_forces[i].dir->currentIndex() == 1};
        e.couples[i] = {textOf(m_couples[i].at), textOf(m_couples[i].value),
                        m_couples[i].dir->currentIndex() == 1};
        const SpanRow& s = m_spans[i];
        e.spans[i] = {textOf(s.l1), textOf(s.l2), textOf(s.q1), textOf(s.q2),
                      s.dir->currentIndex() == 1};
    }
    return e;
}

// The counterpart of entries(), with the same index rule for directions. It overwrites every box,
// so empty entries clear theirs, but it solves nothing: the degree shown stays that of the last
// build.
void IndeterminateWindow::enter(const IndeterminateEntries& e)
{
    m_length->setText(toQ(e.length));
    m_fixedLeft->setChecked(e.fixedLeft);
    m_fixedRight->setChecked(e.fixedRight);
    for (int i = 0; i < kMaxHinges; ++i)
        m_hinges[i]->setText(toQ(e.hinges[i]));
    for (int i = 0; i < kMaxIndeterminateLoads; ++i) {
        m_forces[i].at->setText(toQ(e.forces[i].at));
        m_forces[i].value->setText(toQ(e.forces[i].value));
        m_forces[i].dir->setCurrentIndex(e.forces[i].up ? 1 : 0);
        m_couples[i].at->setText(toQ(e.couples[i].at));
        m_couples[i].value->setText(toQ(e.couples[i].value));
        m_couples[i].dir->setCurrentIndex(e.couples[i].counterClockwise ? 1 : 0);
        const SpanEntry& s = e.spans[i];
        m_spans[i].l1->setText(toQ(s.l1));
        m_spans[i].l2->setText(toQ(s.l2));
        m_spans[i].q1->setText(toQ(s.q1));
        m_spans[i].q2->setText(toQ(s.q2));
        m_spans[i].dir->setCurrentIndex(s.up ? 1 : 0);
    }
}

QWidget* IndeterminateWindow::boxAt(const EntryAtFault& f) const
{
    // Fault rows count from 1 and the arrays from 0: row 3 gives i = 2, while row 0 gives -1 and
    // fails the range checks, yielding nullptr instead of an access outside the array. Length
    // ignores the row.
    const int i = f.row - 1;
    const bool loadRow = i >= 0 && i < kMaxIndeterminateLoads;
    switch (f.field) {
    case EntryField::None:
        return nullptr;
    case EntryField::Length:
        return m_length;
    case EntryField::Hinge:
        return i >= 0 && i < kMaxHinges ? m_hinges[i] : nullptr;
    case EntryField::ForcePlace:
        return loadRow ? m_forces[i].at : nullptr;
    case EntryField::ForceValue:
        return loadRow ? m_forces[i].value : nullptr;
    case EntryField::CouplePlace:
        return loadRow ? m_couples[i].at : nullptr;
    case EntryField::CoupleValue:
        return loadRow ? m_couples[i].value : nullptr;
    case EntryField::SpanStart:
        return loadRow ? m_spans[i].l1 : nullptr;
    case EntryField::SpanEnd:
        return loadRow ? m_spans[i].l2 : nullptr;
    case EntryField::SpanStartValue:
        return loadRow ? m_spans[i].q1 : nullptr;
    case EntryField::SpanEndValue:
        return loadRow ? m_spans[i].q2 : nullptr;
    }
    return nullptr;
}

// Both kinds of refusal end here, from reading the entries and from solving the beam. The focus
// moves only once the message call has returned, and stays where it was if the fault names no box.
void IndeterminateWindow::refuse(const IndeterminateBuild& build)
{
    m_shell.dialogs().message(build.error);
    if (QWidget* box = boxAt(build.fault))
        box->setFocus();
}

std::optional<IndeterminateWindow::Solved> IndeterminateWindow::solveEntries()
{
    // Read once and kept, so that the model and a later refusal by the solver refer to the same
    // texts.
    const IndeterminateEntries typed = entries();
    const IndeterminateBuild made = indeterminateModel(typed, m_shell.decimalSeparator());
    // The model may be dereferenced only after this check.
    if (!made.ok()) {
        refuse(made);
        return std::nullopt;
    }
    IndeterminateSolution solved = solveIndeterminate(*made.model);
    if (!solved.ok()) {
        // The solver's check is combined with the typed entries into the same form as a reading
        // error, so refuse() can handle it alike.
        refuse(refusedBuild(typed, solved.check));
        return std::nullopt;
    }
    // The solution is moved out, which is why it isn't const; the model is copied from the const
    // build.
    return Solved{*made.model, std::move(solved)};
}

// Leaves the degree label and m_degree alone and doesn't notify the shell, so a listing never
// counts as a build.
void IndeterminateWindow::showListing()
{
    // The listing reads the sheet as a build fills it, without drawing it.
    const std::optional<Solved> s = solveEntries();
    if (!s)
        return;
    TableView& table = m_shell.tableView();
    table.showTable();
    const char sep = m_shell.decimalSeparator();
    table.setTableText(modelLoadListing(indeterminateSheet(s->model, s->solution, sep), sep));
}

bool IndeterminateWindow::build()
{
    const char sep = m_shell.decimalSeparator();
    // Solved once: the degree, the sheet, the report and the page all read it.
    const std::optional<Solved> s = solveEntries();
    // Up to here nothing has been changed, so a refused beam leaves the previous degree, drawing
    // and report in place.
    if (!s)
        return false;
    m_degree = s->solution.degree;
    m_degreeLabel->setText(QStringLiteral("n = ") + QString::number(s->solution.degree));
    const ModelSheet sheet = indeterminateSheet(s->model, s->solution, sep);

    DrawingWindow& w = m_shell.drawingWindow();
    // The shared window says whose sheet it shows (and F1 there finds its
    // page), whichever task window was opened last.
    w.setWindowTitle(toQ(kIndeterminateSheetCaption));
    w.showSheet();
    w.clearDrawing();
    drawModelSheet(w, sheet);
    TableView& table = m_shell.tableView();
    // The report has to be written before the print question, because the printed page takes its
    // text from this table.
    modelOtchet(table, sheet, sep);
    // Told before the question, so the shell learns of the sheet whether or not it gets printed.
    m_shell.indeterminateSheetBuilt(s->model);

    if (!m_shell.dialogs().question(kPrintQuestion))
        return true;
    // The lambda holds references to this call's sheet, drawing window and table, so it must not
    // be kept beyond the call. The page is drawn from the same sheet as the window, with the
    // window's label slots.
    const bool printed = printPage(m_shell.printer(), m_shell.dialogs(), [&](DrawTarget& page) {
        printModelSheet(page, sheet, w.labelSlots(), table.tableText());
    });
    // A page that wasn't printed leaves the program running. The result is true either way, since
    // it reports the drawing and not the printing.
    if (printed)
        m_shell.end();
    return true;
}

} // namespace krivel
