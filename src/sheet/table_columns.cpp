#include "sheet/table_columns.h"

#include <algorithm>
#include <numeric>

namespace quorvane {

namespace {

// The highest level at or under which the values, each capped at it, sum
// to no more than total.
int CapLevel(std::vector<int> values, int total) {
    std::sort(values.begin(), values.end());
    int below = 0;  // the sum of the values under the level
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < count; ++i) {
        const int level = (std::max(total, 0) - below) / (count - i);
        if (level <= values[static_cast<std::size_t>(i)]) {
            return std::max(level, 0);
        }
        below += values[static_cast<std::size_t>(i)];
    }
    return values.empty() ? 0 : values.back();
}

// The lowest level at or over which the values, each raised to it, sum to
// at least total.
int FloorLevel(std::vector<int> values, int total) {
    std::sort(values.begin(), values.end(), std::greater<>());
    int above = 0;  // the sum of the values over the level
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < count; ++i) {
        const int level = (total - above) / (count - i);
        if (level >= values[static_cast<std::size_t>(i)]) {
            return level;
        }
        above += values[static_cast<std::size_t>(i)];
    }
    return 0;
}

}  // namespace

std::vector<int> TableColumnWidths(std::span<const int> textNeeds,
                                   std::span<const int> blankMinimums, int width, int blankFloor) {
    std::vector<int> widths(textNeeds.begin(), textNeeds.end());
    std::vector<int> minimums(blankMinimums.begin(), blankMinimums.end());
    const int forTexts = std::accumulate(widths.begin(), widths.end(), 0);
    if (std::accumulate(minimums.begin(), minimums.end(), 0) > width - forTexts) {
        const int cap = std::max(blankFloor, CapLevel(minimums, width - forTexts));
        for (int& minimum : minimums) {
            minimum = std::min(minimum, cap);
        }
    }
    const int forBlanks = std::accumulate(minimums.begin(), minimums.end(), 0);
    const int needed = std::accumulate(widths.begin(), widths.end(), 0);
    if (needed > width - forBlanks && !widths.empty()) {
        // The widest columns come down to one cap, the narrow ones keep theirs.
        const int cap = CapLevel(widths, width - forBlanks);
        for (int& w : widths) {
            w = std::min(w, cap);
        }
    }
    const int rest = width - std::accumulate(widths.begin(), widths.end(), 0);
    if (minimums.empty()) {
        if (!widths.empty()) {
            widths.back() += rest;
        }
        return widths;
    }
    const int level = FloorLevel(minimums, rest);
    std::vector<int> blanks;
    for (const int minimum : minimums) {
        blanks.push_back(std::max(minimum, level));
    }
    // What the division leaves, a unit each to the first columns at the level.
    int left = rest - std::accumulate(blanks.begin(), blanks.end(), 0);
    for (std::size_t b = 0; b < blanks.size() && left > 0; ++b) {
        if (blanks[b] == level) {
            ++blanks[b];
            --left;
        }
    }
    widths.insert(widths.end(), blanks.begin(), blanks.end());
    return widths;
}

}  // namespace quorvane
