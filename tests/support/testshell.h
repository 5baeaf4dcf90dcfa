// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TestShell: the program around a window, for GUI tests on the offscreen
// platform. Scripted dialogs, a real drawing window made on demand, a table
// that only keeps its text (or a real table window set by the test), a
// recording printer, and a flag in place of the end of the run.
#include "draw/drawingwindow.h"
#include "shell/shell.h"
#include "support/faketable.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QPointer>

namespace krivel::test {

class TestShell : public Shell {
public:
    ~TestShell() override { delete drawing.data(); }

    Dialogs& dialogs() override { return scripted; }
    DrawingWindow& drawingWindow() override
    {
        if (!drawing)
            drawing = new DrawingWindow;
        return *drawing;
    }
    TableView& tableView() override { return table ? *table : fakeTable; }
    PagePrinter& printer() override { return recorder; }
    char decimalSeparator() const override { return separator; }
    void end() override { ++ended; }

    ScriptedDialogs scripted;
    RecordingPrinter recorder;
    FakeTable fakeTable;
    TableView* table = nullptr; // a real table window, when the test sets one
    QPointer<DrawingWindow> drawing;
    char separator = '.';
    int ended = 0;
};

} // namespace krivel::test
