// The problems of the largest train, found again after every change, and
// F8's search through them, which has to stay far below a refresh. Nearly
// every wheel set of that train has a problem: its texts repeat and its
// runs are letters and digits.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "editor_heap.h"
#include "model/problems.h"
#include "trains.h"

namespace quorvane::bench {
namespace {

constexpr int kRepetitions = 15;
// The train of the refresh that the search is compared with.
constexpr int kTypeWithMostMarks = 5;

void BM_FindProblems(benchmark::State& state) {
    const std::unique_ptr<Scheme> scheme = LargestTrain(kTypeWithMostMarks);
    // The list of this train's 1,312 problems takes about 200 KB.
    SettleHeapAsInTheEditor();
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<Problem> problems = FindProblems(*scheme);
        benchmark::DoNotOptimize(problems.data());
        found = problems.size();
    }
    state.counters["problems"] = static_cast<double>(found);
}

// F8 pressed again and again: each search starts where the last one went,
// around the train and back to its start.
void BM_NextProblem(benchmark::State& state) {
    const std::unique_ptr<Scheme> scheme = LargestTrain(kTypeWithMostMarks);
    const std::vector<Problem> problems = FindProblems(*scheme);
    int from = 0;
    for (auto _ : state) {
        const std::optional<int> next = NextProblemInWalk(*scheme, problems, from, true);
        benchmark::DoNotOptimize(next);
        from = next.value_or(0);
    }
}

BENCHMARK(BM_FindProblems)->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(BM_NextProblem)->Repetitions(kRepetitions)->ReportAggregatesOnly();

}  // namespace
}  // namespace quorvane::bench
