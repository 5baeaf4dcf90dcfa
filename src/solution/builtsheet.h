// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last sheet built, of any task, and the one place that reaches into
// the tasks' sheet routines and solvers for it: redrawing the sheet onto any
// target and writing its worked solution.
#include "beam/beamdeflection.h"
#include "beam/beamproblem.h"
#include "composite/compositeproblem.h"
#include "composite/compositesolver.h"
#include "draw/drawtarget.h"
#include "indeterminate/indeterminatesolver.h"
#include "section/sectionproblem.h"
#include "solution/beamdocument.h"
#include "solution/document.h"
#include "solution/sectiondocument.h"
#include "solution/sectionsolution.h"

namespace krivel {

struct BuiltSheet {
    enum class Task { Beam, Section, Composite, Indeterminate };
    Task task = Task::Beam;
    BeamProblem beam;       // Task::Beam
    SectionProblem section; // Task::Section, as it stood after the build
    SectionShape shape = SectionShape::Rectangle;
    CompositeProblem composite; // Task::Composite
    char separator = '.';       // Task::Composite, Task::Indeterminate: the decimal separator
    BeamModel indeterminate;    // Task::Indeterminate: the beam as built

    static BuiltSheet ofBeam(const BeamProblem& problem);
    static BuiltSheet ofSection(const SectionProblem& problem, SectionShape shape);
    static BuiltSheet ofComposite(const CompositeProblem& problem, char separator);
    static BuiltSheet ofIndeterminate(const BeamModel& model, char separator);
};

// What the student typed above the solution: q (кН/м), L (м), [σ] (МПа);
// only [σ] matters for a section. For the beam's deflections also E (ГПа,
// 200 when not given), I (см⁴; without it the sections the strength step
// proposes are checked) and n of the stiffness limit l/n (200 when not given).
struct SolutionInputs {
    std::optional<double> q, L, sigma;
    std::optional<double> E, I, n;
};

// The sheet again, by its own screen routine, onto `target` (the label
// texts arrive as text operations).
void redrawSheet(const BuiltSheet& sheet, DrawTarget& target);

SolutionDocument solutionDocument(const BuiltSheet& sheet, const SolutionInputs& inputs);

// The sheet solved once: what its worked solution needs whatever is typed
// above it (the inputs change only the units and the checks, never the
// solve), so a solution window solves once per sheet, not once per key.
struct SolvedSheet {
    BuiltSheet sheet;
    BeamWorked beam;                     // Task::Beam
    BeamDeflection deflection;           // Task::Beam, when `beam` is ok()
    SectionWorked section;               // Task::Section
    CompositeSolution composite;         // Task::Composite
    IndeterminateSolution indeterminate; // Task::Indeterminate
};
SolvedSheet solveSheet(const BuiltSheet& sheet);
SolutionDocument solutionDocument(const SolvedSheet& solved, const SolutionInputs& inputs);

} // namespace krivel
