// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as the raw arguments give it: which arguments are files,
// which go on to Qt, which are the program's own, which are errors; and file
// names that are not UTF-8 kept to the byte.
#include "app/commandline.h"
#include "basic/localfilename.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace krivel {
namespace {

using Strs = std::vector<std::string>;
using Action = CommandLine::Action;

// Each row goes through a single parse, with the row's own set of names standing in for the
// folder, so no real file is needed and the outcome depends on the row alone.
TEST(CommandLineTest, EachArgumentIsAFileQtsOptionTheProgramsOwnOrAnError)
{
    struct Case {
        const char* name;
        Strs arguments;                 // after the program's name
        // Existence matters here for arguments that begin with a dash; "beam.krivel" and
        // "gone.krivel" are taken as files although their rows leave this set empty.
        std::set<std::string> existing; // files of the current folder
        Action action;
        Strs files;
        // Compared for rows that end in Run, Help or Version, not for error rows.
        Strs qt; // after the program's name
    };
    // Rows that share an argument but differ in the existing files pin the precedence. The
    // program's own "--help" wins even over a file of that name. An existing file's name wins over
    // a Qt option: with a file called "-platform", both "-platform" and "a.krivel" are files and
    // nothing goes to Qt. Once "-style" is accepted as Qt's, though, the next argument is its
    // value, even if "w.krivel" exists.
    const Case cases[] = {
            {"nothing", {}, {}, Action::Run, {}, {}},
            {"a_file", {"beam.krivel"}, {}, Action::Run, {"beam.krivel"}, {}},
            {"a_missing_file_is_still_a_file",
             {"gone.krivel"},
             {},
             Action::Run,
             {"gone.krivel"},
             {}},
            {"two_files_in_order",
             {"b.krivel", "a.krivel"},
             {},
             Action::Run,
             {"b.krivel", "a.krivel"},
             {}},
            {"dash_alone_is_a_file", {"-"}, {}, Action::Run, {"-"}, {}},
            {"help", {"--help"}, {}, Action::Help, {}, {}},
            {"help_short", {"-h"}, {}, Action::Help, {}, {}},
            {"version", {"--version"}, {}, Action::Version, {}, {}},
            {"version_short", {"-v"}, {}, Action::Version, {}, {}},
            {"the_first_of_help_and_version", {"--version", "--help"}, {}, Action::Version, {}, {}},
            {"help_beside_a_file", {"a.krivel", "--help"}, {}, Action::Help, {"a.krivel"}, {}},
            {"double_dash_ends_the_options",
             {"--", "-reverse", "--help", "--"},
             {},
             Action::Run,
             {"-reverse", "--help", "--"},
             {}},
            {"double_dash_then_file", {"--", "FILE"}, {}, Action::Run, {"FILE"}, {}},
            {"qt_flag", {"-reverse"}, {}, Action::Run, {}, {"-reverse"}},
            {"qt_flag_two_dashes", {"--reverse"}, {}, Action::Run, {}, {"--reverse"}},
            {"qt_flag_named_like_a_file",
             {"-reverse"},
             {"-reverse"},
             Action::Run,
             {"-reverse"},
             {}},
            {"qt_value",
             {"-platform", "offscreen", "a.krivel"},
             {},
             Action::Run,
             {"a.krivel"},
             {"-platform", "offscreen"}},
            {"qt_value_is_a_value_even_if_a_file",
             {"-style", "w.krivel"},
             {"w.krivel"},
             Action::Run,
             {},
             {"-style", "w.krivel"}},
            {"qt_option_named_like_a_file",
             {"-platform", "a.krivel"},
             {"-platform"},
             Action::Run,
             {"-platform", "a.krivel"},
             {}},
            {"qt_joined",
             {"-style=windows.krivel"},
             {},
             Action::Run,
             {},
             {"-style=windows.krivel"}},
            {"qt_joined_named_like_a_file",
             {"-style=windows.krivel"},
             {"-style=windows.krivel"},
             Action::Run,
             {"-style=windows.krivel"},
             {}},
            {"qt_session",
             {"-session", "1234_5", "x.krivel"},
             {},
             Action::Run,
             {"x.krivel"},
             {"-session", "1234_5"}},
            {"an_unknown_option_named_like_a_file",
             {"-x.krivel"},
             {"-x.krivel"},
             Action::Run,
             {"-x.krivel"},
             {}},
            {"unknown", {"--bogus"}, {}, Action::Error, {}, {}},
            {"unknown_after_a_file", {"a.krivel", "-q"}, {}, Action::Error, {"a.krivel"}, {}},
            {"joined_form_of_a_flag", {"-reverse=1"}, {}, Action::Error, {}, {}},
            {"qt_value_missing", {"-platform"}, {}, Action::Error, {}, {}},
            {"own_option_named_like_a_file_is_still_the_option",
             {"--help"},
             {"--help"},
             Action::Help,
             {},
             {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The program's path takes the first place, as in argv. It must not turn up among the
        // files, and it must come back at the head of the arguments for Qt.
        Strs arguments{"/usr/bin/krivel"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CommandLine line = parseCommandLine(
                arguments, [&](const std::string& name) { return c.existing.count(name) > 0; });
        EXPECT_EQ(line.action, c.action);
        // Checked before the error branch because files gathered up to the bad argument are kept:
        // "a.krivel" followed by "-q" gives an error and still lists "a.krivel".
        EXPECT_EQ(line.files, c.files);
        if (c.action == Action::Error) {
            EXPECT_FALSE(line.error.empty());
            // After an error the arguments for Qt are left unspecified by this test, so the checks
            // below apply to the other actions.
            continue;
        }
        // With no Qt options the expected list still holds one element, the program's path, and
        // not zero.
        Strs qt{"/usr/bin/krivel"};
        qt.insert(qt.end(), c.qt.begin(), c.qt.end());
        EXPECT_EQ(line.qtArguments, qt);
        EXPECT_TRUE(line.error.empty());
    }
}

// Both causes of an error are compared to the last newline, so a change of wording in the parser
// has to be repeated here.
TEST(CommandLineTest, TheErrorNamesTheOptionAndPointsToTheHelp)
{
    // No file exists for this parser call. Were "--bogus" reported as existing, it would be opened
    // as a file and there would be no error to read.
    const auto none = [](const std::string&) { return false; };
    EXPECT_EQ(parseCommandLine({"krivel", "--bogus"}, none).error,
              "krivel: неизвестный параметр «--bogus».\nСправка о параметрах: krivel --help\n");
    EXPECT_EQ(parseCommandLine({"krivel", "-style"}, none).error,
              "krivel: после параметра «-style» нужно его значение.\n"
              "Справка о параметрах: krivel --help\n");
}

TEST(CommandLineTest, TheVersionIsTheProjectsAndTheHelpNamesEveryOption)
{
    // Searching backwards from position 0 can match at the start alone, so this is a "begins with"
    // test. The newline ends the version: an expected 1.2 would not accept a text that says 1.2.3.
    EXPECT_EQ(versionText().rfind(std::string("КРИВЕЛЬ (krivel) ") + KRIVEL_TEST_VERSION + "\n", 0),
              0u)
            << versionText();
    for (const char* option : {"-h, --help", "-v, --version", "--", "-platform", "-reverse"})
        EXPECT_NE(helpText().find(option), std::string::npos) << option;
}

TEST(CommandLineTest, AToolsNameFirstRunsThatTool)
{
    const auto none = [](const std::string&) { return false; };
    // The list is taken by value, so the program's name can be put in front without changing
    // anything of the caller's.
    const auto parse = [&](Strs a) {
        a.insert(a.begin(), "krivel");
        return parseCommandLine(a, none);
    };
    const CommandLine solve = parse({"solve", "beam.krivel", "--format", "json"});
    EXPECT_EQ(solve.action, Action::Solve);
    EXPECT_EQ(solve.tool.inputs, Strs{"beam.krivel"});
    EXPECT_TRUE(solve.tool.json);
    // The joined form "--format=text" is read like the two separate arguments above, and "text"
    // leaves the json flag off.
    EXPECT_FALSE(parse({"solve", "beam.krivel", "--format=text"}).tool.json);

    const CommandLine variants = parse({"variants", "t.krivel", "--count", "30",
                                        "--seed=18446744073709551615", "--out", "group"});
    EXPECT_EQ(variants.action, Action::Variants);
    EXPECT_EQ(variants.tool.inputs, Strs{"t.krivel"});
    EXPECT_EQ(variants.tool.count, 30);
    // This is 2^64 - 1, the largest seed. Reading it through a signed 64-bit integer or a double
    // would not keep it exactly.
    EXPECT_EQ(variants.tool.seed, 18446744073709551615ULL);
    EXPECT_EQ(variants.tool.out, "group");
    // Without --seed the seed is 1.
    EXPECT_EQ(parse({"variants", "t.krivel", "--count", "2", "--out", "g"}).tool.seed, 1u);
    // The count's range is the tool's to refuse, with its own message.
    EXPECT_EQ(parse({"variants", "t.krivel", "--count", "-5", "--out", "g"}).tool.count, -5);

    const CommandLine check =
            parse({"check", "key.csv", "--tolerance", "2,5", "--report=sum.csv", "--", "-a.csv"});
    EXPECT_EQ(check.action, Action::Check);
    // The "--" ends the options but not the inputs: "-a.csv" is added after "key.csv", and the
    // order counts, since the key comes first and the answers second. The extra parentheses keep
    // the macro from splitting its argument at the comma within the braces.
    EXPECT_EQ(check.tool.inputs, (Strs{"key.csv", "-a.csv"}));
    // The tolerance stays the text as typed, decimal comma included; the parser does not turn it
    // into a number.
    EXPECT_EQ(check.tool.tolerance, "2,5");
    EXPECT_EQ(check.tool.report, "sum.csv");

    // After "--" the tool's name is a file to open.
    const CommandLine file = parse({"--", "solve"});
    EXPECT_EQ(file.action, Action::Run);
    EXPECT_EQ(file.files, Strs{"solve"});
}

TEST(CommandLineTest, AMalformedToolLineIsAUsageError)
{
    const auto none = [](const std::string&) { return false; };
    struct Case {
        Strs arguments;
        const char* error;
    };
    // The table holds just the part of the message that differs. "solve" wants exactly one input,
    // so zero and two are refused alike. A known option is refused if it belongs to another tool,
    // as --count does for "solve". The "-1" after --seed is taken as its value and refused for its
    // range, not as an unknown option; 18446744073709551616 is one past the largest seed.
    const Case cases[] = {
            {{"solve"}, "команде «solve» нужно имя одного файла задачи."},
            {{"solve", "a.krivel", "b.krivel"}, "команде «solve» нужно имя одного файла задачи."},
            {{"check", "key.csv"}, "команде «check» нужно два файла: ключ и ответы."},
            {{"solve", "a.krivel", "--format", "pdf"},
             "формат решения — «text» или «json», а не «pdf»."},
            {{"solve", "a.krivel", "--count", "3"}, "у команды «solve» нет параметра «--count»."},
            {{"variants", "t.krivel", "--count"}, "после параметра «--count» нужно его значение."},
            {{"variants", "t.krivel", "--count", "3.5", "--out", "g"},
             "число вариантов должно быть целым, а не «3.5»."},
            {{"variants", "t.krivel", "--count", "3", "--seed", "-1", "--out", "g"},
             "зерно должно быть целым числом от 0 до 18446744073709551615, а не «-1»."},
            {{"variants", "t.krivel", "--count", "3", "--seed", "18446744073709551616", "--out",
              "g"},
             "зерно должно быть целым числом от 0 до 18446744073709551615, а не "
             "«18446744073709551616»."},
            {{"variants", "t.krivel", "--count", "3"},
             "команде «variants» нужны параметры --count и --out."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        Strs arguments{"krivel"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CommandLine line = parseCommandLine(arguments, none);
        EXPECT_EQ(line.action, Action::Error);
        // The program's prefix and the line pointing to the help are common to all the rows, so
        // they are added here.
        EXPECT_EQ(line.error,
                  std::string("krivel: ") + c.error + "\nСправка о параметрах: krivel --help\n");
    }
}

// A name goes from bytes to QString and back, and must return unchanged whether or not the bytes
// are valid UTF-8.
TEST(LocalFileNameTest, EveryNameComesBackToItsBytes)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* shown; // the text where the bytes are UTF-8, else nullptr
    };
    // The last rows break UTF-8 in different ways: "\xD0" opens a two-byte sequence that never
    // finishes, "\xC0\xAF" spells "/" in two bytes where one is required, "\xED\xA0\x80" would be
    // the surrogate U+D800, and "\xF4\x90\x80\x80" would be U+110000, one past the last code
    // point.
    const Case cases[] = {
            {"ascii", "beam.krivel", "beam.krivel"},
            {"cyrillic", "задача.krivel", "задача.krivel"},
            {"astral", "\xF0\x9F\x93\x90.krivel", "\xF0\x9F\x93\x90.krivel"},
            {"latin1", "caf\xE9.krivel", nullptr},
            {"cp1251", "\xE7\xE0\xE4\xE0\xF7\xE0.krivel", nullptr},
            {"truncated_sequence", "a\xD0", nullptr},
            {"overlong_slash", "\xC0\xAF", nullptr},
            {"encoded_surrogate", "\xED\xA0\x80", nullptr},
            {"above_unicode", "\xF4\x90\x80\x80", nullptr},
            {"lone_continuation", "\x80x", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = fileNameFromLocal(c.bytes);
        EXPECT_EQ(localFromFileName(name), c.bytes);
        if (c.shown) {
            EXPECT_EQ(name, QString::fromUtf8(c.shown));
            // For valid UTF-8 the result must equal Qt's own decoding, so a name made here
            // compares equal to one that Qt decoded.
            EXPECT_EQ(name, QFile::decodeName(QByteArray::fromStdString(c.bytes)));
        } else {
            // Qt's own decoding loses the byte: the reason for this layer.
            EXPECT_NE(QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(c.bytes)))
                              .toStdString(),
                      c.bytes);
        }
    }
}

} // namespace
} // namespace krivel
