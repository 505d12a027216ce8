/*
 * Writes a scheme's measurement plan as CSV, one row per wheel in the order WheelOrder gives,
 * after a header. The same file holds the plan command, which loads the scheme and sends that CSV
 * to standard output or into a file. Plan checks its arguments and the output path before loading
 * anything, then hands MeasurementPlan to WriteCsvOutput, which supplies the send the rows go
 * through.
 */
#include "tool/measurement_plan.h"

#include <QCommandLineParser>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "model/wheel_order.h"
#include "tool/csv_output.h"
#include "tool/tool.h"

namespace quorvane {

bool MeasurementPlan(const Scheme& scheme, PlanOptions options,
                     const std::function<bool(std::string_view)>& send) {
    CsvStream csv(options.spreadsheetSafe, send);
    for (const char* header : {"position", "car", "orientation", "axle", "side", "series",
                               "car number", "axle name", "wheel-set name", "run"}) {
        csv.Field(header);
    }
    csv.EndRow();
    int position = 0;
    for (const WheelEntry& entry : WheelOrder(scheme)) {
        // Once a send has failed the stream stays stopped, so the loop ends instead of building
        // rows that nobody receives.
        if (!csv.Ok()) {
            break;
        }
        const CarRecord& car = scheme.cars[static_cast<std::size_t>(entry.car)];
        const AxleSlot& axle = car.axles[static_cast<std::size_t>(entry.axle)];
        // Counted from 1 over the whole train, the same way the sheet numbers the wheels on the
        // car diagrams.
        csv.Field(std::to_string(++position));
        // The entry's car and axle count from 0; the plan shows them from 1.
        csv.Field(std::to_string(entry.car + 1));
        csv.Field(car.inverted ? "inverted" : "direct");
        csv.Field(std::to_string(entry.axle + 1));
        // Any side other than kLeftSide is written as "r".
        csv.Field(entry.side == kLeftSide ? "l" : "r");
        csv.SchemeField(car.series);
        csv.SchemeField(car.carNumber);
        csv.SchemeField(axle.axleName);
        // What the file's entry holds: in inverted cars of types 5 and 6 the
        // other wheel's name.
        csv.SchemeField(axle.sides[static_cast<std::size_t>(entry.nameSide)].wheelSetName);
        csv.SchemeField(axle.run);
        csv.EndRow();
    }
    return csv.Finish();
}

int Plan(const QStringList& words, std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    const QCommandLineOption output(QStringLiteral("o"), QString(), QStringLiteral("CSV"));
    const QCommandLineOption spreadsheetSafe(QStringLiteral("spreadsheet-safe"));
    parser.addOptions({output, spreadsheetSafe});
    // Bad options and more than one FILE share a single usage message.
    if (!parser.parse(QStringList{QStringLiteral("plan")} + words) ||
        parser.positionalArguments().size() > 1) {
        err << "quorvane-tool plan: plan takes FILE [--spreadsheet-safe] [-o CSV]\n"
               "Try 'quorvane-tool --help'.\n";
        return kToolUsage;
    }
    if (parser.positionalArguments().isEmpty()) {
        err << "quorvane-tool: plan needs a FILE\nTry 'quorvane-tool --help'.\n";
        return kToolUsage;
    }
    const QString input = parser.positionalArguments()[0];
    const QString path = parser.value(output);
    const bool toStandardOutput =
        !parser.isSet(output) || path == QLatin1String(kStandardOutputName);
    // Refused before anything is read: a plan is CSV, and a .sch file is a
    // scheme, even one that is not there yet.
    if (!toStandardOutput) {
        if (const std::optional<std::string> refusal = CsvPathRefusal(path, "a plan")) {
            err << "quorvane-tool plan: " << *refusal << '\n';
            return kToolFailed;
        }
        // Like the .sch check, this refusal comes before the scheme is read, so nothing is loaded
        // for a plan that cannot be written.
        if (const std::optional<std::string> refusal = OutputOverInput(path, input)) {
            err << "quorvane-tool plan: " << *refusal << '\n';
            return kToolFailed;
        }
    }
    // LoadOrReport is given err for its message; a scheme that does not load ends the command as
    // failed.
    const std::unique_ptr<Scheme> scheme = LoadOrReport(input, err);
    if (!scheme) {
        return kToolFailed;
    }
    const PlanOptions options{.spreadsheetSafe = parser.isSet(spreadsheetSafe)};
    // MeasurementPlan's own result is dropped here: WriteCsvOutput learns of a failed send through
    // the send it made itself.
    return WriteCsvOutput(parser.isSet(output) ? std::optional(path) : std::nullopt, out, err,
                          [&](const CsvSend& send) { MeasurementPlan(*scheme, options, send); });
}

}  // namespace quorvane
