// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BeamWindow (Form2): the beam bending input window. It keeps the beam's
// texts in its text boxes and the three load tables in its own state; the
// build reads them into a BeamProblem, has the core solve and draw it on the
// drawing window, and offers the printed sheet. The window computes nothing
// itself.
#include "beam/beamentrychecks.h"
#include "beam/beamproblem.h"
#include "beam/beamsolver.h"
#include "draw/controltable.h"
#include "draw/textcatalogue.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace krivel {
class BoxGuard;
class Shell;

class BeamWindow : public QWidget {
    Q_OBJECT
public:
    explicit BeamWindow(Shell& shell, QWidget* parent = nullptr);

    // The window and its controls as they are made.
    static const WindowForm& controlTable();

    // The problem as the controls and the tables hold it now.
    BeamProblem problem() const;
    // Puts the three load tables of `p` in place of the window's (an opened
    // problem file); the texts go into the boxes as typed.
    void setLoadTables(const BeamProblem& p);
    // The scheme check boxes: Check1 (two hinges) and Check2 (fixed end).
    bool twoHingesChecked() const;
    bool fixedEndChecked() const;
    // Fills the text boxes, the scheme check boxes, the zoom and the load
    // tables from `p` as if the student had typed them (an opened problem
    // file); the boxes take their texts without a keystroke check.
    void enter(const BeamProblem& p, bool twoHinges, bool fixedEnd);
    // The results of the last build (M0 and R0 of a cantilever included).
    const BeamResult& lastResults() const { return m_results; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What one prompt button asks: the prompt and the slot field it fills.
    using Store = void (*)(BeamProblem&, int slot, int16_t value);
    // Each prompt is asked by its catalogue id, so F1 in its box finds the
    // prompt's own topic; a series of one prompt leaves the second empty.
    struct Series {
        QLineEdit* count;
        std::optional<TextId> prompts[2];
        Store stores[2];
    };

    void createControls();
    void connectSignals();

    // Whether a text box checked as `entry` takes `text` (a hinge against
    // the length lo holds now).
    bool accepts(BeamEntry entry, const std::string& text) const;
    void askSeries(const Series& series);
    void showListing();
    void build();
    void zoomChanged(int value);
    // The zoom as a number from an input box (0: Automatic).
    void askZoom();

    Shell& m_shell;
    // The keystroke guards of the text boxes, told when the boxes are
    // filled from a file.
    std::vector<BoxGuard*> m_guards;
    BeamProblem m_tables; // the load tables; the texts live in the boxes
    BeamResult m_results;

    QLineEdit *m_lo = nullptr, *m_ps = nullptr, *m_vs = nullptr;
    QLineEdit *m_ks = nullptr, *m_km = nullptr, *m_krn = nullptr;
    QCheckBox *m_check1 = nullptr, *m_check2 = nullptr;
    QScrollBar* m_scroll = nullptr;
    QLabel* m_uv = nullptr;
    static constexpr int kCommandCount = 12;
    QPushButton* m_command[kCommandCount + 1] = {}; // Command1..Command12 at 1..12
};

} // namespace krivel
