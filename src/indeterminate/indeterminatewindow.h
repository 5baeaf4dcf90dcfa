// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IndeterminateWindow (Form10): «Статически неопределимая балка», a beam on
// up to six hinges and a fixed end at either end or both, by the method of
// forces. Its boxes:
//   dl          the length l, L
//   zl, zp      «заделка слева», «заделка справа»
//   op1..op6    the hinges' places, L (an empty box: no hinge)
//   fzN fvN fdN the force FN: its place, its value (q·L), its direction
//   mzN mvN mdN the couple mN: place, value (q·L²), direction
//   ql1N ql2N qq1N qq2N qdN   the distributed load qN: l1, l2, q1, q2 (q), direction
//   Command1 «Построить», Command3 «Таблица введ. сил», Command2 «ВЫХОД»
// An empty row takes no part. The texts stay as typed; «Построить» (Alt+П)
// reads them once into the beam's model (indeterminateentries.h): a text
// that is no number, or a beam the task refuses, is told in one message that
// names the entry, the focus goes to its box, and every entry stays. A beam
// built is solved once, its degree n shown, its sheet drawn on the drawing
// window (caption kIndeterminateSheetCaption) and its report written into the
// table window; the program is told (Shell::indeterminateSheetBuilt) and the
// print question follows. A page that reaches the printer ends the run, as
// in the other task windows. «Таблица введ. сил» (Alt+Т) shows the beam's
// load listing in the table window, read and refused as a build. Tab goes through the entries by kinds: the
// length, the fixed ends, the hinges, the forces row by row, the couples,
// the distributed loads, the buttons.
#include "draw/controltable.h"
#include "draw/textcatalogue.h"
#include "indeterminate/indeterminateentries.h"
#include "indeterminate/indeterminatesolver.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace krivel {

class Shell;

inline constexpr const char* kIndeterminateSheetCaption = text(TextId::IndeterminateSheetCaption);

class IndeterminateWindow : public QWidget {
    Q_OBJECT
public:
    explicit IndeterminateWindow(Shell& shell, QWidget* parent = nullptr);

    static const WindowForm& controlTable();

    // The entries as they stand, and the entries put in their place (an
    // opened problem file), as if typed.
    IndeterminateEntries entries() const;
    void enter(const IndeterminateEntries& entries);

    // «Построить»: true when the sheet was drawn.
    bool build();
    // The degree of the beam last built (nullopt before the first build).
    std::optional<int> builtDegree() const { return m_degree; }
    // «Таблица введ. сил».
    void showListing();
    // The box a refusal points at (nullptr: none), for the tests too.
    QWidget* boxAt(const EntryAtFault& fault) const;

private:
    struct ForceRow {
        QLineEdit* at = nullptr;
        QLineEdit* value = nullptr;
        QComboBox* dir = nullptr;
    };
    struct SpanRow {
        QLineEdit* l1 = nullptr;
        QLineEdit* l2 = nullptr;
        QLineEdit* q1 = nullptr;
        QLineEdit* q2 = nullptr;
        QComboBox* dir = nullptr;
    };

    void createControls();
    void connectSignals();
    void setTabOrderByKinds();
    void refuse(const IndeterminateBuild& build);
    // The entries read and solved, or nullopt after the refusal's message.
    struct Solved {
        BeamModel model;
        IndeterminateSolution solution;
    };
    std::optional<Solved> solveEntries();

    Shell& m_shell;
    std::optional<int> m_degree;
    QLineEdit* m_length = nullptr;
    QCheckBox* m_fixedLeft = nullptr;
    QCheckBox* m_fixedRight = nullptr;
    std::array<QLineEdit*, kMaxHinges> m_hinges{};
    std::array<ForceRow, kMaxIndeterminateLoads> m_forces{};
    std::array<ForceRow, kMaxIndeterminateLoads> m_couples{};
    std::array<SpanRow, kMaxIndeterminateLoads> m_spans{};
    QLabel* m_degreeLabel = nullptr;
    QPushButton* m_build = nullptr;
    QPushButton* m_listing = nullptr;
    QPushButton* m_exit = nullptr;
};

} // namespace krivel
