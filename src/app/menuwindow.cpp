// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menuwindow.h"

#include "basic/qtext.h"
#include "draw/controls.h"
#include "draw/windowtexts.h"
#include "shell/aboutdialog.h"
#include "shell/apptitle.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace krivel {

namespace {
using K = ControlKind;

// Every control stands in Frame1; the buttons at x 600 within it, 3135 x 495,
// in bold.
constexpr ControlRow menuButton(const char* name, const char* text, double top, char16_t altKey,
                                unsigned flags = kNoFlags)
{
    // The rectangle is left, top, width and height in twips, counted from Frame1's corner. A
    // change here moves or restyles all eight buttons.
    return {name,  K::Button, text,  {600, top, 3135, 495}, kFormBold, kStyleColor,
            flags, "Frame1",  altKey};
}

// The visible buttons stand 720 twips apart, from 1320 to 5640; each is 495 high, which leaves a
// gap of 225. Command1 and geom share the top 3480, which works only while Command1 stays hidden.
// The names here are the keys of the rowOf lookups below, so a renamed row needs its lookup
// renamed too.
constexpr ControlRow kRows[] = {
        captioned({"Frame1", K::Frame, nullptr, {240, 120, 4215, 7575}, kFormBold}, "Label1"),
        {"Label1",
         K::Label,
         kAppTitle,
         {1200, 480, 1935, 495},
         {FontFace::Sans, 13.5, true},
         kStyleColor,
         kNoFlags,
         "Frame1"},
        menuButton("izg", kBendingTitle, 1320, u'И'),
        menuButton("vrs", "Внецентренное раст. - сж.", 2040, u'В'),
        menuButton("ht", "HELP и Теория", 2760, 0),
        // The hidden way into the frame sketch.
        menuButton("Command1", kSketchTitle, 3480, 0, kHidden),
        // The composite section, in the hidden button's place.
        menuButton("geom", "Геом. характеристики", 3480, u'Г'),
        menuButton("neopr", "Стат. неопред. балка", 4200, u'Н'),
        // A teacher's variants of a group and the check of their answers.
        menuButton("var", "Варианты", 4920, u'А'),
        menuButton("exzt", kExitCaption, 5640, kExitAltKey),
};
// The size follows from Frame1: its right edge is at 240 + 4215 = 4455 and its bottom at 120 +
// 7575 = 7695, leaving margins of 225 and 120 in 4680 x 7815.
constexpr WindowForm kWindow = windowForm("Form5", kAppTitle, 4680, 7815, kRows);
// Positions in kRows, found by name and kind at compile time, so rows can be moved or inserted
// without renumbering anything.
constexpr std::size_t kFrame1 = rowOf(kRows, "Frame1", K::Frame);
constexpr std::size_t kLabel1 = rowOf(kRows, "Label1", K::Label);
constexpr std::size_t kIzg = rowOf(kRows, "izg", K::Button);
constexpr std::size_t kVrs = rowOf(kRows, "vrs", K::Button);
constexpr std::size_t kHt = rowOf(kRows, "ht", K::Button);
constexpr std::size_t kCommand1 = rowOf(kRows, "Command1", K::Button);
constexpr std::size_t kGeom = rowOf(kRows, "geom", K::Button);
constexpr std::size_t kNeopr = rowOf(kRows, "neopr", K::Button);
constexpr std::size_t kVar = rowOf(kRows, "var", K::Button);
constexpr std::size_t kExzt = rowOf(kRows, "exzt", K::Button);
} // namespace

// The same table the window is built from, so a caller sees the values in use; it lives as long as
// the program runs.
const WindowForm& MenuWindow::controlTable() { return kWindow; }

// createControls() has to come first: it fills the button pointers that connectSignals() connects,
// and Qt makes no connection from a null sender.
MenuWindow::MenuWindow(QWidget* parent) : QWidget(parent)
{
    createControls();
    connectSignals();
    // «О программе» in the window's context menu (right button, or the menu
    // key): the buttons stay as they are.
    auto* about = new QAction(toQ(kAboutCaption), this);
    about->setObjectName(QStringLiteral("about"));
    connect(about, &QAction::triggered, this, [this] { AboutDialog::showAbout(this); });
    addAction(about);
    // With this policy Qt builds the context menu from the widget's own actions, which is why the
    // action is added to the window and not only parented to it.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Form and lookups use the same kWindow, so the row indices fit. The type asked of at<> has to
// match the row's kind: QGroupBox for a Frame, QLabel for a Label, QPushButton for a Button.
void MenuWindow::createControls()
{
    applyWindowForm(this, kWindow);
    const ControlSet controls(this, kWindow);
    m_frame1 = controls.at<QGroupBox>(kFrame1);
    m_label1 = controls.at<QLabel>(kLabel1);
    m_izg = controls.at<QPushButton>(kIzg);
    m_vrs = controls.at<QPushButton>(kVrs);
    m_ht = controls.at<QPushButton>(kHt);
    m_command1 = controls.at<QPushButton>(kCommand1);
    m_geom = controls.at<QPushButton>(kGeom);
    m_neopr = controls.at<QPushButton>(kNeopr);
    m_var = controls.at<QPushButton>(kVar);
    m_exzt = controls.at<QPushButton>(kExzt);
    // Auto-default lets a focused push button take Enter; it is off for all eight, and a new
    // button belongs in this list too.
    for (QPushButton* b : {m_izg, m_vrs, m_ht, m_command1, m_geom, m_neopr, m_var, m_exzt})
        b->setAutoDefault(false);
}

// Each click is passed straight on as a signal of this window, with no slot between; the
// clicked(bool) argument is dropped. A button added to the table does nothing until it has a line
// here and a receiver in Program::showMenu().
void MenuWindow::connectSignals()
{
    connect(m_izg, &QPushButton::clicked, this, &MenuWindow::beamChosen);
    connect(m_vrs, &QPushButton::clicked, this, &MenuWindow::sectionChosen);
    connect(m_ht, &QPushButton::clicked, this, &MenuWindow::helpChosen);
    // Connected although the button is hidden: a click() from code still leads to the sketch.
    connect(m_command1, &QPushButton::clicked, this, &MenuWindow::sketchChosen);
    connect(m_geom, &QPushButton::clicked, this, &MenuWindow::compositeChosen);
    connect(m_neopr, &QPushButton::clicked, this, &MenuWindow::indeterminateChosen);
    connect(m_var, &QPushButton::clicked, this, &MenuWindow::variantsChosen);
    // The menu does not close itself: Program::end() first keeps the problems, then closes the
    // windows, this one among them.
    connect(m_exzt, &QPushButton::clicked, this, &MenuWindow::exitChosen);
}

} // namespace krivel
