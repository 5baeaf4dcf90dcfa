// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shell: what a task window needs of the program around it: the dialogs, the
// shared drawing window (Form3) and table window (Form4), created on demand
// and not shown, the printer, and the end of the run. The program implements
// it; tests implement it with scripted dialogs, a recording printer and a flag
// for the end. The printer road lives a floor up (print/ uses the dialogs):
// a window that prints includes "print/printing.h" itself.
#include "draw/tableview.h"
#include "shell/dialogs.h"

namespace krivel {

class DrawingWindow;
class PagePrinter;
struct BeamModel;
struct BeamProblem;
struct CompositeProblem;
struct SectionProblem;
enum class SectionShape;

class Shell {
public:
    virtual ~Shell() = default;
    virtual Dialogs& dialogs() = 0;
    virtual DrawingWindow& drawingWindow() = 0;
    virtual TableView& tableView() = 0;
    virtual PagePrinter& printer() = 0;
    virtual char decimalSeparator() const = 0;
    // Closes every window and ends the run.
    virtual void end() = 0;
    // A sheet was drawn on the drawing window (before the print question):
    // the program keeps the problem for the drawing window's «Лист» menu.
    virtual void beamSheetBuilt(const BeamProblem&) { }
    virtual void sectionSheetBuilt(const SectionProblem&, SectionShape) { }
    virtual void compositeSheetBuilt(const CompositeProblem&) { }
    // The statically indeterminate beam's model, as built.
    virtual void indeterminateSheetBuilt(const BeamModel&) { }
};

} // namespace krivel
