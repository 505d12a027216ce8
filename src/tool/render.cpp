/*
 * Implements the render command, which draws one car's diagram, the train strip or the measurement
 * sheet of a scheme file. Render parses its own options and requires exactly one view, with only
 * the options that view takes. It then checks the columns, the scale, the output suffix and that
 * the output is not the input, all before the scheme is loaded. A car or strip picture is encoded
 * in memory and goes either to standard output or through an AtomicFileWriter that is opened
 * before drawing and committed after the write. A sheet goes to ExportTrainSheet for a file, or to
 * DrawTrainSheet for standard output. Each refusal is thrown as a Failure and caught once at the
 * end of Render.
 */
#include "tool/render.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "fileio/desktop_language.h"
#include "fileio/save_file.h"
#include "model/parameter_entry.h"
#include "model/problems.h"
#include "qpainter/render_image.h"
#include "schemefile/scheme_reader.h"
#include "sheet/sheet_columns.h"
#include "sheet/sheet_export.h"
#include "sheet/train_sheet.h"
#include "tool/tool.h"

namespace quorvane {

namespace {

// Thrown by the helpers and by Render, and caught only by Render's catch. code is the exit code
// Render returns, and kToolUsage also prints the pointer to --help.
struct Failure {
    int code;
    std::string message;
};

// A 1-based number an option gives, and its text for messages.
struct Index {
    // The parsed number, or INT_MAX when the text is a run of digits too long for an int.
    int value;
    // The option's text exactly as typed, so that messages echo it rather than the parsed value.
    std::string text;
};

// The number an option gives, if it is given. Digits too many for an int
// stand for a number beyond every scheme, so that they are reported as out
// of range, as written.
std::optional<Index> Number(const QCommandLineParser& parser, const QString& option) {
    if (!parser.isSet(option)) {
        return std::nullopt;
    }
    const QString text = parser.value(option);
    bool ok = false;
    // toInt fails both on "99999999999" (overflow) and on "12x". The all-digits test below tells
    // these apart: the first becomes INT_MAX and later fails InRange with "outside 1..N", not a
    // usage error. A sign such as "-3" parses here and is caught by InRange instead.
    int value = text.toInt(&ok);
    if (!ok && !text.isEmpty() &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) {
        ok = true;
        value = INT_MAX;
    }
    // Reached for text with a non-digit, e.g. "--car abc", and for an empty value, which the
    // all-digits test skips on purpose.
    if (!ok) {
        throw Failure{kToolUsage, "--" + option.toStdString() + " takes a number, not '" +
                                      AsWritten(text.toStdString()) + "'"};
    }
    return Index{value, text.toStdString()};
}

// The device pixel ratio the picture is drawn at: 1 to 8, fractions too.
constexpr double kMaxScale = 8;
double Scale(const QCommandLineParser& parser, const QString& option) {
    if (!parser.isSet(option)) {
        return 1;
    }
    bool ok = false;
    const double value = parser.value(option).toDouble(&ok);
    // The negated range test also refuses NaN, for which both comparisons are false. A fraction
    // such as 1.5 passes.
    if (!ok || !(value >= 1 && value <= kMaxScale)) {
        throw Failure{kToolUsage, "--scale takes a number from 1 to 8, not '" +
                                      parser.value(option).toStdString() + "'"};
    }
    return value;
}

// The sheet's language (as the editor decides it when not given), page
// size and orientation.
SheetOptions SheetOptionsOf(const QCommandLineParser& parser, const QString& lang,
                            const QString& pageSize, const QString& landscape) {
    SheetOptions options;
    // The desktop's language is the default, replaced only when --lang is given. Its value must be
    // exactly "ru" or "en", in lower case, unlike the page size below.
    options.language = DesktopLanguage();
    if (parser.isSet(lang)) {
        const QString value = parser.value(lang);
        if (value != QLatin1String("ru") && value != QLatin1String("en")) {
            throw Failure{kToolUsage, "--lang takes ru or en, not '" + value.toStdString() + "'"};
        }
        options.language = value == QLatin1String("ru") ? Language::Russian : Language::English;
    }
    if (parser.isSet(pageSize)) {
        const QString value = parser.value(pageSize);
        // Page-size names compare without regard to case, so "a4" and "LETTER" are accepted.
        if (value.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0) {
            options.pageSize = QPageSize::A4;
        } else if (value.compare(QLatin1String("A3"), Qt::CaseInsensitive) == 0) {
            options.pageSize = QPageSize::A3;
        } else if (value.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0) {
            options.pageSize = QPageSize::Letter;
        } else {
            throw Failure{kToolUsage,
                          "--page-size takes A4, A3 or Letter, not '" + value.toStdString() + "'"};
        }
    }
    // A flag: being present alone sets landscape.
    options.landscape = parser.isSet(landscape);
    return options;
}

// The value is 1-based. A failure here is kToolFailed, not a usage error, since the option was
// well formed but the scheme lacks that number. With last 0 every value fails, e.g. "car 1 is
// outside 1..0".
void InRange(const Index& index, int last, const std::string& what) {
    if (index.value < 1 || index.value > last) {
        throw Failure{kToolFailed, what + " " + AsWritten(index.text) + " is outside 1.." +
                                       std::to_string(last)};
    }
}

// Called only when --car or --walk is set, so without walk the car option is present. The command
// line counts from 1, while CarViewOf takes 0-based indexes.
QImage CarPicture(const Scheme& scheme, const std::optional<Index>& car,
                  const std::optional<Index>& walk, double scale) {
    if (!walk) {
        InRange(*car, scheme.state.carCount, "car");
        return RenderCarView(CarViewOf(scheme, car->value - 1), scale);
    }
    // The walk that Set builds on the file's layout; the scheme stays as loaded.
    WalkOrder order;
    // BuildWalk fills order and returns how many entries it holds, which is the range walk
    // positions are checked against.
    const int length = BuildWalk(scheme, order);
    InRange(*walk, length, "walk position");
    // Position K is entry K-1: --walk 5 reads order[4].
    const WalkEntry at = order[static_cast<std::size_t>(walk->value - 1)];
    // --car is optional with --walk, but when given it must agree. For example, --car 2 --walk 5
    // with order[4] on car index 2 fails with "walk position 5 is on car 3, not car 2".
    if (car && car->value != at.car + 1) {
        throw Failure{kToolFailed, "walk position " + AsWritten(walk->text) + " is on car " +
                                       std::to_string(at.car + 1) + ", not car " +
                                       AsWritten(car->text)};
    }
    // The walk entry supplies both the car and the axle, so this view is drawn for that axle's
    // position.
    return RenderCarView(CarViewOf(scheme, at.car, at.axle), scale);
}

// Without --current, the scheme's stored current car is used. Without --hover, -1 is passed. The
// problem list is recomputed from the scheme on every call and reduced to the cars that have one.
QImage Strip(const Scheme& scheme, const std::optional<Index>& current,
             const std::optional<Index>& hover, double scale) {
    const int cars = scheme.state.carCount;
    if (current) {
        InRange(*current, cars, "car");
    }
    if (hover) {
        InRange(*hover, cars, "hovered car");
    }
    return RenderTrainStrip(scheme, current ? current->value - 1 : scheme.state.currentCar,
                            hover ? hover->value - 1 : -1, CarsWithProblems(FindProblems(scheme)),
                            scale);
}

// Where the output goes, for messages.
std::string Shown(const QString& path) {
    // Messages name the standard-output case in words rather than printing the "-" given to -o.
    return path == QLatin1String(kStandardOutputName) ? "standard output" : path.toStdString();
}

// The format the suffix of a car's or the strip's picture names, as
// QImageWriter calls it; PNG for standard output. (A sheet has its own rule.)
QByteArray OutputFormat(const QString& path) {
    // Standard output always gets PNG, whatever else was asked.
    if (path == QLatin1String(kStandardOutputName)) {
        return "png";
    }
    // The suffix is lowercased, so "car.PNG" gives "png". A name with no suffix gives an empty
    // format, which matches no writer and is refused below.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (QImageWriter::supportedImageFormats().contains(format)) {
        return format;
    }
    QStringList suffixes;
    for (const QByteArray& known : QImageWriter::supportedImageFormats()) {
        suffixes << QStringLiteral(".") + QString::fromLatin1(known);
    }
    // The message lists every format QImageWriter can write, each as a suffix with a dot, so the
    // user sees what would be accepted.
    throw Failure{kToolFailed, path.toStdString() + ": no picture format goes by the suffix '" +
                                   QFileInfo(path).suffix().toStdString() + "'; use one of " +
                                   suffixes.join(QStringLiteral(", ")).toStdString()};
}

// The whole image is encoded into memory first, so an encoding failure throws before any byte
// reaches the file or standard output.
QByteArray Encoded(const QImage& image, const QByteArray& format, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        throw Failure{kToolFailed, Shown(path) + ": the picture cannot be made as " +
                                       format.toUpper().toStdString() + ": " +
                                       writer.errorString().toStdString()};
    }
    return bytes;
}

