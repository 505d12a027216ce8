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

std::string Local(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

int HistoryUsage(std::ostream& err, const std::string& problem) {
    err << "quorvane-tool history: " << problem << "\nTry 'quorvane-tool --help'.\n";
    return kToolUsage;
}

struct Found {
    std::size_t name = 0;  // which of the names asked for
    std::string heldName;  // as the file holds it
    Appearance appearance;
};

// The file's local date, as ISO 8601.
std::string Date(FileTime time) {
    return QDateTime::fromMSecsSinceEpoch(time / 1000000)
        .date()
        .toString(Qt::ISODate)
        .toStdString();
}

void WriteRows(const std::vector<Found>& rows, bool spreadsheetSafe, const CsvSend& send) {
    CsvStream csv(spreadsheetSafe, send);
    for (const char* header : {"wheel-set name", "date", "file", "scheme name", "car",
                               "car number", "orientation", "axle", "run"}) {
        csv.Field(header);
    }
    csv.EndRow();
    for (const Found& row : rows) {
        if (!csv.Ok()) {
            break;
        }
        const Appearance& a = row.appearance;
        csv.SchemeField(row.heldName);
        csv.Field(Date(a.date));
        csv.Field(a.file.toStdString());
        csv.SchemeField(a.schemeName);
        csv.Field(std::to_string(a.car));
        csv.SchemeField(a.carNumber);
        csv.Field(a.inverted ? "inverted" : "direct");
        csv.Field(std::to_string(a.axle));
        csv.SchemeField(a.run);
        csv.EndRow();
    }
    csv.Finish();
}

}  // namespace

int History(const QStringList& words, std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    const QCommandLineOption archive(QStringLiteral("archive"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption output(QStringLiteral("o"), QString(), QStringLiteral("CSV"));
    const QCommandLineOption spreadsheetSafe(QStringLiteral("spreadsheet-safe"));
    parser.addOptions({archive, output, spreadsheetSafe});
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
        if (std::find(names.begin(), names.end(), trimmed) == names.end()) {
            names.push_back(trimmed);
        }
    }
    const QString folder = parser.isSet(archive) ? parser.value(archive) : QStringLiteral(".");
    if (!QFileInfo(folder).isDir()) {
        return HistoryUsage(err, Local(folder) + ": no such folder for --archive");
    }
    const std::optional<QString> path =
        parser.isSet(output) ? std::optional(parser.value(output)) : std::nullopt;
    if (path && *path != QLatin1String(kStandardOutputName)) {
        if (const std::optional<std::string> refusal = CsvPathRefusal(*path, "a history")) {
            err << "quorvane-tool history: " << *refusal << '\n';
            return kToolFailed;
        }
    }

    // A skipped file is named as the user can open it.
    const QString prefix = !parser.isSet(archive) ? QString()
                           : folder.endsWith(QLatin1Char('/')) ? folder
                                                               : folder + QLatin1Char('/');
    ArchiveReadOptions options;
    options.skipped = [&](const ArchiveSkip& skip) {
        err << "quorvane-tool history: " << Local(prefix + skip.relativePath) << ": "
            << Local(skip.reason) << " (skipped)\n";
    };
    const ArchiveListing listing = ListArchive(folder);
    for (const ArchiveSkip& skip : listing.unreadFolders) {
        options.skipped(skip);
    }
    std::vector<Found> rows;
    ReadArchiveFiles(listing.files, options, [&](const ArchiveFile& file, const Scheme& scheme) {
        for (int c = 0; c < scheme.state.carCount; ++c) {
            const CarRecord& car = scheme.cars[static_cast<std::size_t>(c)];
            for (int a = 0; a < car.axleCount; ++a) {
                const AxleSlot& axle = car.axles[static_cast<std::size_t>(a)];
                for (std::size_t n = 0; n < names.size(); ++n) {
                    if (!CarriesName(axle, names[n])) {
                        continue;
                    }
                    const bool left = Trimmed(axle.sides[kLeftSide].wheelSetName) == names[n];
                    rows.push_back({n,
                                    axle.sides[static_cast<std::size_t>(left ? kLeftSide
                                                                             : kRightSide)]
                                        .wheelSetName,
                                    AppearanceAt(file, scheme, c, a)});
                }
            }
        }
    });
    // Name by name as asked; each oldest first, of one date by file, then
    // car, then axle.
    std::sort(rows.begin(), rows.end(), [](const Found& x, const Found& y) {
        const Appearance& a = x.appearance;
        const Appearance& b = y.appearance;
        if (x.name != y.name) {
            return x.name < y.name;
        }
        if (a.date != b.date) {
            return a.date < b.date;
        }
        if (a.file != b.file) {
            return a.file < b.file;
        }
        return a.car != b.car ? a.car < b.car : a.axle < b.axle;
    });
    const int written = WriteCsvOutput(path, out, err, [&](const CsvSend& send) {
        WriteRows(rows, parser.isSet(spreadsheetSafe), send);
    });
    bool allFound = true;
    for (std::size_t n = 0; n < names.size(); ++n) {
        if (std::none_of(rows.begin(), rows.end(), [n](const Found& row) { return row.name == n; })) {
            err << "quorvane-tool history: wheel set '" << Local(DecodeSchemeText(names[n]))
                << "' is not in the archive\n";
            allFound = false;
        }
    }
    return written != kToolOk ? written : allFound ? kToolOk : kToolFailed;
}

}  // namespace quorvane
