// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/menuwindow.h"
#include "app/splashwindow.h"
#include "basic/qtext.h"
#include "beam/beamwindow.h"
#include "composite/compositewindow.h"
#include "draw/drawingwindow.h"
#include "draw/tablewindow.h"
#include "draw/windowtexts.h"
#include "help/helpdesk.h"
#include "help/helpwindow.h"
#include "indeterminate/indeterminatewindow.h"
#include "print/pageprinter.h"
#include "print/pagetarget.h"
#include "problemfile/problemfiles.h"
#include "problemfile/problemmessages.h"
#include "section/sectionwindow.h"
#include "shell/qtdialogs.h"
#include "sketch/sketchwindow.h"
#include "solution/builtsheet.h"
#include "solution/compositehandover.h"
#include "solution/sheetmenu.h"
#include "solution/solutionwindow.h"
#include "variants/checkreportwindow.h"
#include "variants/variantswindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QSessionManager>
#include <QShortcut>

#include <cstdio>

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
                                  [this] { return openSection(), sectionWindow(); },
                                  [this] { return openComposite(), compositeWindow(); },
                                  [this] { return openIndeterminate(), indeterminateWindow(); }});
    m_splash = new SplashWindow;
    connect(m_splash, &SplashWindow::countdownFinished, this, &Program::showMenu);
    // The ends that do not pass through end(): the last window closed (the
    // event loop quits by itself) and the session manager's request.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!m_ending)
            keepProblems(Told::Student);
    });
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { keepProblems(Told::Terminal); });
    // Sees every window of the program as it closes or shows.
    qApp->installEventFilter(this);
}

Program::~Program()
{
    // A window being destroyed still sends its Close event, when its own part
    // is gone: the filter must not take it for a task window closing.
    qApp->removeEventFilter(this);
    // Top-level windows have no parent: whatever is left goes with the program.
    const QWidget* const windows[] = {m_indeterminate, m_composite, m_sketch, m_section, m_beam,
                                      m_table,         m_drawing,   m_menu,   m_splash};
    for (const QWidget* w : windows)
        delete w;
    delete m_variants;
}

SplashWindow* Program::splash() const { return m_splash; }
MenuWindow* Program::menu() const { return m_menu; }
BeamWindow* Program::beamWindow() const { return m_beam; }
SectionWindow* Program::sectionWindow() const { return m_section; }
SketchWindow* Program::sketchWindow() const { return m_sketch; }
CompositeWindow* Program::compositeWindow() const { return m_composite; }
IndeterminateWindow* Program::indeterminateWindow() const { return m_indeterminate; }
VariantsWindow* Program::variantsWindow() const { return m_variants; }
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
        connect(m_menu, &MenuWindow::compositeChosen, this, &Program::openComposite);
        connect(m_menu, &MenuWindow::indeterminateChosen, this, &Program::openIndeterminate);
        connect(m_menu, &MenuWindow::variantsChosen, this, &Program::openVariants);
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

void Program::openComposite()
{
    // Closed, it hides as the task windows do, its entries kept for the run.
    if (!m_composite) {
        m_composite = new CompositeWindow(*this);
        connect(m_composite, &CompositeWindow::handOverChosen, this, &Program::handOverComposite);
        m_files->attach(*m_composite);
    }
    bringUp(m_composite);
    setSheetCaption(kCompositeSheetCaption);
}

void Program::openIndeterminate()
{
    if (!m_indeterminate) {
        m_indeterminate = new IndeterminateWindow(*this);
        m_files->attach(*m_indeterminate);
    }
    bringUp(m_indeterminate);
    setSheetCaption(kIndeterminateSheetCaption);
}

void Program::openVariants()
{
    // Closed, it hides and keeps its entries for the run.
    if (!m_variants)
        m_variants = new VariantsWindow(*this);
    bringUp(m_variants);
}