// Marked noreturn so that callers can treat each failing branch as ending there.
[[noreturn]] void CannotWrite(const QString& path, const QString& reason) {
    throw Failure{kToolFailed, path.toStdString() + ": cannot be written: " + reason.toStdString()};
}

[[noreturn]] void SheetNotExported(const QString& path, const SheetExportFailure& failure) {
    using Kind = SheetExportFailure::Kind;
    // Open and write failures get the "cannot be written:" prefix. Any other kind, such as a
    // refused suffix, shows its reason alone.
    if (failure.kind == Kind::CannotOpen || failure.kind == Kind::CannotWrite) {
        CannotWrite(path, failure.reason);
    }
    throw Failure{kToolFailed, path.toStdString() + ": " + failure.reason.toStdString()};
}

}  // namespace

// Returns the exit code. out receives only the encoded picture or sheet bytes when -o is standard
// output; err receives every message.
int Render(const QStringList& words, std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    const QString car = QStringLiteral("car");
    const QString walk = QStringLiteral("walk");
    const QString strip = QStringLiteral("strip");
    const QString sheet = QStringLiteral("sheet");
    const QString current = QStringLiteral("current");
    const QString hover = QStringLiteral("hover");
    const QString output = QStringLiteral("o");
    const QString scale = QStringLiteral("scale");
    const QString lang = QStringLiteral("lang");
    const QString pageSize = QStringLiteral("page-size");
    const QString landscape = QStringLiteral("landscape");
    const QString columns = QStringLiteral("columns");
    parser.addOptions({{lang, QString(), QStringLiteral("LANG")},
                       {columns, QString(), QStringLiteral("NAMES")},
                       {pageSize, QString(), QStringLiteral("SIZE")},
                       {landscape, QString()},
                       {car, QString(), QStringLiteral("N")},
                       {walk, QString(), QStringLiteral("K")},
                       {strip, QString()},
                       {sheet, QString()},
                       {current, QString(), QStringLiteral("N")},
                       {hover, QString(), QStringLiteral("M")},
                       {output, QString(), QStringLiteral("IMAGE")},
                       {scale, QString(), QStringLiteral("F")}});
    try {
        // "render" is put in front because QCommandLineParser takes the first element as the
        // program name.
        if (!parser.parse(QStringList{QStringLiteral("render")} + words)) {
            throw Failure{kToolUsage, parser.errorText().toStdString()};
        }
        if (parser.positionalArguments().isEmpty()) {
            throw Failure{kToolUsage, "render needs a FILE"};
        }
        // --walk alone also counts as the car view, since CarPicture can take the car from the
        // walk position.
        const bool carView = parser.isSet(car) || parser.isSet(walk);
        const bool stripView = parser.isSet(strip);
        const bool sheetView = parser.isSet(sheet);
        // The booleans are summed as ints, so exactly one view must be chosen. Beyond that, -o and
        // exactly one FILE are required, --current and --hover need --strip, and the four sheet
        // options need --sheet.
        if (carView + stripView + sheetView != 1 || !parser.isSet(output) ||
            parser.positionalArguments().size() != 1 ||
            (!stripView && (parser.isSet(current) || parser.isSet(hover))) ||
            (!sheetView && (parser.isSet(lang) || parser.isSet(pageSize) ||
                            parser.isSet(landscape) || parser.isSet(columns)))) {
            throw Failure{kToolUsage,
                          "render takes FILE --car N [--walk K] [--scale F] -o IMAGE, FILE "
                          "--strip [--current N] [--hover M] [--scale F] -o IMAGE, or FILE "
                          "--sheet [--lang ru|en] [--page-size A4|A3|Letter] [--landscape] "
                          "[--columns \"A,B,C\"] [--scale F] -o SHEET"};
        }
        // Checked with the other options, before anything is read or written.
        QStringList columnNames;
        if (parser.isSet(columns)) {
            columnNames = SplitSheetColumns(parser.value(columns));
            if (const std::optional<QString> problem = SheetColumnsProblem(columnNames)) {
                throw Failure{kToolUsage, "--columns: " + problem->toStdString()};
            }
        }
        // Parsed before loading, so a bad --scale is a usage error even when FILE cannot be read.
        const double ratio = Scale(parser, scale);
        const QString path = parser.value(output);
        const bool toStandardOutput = path == QLatin1String(kStandardOutputName);
        // A sheet's suffix is checked before the scheme is even loaded, as a
        // picture's is.
        QByteArray format = "png";
        // For a sheet written to a file, SheetPathRefusal judges the suffix and format stays "png"
        // unused. A sheet sent to standard output, and every picture, take the format from
        // OutputFormat.
        if (sheetView && !toStandardOutput) {
            if (const std::optional<SheetExportFailure> refusal = SheetPathRefusal(path)) {
                SheetNotExported(path, *refusal);
            }
        } else {
            format = OutputFormat(path);
        }
        // Skipped for standard output, which can never be the input file.
        if (!toStandardOutput) {
            if (std::optional<std::string> refusal =
                    OutputOverInput(path, parser.positionalArguments()[0])) {
                throw Failure{kToolFailed, std::move(*refusal)};
            }
        }
        // LoadOrReport prints its own message, so this returns the code directly, without a
        // Failure and without the help hint.
        const std::unique_ptr<Scheme> scheme = LoadOrReport(parser.positionalArguments()[0], err);
        if (!scheme) {
            return kToolFailed;
        }
        if (sheetView) {
            // Unlike --columns, the --lang and --page-size values are checked here, after the
            // scheme has been loaded.
            SheetOptions options = SheetOptionsOf(parser, lang, pageSize, landscape);
            options.scale = ratio;
            options.columns = columnNames;
            // Only the input's file name, without its folder, is given to the sheet.
            options.fileName = QFileInfo(parser.positionalArguments()[0]).fileName();
            if (!toStandardOutput) {
                if (const std::optional<SheetExportFailure> failure =
                        ExportTrainSheet(*scheme, path, options)) {
                    SheetNotExported(path, *failure);
                }
                // ExportTrainSheet writes the file itself, so the AtomicFileWriter below serves
                // only the car and strip pictures.
                return kToolOk;
            }
            QByteArray bytes;
            // A sheet sent to standard output is drawn as PNG into bytes, since format is "png"
            // here.
            if (const std::optional<QString> error =
                    DrawTrainSheet(*scheme, format, options, bytes)) {
                throw Failure{kToolFailed, Shown(path) + ": " + error->toStdString()};
            }
            out.write(bytes.constData(), bytes.size());
            return kToolOk;
        }
        // Opened before drawing: a folder that is missing or locked shows at once.
        AtomicFileWriter file(path);
        // For standard output the writer is constructed but never opened, written or committed.
        if (!toStandardOutput) {
            if (const std::optional<SaveFailure> failure = file.Open()) {
                CannotWrite(path, failure->reason);
            }
        }
        // The car, walk, current and hover numbers are parsed only here, after the scheme is
        // loaded and the output opened. A non-numeric --car therefore still exits with kToolUsage,
        // but only at this point.
        const QByteArray bytes =
            Encoded(carView ? CarPicture(*scheme, Number(parser, car), Number(parser, walk), ratio)
                            : Strip(*scheme, Number(parser, current), Number(parser, hover), ratio),
                    format, path);
        if (toStandardOutput) {
            out.write(bytes.constData(), bytes.size());
            return kToolOk;
        }
        // A view over the encoded bytes, handed to Write without a copy.
        const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // Write and then Commit must both succeed. A failure at either step is reported as "cannot
        // be written" with the writer's reason.
        if (std::optional<SaveFailure> failure = file.Write(view)) {
            CannotWrite(path, failure->reason);
        }
        if (std::optional<SaveFailure> failure = file.Commit()) {
            CannotWrite(path, failure->reason);
        }
    } catch (const Failure& failure) {
        // Usage errors also suggest --help. kToolFailed errors print the message alone.
        err << "quorvane-tool render: " << failure.message << '\n';
        if (failure.code == kToolUsage) {
            err << "Try 'quorvane-tool --help'.\n";
        }
        return failure.code;
    }
    // Reached only after a successful Commit of a car or strip picture to a file. Every other
    // success returns earlier.
    return kToolOk;
}

}  // namespace quorvane
