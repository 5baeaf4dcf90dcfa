// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/sketchwindow.h"

#include "basic/qtext.h"
#include "draw/controls.h"
#include "draw/drawtarget.h"
#include "draw/ui.h"
#include "draw/windowtexts.h"
#include "shell/shell.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace krivel {

namespace {
using K = ControlKind;

// comstr is made first so that it is first in the tab order and has the
// focus when the window opens.
constexpr ControlRow kRows[] = {
        captioned({"comstr", K::TextBox, nullptr, {1800, 6360, 4695, 315}, kFormFont}, "Label1"),
        {"Label1", K::Label, "Командная строка:", {120, 6360, 1575, 255}, kFormFont},
        {"Command1", K::Button, "ENTER", {6720, 6360, 1455, 375}, kFormFont},
};
constexpr WindowForm kWindow = windowForm("Form8", kSketchTitle, 8400, 6840, kRows);
// The row numbers are looked up by name and kind, so rows of `kRows` can be added or reordered
// without changing the code that fetches the controls.
constexpr std::size_t kComstr = rowOf(kRows, "comstr", K::TextBox);
constexpr std::size_t kLabel1 = rowOf(kRows, "Label1", K::Label);
constexpr std::size_t kCommand1 = rowOf(kRows, "Command1", K::Button);

const char* const kLineCommand = "line";
} // namespace

const WindowForm& SketchWindow::controlTable() { return kWindow; }

// `shell` is kept by reference and used at every run of the command, so it must outlive the
// window.
SketchWindow::SketchWindow(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell)
{
    // Qt deletes the window once its close is accepted, so it must be created with `new`, and a
    // plain pointer to it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls must exist before the signals are connected, because `connectSignals` uses
    // `m_command1`.
    createControls();
    connectSignals();
}

void SketchWindow::createControls()
{
    applyWindowForm(this, kWindow);
    const ControlSet controls(this, kWindow);
    m_comstr = controls.at<QLineEdit>(kComstr);
    m_label1 = controls.at<QLabel>(kLabel1);
    m_command1 = controls.at<QPushButton>(kCommand1);
    // Not the default button: Enter in the command line does not run it.
    m_command1->setAutoDefault(false);
    m_command1->setDefault(false);
    setTabOrder(m_comstr, m_command1);
    m_comstr->setFocus();
}

void SketchWindow::connectSignals()
{
    connect(m_command1, &QPushButton::clicked, this, &SketchWindow::enter);
}

void SketchWindow::enter()
{
    if (fromQ(m_comstr->text()) != kLineCommand)
        return;
    if (const std::optional<SketchLine> line =
                lain(m_shell.dialogs(), m_shell.decimalSeparator())) {
        // Only a complete line is stored; a cancelled or unreadable answer leaves the list as it
        // was. `update` merely schedules a repaint, and `paintEvent` then draws the whole list,
        // the new line included.
        m_lines.push_back(*line);
        update();
    }
}

void SketchWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.translate(clientOrigin(this)); // moved when the window scrolls
    QPen pen(Qt::black);
    pen.setWidth(1);
    // A cosmetic pen keeps its one-pixel width whatever transformation the painter has.
    pen.setCosmetic(true);
    p.setPen(pen);
    // Twips become pixels here: at 96 dpi the factor is 1/15, so the sketch origin (4000, 3000) is
    // drawn at about (266.7, 200) from the client origin.
    const double k = logicalDpi() / kTwipsPerInch;
    for (const SketchLine& l : m_lines)
        p.drawLine(QLineF(l.from.x * k, l.from.y * k, l.to.x * k, l.to.y * k));
}

} // namespace krivel
