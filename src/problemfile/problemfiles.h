// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ProblemFiles: the task windows' problems in files. It gives the beam and
// section windows a menu bar with «Файл» (Alt+Ф, and Alt+F in a Latin layout;
// in the menu each letter works in either layout):
//   «Новая задача» (Ctrl+N)        the window as made, after asking
//   «Открыть…» (Ctrl+O)            a file into the window of its task, which
//                                  is opened if need be (a section file opened
//                                  from the beam window fills the section one)
//   «Недавние задачи»              the last five files saved or opened
//   «Сохранить» (Ctrl+S)           into the window's file (none yet: as below)
//   «Сохранить как…» (Ctrl+Shift+S) into a file chosen
//   «Закрыть окно» (Ctrl+W)        hides the window; its entries stay
//   «Выход» (Ctrl+Q)               the end of the run, as «ВЫХОД»
// The menu bar sits above the window's client area, which keeps its size and
// its places: the window grows by the bar. The window's title names its file
// and marks a change with «*» (problemdocument.h). Before a file or a new
// problem replaces entries that differ from their file, it asks whether to
// save them (Сохранить / Не сохранять / Отмена).
//
// A file that cannot be read changes nothing and is told in one message box.
//
// The recovery. At the end of the run the problems of the task windows are
// kept in the recovery folder, one file per task; a task window closed and
// destroyed before the end counts with its entries as they were at its close.
// The next start offers them back («Восстановить последнюю задачу?»), and a
// kept problem leaves the folder only once the student answered. A file given
// at the start fills its task's window first; the kept problem of the other
// task is still offered, and the kept problem of the same task waits for a
// start that can offer it: until it is offered, the end of a run leaves it in
// place unless the student changed what the last file opened put in the
// window (the newer entries are kept then).
#include "problemfile/problemdocument.h"
#include "problemfile/problemfile.h"
#include "problemfile/safesave.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QSettings;
class QWidget;

namespace krivel {

class BeamWindow;
class CompositeWindow;
class IndeterminateWindow;
class SectionWindow;
class Shell;

// The file dialogs: a path, or an empty text when the student cancels.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual QString openPath(QWidget* parent, const QString& folder) = 0;
    virtual QString savePath(QWidget* parent, const QString& suggested) = 0;
};

class ProblemFiles : public QObject {
    Q_OBJECT
public:
    // How to reach each task window: it is made and shown if need be.
    struct Windows {
        std::function<BeamWindow*()> beam;
        std::function<SectionWindow*()> section;
        std::function<CompositeWindow*()> composite = {};
        std::function<IndeterminateWindow*()> indeterminate = {};
    };

    ProblemFiles(Shell& shell, Windows windows, QObject* parent = nullptr);
    ~ProblemFiles() override;

    // Test seams: the dialogs, the settings file of the recent list, and the
    // writing of the bytes (a full disk).
    void setChooser(FileChooser* chooser);
    void setSettingsFile(const QString& iniPath);
    void setWriter(WriteBytes write);

    // Where the problems are kept at the end of the run (empty: nowhere).
    void setRecoveryFolder(const QString& folder);
    // Files to open once the menu is up, in the order given (the command
    // line's); the recovery then offers the tasks they did not fill.
    void setStartFiles(const QStringList& paths);
    void setStartFile(const QString& path);

    // The menu bar on a task window, the window grown by its height.
    void attach(BeamWindow& window);
    void attach(SectionWindow& window);
    void attach(CompositeWindow& window);
    void attach(IndeterminateWindow& window);

    // Saves the window's entries; false (after a message) when not written.
    bool save(const BeamWindow& window, const QString& path);
    bool save(const SectionWindow& window, const QString& path);
    bool save(const CompositeWindow& window, const QString& path);
    bool save(const IndeterminateWindow& window, const QString& path);
    // Opens a file into the window of its task; false (after a message) when
    // the file is refused, and then no window has changed.
    bool open(const QString& path);
    // The same as the menu does it: when the window the file goes into holds
    // changes, first asks whether to save them; false also when the student
    // cancels (then nothing has changed).
    bool openAsking(const QString& path);

    // The recent files, the latest first.
    QStringList recent() const;

    // Once, when the menu is first up: the start file, or the recovery offer.
    void afterStart();
    // The same, once the event loop runs again.
    void afterStartSoon();
    // The entries of a task window about to close, counted at the end of the
    // run should the window be gone by then.
    void noteClosing(const BeamWindow& window);
    void noteClosing(const SectionWindow& window);
    void noteClosing(const CompositeWindow& window);
    void noteClosing(const IndeterminateWindow& window);
    // The problems of the windows that are there (else as noted at their
    // close), kept for the next start. An empty text when every problem worth
    // keeping is written; otherwise why not, to follow
    // «Задача не сохранена для восстановления: ».
    QString keepRecovery(const BeamWindow* beam, const SectionWindow* section,
                         const CompositeWindow* composite = nullptr,
                         const IndeterminateWindow* indeterminate = nullptr);

private:
    void attachTo(QWidget& window);
    bool saveToFile(QWidget& window);
    bool saveChosen(QWidget& window);
    void openChosen(QWidget& window);
    void newProblem(QWidget& window);
    bool saveBytes(const QString& path, const std::string& bytes);
    bool saveWindow(QWidget& window, const QString& path);
    // Whether the entries of the task's window may be replaced: unchanged,
    // saved, or given up; false when the student cancels.
    bool mayReplace(ProblemTask task);
    // The document of the task's window; of this window (nullptr: none).
    ProblemDocument* document(ProblemTask task) const;
    ProblemDocument* documentOf(const QWidget& window) const;
    void removeLeftovers(const QString& path) const;
    // The file's entries, or nullopt after the message saying why not.
    std::optional<ProblemFile> read(const QString& path);
    void fill(const ProblemFile& file);
    void remember(const QString& path);
    void forget(const QString& path);
    QString documents() const;
    std::unique_ptr<QSettings> settings() const;
    void offerRecovery(const bool filled[kProblemTasks]);

    Shell& m_shell;
    Windows m_windows;
    FileChooser* m_chooser;
    std::unique_ptr<FileChooser> m_ownChooser;
    QString m_settingsFile;
    WriteBytes m_write;
    QString m_recoveryFolder;
    QStringList m_startFiles;
    QString m_lastPath; // the last file saved or opened
    // Each task window as a document (beam, section, composite,
    // indeterminate), and its
    // entries as made.
    QPointer<ProblemDocument> m_documents[kProblemTasks];
    BeamEntries m_freshBeam;
    SectionEntries m_freshSection;
    CompositeEntries m_freshComposite;
    IndeterminateEntries m_freshIndeterminate;
    bool m_started = false;
    // Per task (0 beam, 1 section, 2 composite, 3 indeterminate), for the recovery: the entries noted at a
    // window's close; the entries the last file opened put in; whether this run
    // has answered for or written the kept file (until then it is left as
    // the last run kept it).
    std::string m_noted[kProblemTasks];
    std::string m_opened[kProblemTasks];
    bool m_settled[kProblemTasks] = {};
    bool m_asking = false;          // the recovery question is up
    bool m_keptWhileAsking = false; // and the run ended (or kept) meanwhile
};

} // namespace krivel
