/*
 * Turns the found problems into the sheet's list and lays it out over pages. ProblemListOf builds
 * the headings and one capitalised line per problem; SplitProblemList, using ProblemListHeight's
 * heading and line heights, cuts the lines into parts that fit the room left on the first page and
 * then whole pages; PaintProblemList draws one part, with the continuation heading on every part
 * after the first.
 */
#include "sheet/problem_list.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <string>

#include "fileio/language_text.h"
#include "fileio/problem_text.h"
#include "model/plural.h"
#include "sheet/sheet_font.h"
#include "sheet/train_sheet.h"

namespace quorvane {
namespace {

constexpr int kHeadingHeight = 20;
constexpr int kLineHeight = 16;
// A text longer than this is cut, so that the place and what is wrong with
// it still fit the line after it.
constexpr std::size_t kLongestQuoted = 40;
constexpr char kEllipsis = '\x85';  // "…" in the scheme texts' code page

constexpr CountedNoun kProblems{{"проблема", "проблемы", "проблем"},
                                {"problem", "problems", "problems"}};
constexpr TextPair kHeading{"Тексты схемы, похожие на опечатки, — %1:",
                            "Texts of the scheme that look mistyped — %1:"};
constexpr TextPair kContinued{"Тексты схемы, похожие на опечатки (продолжение):",
                              "Texts of the scheme that look mistyped (continued):"};
constexpr TextPair kNone{"Проблем не найдено: ни один текст схемы не похож на опечатку.",
                         "No problems found: no text of the scheme looks mistyped."};

// Works on bytes, so a cut text is 41 bytes: 40 kept plus the ellipsis byte.
void Cut(std::string& text) {
    if (text.size() > kLongestQuoted) {
        text.resize(kLongestQuoted);
        text += kEllipsis;
    }
}

}  // namespace

ProblemList ProblemListOf(std::span<const Problem> problems, Language language) {
    ProblemList list;
    if (problems.empty()) {
        list.heading = InLanguage(kNone, language);
        return list;
    }
    list.heading =
        InLanguage(kHeading, language)
            .arg(CountedIn(static_cast<long long>(problems.size()), kProblems, language));
    list.continuedHeading = InLanguage(kContinued, language);
    list.lines.reserve(static_cast<qsizetype>(problems.size()));
    // Each problem is taken by value, so cutting its texts leaves the caller's problems as they
    // were.
    for (Problem problem : problems) {
        Cut(problem.text);
        Cut(problem.otherText);
        QString line = SheetText(ProblemLine(problem, language));
        // Capitalises the first character so each line starts as a sentence does.
        line[0] = line[0].toUpper();
        list.lines.push_back(line);
    }
    return list;
}

int ProblemListHeight(int count) {
    return kHeadingHeight + kLineHeight * count;
}

std::vector<ProblemListPart> SplitProblemList(int lineCount, int firstRoom, int pageRoom) {
    if (lineCount <= 0) {
        // A list with no lines is still one empty part, so the heading saying no problems were
        // found gets drawn.
        return {{0, 0}};
    }
    std::vector<ProblemListPart> parts;
    int room = firstRoom < ProblemListHeight(1) ? pageRoom : firstRoom;
    for (int first = 0; first < lineCount; first += parts.back().count) {
        // A room of INT_MAX puts every line in one part; otherwise a room of 100 holds (100 − 20)
        // / 16 = 5 lines.
        const int fits = room == INT_MAX ? lineCount : (room - kHeadingHeight) / kLineHeight;
        // At least one line per part, even when the room is too small, so the loop always moves
        // on.
        parts.push_back({first, std::clamp(fits, 1, lineCount - first)});
        room = pageRoom;
    }
    return parts;
}

void PaintProblemList(QPainter& painter, const ProblemList& list, ProblemListPart part, int top,
                      int width) {
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(12, true));
    const QString& heading = part.first > 0 ? list.continuedHeading : list.heading;
    painter.drawText(QRect(0, top, width, kHeadingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(painter.font()).elidedText(heading, Qt::ElideRight, width));
    painter.setFont(SheetFont(11, false));
    const QFontMetrics metrics(painter.font());
    int y = top + kHeadingHeight;
    for (int i = part.first; i < part.first + part.count; ++i) {
        painter.drawText(QRect(0, y, width, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(list.lines[i], Qt::ElideRight, width));
        y += kLineHeight;
    }
}

}  // namespace quorvane
