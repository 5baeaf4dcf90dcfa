// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ProblemFiles: the task windows' problems in files. It gives the beam and
// section windows a menu bar with «Файл»:
//   «Сохранить задачу…» (Ctrl+S)  the window's entries into a .krivel file
//   «Открыть задачу…» (Ctrl+O)    a file into the window of its task, which
//                                 is opened if need be (a section file opened
//                                 from the beam window fills the section one)
//   «Недавние задачи»             the last five files saved or opened
// The menu bar sits above the window's client area, which keeps its size and
// its places: the window grows by the bar.
//
// A file that cannot be read changes nothing and is told in one message box.
// At the end of the run the problems of the task windows are kept in the
// recovery folder; the next start offers them back once. A file given at the
// start is opened instead of that offer (the recovery then waits for the next
// start).
#include "problemfile/safesave.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSettings;
class QWidget;

namespace krivel {

class BeamWindow;
class SectionWindow;
class Shell;
struct ProblemFile;
enum class ProblemTask;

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
    void saveChosen(QWidget& window);
    void openChosen(QWidget& window);
    bool saveBytes(const QString& path, const std::string& bytes, ProblemTask task);
    void fill(const ProblemFile& file);
    void remember(const QString& path, ProblemTask task);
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
    QString m_lastPath;  // the last file saved or opened
    QString m_lastOf[2]; // the same of the beam and of the section task
    bool m_started = false;
};

} // namespace krivel
