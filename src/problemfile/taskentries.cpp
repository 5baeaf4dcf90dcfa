#include "problemfile/taskentries.h"

#include "basic/qtext.h"
#include "beam/beamwindow.h"
#include "section/sectionwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace krivel {

namespace {
// The controls are found by their names, which are the windows' own.
template <class T>
T* control(const QWidget& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name));
}

std::string boxText(const QWidget& window, const char* name)
{
    const auto* box = control<QLineEdit>(window, name);
    return box ? fromQ(box->text()) : std::string("0");
}

void setBox(QWidget& window, const char* name, const std::string& text)
{
    if (auto* box = control<QLineEdit>(window, name)) {
        const QSignalBlocker quiet(box);
        box->setText(toQ(text));
    }
}

void setCheck(QWidget& window, const char* name, bool on)
{
    if (auto* check = control<QCheckBox>(window, name))
        check->setChecked(on);
}
} // namespace

BeamEntries beamEntries(const BeamWindow& window)
{
    BeamEntries e;
    e.problem = window.problem();
    const auto* check1 = control<QCheckBox>(window, "Check1");
    const auto* check2 = control<QCheckBox>(window, "Check2");
    e.twoHinges = check1 && check1->isChecked();
    e.fixedEnd = check2 && check2->isChecked();
    return e;
}

void enterBeam(BeamWindow& window, const BeamEntries& e)
{
    const BeamProblem& p = e.problem;
    // The length first, as a student types it before the hinges.
    setBox(window, "lo", p.lo);
    setBox(window, "ps", p.ps);
    setBox(window, "vs", p.vs);
    setBox(window, "ks", p.ks);
    setBox(window, "km", p.km);
    setBox(window, "krn", p.krn);
    setCheck(window, "Check1", e.twoHinges);
    setCheck(window, "Check2", e.fixedEnd);
    // The scroll bar tells the zoom label itself, as when it is dragged.
    if (auto* scroll = control<QScrollBar>(window, "HScroll1"))
        scroll->setValue(p.zoom);
    window.setLoadTables(p);
}

SectionEntries sectionEntries(const SectionWindow& window)
{
    SectionEntries e;
    e.problem = window.problem();
    // Every command reads the combo box and ks afresh: so does saving.
    if (const auto* combo = control<QComboBox>(window, "Combo1"))
        e.problem.comboText = fromQ(combo->currentText());
    e.problem.ksText = boxText(window, "ks");
    e.ixText = boxText(window, "Text1");
    e.iyText = boxText(window, "Text2");
    e.sText = boxText(window, "Text3");
    return e;
}

void enterSection(SectionWindow& window, const SectionEntries& e)
{
    const SectionProblem& p = e.problem;
    if (auto* combo = control<QComboBox>(window, "Combo1")) {
        const QString text = toQ(p.comboText);
        const int item = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item >= 0)
            combo->setCurrentIndex(item); // as picked from the list
        combo->setEditText(text);         // as typed
    }
    setBox(window, "ks", p.ksText);
    setBox(window, "Text1", e.ixText);
    setBox(window, "Text2", e.iyText);
    setBox(window, "Text3", e.sText);
    window.setRecord(p);
}

} // namespace krivel
