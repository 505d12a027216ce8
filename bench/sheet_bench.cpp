// The measurement sheet of the largest train (40 cars of 16 axles, every
// text 20 bytes) drawn to PDF, as quorvane-tool render --sheet and the
// editor's export draw it: its time and its size.
#include <benchmark/benchmark.h>

#include "sheet/sheet_columns.h"
#include "sheet/train_sheet.h"
#include "trains.h"

namespace quorvane::bench {
namespace {

// The largest train's sheet as PDF, its size in bytes as a counter.
void SheetPdfOfLargestTrain(benchmark::State& state, const SheetOptions& options) {
    const std::unique_ptr<Scheme> scheme = LargestTrain(5);
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        if (DrawTrainSheet(*scheme, "pdf", options, bytes)) {
            state.SkipWithError("the sheet was not drawn");
            return;
        }
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["output_bytes"] = static_cast<double>(size);
}

void BM_SheetPdfLargest(benchmark::State& state) {
    SheetPdfOfLargestTrain(state, SheetOptions{});
}

BENCHMARK(BM_SheetPdfLargest)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The same with the most blank columns a sheet has, each name as long as a
// name may be: the most cells and header lines to lay out and draw.
void BM_SheetPdfLargestSixColumns(benchmark::State& state) {
    SheetOptions options;
    for (int i = 0; i < kMostSheetColumns; ++i) {
        options.columns << QStringLiteral("Column %1 ")
                               .arg(i + 1)
                               .leftJustified(kLongestSheetColumnName, QLatin1Char('x'));
    }
    SheetPdfOfLargestTrain(state, options);
}

BENCHMARK(BM_SheetPdfLargestSixColumns)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace quorvane::bench
