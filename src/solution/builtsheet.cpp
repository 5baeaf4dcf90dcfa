// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/builtsheet.h"

#include "solution/compositedocument.h"
#include "solution/deflectiondocument.h"
#include "solution/indeterminatedocument.h"

#include "beam/beamsheet.h"
#include "composite/compositesheet.h"
#include "indeterminate/indeterminatesheetdata.h"
#include "section/sectionsheet.h"

#include <string>

namespace krivel {

// Keeps the input of one built sheet in a record tagged with its task, and redraws, solves or
// writes it out by switching on that tag. Each factory fills the fields of its own task and leaves
// the rest at their defaults, so a reader has to look at the task first. Solving is split from
// writing: solveSheet gives a record that solutionDocument can turn into text again and again as
// the typed inputs change. redrawSheet stays apart from that path and solves afresh from the
// stored problem.
BuiltSheet BuiltSheet::ofBeam(const BeamProblem& problem)
{
    BuiltSheet s;
    s.task = Task::Beam;
    s.beam = problem;
    return s;
}

BuiltSheet BuiltSheet::ofSection(const SectionProblem& problem, SectionShape shape)
{
    // The separator stays at its default here: a section's document takes the decimal separator
    // from the problem itself.
    BuiltSheet s;
    s.task = Task::Section;
    s.section = problem;
    s.shape = shape;
    return s;
}

BuiltSheet BuiltSheet::ofComposite(const CompositeProblem& problem, char separator)
{
    BuiltSheet s;
    s.task = Task::Composite;
    s.composite = problem;
    s.separator = separator;
    return s;
}

BuiltSheet BuiltSheet::ofIndeterminate(const BeamModel& model, char separator)
{
    BuiltSheet s;
    s.task = Task::Indeterminate;
    s.indeterminate = model;
    s.separator = separator;
    return s;
}

void redrawSheet(const BuiltSheet& sheet, DrawTarget& target)
{
    if (sheet.task == BuiltSheet::Task::Indeterminate) {
        const IndeterminateSolution solved = solveIndeterminate(sheet.indeterminate);
        // A refused beam of this task leaves the target untouched; the other tasks hand their
        // solution to the drawing routine whatever its outcome.
        if (solved.ok())
            drawModelSheet(target, indeterminateSheet(sheet.indeterminate, solved, sheet.separator));
        return;
    }
    if (sheet.task == BuiltSheet::Task::Composite) {
        drawCompositeScreen(solveComposite(sheet.composite), target, sheet.separator);
        return;
    }
    if (sheet.task == BuiltSheet::Task::Beam) {
        const BeamSolution solved = solveBeam(sheet.beam);
        drawBeamSheet(target, sheet.beam, solved);
        return;
    }
    // The stored sheet is const and has to stay as built, so the solver gets a copy. The drawing
    // takes the same copy and so matches what was solved.
    SectionProblem copy = sheet.section;
    const SectionSolution solution = solveSectionAs(copy, sheet.shape);
    drawSectionScreen(copy, solution, target);
}

SolvedSheet solveSheet(const BuiltSheet& sheet)
{
    SolvedSheet s;
    s.sheet = sheet;
    if (sheet.task == BuiltSheet::Task::Indeterminate) {
        s.indeterminate = solveIndeterminate(sheet.indeterminate);
    } else if (sheet.task == BuiltSheet::Task::Composite) {
        s.composite = solveComposite(sheet.composite);
    } else if (sheet.task == BuiltSheet::Task::Beam) {
        s.beam = solveBeamExactly(sheet.beam);
        // The deflections read the worked solution's pieces: one solve for both.
        if (s.beam.ok())
            s.deflection = deflectionOf(s.beam.model, s.beam.pieces, sheet.beam.scheme);
    } else {
        s.section = solveSectionExactly(sheet.section, sheet.shape);
    }
    return s;
}

SolutionDocument solutionDocument(const SolvedSheet& solved, const SolutionInputs& in)
{
    const BuiltSheet& sheet = solved.sheet;
    if (sheet.task == BuiltSheet::Task::Indeterminate) {
        IndeterminateUnits units;
        units.q = in.q;
        units.L = in.L;
        units.sigma = in.sigma;
        // E and n read their own field as the fallback, so an untyped value keeps the default of
        // the units struct.
        units.E = in.E.value_or(units.E);
        units.I = in.I;
        units.n = in.n.value_or(units.n);
        return indeterminateDocument(solved.indeterminate, units, sheet.separator);
    }
    if (sheet.task == BuiltSheet::Task::Composite)
        return compositeDocument(sheet.composite, solved.composite, sheet.separator);
    if (sheet.task == BuiltSheet::Task::Beam) {
        const BeamWorked& worked = solved.beam;
        const BeamUnits units{in.q, in.L, in.sigma};
        SolutionDocument doc = beamDocument(worked, units, sheet.beam.separator);
        // solveSheet computes no deflection for a refused beam, so the document ends here without
        // that step.
        if (!worked.ok())
            return doc;
        DeflectionUnits deflection;
        deflection.q = in.q;
        deflection.L = in.L;
        deflection.E = in.E.value_or(deflection.E);
        deflection.I = in.I;
        deflection.n = in.n.value_or(deflection.n);
        // Without positive q, L and [σ] there is no design, and the sizes and profiles stay unset.
        // A profile's row may still be null, hence the tests before reading it.
        if (const auto design = beamDesign(worked, units)) {
            deflection.circleMm = design->circleMm;
            deflection.rectBMm = design->rectBMm;
            deflection.rectHMm = design->rectHMm;
            if (design->iBeam.row)
                deflection.profiles.push_back(
                        {"Двутавр № " + std::string(design->iBeam.row->number),
                         design->iBeam.row->Ix});
            if (design->channel.row)
                deflection.profiles.push_back(
                        {"Швеллер № " + std::string(design->channel.row->number),
                         design->channel.row->Ix});
        }
        // The step's number is taken from the document, so this has to follow the beam's own
        // steps.
        addDeflectionStep(doc, sheet.beam, solved.deflection, nextStepNumber(doc), deflection,
                          sheet.beam.separator);
        return doc;
    }
    return sectionDocument(solved.section, sheet.section, SectionUnits{in.sigma},
                           sheet.section.decimalSeparator);
}

SolutionDocument solutionDocument(const BuiltSheet& sheet, const SolutionInputs& in)
{
    // This form solves on every call; for repeated rendering keep a SolvedSheet and use the other
    // overload.
    return solutionDocument(solveSheet(sheet), in);
}

} // namespace krivel
