// SPDX-License-Identifier: GPL-3.0-or-later
// krivel: the teaching calculator for the strength-of-materials course.
// The command line is read first, from the raw arguments (commandline.h):
// --help and --version answer without a display, and so do the tools
// (`krivel solve|variants|check`, commandtools.h). Then the splash counts
// down; the run ends with a "ВЫХОД", a completed printout, Ctrl+Q, or the
// last visible window closed (exit status 0 each time), or with SIGTERM,
// SIGHUP or SIGINT (128 + the signal), and each end keeps the problems for
// the next start. The problem files named on the command line open once the
// menu is up.
#include "app/commandline.h"
#include "app/commandtools.h"
#include "app/emblem.h"
#include "app/program.h"
#include "app/qttranslation.h"
#include "app/signalend.h"
#include "app/utf8locale.h"
#include "basic/localfilename.h"
#include "basic/qtext.h"
#include "problemfile/problemfiles.h"
#include "variants/cardpdf.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

int main(int argc, char** argv)
{
    const krivel::CommandLine line = krivel::parseCommandLine(
            std::vector<std::string>(argv, argv + argc), [](const std::string& name) {
                struct stat info;
                return ::lstat(name.c_str(), &info) == 0;
            });
    switch (line.action) {
    case krivel::CommandLine::Action::Help:
        std::fputs(krivel::helpText().c_str(), stdout);
        return 0;
    case krivel::CommandLine::Action::Version:
        std::fputs(krivel::versionText().c_str(), stdout);
        return 0;
    case krivel::CommandLine::Action::Error:
        std::fputs(line.error.c_str(), stderr);
        return krivel::kUsageExitStatus;
    case krivel::CommandLine::Action::Solve:
    case krivel::CommandLine::Action::Variants:
    case krivel::CommandLine::Action::Check: {
        // The tools open no window; the locale gives the decimal separator.
        // The task cards and the key for print need Qt's painting, on no
        // screen at all.
        std::unique_ptr<QApplication> painting;
        const auto writePdfs = [&painting](const std::vector<krivel::ProblemFile>& variants,
                                           const krivel::CsvTable& key, const std::string& folder) {
            if (!painting) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
                // Qt's notes on a headless run (no runtime folder and the
                // like) are no concern of the tool's user: only its errors
                // reach the standard error.
                qInstallMessageHandler(
                        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                            if (type == QtCriticalMsg || type == QtFatalMsg)
                                std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
                        });
                static int argc = 1;
                static char name[] = "krivel";
                static char* argv[] = {name, nullptr};
                painting = std::make_unique<QApplication>(argc, argv);
                krivel::useCNumberFormats();
            }
            return krivel::writeGroupPdfs(variants, key, folder, krivel::systemDecimalSeparator());
        };
        const krivel::ToolRun run =
                krivel::runTool(line, krivel::systemDecimalSeparator(), writePdfs);
        std::fputs(run.out.c_str(), stdout);
        std::fputs(run.err.c_str(), stderr);
        return run.status;
    }
    case krivel::CommandLine::Action::Run:
        break;
    }

    // Qt sees its own options only: a file can never pass for one.
    std::vector<std::string> qtArguments = line.qtArguments;
    std::vector<char*> qtArgv;
    for (std::string& a : qtArguments)
        qtArgv.push_back(a.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArguments.size());
    QApplication app(qtArgc, qtArgv.data());
    krivel::useCNumberFormats();
    // Window titles readable by every window manager under LANG=C too.
    krivel::useUtf8CharacterTypes();
    // The window class (WM_CLASS) and the Wayland app id are the executable's
    // ASCII name, the one of the desktop entry (StartupWMClass=krivel), so the
    // desktop ties the running windows to the menu's entry. Every window and
    // dialog sets its own title, so no text on screen comes from this name.
    QApplication::setApplicationName(QStringLiteral("krivel"));
    QApplication::setDesktopFileName(QStringLiteral("krivel"));
    QApplication::setWindowIcon(QIcon(krivel::emblem()));

    krivel::installQtRussian();

    krivel::Program program;
    krivel::SignalEnd signalEnd;
    QObject::connect(&signalEnd, &krivel::SignalEnd::caught, &program,
                     &krivel::Program::endBySignal);
    // The problems are kept at the end of a run; `krivel FILE.krivel` opens FILE.
    program.problemFiles().setRecoveryFolder(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QStringList files;
    for (const std::string& name : line.files)
        files << krivel::fileNameFromLocal(name);
    program.problemFiles().setStartFiles(files);
    program.start();
    return app.exec();
}
