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
// These stand alone: the parser must not take the argument after them as a value.
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "qdevel", "nograb", "dograb"};
// Taken as -NAME=VALUE as well.
const char* const kQtJoinedOptions[] = {"style", "stylesheet", "qmljsdebugger"};

// Compares contents, not pointers, since name is a std::string; the range is half open.
bool among(const std::string& name, const char* const* first, const char* const* last)
{
    for (; first != last; ++first)
        if (name == *first)
            return true;
    return false;
}

// Deduces the list's length, so an option added to a list above needs no count changed.
template <std::size_t N>
bool among(const std::string& name, const char* const (&list)[N])
{
    return among(name, list, list + N);
}

std::string usageError(const std::string& what)
{
    return "krivel: " + what + "\nСправка о параметрах: krivel --help\n";
}

// Takes the line by value and hands it back, so a parser can refuse in a single return; whatever
// was parsed before stays in it.
CommandLine usage(CommandLine line, const std::string& what)
{
    line.action = CommandLine::Action::Error;
    line.error = usageError(what);
    return line;
}

// Digits only, at most `most`.
bool digitsNumber(const std::string& text, unsigned long long most, unsigned long long& out)
{
    if (text.empty())
        return false;
    unsigned long long n = 0;
    for (const char c : text) {
        // Wraps to a huge value for a character below '0', which does no harm: the character tests
        // come first in the condition below. The last test there refuses before n * 10 + d could
        // pass `most`. With most = 1000000000 and n = 100000000, d = 0 is accepted (limit
        // 100000000), d = 1 is refused (limit 99999999). `most` must be at least 9, or most - d
        // would wrap too.
        const auto d = static_cast<unsigned long long>(c - '0');
        if (c < '0' || c > '9' || n > (most - d) / 10)
            return false;
        n = n * 10 + d;
    }
    // Written on success only; a refused text leaves the caller's value as it was.
    out = n;
    return true;
}

// An optional '-', then digits: a whole number of at most 10^9 in magnitude.
bool smallWhole(const std::string& text, long long& out)
{
    // A lone "-" leaves an empty rest, which digitsNumber refuses; "+5" is refused as well.
    const bool negative = !text.empty() && text[0] == '-';
    unsigned long long n = 0;
    if (!digitsNumber(negative ? text.substr(1) : text, 1000000000ULL, n))
        return false;
    out = negative ? -static_cast<long long>(n) : static_cast<long long>(n);
    return true;
}

// The tools' lines: `arguments[1]` names the tool.
CommandLine parseTool(const std::vector<std::string>& arguments)
{
    using Action = CommandLine::Action;
    CommandLine line;
    // The program's name is the only argument a tool's line passes on to Qt; Qt's own options are
    // not recognised after a tool name.
    line.qtArguments.push_back(arguments[0]);
    const std::string& name = arguments[1];
    // Check is what remains, so the caller must let in no name but the three tools'.
    line.action = name == "solve" ? Action::Solve
            : name == "variants"  ? Action::Variants
                                  : Action::Check;
    struct Option {
        const char* name;
        Action tool;
    };
    // Ties each option to one tool: --seed after solve is as unknown as a misspelt one.
    const Option options[] = {{"--format", Action::Solve},    {"--count", Action::Variants},
                              {"--seed", Action::Variants},   {"--out", Action::Variants},
                              {"--tolerance", Action::Check}, {"--report", Action::Check}};
    bool counted = false, outGiven = false, optionsEnded = false;
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        std::string arg = arguments[i], value;
        bool hasValue = false;
        // A lone "-" and an empty argument count as inputs, as does everything after "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            line.tool.inputs.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Splits at the first '=' only: "--out=a=b" gives the value "a=b". "--out=" gives an empty
        // value and still counts as having one, so the next argument is not swallowed.
        const std::size_t equals = arg.find('=');
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg.resize(equals);
            hasValue = true;
        }
        bool known = false;
        for (const Option& o : options)
            known = known || (arg == o.name && o.tool == line.action);
        // Tested before the value is fetched, so an unknown option at the end of the line is
        // reported as unknown, not as lacking a value.
        if (!known)
            return usage(line, "у команды «" + name + "» нет параметра «" + arg + "».");
        if (!hasValue) {
            if (i + 1 >= arguments.size())
                return usage(line, "после параметра «" + arg + "» нужно его значение.");
            // Taken whatever it looks like, so "--count -5" reads -5 as the number and not as an
            // option. Repeated options overwrite: the last one holds.
            value = arguments[++i];
        }
        if (arg == "--format") {
            if (value != "text" && value != "json")
                return usage(line, "формат решения — «text» или «json», а не «" + value + "».");
            line.tool.json = value == "json";
        } else if (arg == "--count") {
            // Checks the form and the magnitude only; zero and negative counts pass this parse.
            if (!smallWhole(value, line.tool.count))
                return usage(line, "число вариантов должно быть целым, а не «" + value + "».");
            // Remembers that the option was present, which the number itself cannot tell.
            counted = true;
        } else if (arg == "--seed") {
            if (!digitsNumber(value, ~0ULL, line.tool.seed))
                return usage(line,
                             "зерно должно быть целым числом от 0 до 18446744073709551615, "
                             "а не «" +
                                     value + "».");
        } else if (arg == "--out") {
            line.tool.out = value;
            outGiven = true;
        } else if (arg == "--report") {
            line.tool.report = value;
        } else {
            // Reached by --tolerance alone, because the table has turned away other names; a new
            // option in the table needs its own branch above. The value is kept as text and not
            // checked here.
            line.tool.tolerance = value;
        }
    }
    const std::size_t inputs = line.action == Action::Check ? 2 : 1;
    if (line.tool.inputs.size() != inputs)
        return usage(line,
                     "команде «" + name + "» нужно " +
                             (inputs == 2 ? std::string("два файла: ключ и ответы")
                                          : std::string("имя одного файла задачи")) +
                             ".");
    // The tool's required options can be judged only now, as they may stand before or after the
    // file name.
    if (line.action == Action::Variants && (!counted || !outGiven))
        return usage(line, "команде «variants» нужны параметры --count и --out.");
    return line;
}

} // namespace

