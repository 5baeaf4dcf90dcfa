// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/menuwindow.h"
#include "app/splashwindow.h"
#include "basic/qtext.h"
#include "beam/beamwindow.h"
#include "draw/drawingwindow.h"
#include "draw/tablewindow.h"
#include "draw/windowtexts.h"
#include "help/helpdesk.h"
#include "print/pageprinter.h"
#include "print/pagetarget.h"
#include "problemfile/problemfiles.h"
#include "section/sectionwindow.h"
#include "shell/qtdialogs.h"
#include "sketch/sketchwindow.h"
#include "solution/builtsheet.h"
#include "solution/sheetmenu.h"

#include <QCoreApplication>

namespace krivel {

namespace {
// Shows a window modeless, or brings it back up.
void bringUp(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
}
} // namespace

Program::Program(Dialogs* dialogs, PagePrinter* printer, std::function<void()> endHook)
    : m_dialogs(dialogs), m_printer(printer), m_endHook(std::move(endHook))
{
    if (!m_dialogs) {
        m_ownDialogs = std::make_unique<QtDialogs>();
        m_dialogs = m_ownDialogs.get();
    }
    m_help = std::make_unique<HelpDesk>(*m_dialogs,
                                        [this]() -> PagePrinter& { return this->printer(); });
    m_files = std::make_unique<ProblemFiles>(
            *this,
            ProblemFiles::Windows{[this] { return openBeam(), beamWindow(); },
                                  [this] { return openSection(), sectionWindow(); }});
    m_splash = new SplashWindow;
    connect(m_splash, &SplashWindow::countdownFinished, this, &Program::showMenu);
}

Program::~Program()
{
    // Top-level windows have no parent: whatever is left goes with the program.
    const QWidget* const windows[] = {m_sketch,  m_section, m_beam,  m_table,
                                      m_drawing, m_menu,    m_splash};
    for (const QWidget* w : windows)
        delete w;
}

SplashWindow* Program::splash() const { return m_splash; }
MenuWindow* Program::menu() const { return m_menu; }
BeamWindow* Program::beamWindow() const { return m_beam; }
SectionWindow* Program::sectionWindow() const { return m_section; }
SketchWindow* Program::sketchWindow() const { return m_sketch; }
DrawingWindow* Program::existingDrawingWindow() const { return m_drawing; }
TableWindow* Program::tableWindow() const { return m_table; }
HelpDesk& Program::help() const { return *m_help; }
ProblemFiles& Program::problemFiles() { return *m_files; }

void Program::start() { m_splash->show(); }

void Program::showMenu()
{
    if (!m_menu) {
        m_menu = new MenuWindow;
        connect(m_menu, &MenuWindow::beamChosen, this, &Program::openBeam);
        connect(m_menu, &MenuWindow::sectionChosen, this, &Program::openSection);
        connect(m_menu, &MenuWindow::helpChosen, m_help.get(), [this] { m_help->open(); });
        connect(m_menu, &MenuWindow::sketchChosen, this, &Program::openSketch);
        connect(m_menu, &MenuWindow::exitChosen, this, &Program::end);
    }
    bringUp(m_menu);
    m_files->afterStartSoon();
}

void Program::openBeam()
{
    if (!m_beam) {
        m_beam = new BeamWindow(*this);
        m_files->attach(*m_beam);
    }
    bringUp(m_beam);
    setSheetCaption(kBeamSheetCaption);
}

void Program::openSection()
{
    if (!m_section) {
        m_section = new SectionWindow(*this);
        m_files->attach(*m_section);
    }
    bringUp(m_section);
    setSheetCaption(kSectionSheetCaption);
}

void Program::openSketch()
{
    if (!m_sketch)
        m_sketch = new SketchWindow(*this);
    bringUp(m_sketch);
}

void Program::setSheetCaption(const char* caption)
{
    // Made hidden if need be; the task that draws shows it.
    drawingWindow().setWindowTitle(toQ(caption));
}

Dialogs& Program::dialogs() { return *m_dialogs; }

DrawingWindow& Program::drawingWindow()
{
    if (!m_drawing) {
        m_drawing = new DrawingWindow;
        m_sheetMenu = new SheetMenu(*m_drawing, *m_dialogs, printer());
        if (m_lastSheet)
            m_sheetMenu->sheetBuilt(*m_lastSheet);
    }
    return *m_drawing;
}

TableView& Program::tableView()
{
    if (!m_table)
        m_table = new TableWindow;
    return *m_table;
}

PagePrinter& Program::printer()
{
    if (!m_printer) {
        m_ownPrinter = std::make_unique<QtPagePrinter>();
        m_printer = m_ownPrinter.get();
    }
    return *m_printer;
}

SheetMenu* Program::sheetMenu() const { return m_sheetMenu; }

void Program::beamSheetBuilt(const BeamProblem& problem)
{
    m_lastSheet = std::make_unique<BuiltSheet>(BuiltSheet::ofBeam(problem));
    if (m_sheetMenu)
        m_sheetMenu->sheetBuilt(*m_lastSheet);
}

void Program::sectionSheetBuilt(const SectionProblem& problem, SectionShape shape)
{
    m_lastSheet = std::make_unique<BuiltSheet>(BuiltSheet::ofSection(problem, shape));
    if (m_sheetMenu)
        m_sheetMenu->sheetBuilt(*m_lastSheet);
}

char Program::decimalSeparator() const { return systemDecimalSeparator(); }

void Program::end()
{
    m_files->keepRecovery(m_beam, m_section);
    // Closing destroys the task windows later (WA_DeleteOnClose), never under
    // the feet of the button that asked for the end.
    QWidget* const windows[] = {m_sketch, m_section, m_beam, m_table, m_drawing, m_menu, m_splash};
    for (QWidget* w : windows)
        if (w)
            w->close();
    m_help->close();
    if (m_endHook)
        m_endHook();
    else
        QCoreApplication::exit(0);
}

} // namespace krivel
