// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SectionWindow (Form6): the eccentric tension-compression input window.
//
// It owns the SectionProblem for the whole run. The kind comes from the combo
// box Combo1 (picked or typed), the dimensions and the forces from series of
// input boxes, the own Ix, Iy and S from Text1..Text3; ks gives the number of
// forces. Every command reads Combo1 and ks afresh. "Построить сечение" draws
// the sheet of the kind on the drawing window and offers to print it; a page
// that reaches the printer ends the run.
//
// Validation on every change of ks, Text1, Text2, Text3 (the text read as a
// 16-bit integer, rounded half to even): ks 0..25, Text1 and Text2 >= 0,
// Text3 > 0. A refused text brings "Введите корректное значение !" with a
// line saying what the box takes (once for a run of refused keys), and the
// box gets back its last accepted text, cursor in place; the record keeps its
// value. A box that never held an accepted text (Text3 at first) shows "0".
#include "draw/controltable.h"
#include "section/sectionentrychecks.h"
#include "section/sectionproblem.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace krivel {
class BoxGuard;
class Shell;

class SectionWindow : public QWidget {
    Q_OBJECT
public:
    explicit SectionWindow(Shell& shell, QWidget* parent = nullptr);

    // The window and its controls as they are made.
    static const WindowForm& controlTable();

    // The record as it stands (the window's state).
    const SectionProblem& problem() const { return m_problem; }
    // Puts `p` in place of the record (an opened problem file); the texts go
    // into the boxes as typed.
    void setRecord(const SectionProblem& p) { m_problem = p; }

    // The texts of Combo1, ks and Text1..Text3 as the student typed them.
    struct TypedTexts {
        std::string combo, ks, text1, text2, text3;
    };
    TypedTexts typedTexts() const;
    // Fills those controls as if typed (the kind as picked from the list when
    // the list has it) and puts `record` in place of the record.
    void enter(const SectionProblem& record, const TypedTexts& texts);

    // Takes a section handed over by another task into the own kind: «Свой Ix»
    // in Combo1, I_u, I_v and A into Text1..Text3 (as the record's singles
    // write), the outline into the record; the forces and ks stay. Typing
    // another Ix, Iy or S afterwards lets the outline go.
    void receiveSection(const OwnSection& section);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void connectSignals();

    // Combo1, ks and the decimal separator into the record.
    void readControls();
    // The kind the list's entry carries whose text Combo1 shows (picked, or
    // typed exactly); nullopt for any other text.
    std::optional<SectionShape> shownShape() const;
    // The check of a text box; whether it takes `text`, what it says when
    // it does not, and the record field an accepted text goes into.
    SectionEntry entryOf(const QLineEdit* box) const;
    bool accepts(const QLineEdit* box, const std::string& text) const;
    std::string refusal(const QLineEdit* box) const;
    void take(const QLineEdit* box, const std::string& text);

    // One input box of a catalogue prompt (a series' with the slot number
    // `slot`, a whole question with 0), asked again after an answer that is
    // not a value of the field; false when cancelled (the field is left as it
    // was).
    bool askInt16(TextId prompt, int slot, int16_t& field);
    bool askSingle(TextId prompt, int slot, float& field);
    // The number of forces the force commands ask for (0: none).
    int forcesToAsk();

    void enterMagnitudes();
    void enterCoordinates();
    void enterDirections();
    void enterDimensions();
    void showDataTable();
    void build();

    Shell& m_shell;
    // The keystroke guards of the text boxes, told when the boxes are
    // filled from a file.
    std::vector<BoxGuard*> m_guards;
    SectionProblem m_problem;

    QComboBox* m_combo = nullptr;
    QLineEdit* m_ks = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QLineEdit* m_text3 = nullptr;
    QPushButton* m_command[8] = {}; // Command1..Command7 at 1..7
};

} // namespace krivel
