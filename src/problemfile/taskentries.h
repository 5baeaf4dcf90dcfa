// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entries of a task window as a problem file holds them, and back: what
// the student typed into the boxes, the check boxes, the zoom and the slots.
// Entering fills the boxes exactly as typed texts would stand in them; the
// boxes' own checks do not run again (the reader has already held every text
// to them), so no message is shown and no text is set back to "0".
#include "problemfile/problemfile.h"

namespace krivel {

class BeamWindow;
class CompositeWindow;
class SectionWindow;

BeamEntries beamEntries(const BeamWindow& window);
void enterBeam(BeamWindow& window, const BeamEntries& entries);

SectionEntries sectionEntries(const SectionWindow& window);
void enterSection(SectionWindow& window, const SectionEntries& entries);

CompositeEntries compositeEntries(const CompositeWindow& window);
void enterComposite(CompositeWindow& window, const CompositeEntries& entries);

} // namespace krivel