void Program::handOverComposite()
{
    const CompositeResult* built = m_composite ? m_composite->builtSection() : nullptr;
    if (!built)
        return;
    constexpr double kMetresPerCm = 0.01; // the composite window's lengths are in cm
    const OwnSection own = krivel::handOverComposite(*built, kMetresPerCm);
    openSection();
    m_section->receiveSection(own);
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

void Program::compositeSheetBuilt(const CompositeProblem& problem)
{
    m_lastSheet =
            std::make_unique<BuiltSheet>(BuiltSheet::ofComposite(problem, decimalSeparator()));
    if (m_sheetMenu)
        m_sheetMenu->sheetBuilt(*m_lastSheet);
}

void Program::indeterminateSheetBuilt(const BeamModel& model)
{
    m_lastSheet =
            std::make_unique<BuiltSheet>(BuiltSheet::ofIndeterminate(model, decimalSeparator()));
    if (m_sheetMenu)
        m_sheetMenu->sheetBuilt(*m_lastSheet);
}

char Program::decimalSeparator() const { return systemDecimalSeparator(); }

bool Program::owns(const QWidget* window) const
{
    const QWidget* const windows[] = {m_splash,        m_menu,          m_beam,  m_section,
                                      m_sketch,        m_drawing,       m_table, m_composite,
                                      m_indeterminate, m_help->window()};
    for (const QWidget* w : windows)
        if (w && w == window)
            return true;
    if (m_variants && (window == m_variants || window == m_variants->reportWindow()))
        return true;
    return m_sheetMenu && window == m_sheetMenu->solutionWindow();
}

void Program::quitFrom(QWidget* window)
{
    // Ctrl+Q in every window of the program. A window that has it already
    // (the task windows' «Файл» → «Выход») keeps its own: two would make
    // the key ambiguous, and neither would act. Qt's shortcuts also match
    // the key under a Cyrillic layout (Ctrl+Й).
    const QKeySequence quitKey(Qt::CTRL | Qt::Key_Q);
    if (window->findChild<QShortcut*>(QStringLiteral("quit"), Qt::FindDirectChildrenOnly))
        return;
    for (const QAction* action : window->findChildren<QAction*>())
        if (action->shortcuts().contains(quitKey))
            return;
    auto* quit = new QShortcut(quitKey, window);
    quit->setObjectName(QStringLiteral("quit"));
    connect(quit, &QShortcut::activated, this, &Program::end);
}

bool Program::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && !w->isModal() && owns(w))
            quitFrom(w);
    } else if (event->type() == QEvent::Close) {
        // A task window about to close leaves its entries for the end of
        // the run, should it be destroyed before then.
        if (m_beam && watched == m_beam)
            m_files->noteClosing(*m_beam);
        else if (m_section && watched == m_section)
            m_files->noteClosing(*m_section);
        else if (m_composite && watched == m_composite)
            m_files->noteClosing(*m_composite);
        else if (m_indeterminate && watched == m_indeterminate)
            m_files->noteClosing(*m_indeterminate);
    }
    return QObject::eventFilter(watched, event);
}

void Program::keepProblems(Told told)
{
    const QString reason = m_files->keepRecovery(m_beam, m_section, m_composite, m_indeterminate);
    if (reason.isEmpty() || m_toldNotKept)
        return;
    m_toldNotKept = true;
    const std::string text = kRecoveryNotKept + fromQ(reason);
    if (told == Told::Student)
        m_dialogs->message(text);
    else
        std::fprintf(stderr, "krivel: %s\n", text.c_str());
}

void Program::end() { finish(0, Told::Student); }

void Program::endBySignal(int signal) { finish(128 + signal, Told::Terminal); }

int Program::exitStatus() const { return m_exitStatus; }

void Program::finish(int status, Told told)
{
    m_exitStatus = status;
    if (m_ending) {
        // A signal while the end waits (its message box): leave at once.
        if (!m_endHook)
            QCoreApplication::exit(status);
        return;
    }
    m_ending = true;
    keepProblems(told);
    // Closing destroys the task windows later (WA_DeleteOnClose), never under
    // the feet of the button that asked for the end.
    QWidget* const windows[] = {m_indeterminate, m_composite, m_sketch, m_section, m_beam,
                                m_table,         m_drawing,   m_menu,   m_splash};
    for (QWidget* w : windows)
        if (w)
            w->close();
    if (m_variants)
        m_variants->close();
    m_help->close();
    if (m_endHook) {
        m_endHook();
        m_ending = false; // a test's end: the program lives on for the next case
    } else {
        QCoreApplication::exit(m_exitStatus);
    }
}

} // namespace krivel
