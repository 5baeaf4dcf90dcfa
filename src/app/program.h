// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program: the running program. It owns every window, makes the task windows
// on demand and implements Shell for them:
//   Form1 SplashWindow   shown at start; hidden, never closed, when done
//   Form5 MenuWindow     shown once the countdown is done
//   Form2 BeamWindow, Form6 SectionWindow, Form8 SketchWindow
//                        made on the first choice in the menu, shown modeless;
//                        shown again they keep their entries
//   Form3 DrawingWindow, Form4 TableWindow
//                        made hidden on first use; the tasks show them
// A window closed with its frame is destroyed (WA_DeleteOnClose) and the next
// use makes it afresh. Closing the last visible window ends the run (the
// hidden splash does not keep it alive).
//
// end() closes every window of the program at once and then ends the run:
// by default it leaves the event loop with exit status 0; tests pass their
// own end hook. Tests may also pass their own dialogs and printer.
#include "shell/shell.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace krivel {

class BeamWindow;
class HelpDesk;
class DrawingWindow;
class MenuWindow;
class ProblemFiles;
class SectionWindow;
class SheetMenu;
struct BuiltSheet;
class SketchWindow;
class SplashWindow;
class TableWindow;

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
    void beamSheetBuilt(const BeamProblem& problem) override;
    void sectionSheetBuilt(const SectionProblem& problem, SectionShape shape) override;

    // The drawing window's «Лист» menu (nullptr while there is no window).
    SheetMenu* sheetMenu() const;

public slots:
    // The menu's choices.
    void showMenu();
    void openBeam();
    void openSection();
    void openSketch();

private:
    void setSheetCaption(const char* caption);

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
    QPointer<DrawingWindow> m_drawing;
    QPointer<SheetMenu> m_sheetMenu;
    std::unique_ptr<BuiltSheet> m_lastSheet; // the last sheet of either task
    QPointer<TableWindow> m_table;
    std::unique_ptr<HelpDesk> m_help;
    std::unique_ptr<ProblemFiles> m_files;
};

} // namespace krivel
