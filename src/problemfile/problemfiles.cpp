// SPDX-License-Identifier: GPL-3.0-or-later
#include "problemfile/problemfiles.h"

#include "basic/localfilename.h"
#include "basic/qtext.h"
#include "beam/beamwindow.h"
#include "composite/compositewindow.h"
#include "draw/latinkeys.h"
#include "draw/textcatalogue.h"
#include "indeterminate/indeterminatewindow.h"
#include "problemfile/problemfile.h"
#include "problemfile/problemmessages.h"
#include "problemfile/safesave.h"
#include "problemfile/taskentries.h"
#include "section/sectionwindow.h"
#include "shell/shell.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <optional>

namespace krivel {

namespace {
const char* const kFileMenu = text(TextId::FileMenu); // Alt+Ф opens it, and Alt+F or Alt+A
const char* const kNew = text(TextId::FileNew);
const char* const kOpen = text(TextId::FileOpen);
const char* const kRecent = text(TextId::RecentMenu);
const char* const kSave = text(TextId::FileSave);
const char* const kSaveAs = text(TextId::FileSaveAs);
const char* const kCloseWindow = text(TextId::FileCloseWindow);
const char* const kExit = text(TextId::FileExit);
// The file dialogs' titles.
const char* const kOpenTitle = "Открыть задачу…";
const char* const kSaveTitle = "Сохранить задачу…";
const char* const kNoRecent = "(нет)";
const char* const kFilter = "Задачи (*.krivel);;Все файлы (*)";
const char* const kSuggestedName = "задача.krivel";
const char* const kRecentKey = "recentProblems";
// The cap holds both when the list is read and when it is written, so a longer list found in the
// settings is cut as well.
constexpr int kRecentCount = 5;
// The recovery files in the program's data folder, one per task window;
// once offered they step aside under the second name.
const char* const kRecoveryFiles[kProblemTasks] = {"last-beam.krivel", "last-section.krivel",
                                                   "last-composite.krivel",
                                                   "last-indeterminate.krivel"};
// Added to the whole name: last-beam.krivel becomes last-beam.krivel.offered, a name that
// offerRecovery does not look for, so the same problem is not offered twice.
const char* const kOfferedSuffix = ".offered";

// The chooser used when setChooser has given none. Both methods return an empty string when the
// dialog is cancelled, and the callers take that as nothing to do.
class QtFileChooser : public FileChooser {
public:
    QString openPath(QWidget* parent, const QString& folder) override
    {
        QFileDialog dialog(parent, toQ(kOpenTitle), folder, toQ(kFilter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // value(0) yields an empty string for an empty selection, where indexing would fail.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
    QString savePath(QWidget* parent, const QString& suggested) override
    {
        QFileDialog dialog(parent, toQ(kSaveTitle), suggested, toQ(kFilter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets one: "balka" is returned as "balka.krivel".
        dialog.setDefaultSuffix(QStringLiteral("krivel"));
        dialog.selectFile(suggested);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
};

// The slot of a task in every per-task array here: m_documents, m_opened, m_noted, m_settled, the
// filled flags and kRecoveryFiles. The attach, fill and noteClosing functions write the same
// numbers as literals, so a changed order must be changed there and in freshText too.
int indexOf(ProblemTask task)
{
    switch (task) {
    case ProblemTask::Beam:
        return 0;
    case ProblemTask::Section:
        return 1;
    case ProblemTask::Composite:
        return 2;
    case ProblemTask::Indeterminate:
        return 3;
    }
    // Reached only by a value outside the enumeration; the switch covers all four tasks.
    return 0;
}

// The entries of each task as a window is made, as file texts.
std::string freshText(int task)
{
    // The cases are indexOf's numbers; the default serves 3, the indeterminate beam.
    switch (task) {
    case 0:
        return writeProblem(BeamEntries{});
    case 1:
        return writeProblem(SectionEntries{});
    case 2:
        return writeProblem(CompositeEntries{});
    default:
        return writeProblem(IndeterminateEntries{});
    }
}

// What every problem file begins with, whatever its task: a temporary file
// of a save begins so, or with a part of it.
QByteArray problemOpening()
{
    const std::string a = writeProblem(BeamEntries{});
    std::size_t n = a.size();
    // n starts as the length of the first text and can only shrink, so what is left at the end is
    // common to all four. With "abcd", "abce", "abf" and "abcd" it goes 4, 3, 2, 2, and the
    // opening is "ab".
    for (const std::string& b : {writeProblem(SectionEntries{}), writeProblem(CompositeEntries{}),
                                 writeProblem(IndeterminateEntries{})}) {
        std::size_t same = 0;
        while (same < n && same < b.size() && a[same] == b[same])
            ++same;
        n = same;
    }
    return QByteArray::fromStdString(a.substr(0, n));
}

// The problem file reader takes the name as a std::string, so each path from Qt passes through
// here on its way to readProblemFile.
std::string localPath(const QString& path) { return localFromFileName(path); }

// Once offered, a kept problem steps aside under the second name.
void stepAside(const QString& path)
{
    const QString aside = path + QString::fromLatin1(kOfferedSuffix);
    // QFile::rename does not overwrite an existing file, so the one set aside at an earlier start
    // has to go first.
    QFile::remove(aside);
    QFile::rename(path, aside);
}
} // namespace

// Each task window is handed to attach, which gives it the menu and a document that knows its path
// and whether it was changed. Opening runs through read, mayReplace and fill, saving through
// saveWindow and saveBytes. At the end of a run keepRecovery writes unsaved work to the recovery
// folder, and afterStart offers it at the next one. The chooser, settings file, writer, recovery
// folder and start files are set before they are needed; without a chooser the Qt dialogs are
// used.
ProblemFiles::ProblemFiles(Shell& shell, Windows windows, QObject* parent)
    : QObject(parent), m_shell(shell), m_windows(std::move(windows)), m_chooser(nullptr)
{
}

ProblemFiles::~ProblemFiles() = default;

// Only the pointer is kept, so the chooser must live as long as dialogs may be asked for. Null
// goes back to the Qt dialogs.
void ProblemFiles::setChooser(FileChooser* chooser) { m_chooser = chooser; }
// An empty path means the user's own settings, see settings().
void ProblemFiles::setSettingsFile(const QString& iniPath) { m_settingsFile = iniPath; }
// Handed on to saveSafely for the student's saves and for the recovery files alike.
void ProblemFiles::setWriter(WriteBytes write) { m_write = std::move(write); }
// An empty folder turns recovery off: keepRecovery and offerRecovery both return at once.
void ProblemFiles::setRecoveryFolder(const QString& folder) { m_recoveryFolder = folder; }
// Read once, by afterStart, and opened in this order; of two files for the same task the later one
// stays in the window.
void ProblemFiles::setStartFiles(const QStringList& paths) { m_startFiles = paths; }
void ProblemFiles::setStartFile(const QString& path) { m_startFiles = QStringList{path}; }

// Call this while the window still holds its starting entries: what it holds now is what «New»
// will put back. The document gets a function that writes the window's current entries as file
// text, and it holds the window by reference, so it must not be called after the window is gone.
void ProblemFiles::attach(BeamWindow& window)
{
    m_freshBeam = beamEntries(window);
    m_documents[0] =
            new ProblemDocument(window, [&window] { return writeProblem(beamEntries(window)); });
    attachTo(window);
}

void ProblemFiles::attach(SectionWindow& window)
{
    m_freshSection = sectionEntries(window);
    m_documents[1] =
            new ProblemDocument(window, [&window] { return writeProblem(sectionEntries(window)); });
    attachTo(window);
}

void ProblemFiles::attach(IndeterminateWindow& window)
{
    m_freshIndeterminate = window.entries();
    // Slot 3 as in indexOf, although this overload stands before the composite one.
    m_documents[3] =
            new ProblemDocument(window, [&window] { return writeProblem(window.entries()); });
    attachTo(window);
}

void ProblemFiles::attach(CompositeWindow& window)
{
    m_freshComposite = compositeEntries(window);
    m_documents[2] = new ProblemDocument(
            window, [&window] { return writeProblem(compositeEntries(window)); });
    attachTo(window);
}

// Null until a window of the task is attached, and again once its document has been deleted, since
// the slots are guarded pointers; callers must check.
ProblemDocument* ProblemFiles::document(ProblemTask task) const
{
    return m_documents[indexOf(task)];
}

// Finds the document by the window's address, not its type, so a window that was never attached
// gives null.
ProblemDocument* ProblemFiles::documentOf(const QWidget& window) const
{
    for (const QPointer<ProblemDocument>& doc : m_documents)
        if (doc && &doc->window() == &window)
            return doc;
    return nullptr;
}

// Call this once the window has its size and its child widgets: only children present now are
// moved down, and the fixed size is worked out from the present one.
void ProblemFiles::attachTo(QWidget& window)
{
    auto* bar = new QMenuBar(&window);
    bar->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = bar->addMenu(toQ(kFileMenu));
    file->setObjectName(QStringLiteral("fileMenu"));
    const auto item = [file](const char* text, const char* name, QKeySequence keys) {
        QAction* action = file->addAction(toQ(text));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        return action;
    };
    QAction* fresh = item(kNew, "newProblem", QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* open = item(kOpen, "openProblem", QKeySequence(Qt::CTRL | Qt::Key_O));
    QMenu* recent = file->addMenu(toQ(kRecent));
    recent->setObjectName(QStringLiteral("recentProblems"));
    file->addSeparator();
    QAction* save = item(kSave, "saveProblem", QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* saveAs =
            item(kSaveAs, "saveProblemAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    QAction* close = item(kCloseWindow, "closeWindow", QKeySequence(Qt::CTRL | Qt::Key_W));
    QAction* exit = item(kExit, "exitProgram", QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The actions belong to the menu, the menu to the bar and the bar to the window, so the
    // pointer captured below cannot outlive the window through them.
    QWidget* w = &window;
    connect(fresh, &QAction::triggered, this, [this, w] { newProblem(*w); });
    connect(open, &QAction::triggered, this, [this, w] { openChosen(*w); });
    connect(save, &QAction::triggered, this, [this, w] { saveToFile(*w); });
    connect(saveAs, &QAction::triggered, this, [this, w] { saveChosen(*w); });
    // Goes to the window's own close, so its close event is handled as when the frame's button is
    // used.
    connect(close, &QAction::triggered, w, &QWidget::close);
    connect(exit, &QAction::triggered, this, [this] { m_shell.end(); });
    // Filled anew each time it opens, because the list is shared by all the task windows and
    // another one may have changed it. clear() also deletes the old actions together with their
    // connections.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] {
        recent->clear();
        const QStringList paths = this->recent();
        // The placeholder is disabled, so it cannot be triggered as if it were a path.
        if (paths.isEmpty())
            recent->addAction(toQ(kNoRecent))->setEnabled(false);
        for (const QString& path : paths)
            connect(recent->addAction(path), &QAction::triggered, this, [this, path] {
                // A file that is gone leaves the list once it has been told.
                if (!openAsking(path) && !QFileInfo::exists(path))
                    forget(path);
            });
    });
    // In a Latin layout «Файл» opens with Alt and either Latin twin of «Ф»
    // (Alt+F, and Alt+A at its place), as with Alt+Ф in the Russian one; in
    // the bar and the menus a Latin letter stands for its Russian one.
    addLatinMnemonic(&window, bar, file);
    for (QWidget* keys : std::initializer_list<QWidget*>{bar, file, recent})
        latinMnemonics(*keys);

    // The client area moves down by the bar and keeps its size; the window
    // paints from its contents rectangle.
    const int h = bar->sizeHint().height();
    // Taken before anything is resized, since the new height is this one plus the bar. With a
    // window of 400 by 300 and a bar 22 high, the window becomes 400 by 322 and a child at y = 10
    // moves to y = 32.
    const QSize client = window.size();
    for (QObject* object : window.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // The bar itself stays at the top, and a child that is a window of its own, such as a
        // dialog, has a position on the screen that the bar does not affect.
        if (child && child != bar && !child->isWindow())
            child->move(child->x(), child->y() + h);
    }
    window.setContentsMargins(0, h, 0, 0);
    window.setFixedSize(client.width(), client.height() + h);
    bar->setGeometry(0, 0, client.width(), h);
}

QString ProblemFiles::documents() const
{
    // The documents folder, or the home folder where there is none yet.
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() || !QFileInfo(docs).isDir() ? QDir::homePath() : docs;
}

// True only when the entries have reached the disk. mayReplace relies on this: a cancelled dialog
// or a failed write gives false, and the window is then not replaced.
bool ProblemFiles::saveToFile(QWidget& window)
{
    const ProblemDocument* doc = documentOf(window);
    if (!doc || doc->path().isEmpty())
        return saveChosen(window);
    return saveWindow(window, doc->path());
}

bool ProblemFiles::saveChosen(QWidget& window)
{
    // The Qt chooser is kept in a member so that the reference stays valid after this statement; a
    // new one replaces it at the next call.
    FileChooser& chooser =
            m_chooser ? *m_chooser : *(m_ownChooser = std::make_unique<QtFileChooser>());
    // The window's own file, else a new name in the last folder used: never
    // a file of the other task.
    const ProblemDocument* doc = documentOf(window);
    // m_lastPath is set by remember, so until a file has been opened or saved in this run the
    // dialog starts in the documents folder.
    const QString folder =
            m_lastPath.isEmpty() ? documents() : QFileInfo(m_lastPath).absolutePath();
    const QString suggested = doc && !doc->path().isEmpty()
            ? doc->path()
            : QDir(folder).filePath(toQ(kSuggestedName));
    const QString chosen = chooser.savePath(&window, suggested);
    return !chosen.isEmpty() && saveWindow(window, chosen);
}

// The menu knows its window only as a QWidget, while each kind has its own way to give its
// entries; the cast picks the right save overload. Any other widget gives false and nothing is
// written.
bool ProblemFiles::saveWindow(QWidget& window, const QString& path)
{
    if (auto* beam = qobject_cast<BeamWindow*>(&window))
        return save(*beam, path);
    if (auto* section = qobject_cast<SectionWindow*>(&window))
        return save(*section, path);
    if (auto* composite = qobject_cast<CompositeWindow*>(&window))
        return save(*composite, path);
    if (auto* indeterminate = qobject_cast<IndeterminateWindow*>(&window))
        return save(*indeterminate, path);
    return false;
}

void ProblemFiles::openChosen(QWidget& window)
{
    FileChooser& chooser =
            m_chooser ? *m_chooser : *(m_ownChooser = std::make_unique<QtFileChooser>());
    const QString folder =
            m_lastPath.isEmpty() ? documents() : QFileInfo(m_lastPath).absolutePath();
    const QString chosen = chooser.openPath(&window, folder);
    if (!chosen.isEmpty())
        openAsking(chosen);
}

// The question comes before anything is changed, and a refusal leaves the window as it was. The
// entries put in are those attach took from the window, not the defaults of the entry types.
void ProblemFiles::newProblem(QWidget& window)
{
    const ProblemTask task = qobject_cast<BeamWindow*>(&window) ? ProblemTask::Beam
            : qobject_cast<SectionWindow*>(&window)             ? ProblemTask::Section
            : qobject_cast<CompositeWindow*>(&window)           ? ProblemTask::Composite
                                                                : ProblemTask::Indeterminate;
    if (!mayReplace(task))
        return;
    if (auto* beam = qobject_cast<BeamWindow*>(&window))
        enterBeam(*beam, m_freshBeam);
    else if (auto* section = qobject_cast<SectionWindow*>(&window))
        enterSection(*section, m_freshSection);
    else if (auto* composite = qobject_cast<CompositeWindow*>(&window))
        enterComposite(*composite, m_freshComposite);
    else if (auto* indeterminate = qobject_cast<IndeterminateWindow*>(&window))
        indeterminate->enter(m_freshIndeterminate);
    // Marked only after the entries are in, so that they count as the unchanged state. With the
    // empty path the next plain save asks for a name and does not write over the former file.
    if (ProblemDocument* doc = documentOf(window))
        doc->markUnchanged(QString());
}

// Tells whether the task's window may be overwritten. Without a document or without changes the
// answer is yes and no question is shown.
bool ProblemFiles::mayReplace(ProblemTask task)
{
    ProblemDocument* doc = document(task);
    if (!doc || !doc->isModified())
        return true;
    // The window asked about comes up first, so the student sees which.
    if (task == ProblemTask::Beam && m_windows.beam)
        m_windows.beam();
    else if (task == ProblemTask::Section && m_windows.section)
        m_windows.section();
    else if (task == ProblemTask::Composite && m_windows.composite)
        m_windows.composite();
    else if (task == ProblemTask::Indeterminate && m_windows.indeterminate)
        m_windows.indeterminate();
    switch (m_shell.dialogs().saveQuestion(kSaveChangesQuestion)) {
    case SaveAnswer::Save:
        // A save that fails or is cancelled counts as a cancel here, otherwise the entries would
        // be lost after the student had asked to keep them.
        return saveToFile(doc->window());
    case SaveAnswer::DontSave:
        return true;
    case SaveAnswer::Cancel:
        return false;
    }
    return false;
}

void ProblemFiles::removeLeftovers(const QString& path) const
{
    // Worked out at the first call and kept, since the four default texts it is made from stay the
    // same during a run.
    static const QByteArray opening = problemOpening();
    removeSaveLeftovers(path, opening);
}

// The common end of every save overload. A failure is told to the student here, so callers just
// pass the false on; the recent list and the last folder change only after a successful write.
bool ProblemFiles::saveBytes(const QString& path, const std::string& bytes)
{
    QString error;
    if (!saveSafely(path, QByteArray::fromStdString(bytes), error, m_write)) {
        m_shell.dialogs().message(kNotSaved + fromQ(error));
        return false;
    }
    // What an earlier save, killed half way, left beside this file.
    removeLeftovers(path);
    remember(path);
    return true;
}

// The document is marked after the write has succeeded: after a failure the window still counts as
// changed and keeps its former path. A window without a document is saved all the same.
bool ProblemFiles::save(const BeamWindow& window, const QString& path)
{
    if (!saveBytes(path, writeProblem(beamEntries(window))))
        return false;
    if (ProblemDocument* doc = documentOf(window))
        doc->markUnchanged(path);
    return true;
}

bool ProblemFiles::save(const SectionWindow& window, const QString& path)
{
    if (!saveBytes(path, writeProblem(sectionEntries(window))))
        return false;
    if (ProblemDocument* doc = documentOf(window))
        doc->markUnchanged(path);
    return true;
}

bool ProblemFiles::save(const IndeterminateWindow& window, const QString& path)
{
    if (!saveBytes(path, writeProblem(window.entries())))
        return false;
    if (ProblemDocument* doc = documentOf(window))
        doc->markUnchanged(path);
    return true;
}

bool ProblemFiles::save(const CompositeWindow& window, const QString& path)
{
    if (!saveBytes(path, writeProblem(compositeEntries(window))))
        return false;
    if (ProblemDocument* doc = documentOf(window))
        doc->markUnchanged(path);
    return true;
}

// Shows the refusal itself, naming the file without its folder, and returns nothing; callers need
// no message of their own.
std::optional<ProblemFile> ProblemFiles::read(const QString& path)
{
    ProblemRead loaded = readProblemFile(localPath(path), m_shell.decimalSeparator());
    if (!loaded.file) {
        const std::string shownName = fromQ(QFileInfo(path).fileName());
        m_shell.dialogs().message(kNotOpened + ("«" + shownName + "».\n" + loaded.error));
    }
    return std::move(loaded.file);
}

// Replaces the window's entries without asking, so whoever calls it must have asked already, as
// openAsking does, or be at the start of the run.
bool ProblemFiles::open(const QString& fileToOpen)
{
    const std::optional<ProblemFile> file = read(fileToOpen);
    if (!file)
        return false;
    fill(*file);
    // Looked up after fill, since fill asks for the window and its document may exist only from
    // then on.
    if (ProblemDocument* doc = document(file->task))
        doc->markUnchanged(fileToOpen);
    remember(fileToOpen);
    return true;
}

// The file's task decides which window is asked about and filled, not the window whose menu was
// used: a beam file opened from the section window goes to the beam window.
bool ProblemFiles::openAsking(const QString& fileToOpen)
{
    // Read first: a file refused asks nothing, and the file's task says
    // which window it would replace. Read again once asked, since the
    // answer may have saved over this very file.
    const std::optional<ProblemFile> file = read(fileToOpen);
    return file && mayReplace(file->task) && open(fileToOpen);
}

void ProblemFiles::fill(const ProblemFile& file)
{
    // What a file put in is on the disk already (the recovery's m_opened).
    if (file.task == ProblemTask::Beam) {
        if (BeamWindow* w = m_windows.beam ? m_windows.beam() : nullptr) {
            enterBeam(*w, file.beam);
            // The text is made from the window after it was filled, not from the file, because
            // keepRecovery compares it with another text made from the window. A file laid out
            // differently by hand would otherwise look like a change.
            m_opened[0] = writeProblem(beamEntries(*w));
        }
    } else if (file.task == ProblemTask::Section) {
        if (SectionWindow* w = m_windows.section ? m_windows.section() : nullptr) {
            enterSection(*w, file.section);
            m_opened[1] = writeProblem(sectionEntries(*w));
        }
    } else if (file.task == ProblemTask::Composite) {
        if (CompositeWindow* w = m_windows.composite ? m_windows.composite() : nullptr) {
            enterComposite(*w, file.composite);
            m_opened[2] = writeProblem(compositeEntries(*w));
        }
    } else if (IndeterminateWindow* w =
                       m_windows.indeterminate ? m_windows.indeterminate() : nullptr) {
        w->enter(file.indeterminate);
        m_opened[3] = writeProblem(w->entries());
    }
}

// A new object for each use. Those made in recent, remember and forget last for one statement, and
// QSettings writes its changes out when destroyed.
std::unique_ptr<QSettings> ProblemFiles::settings() const
{
    // The recent list lives in ~/.config/krivel/krivel.conf unless a test
    // names its own file.
    if (m_settingsFile.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("krivel"), QStringLiteral("krivel"));
    return std::make_unique<QSettings>(m_settingsFile, QSettings::IniFormat);
}

QStringList ProblemFiles::recent() const
{
    QStringList paths = settings()->value(QString::fromLatin1(kRecentKey)).toStringList();
    // A missing key gives an empty list, and empty entries are dropped so that none shows up as a
    // blank line in the menu.
    paths.removeAll(QString());
    return paths.mid(0, kRecentCount);
}

void ProblemFiles::remember(const QString& path)
{
    // The absolute form lets one file reached by different relative paths hold a single place in
    // the list.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_lastPath = absolute;
    QStringList paths = recent();
    // Removed first, then put in front, so a known path moves up without a second entry. With A B
    // C D E, remembering C gives C A B D E, while remembering F gives F A B C D.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    settings()->setValue(QString::fromLatin1(kRecentKey), paths.mid(0, kRecentCount));
}

// The path must be spelt as in the list, as it is when it comes from the recent menu. The last
// folder used is not changed.
void ProblemFiles::forget(const QString& path)
{
    QStringList paths = recent();
    paths.removeAll(path);
    settings()->setValue(QString::fromLatin1(kRecentKey), paths);
}

void ProblemFiles::afterStart()
{
    if (m_started)
        return;
    // Set before the work starts: the boxes shown below run their own event loop, and a second
    // call arriving then must return at once.
    m_started = true;
    for (const QString& path : recent())
        removeLeftovers(path);
    bool filled[kProblemTasks] = {}; // the tasks the start files filled
    for (const QString& startFile : m_startFiles) {
        // open tells only whether it succeeded, not which task it filled, so the file is also read
        // here. This reading is silent; the message for a refused file comes from open, and so
        // appears once.
        const ProblemRead peek = readProblemFile(localPath(startFile), m_shell.decimalSeparator());
        if (!open(startFile) || !peek.file)
            continue;
        filled[indexOf(peek.file->task)] = true;
    }
    // Comes last because it needs to know which tasks the start files have taken; kept problems of
    // those tasks are left alone.
    offerRecovery(filled);
}

void ProblemFiles::afterStartSoon()
{
    // From the event loop: whoever showed the menu finishes first (the
    // splash hides) before a box or a window comes up.
    QTimer::singleShot(0, this, [this] { afterStart(); });
}

// Keeps the window's entries as text, replacing the earlier note. keepRecovery works from these
// notes, so a window that no longer exists by then is still kept as it was last noted.
void ProblemFiles::noteClosing(const BeamWindow& window)
{
    m_noted[0] = writeProblem(beamEntries(window));
}

void ProblemFiles::noteClosing(const SectionWindow& window)
{
    m_noted[1] = writeProblem(sectionEntries(window));
}

void ProblemFiles::noteClosing(const IndeterminateWindow& window)
{
    m_noted[3] = writeProblem(window.entries());
}

void ProblemFiles::noteClosing(const CompositeWindow& window)
{
    m_noted[2] = writeProblem(compositeEntries(window));
}

// Returns the reason for a failure, or an empty string when all went well or recovery is off. A
// null window is not noted again, but its earlier note still counts.
QString ProblemFiles::keepRecovery(const BeamWindow* beam, const SectionWindow* section,
                                   const CompositeWindow* composite,
                                   const IndeterminateWindow* indeterminate)
{
    if (m_recoveryFolder.isEmpty())
        return QString();
    // Tells offerRecovery, whose question may be on the screen at this moment, that the run is
    // ending and its answer must not be acted on.
    m_keptWhileAsking = m_asking;
    if (beam)
        noteClosing(*beam);
    if (section)
        noteClosing(*section);
    if (composite)
        noteClosing(*composite);
    if (indeterminate)
        noteClosing(*indeterminate);
    const QDir dir(m_recoveryFolder);
    bool worthKeeping[kProblemTasks];
    for (int i = 0; i < kProblemTasks; ++i) {
        // A window left as it started holds nothing worth offering; nor does
        // one that still holds just what the last file opened put in while an
        // older problem of its task waits to be offered.
        const std::string& text = m_noted[i];
        // A recovery file is waiting when it exists and its task is not settled, that is, neither
        // offered nor written over in this run. That is so when a start file took the task.
        const bool waiting = !m_settled[i] &&
                QFileInfo::exists(dir.filePath(QString::fromLatin1(kRecoveryFiles[i])));
        // Say a start file filled the beam window while last-beam.krivel waits. Left untouched,
        // the note equals m_opened[0] and the older problem stays; with one entry changed the note
        // differs and is written over it. An empty text means the window was never noted.
        worthKeeping[i] = !text.empty() && text != freshText(i) &&
                !(waiting && !m_opened[i].empty() && text == m_opened[i]);
    }
    QString error;
    const bool folderThere = QDir().mkpath(m_recoveryFolder);
    for (int i = 0; i < kProblemTasks; ++i) {
        const QString path = dir.filePath(QString::fromLatin1(kRecoveryFiles[i]));
        if (!worthKeeping[i]) {
            // A kept problem not yet offered stays for a start that can.
            if (m_settled[i])
                QFile::remove(path);
            continue;
        }
        // From here on the file in this slot counts as this run's own, so a later call may replace
        // or remove it.
        m_settled[i] = true;
        if (!error.isEmpty())
            continue; // one reason is enough
        // Checked ahead of the write so that a folder that is closed or could not be made is named
        // in a plain sentence.
        if (!folderThere || !QFileInfo(m_recoveryFolder).isWritable()) {
            error = QStringLiteral("папка «%1» закрыта для записи.")
                            .arg(QDir::toNativeSeparators(m_recoveryFolder));
            continue;
        }
        QString why;
        if (!saveSafely(path, QByteArray::fromStdString(m_noted[i]), why, m_write))
            error = why;
    }
    return error;
}

// Asks one question for all the kept problems together. Tasks marked in filled are passed over and
// stay unsettled, so their files wait for a later start.
void ProblemFiles::offerRecovery(const bool filled[kProblemTasks])
{
    if (m_recoveryFolder.isEmpty())
        return;
    const QDir dir(m_recoveryFolder);
    std::vector<ProblemFile> kept;
    std::vector<QString> offered;
    for (int i = 0; i < kProblemTasks; ++i) {
        // The start file's task is not offered over what the file put in.
        if (filled[i])
            continue;
        const QString path = dir.filePath(QString::fromLatin1(kRecoveryFiles[i]));
        if (!QFileInfo::exists(path))
            continue;
        // Read without a message: the student did not ask for this file, so a refusal only moves
        // it out of the way.
        const ProblemRead read = readProblemFile(localPath(path), m_shell.decimalSeparator());
        if (read.file) {
            kept.push_back(*read.file);
            offered.push_back(path);
        } else {
            stepAside(path); // a damaged file is never offered
        }
    }
    if (kept.empty())
        return;
    // The question runs its own event loop, in which the program may be told to end. keepRecovery
    // then sees m_asking and sets m_keptWhileAsking, which is why that flag is cleared before the
    // question.
    m_asking = true;
    m_keptWhileAsking = false;
    const bool restore = m_shell.dialogs().question(kRestoreQuestion);
    m_asking = false;
    // Answered: the kept files step aside, whatever the answer. Should the
    // run end while the question is up (the box then closes as if declined),
    // they stay for the next start.
    if (m_keptWhileAsking)
        return;
    for (const QString& path : offered)
        stepAside(path);
    // Tasks that had no kept file are settled too, which lets keepRecovery remove a file it wrote
    // itself once the window holds nothing worth keeping.
    for (int i = 0; i < kProblemTasks; ++i)
        if (!filled[i])
            m_settled[i] = true;
    if (!restore)
        return;
    // fill and not open: the recovery file must become neither the document's path nor an entry in
    // the recent list. These tasks are settled by now, so a restored problem left untouched is
    // kept again at the end of the run, although it equals m_opened.
    for (const ProblemFile& file : kept)
        fill(file);
}

} // namespace krivel
