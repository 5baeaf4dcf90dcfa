// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rig of the file menu tests: one program's worth of task windows with
// their «Файл» menu, the file dialogs answered from a list, and the student's
// typing and answering.
#include "beam/beamwindow.h"
#include "draw/drawingwindow.h"
#include "problemfile/problemfiles.h"
#include "section/sectionwindow.h"
#include "support/testshell.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace krivel {
namespace {

using Strs = std::vector<std::string>;

// The file dialogs answered from a list of paths.
class ScriptedChooser : public FileChooser {
public:
    QString openPath(QWidget*, const QString& folder) override
    {
        asked.push_back("open " + folder.toStdString());
        return next();
    }
    QString savePath(QWidget*, const QString& suggested) override
    {
        asked.push_back("save " + suggested.toStdString());
        return next();
    }
    QString next()
    {
        if (paths.empty())
            return QString();
        const QString p = paths.front();
        paths.erase(paths.begin());
        return p;
    }
    std::vector<QString> paths;
    Strs asked;
};

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// One program's worth of task windows with their file menu.
struct Program {
    Program(const QString& settings)
        : files(shell,
                ProblemFiles::Windows{[this] { return beamWindow(); },
                                      [this] { return sectionWindow(); }})
    {
        files.setChooser(&chooser);
        files.setSettingsFile(settings);
    }
    ~Program()
    {
        delete beam.data();
        delete section.data();
    }
    BeamWindow* beamWindow()
    {
        ++beamShown;
        if (!beam) {
            beam = new BeamWindow(shell);
            files.attach(*beam);
        }
        return beam;
    }
    SectionWindow* sectionWindow()
    {
        ++sectionShown;
        if (!section) {
            section = new SectionWindow(shell);
            files.attach(*section);
        }
        return section;
    }
    template <class T = QWidget>
    T* child(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void click(QWidget* w, const char* name)
    {
        QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton);
    }
    void type(QWidget* w, const char* box, const char* text)
    {
        auto* e = child<QLineEdit>(w, box);
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
    }
    void answer(QWidget* w, const char* button, const Strs& answers)
    {
        for (const std::string& a : answers)
            shell.scripted.answer(a);
        click(w, button);
    }

    // The example beam and more: a moment, a load, a slot beyond the count
    // (entered with a count of 3, then the count lowered to 2), a zoom.
    void enterBeam()
    {
        BeamWindow* w = beamWindow();
        type(w, "lo", "10");
        type(w, "vs", "10");
        type(w, "ks", "3");
        answer(w, "Command1", {"5", "2", "8"});
        answer(w, "Command2", {"1", "2", "3"});
        answer(w, "Command3", {"0", "1", "0"});
        type(w, "ks", "2");
        type(w, "km", "1");
        answer(w, "Command6", {"3"});
        answer(w, "Command7", {"2"});
        answer(w, "Command8", {"1"});
        type(w, "krn", "1");
        answer(w, "Command9", {"6", "9"});
        answer(w, "Command10", {"1"});
        answer(w, "Command11", {"0"});
        child<QScrollBar>(w, "HScroll1")->setValue(30);
        ASSERT_TRUE(shell.scripted.allAnswered());
        ASSERT_TRUE(shell.scripted.messages().empty());
        shell.scripted.clearLog();
    }
    // The worked rectangle with two forces, and the own Ix typed aside.
    void enterSection()
    {
        SectionWindow* w = sectionWindow();
        type(w, "ks", "2");
        type(w, "Text1", "12");
        shell.scripted.answer("2").answer("4");
        shell.scripted.answer("100").answer("-50");
        shell.scripted.answer("1").answer("1").answer("0,5").answer("-1");
        shell.scripted.answer("1").answer("0");
        shell.separator = ',';
        for (const char* c : {"Command4", "Command1", "Command2", "Command3"})
            click(w, c);
        ASSERT_TRUE(shell.scripted.allAnswered());
        shell.scripted.clearLog();
    }
    // Builds, declines the printout; the sheet as captions and pixels.
    std::pair<Strs, QImage> build(QWidget* w, const char* button)
    {
        shell.scripted.no();
        click(w, button);
        Strs captions;
        for (int s = 0; s < kSlotCount; ++s)
            captions.push_back(shell.drawingWindow().labelSlots()[static_cast<Slot>(s)].caption);
        return {captions, shell.drawingWindow().image()};
    }

    test::TestShell shell;
    ScriptedChooser chooser;
    ProblemFiles files;
    QPointer<BeamWindow> beam;
    QPointer<SectionWindow> section;
    int beamShown = 0, sectionShown = 0;
};

} // namespace
} // namespace krivel
