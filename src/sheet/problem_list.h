// The sheet's list of problems, after the legend: one line for each text of
// the scheme that looks mistyped, with its place, so that a crew sees what
// to check before it measures. A long list goes on over as many pages as it
// takes, headed again on each.
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "model/language.h"
#include "model/problems.h"

class QPainter;

namespace quorvane {

struct ProblemList {
    // "Texts of the scheme that look mistyped — 3 problems:", or with no
    // problem the one line saying so.
    QString heading;
    QString continuedHeading;
    // "Car 3, axle 2: wheel-set name "4521" is also on car 1, axle 4".
    QStringList lines;
};

ProblemList ProblemListOf(std::span<const Problem> problems, Language language);

// Lines first to first + count - 1 under the heading: the list's share of
// one page.
struct ProblemListPart {
    int first = 0;
    int count = 0;
};

// The height of a part of count lines, its heading included.
int ProblemListHeight(int count);

// The parts of a list of lineCount lines: the first in firstRoom, or, when
// that cannot hold the heading and a line, in pageRoom like every later
// one. Each part holds at least one line; a list without lines is one part.
std::vector<ProblemListPart> SplitProblemList(int lineCount, int firstRoom, int pageRoom);

// Draws a part with its top left corner at (0, top), lines cut to width.
void PaintProblemList(QPainter& painter, const ProblemList& list, ProblemListPart part, int top,
                      int width);

}  // namespace quorvane
