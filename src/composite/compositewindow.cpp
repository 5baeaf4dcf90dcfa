// SPDX-License-Identifier: GPL-3.0-or-later
#include "composite/compositewindow.h"

#include "basic/qtext.h"
#include "composite/compositesheet.h"
#include "composite/compositesolver.h"
#include "draw/controls.h"
#include "draw/drawingwindow.h"
#include "draw/ui.h"
#include "draw/windowtexts.h"
#include "print/printing.h"
#include "shell/shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace krivel {

namespace {
using K = ControlKind;

// The columns: left and width in twips.
constexpr double kNumL = 240, kNumW = 300;
constexpr double kVidL = 540, kVidW = 2460;
constexpr double kNomL = 3060, kNomW = 1500;
// The boxes b to y stand 720 twips apart: 660 of width and a gap of 60.
constexpr double kBL = 4620, kHL = 5340, kDL = 6060, kXL = 6780, kYL = 7500, kBoxW = 660;
constexpr double kPovL = 8220, kPovW = 840;
// The headings over the check boxes are 120 wider than kCheckW, so the first one ends at 9180 +
// 660 = 9840, where the next begins. The boxes themselves are set 150 to the right of these edges.
constexpr double kZerkL = 9180, kOtvL = 9840, kCheckW = 540;
constexpr double kFirstRowTop = 1740, kRowStep = 360, kRowH = 315;
constexpr double kWidth = 10560;

// Rows count from 1. Row 10 starts at 1740 + 9 * 360 = 4980 and ends at 5295, above the buttons at
// 5520.
constexpr double rowTop(int n) { return kFirstRowTop + (n - 1) * kRowStep; }

constexpr unsigned kText = kWrap | kTopLeft;

// One part's row: its number and its ten controls, named by the row.
#define KRIVEL_PART_ROW(n)                                                                         \
    {"Num" #n, K::Label, #n, {kNumL, rowTop(n) + 30, kNumW, 255}, kFormFont},                      \
            captioned({"vid" #n, K::ComboBox, nullptr, {kVidL, rowTop(n), kVidW, kRowH}},          \
                      "Head1"),                                                                    \
            captioned({"nom" #n, K::ComboBox, nullptr, {kNomL, rowTop(n), kNomW, kRowH}},          \
                      "Head2"),                                                                    \
            captioned({"b" #n, K::TextBox, "", {kBL, rowTop(n), kBoxW, kRowH}, kFormFont},         \
                      "Head3"),                                                                    \
            captioned({"h" #n, K::TextBox, "", {kHL, rowTop(n), kBoxW, kRowH}, kFormFont},         \
                      "Head4"),                                                                    \
            captioned({"d" #n, K::TextBox, "", {kDL, rowTop(n), kBoxW, kRowH}, kFormFont},         \
                      "Head5"),                                                                    \
            captioned({"x" #n, K::TextBox, "0", {kXL, rowTop(n), kBoxW, kRowH}, kFormFont},        \
                      "Head6"),                                                                    \
            captioned({"y" #n, K::TextBox, "0", {kYL, rowTop(n), kBoxW, kRowH}, kFormFont},        \
                      "Head7"),                                                                    \
            captioned({"pov" #n, K::ComboBox, nullptr, {kPovL, rowTop(n), kPovW, kRowH}},          \
                      "Head8"),                                                                    \
            captioned({"zerk" #n, K::CheckBox, "", {kZerkL + 150, rowTop(n), kCheckW, kRowH}},     \
                      "Head9"),                                                                    \
            captioned({"otv" #n, K::CheckBox, "", {kOtvL + 150, rowTop(n), kCheckW, kRowH}},       \
                      "Head10")

constexpr ControlFont kTitleFont{FontFace::Sans, 12, true};
constexpr ControlFont kHeadFont = kFormBold;

// The order of this table matters: createControls finds a part's controls by their offset from its
// vid entry, so a control added to or moved within the row macro shifts the offsets read there.
constexpr ControlRow kRows[] = {
        {"Label1",
         K::Label,
         "ГЕОМЕТРИЧЕСКИЕ ХАРАКТЕРИСТИКИ СЕЧЕНИЯ",
         {240, 180, kWidth - 480, 375},
         kTitleFont},
        {"Label2",
         K::Label,
         "Размеры и координаты — в см. Опорная точка: у прямоугольника и профиля — левый "
         "нижний угол, у треугольника — вершина прямого угла, у круга и полукруга — центр. "
         "Поворот — против часовой стрелки.",
         {240, 660, kWidth - 480, 480},
         kFormFont,
         kStyleColor,
         kText},
        {"Head0", K::Label, "№", {kNumL, 1260, kNumW, 420}, kHeadFont, kStyleColor, kText},
        {"Head1", K::Label, "Фигура", {kVidL, 1260, kVidW, 420}, kHeadFont, kStyleColor, kText},
        {"Head2",
         K::Label,
         "Прямой угол, диаметр, №",
         {kNomL, 1260, kNomW, 420},
         kHeadFont,
         kStyleColor,
         kText},
        {"Head3", K::Label, "b, см", {kBL, 1260, kBoxW, 420}, kHeadFont, kStyleColor, kText},
        {"Head4", K::Label, "h, см", {kHL, 1260, kBoxW, 420}, kHeadFont, kStyleColor, kText},
        {"Head5", K::Label, "d, см", {kDL, 1260, kBoxW, 420}, kHeadFont, kStyleColor, kText},
        {"Head6", K::Label, "x, см", {kXL, 1260, kBoxW, 420}, kHeadFont, kStyleColor, kText},
        {"Head7", K::Label, "y, см", {kYL, 1260, kBoxW, 420}, kHeadFont, kStyleColor, kText},
        {"Head8", K::Label, "Поворот", {kPovL, 1260, kPovW, 420}, kHeadFont, kStyleColor, kText},
        {"Head9",
         K::Label,
         "Зерк.",
         {kZerkL, 1260, kCheckW + 120, 420},
         kHeadFont,
         kStyleColor,
         kText},
        {"Head10",
         K::Label,
         "Отв.",
         {kOtvL, 1260, kCheckW + 120, 420},
         kHeadFont,
         kStyleColor,
         kText},
        KRIVEL_PART_ROW(1),
        KRIVEL_PART_ROW(2),
        KRIVEL_PART_ROW(3),
        KRIVEL_PART_ROW(4),
        KRIVEL_PART_ROW(5),
        KRIVEL_PART_ROW(6),
        KRIVEL_PART_ROW(7),
        KRIVEL_PART_ROW(8),
        KRIVEL_PART_ROW(9),
        KRIVEL_PART_ROW(10),
        {"Command1",
         K::Button,
         "Построить сечение",
         {240, 5520, 2400, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         nullptr,
         u'П'},
        {"Command2",
         K::Button,
         "Во внецентренное растяжение",
         {2880, 5520, 3600, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         nullptr,
         u'В'},
        {"Command3",
         K::Button,
         kExitCaption,
         {kWidth - 240 - 2160, 5520, 2160, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         nullptr,
         kExitAltKey},
};
#undef KRIVEL_PART_ROW

constexpr WindowForm kWindow =
        windowForm("Form9", "Геометрические характеристики сечения", kWidth, 6120, kRows);

// The first control of part row 1 and the stride between rows.
constexpr std::size_t kVid1 = rowOf(kRows, "vid1", K::ComboBox);
// A part row takes 11 entries, the number label and ten controls, so vid2 lies 11 after vid1.
constexpr std::size_t kStride = rowOf(kRows, "vid2", K::ComboBox) - kVid1;
// Stops the build if the last check box of row 10 is not at kVid1 + 9 * 11 + 9. It does not notice
// two controls swapped inside a row.
static_assert(rowOf(kRows, "otv10", K::CheckBox) == kVid1 + 9 * kStride + 9);
constexpr std::size_t kCommand1 = rowOf(kRows, "Command1", K::Button);
constexpr std::size_t kCommand2 = rowOf(kRows, "Command2", K::Button);
constexpr std::size_t kCommand3 = rowOf(kRows, "Command3", K::Button);

// The shapes in the order of the list, with their texts.
struct ShapeItem {
    EntryShape shape;
    const char* text;
};
// The shape travels as the item's data, so the order shown to the user may change without touching
// shapeOf or enter.
constexpr ShapeItem kShapes[] = {
        {EntryShape::None, "—"},
        {EntryShape::Rectangle, "Прямоугольник"},
        {EntryShape::RightTriangle, "Пр. треугольник"},
        {EntryShape::Circle, "Круг"},
        {EntryShape::HalfCircle, "Полукруг"},
        {EntryShape::IBeam, "Двутавр"},
        {EntryShape::Channel, "Швеллер"},
        {EntryShape::EqualAngle, "Уголок равнополочный"},
        {EntryShape::UnequalAngle, "Уголок неравнополочный"},
};

// Unlike the shapes, these three lists are read by position: entries casts the chosen index
// straight to the enum, and enter casts back. A text out of place would silently mean another
// orientation.
constexpr const char* kCorners[] = {"слева внизу", "справа внизу", "справа вверху",
                                    "слева вверху"};                         // RightCorner's order
constexpr const char* kFlatSides[] = {"снизу", "сверху", "слева", "справа"}; // FlatSide's order
constexpr const char* kTurns[] = {"0°", "90°", "180°", "270°"};              // PartTurn's order

QString ru(const char* text) { return QString::fromUtf8(text); }
std::string text(const QLineEdit* box) { return fromQ(box->text()); }
} // namespace

const WindowForm& CompositeWindow::controlTable() { return kWindow; }

// The controls are filled before the signals are connected, so adding the first items to a list
// does not call shapeChosen on a row that is still being set up.
CompositeWindow::CompositeWindow(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell)
{
    setFont(sansFont(kFormPoints));
    createControls();
    connectSignals();
}

// Lays out the form from the table, then collects typed pointers to its controls into m_rows and
// fills the lists. Row i = 2, for example, starts at kVid1 + 22, which is vid3.
void CompositeWindow::createControls()
{
    applyWindowForm(this, kWindow);
    const ControlSet controls(this, kWindow);
    for (int i = 0; i < kMaxCompositeParts; ++i) {
        const std::size_t at = kVid1 + static_cast<std::size_t>(i) * kStride;
        Row& r = m_rows[i];
        r.vid = controls.at<QComboBox>(at);
        r.nom = controls.at<QComboBox>(at + 1);
        r.b = controls.at<QLineEdit>(at + 2);
        r.h = controls.at<QLineEdit>(at + 3);
        r.d = controls.at<QLineEdit>(at + 4);
        r.x = controls.at<QLineEdit>(at + 5);
        r.y = controls.at<QLineEdit>(at + 6);
        r.pov = controls.at<QComboBox>(at + 7);
        r.zerk = controls.at<QCheckBox>(at + 8);
        r.otv = controls.at<QCheckBox>(at + 9);
        // The first item added becomes the current one, so a new row starts as "—", a part not in
        // use.
        for (const ShapeItem& s : kShapes)
            r.vid->addItem(ru(s.text), static_cast<int>(s.shape));
        for (const char* t : kTurns)
            r.pov->addItem(ru(t));
        // Ten rows share their column's caption: a screen reader names the
        // row as well («b, см, часть 3»).
        const QString part = QStringLiteral(", ") + ru("часть ") + QString::number(i + 1);
        // Appends to the name a control already has, so this must run once for a control and after
        // applyWindowForm.
        for (QWidget* c : std::initializer_list<QWidget*>{r.vid, r.nom, r.b, r.h, r.d, r.x, r.y,
                                                          r.pov, r.zerk, r.otv})
            c->setAccessibleName(c->accessibleName() + part);
        // Called by hand, since the signal is not connected yet; it greys out the boxes an unused
        // row does not need.
        shapeChosen(i);
    }
    m_build = controls.at<QPushButton>(kCommand1);
    m_handOver = controls.at<QPushButton>(kCommand2);
    m_exit = controls.at<QPushButton>(kCommand3);
    m_handOver->setEnabled(false); // until a section is built
}

void CompositeWindow::connectSignals()
{
    // The lambda holds i by value, so that each list reports its own row after the loop has ended.
    for (int i = 0; i < kMaxCompositeParts; ++i)
        connect(m_rows[i].vid, &QComboBox::currentIndexChanged, this,
                [this, i] { shapeChosen(i); });
    connect(m_build, &QPushButton::clicked, this, &CompositeWindow::build);
    connect(m_handOver, &QPushButton::clicked, this, &CompositeWindow::handOverChosen);
    connect(m_exit, &QPushButton::clicked, this, [this] { m_shell.end(); });
}

EntryShape CompositeWindow::shapeOf(int row) const
{
    return static_cast<EntryShape>(m_rows[row].vid->currentData().toInt());
}

// Fits a row to its shape. The one list nom serves three purposes: the corner of a right triangle,
// the flat side of a half circle, or the profile's name. It is rebuilt on each call, so an earlier
// choice in it is lost.
void CompositeWindow::shapeChosen(int row)
{
    Row& r = m_rows[row];
    const EntryShape shape = shapeOf(row);
    {
        // Keeps nom silent while it is emptied and refilled; the inner block ends the silence
        // before the enabling below.
        const QSignalBlocker quiet(r.nom);
        r.nom->clear();
        if (shape == EntryShape::RightTriangle)
            for (const char* t : kCorners)
                r.nom->addItem(ru(t));
        else if (shape == EntryShape::HalfCircle)
            for (const char* t : kFlatSides)
                r.nom->addItem(ru(t));
        else if (const auto kind = profileKind(shape))
            for (const std::string& name : profileRowNames(*kind))
                r.nom->addItem(toQ(name));
    }
    // Shapes with nothing to choose, such as a rectangle or a circle, leave the list empty and
    // therefore disabled.
    r.nom->setEnabled(r.nom->count() > 0);
    // Disabling a box does not clear it: typed numbers survive a change of shape, and entries
    // still reads them.
    const bool used = shape != EntryShape::None;
    r.b->setEnabled(takesSides(shape));
    r.h->setEnabled(takesSides(shape));
    r.d->setEnabled(takesDiameter(shape));
    for (QWidget* w : std::initializer_list<QWidget*>{r.x, r.y, r.pov, r.otv})
        w->setEnabled(used);
    r.zerk->setEnabled(takesMirror(shape));
}

// Copies the form as it stands, unused rows and disabled boxes included. Numbers stay as text
// here; compositeProblem receives them together with the decimal separator.
CompositeEntries CompositeWindow::entries() const
{
    CompositeEntries e;
    for (int i = 0; i < kMaxCompositeParts; ++i) {
        const Row& r = m_rows[i];
        PartEntry& p = e.parts[i];
        p.shape = shapeOf(i);
        // An empty list reports index -1, which becomes 0; the upper bound 3 matches the four
        // texts of the corner and flat side lists.
        const int nom = std::max(0, r.nom->currentIndex());
        if (p.shape == EntryShape::RightTriangle)
            p.corner = static_cast<RightCorner>(std::min(nom, 3));
        if (p.shape == EntryShape::HalfCircle)
            p.flatSide = static_cast<FlatSide>(std::min(nom, 3));
        // A profile is kept by name and not by position, so enter can find it again by its text.
        if (profileKind(p.shape))
            p.profile = fromQ(r.nom->currentText());
        p.b = text(r.b);
        p.h = text(r.h);
        p.d = text(r.d);
        p.x = text(r.x);
        p.y = text(r.y);
        p.turn = static_cast<PartTurn>(std::clamp(r.pov->currentIndex(), 0, 3));
        p.mirrored = r.zerk->isChecked();
        p.hole = r.otv->isChecked();
    }
    return e;
}

// The reverse of entries, and the order within a row is fixed: the shape first, then shapeChosen
// to fill nom, and then the choice in nom, which would otherwise be wiped by the refill.
void CompositeWindow::enter(const CompositeEntries& e)
{
    for (int i = 0; i < kMaxCompositeParts; ++i) {
        Row& r = m_rows[i];
        const PartEntry& p = e.parts[i];
        // A shape missing from the list gives -1 from findData and falls back to the first item,
        // "—".
        r.vid->setCurrentIndex(std::max(0, r.vid->findData(static_cast<int>(p.shape))));
        // Called even though the list has its signal: currentIndexChanged is not sent when the row
        // already shows this shape, and nom would then keep its old choice. A profile name not
        // found below selects the first profile.
        shapeChosen(i);
        if (p.shape == EntryShape::RightTriangle)
            r.nom->setCurrentIndex(static_cast<int>(p.corner));
        else if (p.shape == EntryShape::HalfCircle)
            r.nom->setCurrentIndex(static_cast<int>(p.flatSide));
        else if (profileKind(p.shape))
            r.nom->setCurrentIndex(std::max(0, r.nom->findText(toQ(p.profile), Qt::MatchExactly)));
        r.b->setText(toQ(p.b));
        r.h->setText(toQ(p.h));
        r.d->setText(toQ(p.d));
        r.x->setText(toQ(p.x));
        r.y->setText(toQ(p.y));
        r.pov->setCurrentIndex(static_cast<int>(p.turn));
        r.zerk->setChecked(p.mirrored);
        r.otv->setChecked(p.hole);
    }
}

// Picks the box to focus from the wording of the message, as no field code is passed. The messages
// must therefore keep the letter of the box between two spaces: " h " finds r.h, while "h," does
// not. row counts from 1, and one outside the form gives no box.
QWidget* CompositeWindow::boxAtFault(int row, const std::string& message) const
{
    if (row < 1 || row > kMaxCompositeParts)
        return nullptr;
    const Row& r = m_rows[row - 1];
    const auto says = [&message](const char* word) {
        return message.find(word) != std::string::npos;
    };
    // The tests run in this order and the first match wins, so a message naming both b and h leads
    // to b.
    if (says(" b "))
        return r.b;
    if (says(" h "))
        return r.h;
    if (says(" d "))
        return r.d;
    if (says(" x "))
        return r.x;
    if (says(" y "))
        return r.y;
    if (says("профиля"))
        return r.nom;
    // A message that names no box leads to the row's shape list.
    return r.vid;
}

// Runs from the form to the sheet: entries, problem, solution, drawing, then the offer to print.
// Returns false if the entries or the section are refused, and true once the sheet is drawn,
// whether or not it gets printed.
bool CompositeWindow::build()
{
    // The same separator is used for reading the entries and for the texts on the window and the
    // page.
    const char sep = m_shell.decimalSeparator();
    const CompositeBuild made = compositeProblem(entries(), sep);
    if (!made.problem) {
        m_shell.dialogs().message(refusalMessage(made));
        if (QWidget* box = boxAtFault(made.row, made.error))
            box->setFocus();
        return false;
    }
    const CompositeSolution solution = solveComposite(*made.problem);
    if (!solution.ok()) {
        m_shell.dialogs().message(refusalMessage(made, solution.refusal, solution.refusedPart));
        // refusedPart is an index into the problem's parts, and rowOfPart turns it into a form row
        // counted from 1. If part 1 came from row 3, the focus goes to m_rows[2]. A refusal of the
        // whole section has -1 and moves no focus.
        if (solution.refusedPart >= 0)
            m_rows[made.rowOfPart[solution.refusedPart] - 1].vid->setFocus();
        return false;
    }
    DrawingWindow& w = m_shell.drawingWindow();
    w.showSheet();
    // Clears the previous drawing before the new one is made. A refused build returns earlier and
    // so leaves the old sheet in place.
    w.clearDrawing();
    drawCompositeScreen(solution, w, sep);
    m_shell.compositeSheetBuilt(*made.problem);
    // Set together with the enabled button, after both refusals are past: a later failed build
    // keeps the last good result here and the button as it was.
    m_built = solution.result;
    m_handOver->setEnabled(true);

    // Declining to print ends the build with the window still open.
    if (!m_shell.dialogs().question(kPrintQuestion))
        return true;
    // The page is drawn from the solution already on the window, so the two show the same values.
    const bool printed = printPage(m_shell.printer(), m_shell.dialogs(), [&](DrawTarget& page) {
        drawCompositePage(solution, page, sep);
    });
    // The shell is ended after a successful print; if printing did not succeed, the window stays
    // and the built section with it.
    if (printed)
        m_shell.end();
    return true;
}

} // namespace krivel
