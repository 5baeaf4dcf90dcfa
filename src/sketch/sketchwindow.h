// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SketchWindow (Form8, "Р А М А"): the frame sketch. A drawing area with a
// one-line command line `comstr` at its bottom and the button `Command1`
// "ENTER" that runs the command. The one command is "line" (exact and
// case-sensitive: "Line" or "line " are not it), which runs `lain` and draws
// the line it yields. The text of `comstr` is never cleared.
//
// Client area 8400 x 6840 twips. Lines are drawn from window twips (y
// downwards) in a black pen one pixel wide; they are kept in a list and
// painted again on every repaint, so covering the window loses nothing. The
// list goes with the window: one closed with its frame comes back empty.
#include "draw/controltable.h"
#include "sketch/lain.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace krivel {

class Shell;

class SketchWindow : public QWidget {
    Q_OBJECT
public:
    explicit SketchWindow(Shell& shell, QWidget* parent = nullptr);

    // The window and its controls as they are made.
    static const WindowForm& controlTable();

    // The lines drawn so far, in window twips, oldest first.
    const std::vector<SketchLine>& lines() const { return m_lines; }

public slots:
    // The Click of "ENTER".
    void enter();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void connectSignals();

    Shell& m_shell;
    QLabel* m_label1 = nullptr;
    QLineEdit* m_comstr = nullptr;
    QPushButton* m_command1 = nullptr;
    std::vector<SketchLine> m_lines;
};

} // namespace krivel
