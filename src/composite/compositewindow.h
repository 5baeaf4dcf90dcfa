// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CompositeWindow (Form9): «Геометрические характеристики сечения», a
// section composed of up to ten parts, one row each:
//   vidN   the shape (the first item «—»: the row is empty); item data
//          the EntryShape
//   nomN   the right triangle's corner of the right angle, the half circle's
//          side of the diameter, or a profile's number in its table
//   bN hN dN  the sides and the diameter, cm; xN yN the reference point, cm
//   povN   the turn, 0, 90, 180 or 270° counterclockwise
//   zerkN  mirrored (the triangle, the channel and the angles only)
//   otvN   a hole
// A box a shape does not take is disabled, so Tab passes it by. The texts
// stay as typed; they are read when the section is built («Построить
// сечение», Alt+П): a text that makes no part, or a section the solver
// refuses, is told in one message naming its row, the focus goes to the
// box at fault, and every entry stays as it was. A built section is drawn on
// the drawing window (its caption kCompositeSheetCaption), the program is
// told (Shell::compositeSheetBuilt) and the print question follows; a page
// that reaches the printer ends the run, as in the other task windows.
#include "composite/compositeentries.h"
#include "draw/controltable.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace krivel {

class Shell;

inline constexpr const char* kCompositeSheetCaption = "СОСТАВНОЕ СЕЧЕНИЕ";

class CompositeWindow : public QWidget {
    Q_OBJECT
public:
    explicit CompositeWindow(Shell& shell, QWidget* parent = nullptr);

    // The window and its controls as they are made.
    static const WindowForm& controlTable();

    // The entries as they stand, and the entries put in their place (an
    // opened problem file), as if picked and typed.
    CompositeEntries entries() const;
    void enter(const CompositeEntries& entries);

    // «Построить сечение»: true when the sheet was drawn.
    bool build();
    // The section last built (nullptr before the first build).
    const CompositeResult* builtSection() const { return m_built ? &*m_built : nullptr; }

signals:
    // «Во внецентренное растяжение» (Alt+В), enabled once a section is
    // built: the program hands builtSection() to the eccentric task.
    void handOverChosen();

private:
    struct Row {
        QComboBox* vid = nullptr;
        QComboBox* nom = nullptr;
        QLineEdit* b = nullptr;
        QLineEdit* h = nullptr;
        QLineEdit* d = nullptr;
        QLineEdit* x = nullptr;
        QLineEdit* y = nullptr;
        QComboBox* pov = nullptr;
        QCheckBox* zerk = nullptr;
        QCheckBox* otv = nullptr;
    };

    void createControls();
    void connectSignals();
    // The row's boxes for its shape: the choices of nomN, the boxes enabled.
    void shapeChosen(int row);
    EntryShape shapeOf(int row) const;
    // The box of row `row` (1..10) the message about it points at.
    QWidget* boxAtFault(int row, const std::string& message) const;

    Shell& m_shell;
    std::optional<CompositeResult> m_built;
    std::array<Row, kMaxCompositeParts> m_rows{};
    QPushButton* m_build = nullptr;
    QPushButton* m_handOver = nullptr;
    QPushButton* m_exit = nullptr;
};

} // namespace krivel
