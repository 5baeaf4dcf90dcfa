// SPDX-License-Identifier: GPL-3.0-or-later
#include "problemfile/taskentries.h"

#include "beam/beamwindow.h"
#include "composite/compositewindow.h"
#include "section/sectionwindow.h"

namespace krivel {

// Moves a task window's entries into a plain struct and back, in pairs of functions that keep no
// state between calls. Beam and section structs are put together from several window getters, so a
// field added to one needs both directions changed; the composite window handles its struct whole.
BeamEntries beamEntries(const BeamWindow& window)
{
    BeamEntries e;
    e.problem = window.problem();
    e.twoHinges = window.twoHingesChecked();
    e.fixedEnd = window.fixedEndChecked();
    return e;
}

void enterBeam(BeamWindow& window, const BeamEntries& e)
{
    window.enter(e.problem, e.twoHinges, e.fixedEnd);
}

SectionEntries sectionEntries(const SectionWindow& window)
{
    SectionEntries e;
    e.problem = window.problem();
    // Every command reads the combo box and ks afresh: so does saving.
    const SectionWindow::TypedTexts typed = window.typedTexts();
    // Must follow the copy of the whole problem above, which would otherwise overwrite these two
    // texts.
    e.problem.comboText = typed.combo;
    e.problem.ksText = typed.ks;
    e.ixText = typed.text1;
    e.iyText = typed.text2;
    e.sText = typed.text3;
    return e;
}

void enterSection(SectionWindow& window, const SectionEntries& e)
{
    // The combo and ks texts go in twice, inside the problem and at the head of the list; the
    // list's order mirrors combo, ks, text1, text2, text3 as read in sectionEntries().
    window.enter(e.problem, {e.problem.comboText, e.problem.ksText, e.ixText, e.iyText, e.sText});
}

CompositeEntries compositeEntries(const CompositeWindow& window) { return window.entries(); }

void enterComposite(CompositeWindow& window, const CompositeEntries& e) { window.enter(e); }

} // namespace krivel
