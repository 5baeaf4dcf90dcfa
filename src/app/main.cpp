// krivel: the teaching calculator for the strength-of-materials course.
// Starts with the splash countdown; the run ends with a "ВЫХОД", a completed
// printout, or the last visible window closed (exit status 0 each time).
#include "app/emblem.h"
#include "app/program.h"
#include "basic/qtext.h"
#include "draw/qtdialogs.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(krivel::toQ(krivel::kAppTitle));
    QApplication::setWindowIcon(QIcon(krivel::emblem()));

    // Qt's own Russian texts (standard buttons, the line edit's menu),
    // whatever the system language.
    QTranslator qtRussian;
    if (qtRussian.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtRussian);

    krivel::Program program;
    program.start();
    return app.exec();
}
