// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program: the running program. It owns every window, makes the task windows
// on demand and implements Shell for them:
//   Form1 SplashWindow   shown at start; hidden, never closed, when done
//   Form5 MenuWindow     shown once the countdown is done
//   Form2 BeamWindow, Form6 SectionWindow, Form8 SketchWindow,
//   Form9 CompositeWindow, Form10 IndeterminateWindow, Form11 VariantsWindow
//                        made on the first choice in the menu, shown modeless;
//                        shown again they keep their entries
//   Form3 DrawingWindow, Form4 TableWindow
//                        made hidden on first use; the tasks show them
// A window closed with its frame is destroyed (WA_DeleteOnClose) and the next
// use makes it afresh. Closing the last visible window ends the run (the
// hidden splash does not keep it alive).
//
// The end of the run keeps both tasks' problems for the recovery offer of
// the next start, however the run ends:
//   end()            «ВЫХОД», a printout, Ctrl+Q (in any window of the
//                    program, the help and «Решение» too): the problems
//                    kept, every window closed, the event loop left with
//                    exit status 0; tests pass their own end hook
//   endBySignal(n)   SIGTERM, SIGHUP, SIGINT: the same end, exit status 128 + n
//   the last window closed, or any other quit of the event loop: the problems
//                    kept as the event loop ends (aboutToQuit)
//   the desktop session ending: the problems kept when the session manager
//                    asks (commitDataRequest); the run goes on until it ends
// A task window closed and destroyed before then counts with its entries as
// they were at its close. When the problems cannot be kept, the run says so
// once: in a message box where the student ended the run, on the standard
// error where a signal or the session did. Tests may also pass their own
// dialogs and printer.
#include "shell/shell.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace krivel {

class BeamWindow;
class CompositeWindow;
class HelpDesk;
class IndeterminateWindow;
class DrawingWindow;
class MenuWindow;
class ProblemFiles;
class SectionWindow;
class SheetMenu;
struct BuiltSheet;
class SketchWindow;
class SplashWindow;
class TableWindow;
class VariantsWindow;

class Program : public QObject, public Shell {
    Q_OBJECT
public:
    // nullptr or empty: the real dialogs, the default printer, the end of the
    // event loop.
    explicit Program(Dialogs* dialogs = nullptr, PagePrinter* printer = nullptr,
                     std::function<void()> endHook = {});
    ~Program() override;

    // Shows the splash; its countdown is already running.
    void start();

    // The windows as they stand (nullptr when not made, or closed).
    SplashWindow* splash() const;
    MenuWindow* menu() const;
    BeamWindow* beamWindow() const;
    SectionWindow* sectionWindow() const;
    SketchWindow* sketchWindow() const;
    CompositeWindow* compositeWindow() const;
    IndeterminateWindow* indeterminateWindow() const;
    VariantsWindow* variantsWindow() const;
    DrawingWindow* existingDrawingWindow() const;
    TableWindow* tableWindow() const;
    // The task windows' problem files: the file menus, the recovery.
    ProblemFiles& problemFiles();
    // The help: its window and F1 everywhere.
    HelpDesk& help() const;

    // Shell
    Dialogs& dialogs() override;
    DrawingWindow& drawingWindow() override;
    TableView& tableView() override;
    PagePrinter& printer() override;
    char decimalSeparator() const override;
    void end() override;

    // The ordinary end, for a signal: the problems kept, exit status 128 + n.
    void endBySignal(int signal);
    // The exit status the end asked for (0 until then).
    int exitStatus() const;
    void beamSheetBuilt(const BeamProblem& problem) override;
    void sectionSheetBuilt(const SectionProblem& problem, SectionShape shape) override;
    void compositeSheetBuilt(const CompositeProblem& problem) override;
    void indeterminateSheetBuilt(const BeamModel& model) override;

    // The drawing window's «Лист» menu (nullptr while there is no window).
    SheetMenu* sheetMenu() const;

public slots:
    // The menu's choices.
    void showMenu();
    void openBeam();
    void openSection();
    void openSketch();
    void openComposite();
    void openIndeterminate();
    void openVariants();
    // «Во внецентренное растяжение» of the composite window: its section
    // built last into the eccentric task's own kind, the section window up.
    void handOverComposite();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Told { Student, Terminal };
    void setSheetCaption(const char* caption);
    void finish(int status, Told told);
    void keepProblems(Told told);
    bool owns(const QWidget* window) const;
    void quitFrom(QWidget* window);

    std::unique_ptr<Dialogs> m_ownDialogs;
    std::unique_ptr<PagePrinter> m_ownPrinter;
    Dialogs* m_dialogs;
    PagePrinter* m_printer;
    std::function<void()> m_endHook;

    QPointer<SplashWindow> m_splash;
    QPointer<MenuWindow> m_menu;
    QPointer<BeamWindow> m_beam;
    QPointer<SectionWindow> m_section;
    QPointer<SketchWindow> m_sketch;
    QPointer<CompositeWindow> m_composite;
    QPointer<IndeterminateWindow> m_indeterminate;
    QPointer<VariantsWindow> m_variants;
    QPointer<DrawingWindow> m_drawing;
    QPointer<SheetMenu> m_sheetMenu;
    std::unique_ptr<BuiltSheet> m_lastSheet; // the last sheet of either task
    QPointer<TableWindow> m_table;
    std::unique_ptr<HelpDesk> m_help;
    std::unique_ptr<ProblemFiles> m_files;
    bool m_ending = false;      // end() or endBySignal() is under way
    bool m_toldNotKept = false; // the failure to keep is told once a run
    int m_exitStatus = 0;
};

} // namespace krivel
