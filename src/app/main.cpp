// SPDX-License-Identifier: GPL-3.0-or-later
// krivel: the teaching calculator for the strength-of-materials course.
// Starts with the splash countdown; the run ends with a "ВЫХОД", a completed
// printout, or the last visible window closed (exit status 0 each time).
// A problem file named on the command line opens once the menu is up.
#include "app/emblem.h"
#include "app/program.h"
#include "app/qttranslation.h"
#include "basic/qtext.h"
#include "problemfile/problemfiles.h"
#include "shell/qtdialogs.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The window class (WM_CLASS) and the Wayland app id are the executable's
    // ASCII name, the one of the desktop entry (StartupWMClass=krivel), so the
    // desktop ties the running windows to the menu's entry. Every window and
    // dialog sets its own title, so no text on screen comes from this name.
    QApplication::setApplicationName(QStringLiteral("krivel"));
    QApplication::setDesktopFileName(QStringLiteral("krivel"));
    QApplication::setWindowIcon(QIcon(krivel::emblem()));

    krivel::installQtRussian();

    krivel::Program program;
    // The problems are kept at the end of a run; `krivel FILE.krivel` opens FILE.
    program.problemFiles().setRecoveryFolder(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (QApplication::arguments().size() > 1)
        program.problemFiles().setStartFile(QApplication::arguments().at(1));
    program.start();
    return app.exec();
}
