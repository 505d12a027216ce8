// How wide each column of a car's table is: the columns of the scheme's
// texts get the width their contents need, the blank columns a crew writes
// in share the rest equally, but for one whose own minimum (its header's
// widest word) is more. Where the blank columns' minimums leave too
// little, the widest text columns give way first, and their texts are cut.
#pragma once

#include <span>
#include <vector>

namespace quorvane {

// The widths of the text columns, then of the blank ones, summing to width
// (in any unit). textNeeds: what each text column needs; blankMinimums: the
// least each blank column gets. Where the minimums would take width the
// texts need, those above blankFloor (a long word of a header) come down
// first, the largest first, to blankFloor at the least; the header's word
// then wraps inside its cell.
std::vector<int> TableColumnWidths(std::span<const int> textNeeds,
                                   std::span<const int> blankMinimums, int width,
                                   int blankFloor = 0);

}  // namespace quorvane