// Touches no files itself: it asks fileExists, which may be empty, and then no argument is taken
// for an existing file.
CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             const std::function<bool(const std::string&)>& fileExists)
{
    // A tool is recognised in the first place only, so "krivel ./solve" or "krivel -- solve" opens
    // a file of that name.
    if (arguments.size() > 1 &&
        (arguments[1] == "solve" || arguments[1] == "variants" || arguments[1] == "check"))
        return parseTool(arguments);
    CommandLine line;
    // Qt expects the program's name first, so one is supplied even for an empty list.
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
            // The first of help and version wins, and reading goes on: an unknown option later in
            // the line still turns the result into an error.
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
        // Only the joined list may carry '=': "-style=fusion" is Qt's, while "-platform=offscreen"
        // matches no list and is refused unless a file has that name.
        const bool qtOption = among(name, kQtValueOptions) || among(name, kQtFlagOptions) ||
                (equals != std::string::npos && among(name.substr(0, equals), kQtJoinedOptions));
        // Asked before the option's fate is settled, so an existing file wins over a Qt option of
        // the same name as well as over an unknown one.
        if (fileExists && fileExists(arg)) {
            line.files.push_back(arg); // a file named like an option is a file
            continue;
        }
        if (!qtOption) {
            line.action = CommandLine::Action::Error;
            line.error = usageError("неизвестный параметр «" + arg + "».");
            return line;
        }
        // Passed on as typed, dashes included; the stripped name serves the comparison only.
        line.qtArguments.push_back(arg);
        // A joined form never gets here, since its name still holds the '=' and the value:
        // "-style=fusion" takes no further argument, "-style fusion" takes one.
        if (among(name, kQtValueOptions)) {
            if (i + 1 >= arguments.size()) {
                line.action = CommandLine::Action::Error;
                line.error = usageError("после параметра «" + arg + "» нужно его значение.");
                return line;
            }
            // Skips the value too, or the loop would open it as a problem file.
            line.qtArguments.push_back(arguments[++i]);
        }
    }
    return line;
}

std::string helpText()
{
    // Repeats by hand what the two parsers accept, so a change to the options there has to be made
    // here too.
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
           "передаются Qt, если в текущей папке нет файла с таким именем.\n"
           "\n"
           "Команды без окон (для сценариев; при ошибке во входных данных —\n"
           "сообщение и код выхода 1):\n"
           "  krivel solve ФАЙЛ.krivel [--format text|json]\n"
           "                 напечатать решение задачи\n"
           "  krivel variants ШАБЛОН.krivel --count N [--seed S] --out ПАПКА\n"
           "                 составить N различных вариантов (1…300) по шаблону,\n"
           "                 ключ ответов ПАПКА/key.csv и key.pdf, карточки\n"
           "                 заданий ПАПКА/cards.pdf\n"
           "  krivel check КЛЮЧ.csv ОТВЕТЫ.csv [--tolerance ПРОЦЕНТЫ] [--report ИТОГ.csv]\n"
           "                 проверить ответы группы по ключу (допуск 1 %);\n"
           "                 итоговую таблицу можно сохранить в CSV\n";
}

std::string versionText()
{
    // The leading std::string makes each + a string concatenation; two plain literals cannot be
    // added.
    return std::string("КРИВЕЛЬ (krivel) ") + KRIVEL_VERSION +
            "\n"
            "Лицензия: GNU GPL версии 3 или более поздней (GPL-3.0-or-later).\n"
            "Это свободная программа: её можно изменять и распространять.\n"
            "Гарантий нет в той мере, в какой это допускает закон.\n";
}

} // namespace krivel
