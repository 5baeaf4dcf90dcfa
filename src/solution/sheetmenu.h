// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SheetMenu: the «Лист» menu bar of the drawing window (Form3).
//   «Решение…»           Ctrl+R  the worked solution of the last sheet built
//   «Сохранить рисунок…» Ctrl+S  PNG (the window's pixels), SVG or PDF (the
//                                last sheet redrawn as vectors)
//   «Копировать рисунок» Ctrl+C  the window's pixels to the clipboard
// The entries are disabled until a sheet has been built. None of them ends
// the run. The menu lives as long as its window.
#include "shell/dialogs.h"
#include "solution/builtsheet.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QAction;
class QIODevice;
class QMenuBar;

namespace krivel {

class DrawingWindow;
class PagePrinter;
class SolutionWindow;

class SheetMenu : public QObject {
    Q_OBJECT
public:
    // `printer`: the one the solution window prints on.
    SheetMenu(DrawingWindow& window, Dialogs& dialogs, PagePrinter& printer);
    ~SheetMenu() override;

    // A sheet was drawn on the window: the entries now serve it.
    void sheetBuilt(const BuiltSheet& sheet);

    QMenuBar* bar() const { return m_bar; }
    QAction* solutionAction() const { return m_solution; }
    QAction* saveAction() const { return m_save; }
    QAction* copyAction() const { return m_copy; }
    SolutionWindow* solutionWindow() const;

    // Saves the picture by the file's suffix (.png, .svg, .pdf), written whole
    // or not at all; false and a message (the old file untouched) when it
    // cannot.
    bool savePicture(const QString& path);

public slots:
    void openSolution();
    void askSavePicture();
    void copyPicture();

private:
    bool saveVector(QIODevice& file, bool pdf);

    DrawingWindow& m_drawing;
    Dialogs& m_dialogs;
    PagePrinter& m_printer;
    std::optional<BuiltSheet> m_sheet;
    QMenuBar* m_bar;
    QAction* m_solution;
    QAction* m_save;
    QAction* m_copy;
    QPointer<SolutionWindow> m_window;
};

} // namespace krivel
