// Problems: texts that are filled in but look mistyped. A wheel-set name and
// a car number identify a physical wheel set and car, so one typed twice
// sends a crew's figures to the wrong wheel. Found from the scheme alone, on
// the whole train; an empty text is incompleteness (progress.h), not a
// problem.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/scheme.h"

namespace quorvane {

enum class ProblemKind {
    SharedWheelSetName,  // the name is also on another axle
    SplitWheelSetName,   // the axle's two wheels carry different names
    SharedCarNumber,     // the number is also on another car
    RunNotWhole,         // the run is not a whole number
    Untrimmed,           // spaces or tabs at the start or the end
};

enum class ProblemField { Series, CarNumber, AxleName, WheelSetName, Run };

struct ProblemPlace {
    int car = 0;   // car slot
    int axle = 0;  // axle slot

    bool operator==(const ProblemPlace&) const = default;
};

// One text at one place. Car texts (series, car number) are placed at the
// car's first wheel set in the walk: axle slot 0, or the last slot of a
// reversed car.
struct Problem {
    ProblemKind kind = ProblemKind::Untrimmed;
    ProblemField field = ProblemField::Series;
    ProblemPlace place;
    std::string text;       // as the scheme holds it
    std::string otherText;  // SplitWheelSetName: the other wheel's name
    // SharedWheelSetName, SharedCarNumber: the first other place of the text
    // in train order (for car numbers, that car's first wheel set), and how
    // many other places there are in all. Only the first is kept, so that a
    // name on every axle costs no more than a name on two.
    ProblemPlace other;
    int otherCount = 0;

    bool operator==(const Problem&) const = default;
};

// The text without ASCII spaces and tabs at either end.
std::string_view Trimmed(std::string_view text);

// After trimming: digits only ("182340"), or 1 to 3 digits followed by groups
// of three, each after one space or no-break space, byte 0xA0 ("182 340").
// Empty is not whole.
bool IsWholeRun(std::string_view run);

// Every problem of the train (cars below carCount, axles below their counts),
// ordered by place as the walk orders wheel sets: car by car, a reversed car
// from its last axle. Problems of one place keep the order of ProblemField,
// then ProblemKind.
std::vector<Problem> FindProblems(const Scheme& scheme);

// Whether the problem concerns what a field shows at the given wheel set:
// axle texts at their own axle, the car number on every axle of its car, a
// series wherever the car's series is the same text.
bool ProblemShownAt(const Scheme& scheme, const Problem& problem, int car, int axle);

// The walk index of the next wheel set after from (previous, when !forward)
// that has a problem, wrapping around the walk; the wheel set at from itself
// comes last. Nothing when no problem lies on the walk.
std::optional<int> NextProblemInWalk(const Scheme& scheme, const std::vector<Problem>& problems,
                                     int from, bool forward);

}  // namespace quorvane
