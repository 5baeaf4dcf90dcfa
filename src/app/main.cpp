// krivel: the teaching calculator for the strength-of-materials course.
// Starts with the splash countdown; the run ends with a "ВЫХОД", a completed
// printout, or the last visible window closed (exit status 0 each time).
#include "app/emblem.h"
#include "app/program.h"
#include "app/qttranslation.h"
#include "basic/qtext.h"
#include "shell/qtdialogs.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(krivel::toQ(krivel::kAppTitle));
    QApplication::setWindowIcon(QIcon(krivel::emblem()));

    krivel::installQtRussian();

    krivel::Program program;
    program.start();
    return app.exec();
}
