/*
 * Keeps the median of each benchmark as runs are reported and, after the run, prints them against
 * the budgets of Figures(), as a table or as JSON. ReportRuns fills medians_, keyed by function
 * name, and then passes every run on to the console reporter. PrintTable and PrintJson both build
 * their rows from medians_ through Rows, one per figure in Figures() order, so they belong after
 * the last run. Only PrintTable tells whether every budgeted figure held.
 */
#include "budget_reporter.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>

#include "figures.h"

namespace quorvane::bench {
namespace {

// Seconds to the figure's unit: "ms" gives 1,000 and "us" 1,000,000; any other unit leaves seconds
// as they are.
double UnitScale(const std::string& unit) {
    if (unit == "ms") {
        return 1e3;
    }
    if (unit == "us") {
        return 1e6;
    }
    return 1;
}

// snprintf cuts a text longer than 63 characters instead of writing past the buffer.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The date of the system clock floored to whole days, which is the UTC date, as YYYY-MM-DD.
std::string Today() {
    const std::chrono::year_month_day day{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

// withinBudget starts true, so a figure without a budget never makes the table fail.
struct Row {
    const Figure& figure;
    std::optional<double> value;  // in the figure's unit
    std::optional<double> ratio;  // to the floor
    bool withinBudget = true;
};

}  // namespace

void BudgetReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" ||
            run.error_occurred) {
            continue;
        }
        // operator[] adds the entry on first sight; a later median of the same function replaces
        // the earlier one, and a counter is taken only when that run has it.
        Median& median = medians_[run.run_name.function_name];
        // The adjusted real time is in the run's unit; dividing by its multiplier gives seconds,
        // e.g. 2.1 in milliseconds (multiplier 1,000) is 0.0021 s.
        median.seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (const auto rss = run.counters.find("resident_bytes"); rss != run.counters.end()) {
            median.residentBytes = rss->second.value;
        }
        if (const auto heap = run.counters.find("heap_bytes"); heap != run.counters.end()) {
            median.heapBytes = heap->second.value;
        }
        if (const auto output = run.counters.find("output_bytes"); output != run.counters.end()) {
            median.outputBytes = output->second.value;
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

namespace {

template <typename Median>
double Value(const Figure& figure, const Median& median) {
    // Megabytes here are MiB: 2,097,152 heap bytes give 2.0.
    switch (figure.measure) {
        case Measure::Time:
            return median.seconds * UnitScale(figure.unit);
        case Measure::ResidentMegabytes:
            return median.residentBytes / (1024.0 * 1024.0);
        case Measure::HeapMegabytes:
            return median.heapBytes / (1024.0 * 1024.0);
        case Measure::OutputMegabytes:
            return median.outputBytes / (1024.0 * 1024.0);
    }
    return 0;
}

template <typename Medians>
std::vector<Row> Rows(const Medians& medians) {
    std::vector<Row> rows;
    for (const Figure& figure : Figures()) {
        Row row{figure, std::nullopt, std::nullopt};
        // A figure whose benchmark did not run, or failed, keeps no value and no ratio.
        if (const auto found = medians.find(figure.benchmark); found != medians.end()) {
            row.value = Value(figure, found->second);
            if (figure.floor != nullptr) {
                if (const auto floor = medians.find(figure.floor);
                    floor != medians.end() && floor->second.seconds > 0) {
                    // The ratio always compares times, even on a memory figure: a 20 us search
                    // over a 1.5 ms refresh gives 0.0133, within a ratio budget of 0.1.
                    row.ratio = found->second.seconds / floor->second.seconds;
                }
            }
        }
        // Both budgets must hold; a missing value or ratio counts as over budget.
        if (figure.budget > 0) {
            row.withinBudget = row.value && *row.value <= figure.budget;
        }
        if (figure.ratioBudget > 0) {
            row.withinBudget = row.withinBudget && row.ratio && *row.ratio <= figure.ratioBudget;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

bool BudgetReporter::PrintTable(std::ostream& out) const {
    char line[256];
    std::snprintf(line, sizeof line, "%-50s %14s %14s %16s  %s\n", "figure", "median", "budget",
                  "ratio to floor", "");
    out << "\nFigures of " << Today() << " (medians)\n" << line;
    bool allWithin = true;
    // Rows is rebuilt from medians_ on each call, so the table and the JSON show the same rows.
    for (const Row& row : Rows(medians_)) {
        const Figure& f = row.figure;
        const std::string unit = f.unit;
        const std::string value = row.value ? Format("%.3f ", *row.value) + unit : "not run";
        const std::string budget = f.budget > 0 ? Format("<= %g ", f.budget) + unit : "";
        // A share of its floor, as F8's search of a refresh, in two digits.
        std::string ratio =
            row.ratio ? Format(*row.ratio < 1 ? "%.2gx" : "%.1fx", *row.ratio) : "";
        if (f.ratioBudget > 0) {
            ratio += Format(" (<= %gx)", f.ratioBudget);
        }
        const bool budgeted = f.budget > 0 || f.ratioBudget > 0;
        std::snprintf(line, sizeof line, "%-50s %14s %14s %16s  %s\n", f.label, value.c_str(),
                      budget.c_str(), ratio.c_str(),
                      !budgeted ? "" : (row.withinBudget ? "ok" : "OVER BUDGET"));
        out << line;
        allWithin = allWithin && row.withinBudget;
    }
    return allWithin;
}

void BudgetReporter::PrintJson(std::ostream& out) const {
    out << "{\n  \"date\": \"" << Today() << "\",\n  \"figures\": [";
    // The first figure follows a bare newline and each later one a comma, so the array has no
    // trailing comma.
    const char* separator = "\n";
    for (const Row& row : Rows(medians_)) {
        const Figure& f = row.figure;
        out << separator << "    {\"figure\": \"" << f.label << "\", \"benchmark\": \""
            << f.benchmark << "\", \"unit\": \"" << f.unit
            << "\", \"median\": " << (row.value ? Format("%.6g", *row.value) : "null");
        if (f.budget > 0) {
            out << ", \"budget\": " << f.budget;
        }
        if (row.ratio) {
            out << ", \"ratio_to_floor\": " << Format("%.4g", *row.ratio);
        }
        if (f.ratioBudget > 0) {
            out << ", \"ratio_budget\": " << f.ratioBudget;
        }
        if (f.budget > 0 || f.ratioBudget > 0) {
            out << ", \"within_budget\": " << (row.withinBudget ? "true" : "false");
        }
        out << "}";
        separator = ",\n";
    }
    out << "\n  ]\n}\n";
}

}  // namespace quorvane::bench
