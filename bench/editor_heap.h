// The heap as the editor's is once its window has drawn.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

namespace quorvane::bench {

// glibc gives a freed block above its mmap threshold back to the system and
// then raises the threshold, as it does when the editor drops its first
// strip image. Without this, a benchmark in a fresh process whose
// allocations pass the first threshold (128 KB) maps and faults in their
// pages anew each time, and its figure would depend on what ran before it.
inline void SettleHeapAsInTheEditor() {
    auto image = std::make_unique<char[]>(std::size_t{800} * 102 * 4);
    benchmark::DoNotOptimize(image.get());
}

}  // namespace quorvane::bench
