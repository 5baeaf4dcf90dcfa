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
// At the end of the run the problems of the task windows are kept in the
// recovery folder; the next start offers them back once. A file given at the
// start is opened instead of that offer (the recovery then waits for the next
// start).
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

class QSettings;
class QWidget;

namespace krivel {

class BeamWindow;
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
    // A file to open once the menu is up, in place of the recovery offer.
    void setStartFile(const QString& path);

    // The menu bar on a task window, the window grown by its height.
    void attach(BeamWindow& window);
    void attach(SectionWindow& window);

    // Saves the window's entries; false (after a message) when not written.
    bool save(const BeamWindow& window, const QString& path);
    bool save(const SectionWindow& window, const QString& path);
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
    // The problems of the windows that are there, kept for the next start.
    void keepRecovery(const BeamWindow* beam, const SectionWindow* section);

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
    void offerRecovery();

    Shell& m_shell;
    Windows m_windows;
    FileChooser* m_chooser;
    std::unique_ptr<FileChooser> m_ownChooser;
    QString m_settingsFile;
    WriteBytes m_write;
    QString m_recoveryFolder;
    QString m_startFile;
    QString m_lastPath; // the last file saved or opened
    // Each task window as a document (beam, section), and its entries as made.
    QPointer<ProblemDocument> m_documents[2];
    BeamEntries m_freshBeam;
    SectionEntries m_freshSection;
    bool m_started = false;
};

} // namespace krivel
