/*
 * Implements the front door of the command-line tool. RunTool answers --help and --version, checks
 * the code page, and hands the first positional word and the words after it to plan, history,
 * render, check, dump or write. Options after the command word are left as positional words, so
 * each command parses its own. check loads every file and prints one line for each, plus problem
 * lines under --strict. dump prints a scheme as JSON. write reads at most 64 MiB of JSON from
 * standard input and saves it as a scheme file. Every path returns kToolOk, kToolFailed or
 * kToolUsage and prints only to the streams it is given.
 */
#include "tool/tool.h"

#include <QCommandLineParser>
#include <algorithm>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>

#include "fileio/problem_text.h"
#include "fileio/same_file.h"
#include "fileio/scheme_files.h"
#include "fileio/scheme_text.h"
#include "model/layout.h"
#include "model/parameter_entry.h"
#include "model/plural.h"
#include "model/problems.h"
#include "tool/history.h"
#include "tool/measurement_plan.h"
#include "tool/render.h"
#include "tool/scheme_json.h"
#include "version.h"

namespace quorvane {

namespace {

// Printed under --help right after Qt's own help text. It describes exit codes and formats, so it
// has to be kept in step with the commands' code, including render's.
constexpr const char* kCommands =
    "Commands:\n"
    "  check FILE...   Check scheme files, one line for each:\n"
    "                  \"FILE: ok (N cars, M axles, scheme type T)\" or where it is broken.\n"
    "                  A car the editor's layout could not make follows, for example\n"
    "                  \"; car 3: 1 axle, outside the editor's 2 to 16\".\n"
    "                  Exit code 0 when all are valid, 1 when any is not.\n"
    "  check --strict FILE...\n"
    "                  Also a line for each text that looks mistyped, after the file's ok\n"
    "                  line: \"FILE: car 3, axle 2: wheel-set name \"4521\" is also on car 1,\n"
    "                  axle 4\" (a wheel-set name on two axles or split on one, a car\n"
    "                  number on two cars, a run that is not a whole number, blanks at a\n"
    "                  text's ends). Exit code 1 also when any file has such a problem;\n"
    "                  --strict may come before or after the files.\n"
    "  dump FILE       Print a scheme file as JSON, texts in UTF-8.\n"
    "  write OUT.sch   Write the JSON scheme on standard input (at most 64 MiB) to\n"
    "                  OUT.sch, as the editor saves it; the name line comes from\n"
    "                  OUT's file name, so OUT cannot be - (standard output).\n"
    "  plan FILE [--spreadsheet-safe] [-o CSV]\n"
    "                  List every wheel in the order of the file, one CSV row each (UTF-8):\n"
    "                  position, car, orientation, axle, side, series, car number,\n"
    "                  axle name, wheel-set name, run; texts as the file holds them.\n"
    "                  --spreadsheet-safe puts ' before a field that starts with =, +,\n"
    "                  -, @, a tab or a carriage return, for spreadsheet programs.\n"
    "                  Without -o, or with -o -, to standard output.\n"
    "  history NAME... [--archive DIR] [--spreadsheet-safe] [-o CSV]\n"
    "                  List every axle that carries wheel set NAME on either wheel in the\n"
    "                  scheme files (.sch, any case) of DIR and its subfolders (default:\n"
    "                  the current folder), one CSV row each, as plan writes it: wheel-set\n"
    "                  name, date (the file's, local), file, scheme name, car, car number,\n"
    "                  orientation, axle, run. Name by name, oldest first. Names match\n"
    "                  with spaces and tabs at either end left out. A file that cannot be\n"
    "                  read is skipped with a line on standard error. Exit code 1 when a\n"
    "                  NAME is in no file.\n"
    "  render FILE --car N [--walk K] [--scale F] -o IMAGE\n"
    "                  Draw car N as the editor's car diagram with its marks, 800 x 147;\n"
    "                  with --walk, walk position K is current and its wheels green.\n"
    "  render FILE --strip [--current N] [--hover M] [--scale F] -o IMAGE\n"
    "                  Draw the train strip, car N current, car M under the pointer;\n"
    "                  a tick under every complete car, an arrow over a reversed one.\n"
    "                  --scale F (1 to 8) draws with F times the pixels each way, as on\n"
    "                  a screen of that pixel ratio: --scale 2 gives a car 1600 x 294.\n"
    "                  The suffix of IMAGE names its format (.png, .bmp, .jpg, ...).\n"
    "  render FILE --sheet [--lang ru|en] [--page-size A4|A3|Letter] [--landscape]\n"
    "                  [--columns \"A,B,C\"] [--scale F] -o SHEET\n"
    "                  Draw the measurement sheet: on every page the scheme's name, its\n"
    "                  file, the date and the page number; the strip and a legend; each\n"
    "                  car's diagram with every wheel's place in the order of\n"
    "                  measurement, and a table of its wheels to write the figures in.\n"
    "                  --columns names the table's blank columns, 1 to 6 names\n"
    "                  separated by commas, each trimmed, not empty, at most 40\n"
    "                  characters; else flange thickness, tread wear, rim thickness\n"
    "                  and notes, in the sheet's language.\n"
    "                  The suffix of SHEET, upper or lower case, names its format:\n"
    "                  pages (A4 portrait unless told) for .pdf; one tall picture for\n"
    "                  .svg, and at --scale F for .png, .jpg or .jpeg, .bmp, .tif or\n"
    "                  .tiff; any other suffix is refused. The language is the\n"
    "                  desktop's, Russian or English, unless --lang gives it.\n"
    "                  -o - writes the car, the strip or the sheet to standard output,\n"
    "                  as a PNG picture.\n"
    "\n"
    "\"--\" ends the options, so that a file may start with \"-\": check -- -x.sch.\n";

// write reads no more than this from standard input, so that a stream
// without end does not take all memory. The JSON of a 16 MiB scheme file
// of letters, Cyrillic ones two bytes in UTF-8, stays within it; only texts
// full of control bytes, six bytes each as \u00XX, could go beyond.
constexpr std::size_t kMaxJsonInput = 64 * 1024 * 1024;
// The first buffer size in ReadInput, which doubles from here: 64 KiB, 128 KiB, 256 KiB … up to
// the 64 MiB cap.
constexpr std::size_t kInputChunk = 64 * 1024;

// Texts go to the streams in the local 8-bit encoding, so file names and messages show correctly
// on the console.
std::string Local(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

// Returns kToolUsage so that callers can write "return Usage(...)".
int Usage(std::ostream& err, const std::string& problem) {
    err << "quorvane-tool: " << problem << "\nTry 'quorvane-tool --help'.\n";
    return kToolUsage;
}

// The words after the command, for a command without options of its own:
// "--" ends the options there too, and anything else starting with "-" is
// refused instead of being taken for a file.
std::optional<QStringList> Files(const QString& command, const QStringList& words,
                                 std::ostream& err) {
    // This parser declares no options, so any word starting with "-" before "--" is an
    // unknown-option error rather than a file name. The command is put first as the program name.
    QCommandLineParser parser;
    if (!parser.parse(QStringList{command} + words)) {
        Usage(err, Local(command + QStringLiteral(": ") + parser.errorText()));
        return std::nullopt;
    }
    return parser.positionalArguments();
}

// The tool speaks English.
std::string Counted(int count, const CountedNoun& noun) {
    // The namespace-qualified call reaches the three-argument overload instead of recursing into
    // this one.
    return quorvane::Counted(count, noun, Language::English);
}

// The cars of a scheme the editor's layout buttons could not make, which a
// file may still hold: "; car 3: 1 axle, outside the editor's 2 to 16".
std::string UnusualCars(const Scheme& scheme) {
    std::string text;
    // Each car can add up to two clauses, one for its axles and one for its bogies. A file that is
    // fine adds nothing, so the ok line ends at ")".
    for (int c = 0; c < scheme.state.carCount; ++c) {
        const CarRecord& car = scheme.cars[static_cast<std::size_t>(c)];
        const std::string place = "; car " + std::to_string(c + 1) + ": ";
        if (car.axleCount < kMinAxlesPerCar || car.axleCount > kMaxAxles) {
            text += place + Counted(car.axleCount, kAxles) + ", outside the editor's " +
                    std::to_string(kMinAxlesPerCar) + " to " + std::to_string(kMaxAxles);
        }
        if (car.bogieCount < kMinBogiesPerCar || car.bogieCount > kMaxBogiesPerCar) {
            text += place + Counted(car.bogieCount, kBogies) + ", outside the editor's " +
                    std::to_string(kMinBogiesPerCar) + " to " + std::to_string(kMaxBogiesPerCar);
        } else if (car.bogieCount > car.axleCount) {
            text += place + Counted(car.bogieCount, kBogies) + ", more than its " +
                    Counted(car.axleCount, kAxles);
        }
    }
    return text;
}

// strict: also a line for each problem of a valid file, which then fails
// the check like a broken one.
int Check(const QStringList& files, bool strict, std::ostream& out) {
    // Once any file fails, code stays kToolFailed, but every remaining file is still checked and
    // printed.
    int code = kToolOk;
    for (const QString& file : files) {
        // Loaded as the editor loads after New.
        const SchemeLoadResult result = LoadSchemeFile(file);
        out << Local(file) << ": ";
        if (result.scheme) {
            // AxlesInTrain counts the axles of the whole train, not of one car.
            out << "ok (" << Counted(result.scheme->state.carCount, kCars) << ", "
                << Counted(AxlesInTrain(*result.scheme), kAxles) << ", scheme type "
                << result.scheme->state.schemeType << ")" << UnusualCars(*result.scheme) << '\n';
            if (strict) {
                // Each problem line follows the file's ok line and fails the whole check, even
                // though the file loaded.
                for (const Problem& problem : FindProblems(*result.scheme)) {
                    out << Local(file) << ": " << Local(ProblemLine(problem, Language::English))
                        << '\n';
                    code = kToolFailed;
                }
            }
        } else {
            // The load's reason follows "FILE: " on standard output. LoadOrReport, by contrast,
            // writes the same kind of reason to err.
            out << Local(result.reason) << '\n';
            code = kToolFailed;
        }
    }
    return code;
}

int Dump(const QString& file, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<Scheme> scheme = LoadOrReport(file, err);
    if (!scheme) {
        return kToolFailed;
    }
    out << SchemeToJson(*scheme) << '\n';
    return kToolOk;
}

// All of in, or nothing once why not is on err. Grows in steps and never
// past the limit, so that an endless stream ends in a refusal, not in
// memory running out.
std::optional<QByteArray> ReadInput(std::istream& in, std::ostream& err) {
    QByteArray bytes;
    qsizetype size = 0;
    while (in) {
        // The buffer grows only when the bytes read so far fill it.
        if (size == bytes.size()) {
            // At exactly the limit, one more byte is read. A stream of exactly 64 MiB is therefore
            // accepted, and only one with more is refused.
            if (static_cast<std::size_t>(size) == kMaxJsonInput) {
                char more = 0;
                if (in.read(&more, 1).gcount() > 0) {
                    err << "standard input: more than 64 MiB, too much for the JSON of a "
                           "scheme\n";
                    return std::nullopt;
                }
                break;
            }
            // The new size is at least kInputChunk, otherwise twice the current size, and never
            // above kMaxJsonInput. From 48 MiB the next step is 64 MiB, not 96 MiB.
            bytes.resize(static_cast<qsizetype>(std::min(
                kMaxJsonInput, std::max(kInputChunk, 2 * static_cast<std::size_t>(size)))));
        }
        // A short read at the end still counts through gcount. It also sets the stream's fail and
        // eof bits, which ends the loop.
        in.read(bytes.data() + size, bytes.size() - size);
        size += static_cast<qsizetype>(in.gcount());
    }
    // Reaching end of file sets failbit and eofbit, which is the normal end. Only badbit means the
    // stream itself could not be read.
    if (in.bad()) {
        err << "standard input: cannot be read\n";
        return std::nullopt;
    }
    // Drops the unused part of the last growth step.
    bytes.truncate(size);
    return bytes;
}

int Write(const QString& file, std::istream& in, std::ostream& err) {
    // Checked before anything is read from standard input.
    if (file == QLatin1String(kStandardOutputName)) {
        return Usage(err,
                     "write needs a file, not '-': the name line of a scheme comes from the "
                     "name of its file");
    }
    // Refused before the input is read.
    if (!SchemeNameOfPath(file)) {
        err << Local(file) << ": the file name holds a character that Windows-1251 cannot store\n";
        return kToolFailed;
    }
    const std::optional<QByteArray> json = ReadInput(in, err);
    if (!json) {
        return kToolFailed;
    }
    // An empty input is reported on its own rather than being handed to the JSON parser.
    if (json->isEmpty()) {
        err << "standard input: holds nothing; write takes the JSON of a scheme\n";
        return kToolFailed;
    }
    const JsonSchemeResult parsed = SchemeFromJson(*json);
    if (!parsed.scheme) {
        err << "standard input: " << parsed.error << '\n';
        return kToolFailed;
    }
    const SchemeSaveResult saved = SaveSchemeFile(*parsed.scheme, file);
    if (saved.failure) {
        using Kind = SchemeSaveFailure::Kind;
        // As in render, open and write failures get the "cannot be written:" prefix; other
        // failures show their reason alone.
        const bool written =
            saved.failure->kind == Kind::CannotOpen || saved.failure->kind == Kind::CannotWrite;
        err << Local(file) << (written ? ": cannot be written: " : ": ")
            << Local(saved.failure->reason) << '\n';
        return kToolFailed;
    }
    return kToolOk;
}

// check [--strict] FILE...: the option may stand anywhere before "--".
int CheckCommand(const QStringList& words, std::ostream& out, std::ostream& err) {
    const QString command = QStringLiteral("check");
    QCommandLineParser parser;
    const QCommandLineOption strict(QStringLiteral("strict"));
    parser.addOption(strict);
    if (!parser.parse(QStringList{command} + words)) {
        return Usage(err, Local(command + QStringLiteral(": ") + parser.errorText()));
    }
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        return Usage(err, "check needs at least one FILE");
    }
    return Check(files, parser.isSet(strict), out);
}

}  // namespace

// Returns null after writing "FILE: reason" to err. Callers then return kToolFailed without any
// further message.
std::unique_ptr<Scheme> LoadOrReport(const QString& file, std::ostream& err) {
    SchemeLoadResult result = LoadSchemeFile(file);
    if (!result.scheme) {
        err << Local(file) << ": " << Local(result.reason) << '\n';
    }
    return std::move(result.scheme);
}

// Returns nullopt when IsSameFile says the two paths are different files. Otherwise it returns the
// refusal that render throws.
std::optional<std::string> OutputOverInput(const QString& output, const QString& input) {
    if (!IsSameFile(output, input)) {
        return std::nullopt;
    }
    return Local(output) + ": is the input " + Local(input) +
           " itself; an output never replaces its input";
}

int RunTool(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks, dumps, writes, lists and draws Quorvane wheel-set scheme files (.sch)."));
    // Every word from the command word on is left positional, so that "render --car 2" reaches
    // Render instead of being refused here as unknown options.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // Not addHelpOption, which also offers --help-all for Qt's own options,
    // none of which the tool takes.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("check, dump, write, plan, history or render"));
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("the command's files"),
                                 QStringLiteral("FILE..."));
    // Fails only on options placed before the command word, such as an unknown --x.
    if (!parser.parse(arguments)) {
        return Usage(err, Local(parser.errorText()));
    }
    if (parser.isSet(help)) {
        out << Local(parser.helpText()) << '\n' << kCommands;
        return kToolOk;
    }
    if (parser.isSet(version)) {
        out << "quorvane-tool " << kVersion << '\n';
        return kToolOk;
    }
    QStringList words = parser.positionalArguments();
    if (words.isEmpty()) {
        return Usage(err, "no command given");
    }
    // The command word is removed, and the remaining words go to the command.
    const QString command = words.takeFirst();
    // Every command reads or writes texts of schemes.
    if (const std::optional<QString> problem = CodePageProblem()) {
        err << "quorvane-tool: " << Local(*problem) << '\n';
        return kToolFailed;
    }
    // plan, history and render parse their words with their own parsers, so they are dispatched
    // before the check for unknown commands.
    if (command == QLatin1String("plan")) {
        return Plan(words, out, err);
    }
    if (command == QLatin1String("history")) {
        return History(words, out, err);
    }
    if (command == QLatin1String("render")) {
        return Render(words, out, err);
    }
    if (command != QLatin1String("check") && command != QLatin1String("dump") &&
        command != QLatin1String("write")) {
        return Usage(err, "unknown command '" + Local(command) + "'");
    }
    // check takes --strict, so it needs its own parser instead of Files.
    if (command == QLatin1String("check")) {
        return CheckCommand(words, out, err);
    }
    // dump and write take no options, so Files refuses any "-" word before "--" and leaves only
    // file names.
    const std::optional<QStringList> files = Files(command, words, err);
    if (!files) {
        return kToolUsage;
    }
    if (command == QLatin1String("dump")) {
        // Exactly one file is required, and more than one is a usage error rather than several
        // dumps.
        return files->size() != 1 ? Usage(err, "dump takes one FILE")
                                  : Dump(files->at(0), out, err);
    }
    return files->size() != 1 ? Usage(err, "write takes one OUT.sch")
                              : Write(files->at(0), in, err);
}

}  // namespace quorvane
