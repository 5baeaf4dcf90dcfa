// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include <cstring>

#ifndef KRIVEL_VERSION
#error "KRIVEL_VERSION comes from the project's version (src/app/CMakeLists.txt)"
#endif

namespace krivel {

namespace {

// Qt's own options as Qt 6 takes them (QGuiApplication, QApplication and the
// X11 platform), without the leading dash.
const char* const kQtValueOptions[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
        "display",     "geometry",           "name",          "title",  "visual",
};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "qdevel", "nograb", "dograb"};
// Taken as -NAME=VALUE as well.
const char* const kQtJoinedOptions[] = {"style", "stylesheet", "qmljsdebugger"};

bool among(const std::string& name, const char* const* first, const char* const* last)
{
    for (; first != last; ++first)
        if (name == *first)
            return true;
    return false;
}

template <std::size_t N>
bool among(const std::string& name, const char* const (&list)[N])
{
    return among(name, list, list + N);
}

std::string usageError(const std::string& what)
{
    return "krivel: " + what + "\nСправка о параметрах: krivel --help\n";
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             const std::function<bool(const std::string&)>& fileExists)
{
    CommandLine line;
    line.qtArguments.push_back(arguments.empty() ? std::string("krivel") : arguments[0]);
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            line.files.push_back(arg); // "-" alone is a file name too
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            if (line.action == CommandLine::Action::Run)
                line.action = CommandLine::Action::Help;
            continue;
        }
        if (arg == "-v" || arg == "--version") {
            if (line.action == CommandLine::Action::Run)
                line.action = CommandLine::Action::Version;
            continue;
        }
        // Qt takes -name and --name alike.
        const std::string name = arg.substr(arg[1] == '-' ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool qtOption = among(name, kQtValueOptions) || among(name, kQtFlagOptions) ||
                (equals != std::string::npos && among(name.substr(0, equals), kQtJoinedOptions));
        if (fileExists && fileExists(arg)) {
            line.files.push_back(arg); // a file named like an option is a file
            continue;
        }
        if (!qtOption) {
            line.action = CommandLine::Action::Error;
            line.error = usageError("неизвестный параметр «" + arg + "».");
            return line;
        }
        line.qtArguments.push_back(arg);
        if (among(name, kQtValueOptions)) {
            if (i + 1 >= arguments.size()) {
                line.action = CommandLine::Action::Error;
                line.error = usageError("после параметра «" + arg + "» нужно его значение.");
                return line;
            }
            line.qtArguments.push_back(arguments[++i]);
        }
    }
    return line;
}

std::string helpText()
{
    return "Использование: krivel [ПАРАМЕТРЫ] [ФАЙЛ.krivel…]\n"
           "КРИВЕЛЬ — учебный калькулятор по сопротивлению материалов: изгиб\n"
           "статически определимого стержня и внецентренное растяжение – сжатие.\n"
           "Файл задачи, названный в командной строке, открывается в окне его задачи.\n"
           "\n"
           "Параметры:\n"
           "  -h, --help     показать эту справку и выйти\n"
           "  -v, --version  показать версию программы и выйти\n"
           "  --             дальше только имена файлов (для файла, чьё имя\n"
           "                 начинается с «-»)\n"
           "\n"
           "Общие параметры Qt (-platform, -style, -reverse, -session и другие)\n"
           "передаются Qt, если в текущей папке нет файла с таким именем.\n";
}

std::string versionText()
{
    return std::string("КРИВЕЛЬ (krivel) ") + KRIVEL_VERSION +
            "\n"
            "Лицензия: GNU GPL версии 3 или более поздней (GPL-3.0-or-later).\n"
            "Это свободная программа: её можно изменять и распространять.\n"
            "Гарантий нет в той мере, в какой это допускает закон.\n";
}

} // namespace krivel
