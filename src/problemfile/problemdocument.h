// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ProblemDocument: a task window's problem seen as a document. It knows the
// file the entries came from or went to, and whether they still are what that
// file holds (with no file yet: what the window held when it was made). The
// window's title says both, as document programs do:
//   «Расчет на изгиб стат. опр. стержня»                 as made, no file
//   «Расчет на изгиб стат. опр. стержня*»                typed into, no file
//   «Расчет на изгиб стат. опр. стержня — балка.krivel»  as in the file
//   «Расчет на изгиб стат. опр. стержня — балка.krivel*» changed since
// The window's own caption stays first, unchanged.
//
// It watches the window's boxes, check boxes, scroll bars and combo boxes,
// and every button once its own work is done (a prompt series fills the load
// tables), so the mark follows each change.
#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace krivel {

class ProblemDocument : public QObject {
    Q_OBJECT
public:
    // The window's entries as the file text they would be saved as.
    using Snapshot = std::function<std::string()>;

    // A child of `window`; the window's entries as they are now count as
    // unchanged (a window as made).
    ProblemDocument(QWidget& window, Snapshot snapshot);

    QWidget& window() const { return m_window; }
    // The file of the entries (empty: none yet).
    QString path() const { return m_path; }
    // Whether the entries differ from the file's (or from the window as made).
    bool isModified() const;
    // The entries now are those of the file at `path` (just saved or
    // opened); an empty path: a new problem, unchanged as it stands.
    void markUnchanged(const QString& path);
    // Takes the entries afresh and sets the title.
    void refresh();

    // The title for a caption, a file and the mark.
    static QString title(const QString& caption, const QString& path, bool modified);

private:
    void watch();

    QWidget& m_window;
    Snapshot m_snapshot;
    QString m_caption;
    QString m_path;
    std::string m_unchanged;
    bool m_windowGoing = false;
};

} // namespace krivel
