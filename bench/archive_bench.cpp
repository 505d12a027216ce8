// The archive over the benchmark archive (10,000 files): quorvane-tool
// history of one name from outside, and the first index in this process,
// walk included, on the calling thread; both against quorvane-tool check of
// the same files.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QString>
#include <chrono>
#include <string>
#include <vector>

#include "archive/archive_index.h"
#include "archive/archive_walk.h"
#include "child_process.h"
#include "scratch_files.h"
#include "trains.h"

namespace quorvane::bench {
namespace {

// A wheel-set name of the archive, on the first axle of every seventh
// file's first car and on other axles besides: texts of three ASCII
// characters, so that it passes any command line as it is.
std::string WheelSetName() {
    return MixedTrain(1)->cars[0].axles[0].sides[kLeftSide].wheelSetName;
}

// Large blocks come from mmap and count apart.
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

void BM_ToolHistory(benchmark::State& state) {
    if (ArchiveFiles().empty()) {
        state.SkipWithError("cannot write the archive");
        return;
    }
    for (auto _ : state) {
        const ChildRun run = RunChild(
            {QUORVANE_TOOL, "history", WheelSetName(), "--archive", ArchiveFolder().string()}, {},
            ScratchFolder().string(), std::nullopt);
        if (run.exitCode != 0) {
            state.SkipWithError("quorvane-tool history did not find the name");
            break;
        }
        state.SetIterationTime(run.seconds);
    }
}

void BM_ArchiveIndex(benchmark::State& state) {
    if (ArchiveFiles().empty()) {
        state.SkipWithError("cannot write the archive");
        return;
    }
    const QString folder = QString::fromStdString(ArchiveFolder().string());
    for (auto _ : state) {
        const double heapBefore = HeapInUse();
        const auto start = std::chrono::steady_clock::now();
        const ArchiveIndex index =
            BuildArchiveIndex(ListArchive(folder, {QString(), kEditorArchiveLimit, {}}));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (index.Files().size() != ArchiveFiles().size() || index.SkippedCount() != 0) {
            state.SkipWithError("the index did not take every file");
            break;
        }
        state.SetIterationTime(took.count());
        // What the index holds on to, for the editor's memory.
        state.counters["heap_bytes"] = HeapInUse() - heapBefore;
        state.counters["axles"] = static_cast<double>(index.AxleCount());
        state.counters["appearances"] =
            static_cast<double>(index.Appearances(WheelSetName()).size());
    }
}

BENCHMARK(BM_ToolHistory)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ArchiveIndex)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace quorvane::bench
