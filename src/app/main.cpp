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
    QApplication::setApplicationName(krivel::toQ(krivel::kAppTitle));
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
