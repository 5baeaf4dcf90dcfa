// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of krivel, read from the raw arguments before Qt sees
// them:
//   krivel [ПАРАМЕТРЫ] [ФАЙЛ…]
//   -h, --help       the help text on the standard output, exit status 0
//   -v, --version    the version on the standard output, exit status 0
//   --               every argument after it is a file name
//   Qt's own options (-platform NAME, -style NAME or -style=NAME, -reverse,
//                    -session ID, …; one dash or two, as Qt takes them) go on
//                    to Qt, except where a file of that name exists in the
//                    current folder: then it is a problem file to open
//   any other option an error on the standard error, exit status 2
//   any other argument a problem file to open
// File names stay the bytes they were given; Qt gets only its own options,
// so it can never take a file for one.
//
// A first argument that is one of the tools' names runs that tool instead
// of the program, with no window (`krivel -- solve` opens a file "solve"):
//   krivel solve ФАЙЛ.krivel [--format text|json]
//   krivel variants ШАБЛОН.krivel --count N [--seed S] --out ПАПКА
//   krivel check КЛЮЧ.csv ОТВЕТЫ.csv [--tolerance ПРОЦЕНТЫ] [--report ИТОГ.csv]
// Each option also as --name=value. A malformed tool line is an Error
// (status 2); what the tool refuses is its own affair (commandtools.h).
#include <functional>
#include <string>
#include <vector>

namespace krivel {

struct CommandLine {
    enum class Action {
        Run,     // start the program with `files` and `qtArguments`
        Help,    // print helpText(), exit status 0
        Version, // print versionText(), exit status 0
        Error,   // print `error`, exit status 2
        Solve,   // run a tool: `tool` says how
        Variants,
        Check,
    };
    Action action = Action::Run;
    std::vector<std::string> files;       // in the order given, raw bytes
    std::vector<std::string> qtArguments; // the program's name, then Qt's options
    std::string error;                    // Action::Error: the whole text for stderr

    // The tools' arguments.
    struct Tool {
        std::vector<std::string> inputs; // solve: the problem; variants: the template;
                                         // check: the key, then the answers
        bool json = false;               // solve --format json
        long long count = 0;             // variants --count (its range is the tool's check)
        unsigned long long seed = 1;     // variants --seed
        std::string out;                 // variants --out
        std::string tolerance;           // check --tolerance, as typed (empty: 1 %)
        std::string report;              // check --report: the summary table's CSV file
    } tool;
};

// `arguments` as main() got them (arguments[0] the program's name);
// `fileExists` tells whether a file of that name exists.
CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             const std::function<bool(const std::string&)>& fileExists);

// What --help and --version print (UTF-8, ending with a new line).
std::string helpText();
std::string versionText();

// The exit status of an unknown option.
constexpr int kUsageExitStatus = 2;

} // namespace krivel
