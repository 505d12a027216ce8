/*
 * Lists, as CSV, every axle in an archive of scheme files where one of the requested wheel-set
 * names appears. History parses the arguments, encodes, trims and removes duplicates from the
 * names, and checks the folder and the output path. It then reads every file of the archive, and
 * Rows.Take turns each match into CSV at once, recording where that CSV sits in one shared buffer.
 * Rows.Send sorts the small row records and copies their slices out after a header. Names found
 * nowhere are reported only after the output is written, and they turn the exit code into a
 * failure.
 */
#include "tool/history.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "archive/archive_index.h"
#include "archive/archive_read.h"
#include "archive/archive_walk.h"
#include "fileio/scheme_text.h"
#include "model/problems.h"
#include "tool/csv_output.h"
#include "tool/tool.h"

namespace quorvane {

namespace {

// Texts for the streams are put into the local 8-bit encoding.
std::string Local(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

// Every argument problem ends the same way: the message, a pointer to --help, and the usage exit
// code.
int HistoryUsage(std::ostream& err, const std::string& problem) {
    err << "quorvane-tool history: " << problem << "\nTry 'quorvane-tool --help'.\n";
    return kToolUsage;
}

// One row of the listing: where it sorts, and its CSV among all rows'.
struct Row {
    // An index into the requested names, so sorting by it keeps the order the user gave the names
    // in.
    std::size_t name = 0;  // which of the names asked for
    FileTime date = 0;
    QString file;
    int car = 0;
    int axle = 0;
    // offset and size pick this row's bytes out of Rows' shared CSV buffer; size is filled in once
    // the row's fields are written.
    std::size_t offset = 0;  // in the rows' CSV
    std::size_t size = 0;
};

// The file's local date, as ISO 8601.
std::string Date(FileTime time) {
    // Dividing by a million gives milliseconds, so FileTime is read as nanoseconds since the
    // epoch; fromMSecsSinceEpoch gives local time, hence the local date.
    return QDateTime::fromMSecsSinceEpoch(time / 1000000)
        .date()
        .toString(Qt::ISODate)
        .toStdString();
}

// The rows as they are found, each made into CSV at once and kept in one
// buffer, so that thousands of rows do not scatter small texts over the
// heap that every file's reading then has to search.
class Rows {
public:
    // The stream sends into append_, which only appends to csv_ and never returns false, so every
    // row's CSV ends up in csv_.
    Rows(const std::vector<std::string>& names, bool spreadsheetSafe)
        : names_(names),
          spreadsheetSafe_(spreadsheetSafe),
          append_([this](std::string_view block) {
              csv_.append(block);
              return true;
          }),
          stream_(spreadsheetSafe, append_) {}

    // A name gives at most one row per axle: the first side that matches ends the side loop. After
    // EndRow, Finish flushes the stream's buffer into csv_, so csv_.size() then marks the row's
    // true end and its size can be measured.
    void Take(const ArchiveFile& file, const Scheme& scheme) {
        std::string date;  // made for the file's first row only
        for (int c = 0; c < scheme.state.carCount; ++c) {
            const CarRecord& car = scheme.cars[static_cast<std::size_t>(c)];
            for (int a = 0; a < car.axleCount; ++a) {
                const AxleSlot& axle = car.axles[static_cast<std::size_t>(a)];
                for (std::size_t n = 0; n < names_.size(); ++n) {
                    for (const WheelSide& side : axle.sides) {
                        if (!IsName(side.wheelSetName, names_[n])) {
                            continue;
                        }
                        // The date text is made at the first match only, so a file with no match
                        // costs no conversion.
                        if (date.empty()) {
                            date = Date(file.time);
                        }
                        rows_.push_back(
                            {n, file.time, file.relativePath, c + 1, a + 1, csv_.size(), 0});
                        stream_.SchemeField(side.wheelSetName);
                        stream_.Field(date);
                        stream_.Field(file.relativePath.toStdString());
                        stream_.SchemeField(scheme.fileName);
                        stream_.Field(std::to_string(c + 1));
                        stream_.SchemeField(car.carNumber);
                        stream_.Field(car.inverted ? "inverted" : "direct");
                        stream_.Field(std::to_string(a + 1));
                        stream_.SchemeField(axle.run);
                        stream_.EndRow();
                        stream_.Finish();
                        rows_.back().size = csv_.size() - rows_.back().offset;
                        // An axle whose two sides both carry the name still gives a single row for
                        // it.
                        break;
                    }
                }
            }
        }
    }

    // A linear scan over all rows; History asks once per name, after the output is written.
    bool Found(std::size_t name) const {
        return std::any_of(rows_.begin(), rows_.end(),
                           [name](const Row& row) { return row.name == name; });
    }

    // Name by name as asked; each oldest first, of one date by file, then
    // car, then axle; after a header row.
    void Send(const CsvSend& send) {
        // Only the Row records move; their CSV stays where Take wrote it. Rows of name 0 all come
        // before those of name 1, whatever order the files were read in.
        std::sort(rows_.begin(), rows_.end(), [](const Row& x, const Row& y) {
            if (x.name != y.name) {
                return x.name < y.name;
            }
            if (x.date != y.date) {
                return x.date < y.date;
            }
            if (x.file != y.file) {
                return x.file < y.file;
            }
            return x.car != y.car ? x.car < y.car : x.axle < y.axle;
        });
        // The header goes through a fresh stream on the real send; if that send fails, no rows
        // follow.
        CsvStream csv(spreadsheetSafe_, send);
        for (const char* header : {"wheel-set name", "date", "file", "scheme name", "car",
                                   "car number", "orientation", "axle", "run"}) {
            csv.Field(header);
        }
        csv.EndRow();
        if (!csv.Finish()) {
            return;
        }
        // Sent in blocks, as plan's rows are.
        constexpr std::size_t kBlock = 64 * 1024;
        // The rows' CSV is already made, so here their slices of csv_ are only copied out and
        // gathered to 64 KiB before each send; a refused send stops the rest.
        std::string block;
        for (const Row& row : rows_) {
            block.append(csv_, row.offset, row.size);
            if (block.size() >= kBlock) {
                if (!send(block)) {
                    return;
                }
                block.clear();
            }
        }
        if (!block.empty()) {
            // The last, partly filled block.
            send(block);
        }
    }

private:
    // Held by reference: the names vector in History must outlive this object.
    const std::vector<std::string>& names_;
    bool spreadsheetSafe_;
    std::string csv_;
    std::vector<Row> rows_;
    // Declared before stream_, so it is built first; stream_ keeps only a reference to it.
    CsvSend append_;
    CsvStream stream_;
};

}  // namespace

int History(const QStringList& words, std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    const QCommandLineOption archive(QStringLiteral("archive"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption output(QStringLiteral("o"), QString(), QStringLiteral("CSV"));
    const QCommandLineOption spreadsheetSafe(QStringLiteral("spreadsheet-safe"));
    parser.addOptions({archive, output, spreadsheetSafe});
    // "history" is put in front because QCommandLineParser takes the first word as the program's
    // name.
    if (!parser.parse(QStringList{QStringLiteral("history")} + words)) {
        return HistoryUsage(err, Local(parser.errorText()) +
                                     " history takes NAME... [--archive DIR] "
                                     "[--spreadsheet-safe] [-o CSV]");
    }
    if (parser.positionalArguments().isEmpty()) {
        return HistoryUsage(err, "history needs at least one wheel-set NAME");
    }
    // The names as the guard compares them: trimmed, then byte for byte;
    // a name asked for twice is listed once.
    std::vector<std::string> names;
    for (const QString& word : parser.positionalArguments()) {
        // Names are matched against the schemes' Windows-1251 bytes, so a name that cannot be
        // encoded could never match and is refused outright.
        const std::optional<std::string> name = EncodeSchemeText(word);
        if (!name) {
            return HistoryUsage(err, "'" + Local(word) +
                                         "': the name holds a character that Windows-1251 "
                                         "cannot store, so no scheme file holds it");
        }
        const std::string trimmed(Trimmed(*name));
        if (trimmed.empty()) {
            return HistoryUsage(err, "a wheel-set NAME is empty");
        }
        // Duplicates keep only their first place, so each index n names one distinct name both in
        // the rows and in the report of names not found.
        if (std::find(names.begin(), names.end(), trimmed) == names.end()) {
            names.push_back(trimmed);
        }
    }
    // Without --archive, the archive is the current folder.
    const QString folder = parser.isSet(archive) ? parser.value(archive) : QStringLiteral(".");
    if (!QFileInfo(folder).isDir()) {
        return HistoryUsage(err, Local(folder) + ": no such folder for --archive");
    }
    const std::optional<QString> path =
        parser.isSet(output) ? std::optional(parser.value(output)) : std::nullopt;
    // "-" means standard output, which is never refused.
    if (path && *path != QLatin1String(kStandardOutputName)) {
        if (const std::optional<std::string> refusal = CsvPathRefusal(*path, "a history")) {
            err << "quorvane-tool history: " << *refusal << '\n';
            return kToolFailed;
        }
    }

    // A skipped file is named as the user can open it.
    const QString prefix = !parser.isSet(archive)              ? QString()
                           : folder.endsWith(QLatin1Char('/')) ? folder
                                                               : folder + QLatin1Char('/');
    ArchiveReadOptions options;
    // Skips are reported with the --archive folder in front, and with no prefix for the current
    // folder, so the printed path opens from where the command ran.
    options.skipped = [&](const ArchiveSkip& skip) {
        err << "quorvane-tool history: " << Local(prefix + skip.relativePath) << ": "
            << Local(skip.reason) << " (skipped)\n";
    };
    const ArchiveListing listing = ListArchive(folder);
    // Folders the listing could not open are reported the same way as files skipped while reading.
    for (const ArchiveSkip& skip : listing.unreadFolders) {
        options.skipped(skip);
    }
    Rows rows(names, parser.isSet(spreadsheetSafe));
    ReadArchiveFiles(
        listing.files, options,
        [&rows](const ArchiveFile& file, const Scheme& scheme) { rows.Take(file, scheme); });
    // The listing is written first, so a missing name does not stop the rows that were found.
    const int written =
        WriteCsvOutput(path, out, err, [&rows](const CsvSend& send) { rows.Send(send); });
    bool allFound = true;
    for (std::size_t n = 0; n < names.size(); ++n) {
        if (!rows.Found(n)) {
            err << "quorvane-tool history: wheel set '" << Local(DecodeSchemeText(names[n]))
                << "' is not in the archive\n";
            allFound = false;
        }
    }
    // A write failure's code wins; otherwise any name found nowhere makes the command fail, even
    // though its CSV was written.
    return written != kToolOk ? written : allFound ? kToolOk : kToolFailed;
}

}  // namespace quorvane
