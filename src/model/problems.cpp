/*
 * Finds the scheme texts that look mistyped and orders them along the walk. FindProblems visits
 * each car below the clamped carCount and each axle below its clamped count, adding untrimmed,
 * non-whole-run and split-name problems at once while collecting trimmed car numbers and wheel-set
 * names as occurrences; AddShared then turns each text found at more than one place into one
 * problem per place. The occurrences hold views and pointers into the scheme, so they live only
 * inside FindProblems. The result is sorted by TrainOrder, which needs no built walk, while
 * NextProblemInWalk reads the built walk and ProblemShownAt matches a problem to a shown wheel
 * set.
 */
#include "model/problems.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

namespace quorvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const CarRecord& CarAt(const Scheme& scheme, int car) {
    return scheme.cars[static_cast<std::size_t>(car)];
}

const AxleSlot& AxleAt(const Scheme& scheme, int car, int axle) {
    return CarAt(scheme, car).axles[static_cast<std::size_t>(axle)];
}

// A carCount below 0 counts as no cars and one above kMaxCars as kMaxCars, so the loops stay
// within the car slots; AxlesOfCar does the same for axles.
int CarsInTrain(const Scheme& scheme) { return std::clamp(scheme.state.carCount, 0, kMaxCars); }

int AxlesOfCar(const CarRecord& car) { return std::clamp(car.axleCount, 0, kMaxAxles); }

// Where a wheel set stands in the walk: car by car, a reversed car from its
// last axle slot. Needs no built walk, so layout mode orders the same way.
int TrainOrder(const Scheme& scheme, ProblemPlace place) {
    const CarRecord& car = CarAt(scheme, place.car);
    // A reversed car counts its slots backwards: with 4 axles, slot 3 gets step 0 and slot 0 gets
    // step 3.
    const int step = car.inverted ? AxlesOfCar(car) - 1 - place.axle : place.axle;
    // Each car takes a block of kMaxAxles orders, so every wheel set of a car sorts after all
    // those of earlier cars, whatever their axle counts.
    return place.car * kMaxAxles + step;
}

ProblemPlace FirstWheelSet(const Scheme& scheme, int car) {
    const CarRecord& record = CarAt(scheme, car);
    // A reversed car with no axles still gets slot 0 instead of -1.
    return {car, record.inverted ? std::max(AxlesOfCar(record) - 1, 0) : 0};
}

// A text at the place it was found, for finding the same text elsewhere.
struct Occurrence {
    std::string_view trimmed;
    int order = 0;
    ProblemPlace place;
    const std::string* text = nullptr;
};

// Every occurrence whose trimmed text is also elsewhere becomes a problem
// naming the first of the others.
void AddShared(std::vector<Occurrence>& occurrences, ProblemKind kind, ProblemField field,
               std::vector<Problem>& problems) {
    // Equal texts end up next to each other, the earliest in train order first, so the group's
    // first entry is the first place of the text.
    std::sort(occurrences.begin(), occurrences.end(), [](const Occurrence& a, const Occurrence& b) {
        return std::tie(a.trimmed, a.order) < std::tie(b.trimmed, b.order);
    });
    for (std::size_t first = 0; first < occurrences.size();) {
        std::size_t end = first + 1;
        while (end < occurrences.size() && occurrences[end].trimmed == occurrences[first].trimmed) {
            ++end;
        }
        const int count = static_cast<int>(end - first);
        if (count > 1) {
            for (std::size_t i = first; i < end; ++i) {
                Problem& problem = problems.emplace_back();
                problem.kind = kind;
                problem.field = field;
                problem.place = occurrences[i].place;
                problem.text = *occurrences[i].text;
                // The first place names the second, every other place names the first: a name at
                // orders 3, 10 and 25 gives problems at 3 naming 10, at 10 naming 3 and at 25
                // naming 3, each with otherCount 2.
                problem.other = occurrences[i == first ? first + 1 : first].place;
                problem.otherCount = count - 1;
            }
        }
        first = end;
    }
}

void AddUntrimmed(const std::string& text, ProblemField field, ProblemPlace place,
                  std::vector<Problem>& problems) {
    // An empty text is never untrimmed; only a space or tab at either end counts, not other
    // whitespace.
    if (!text.empty() && (IsBlank(text.front()) || IsBlank(text.back()))) {
        Problem& problem = problems.emplace_back();
        problem.kind = ProblemKind::Untrimmed;
        problem.field = field;
        problem.place = place;
        problem.text = text;
    }
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsWholeRun(std::string_view run) {
    const std::string_view text = Trimmed(run);
    std::size_t lead = 0;
    while (lead < text.size() && IsDigit(text[lead])) {
        ++lead;
    }
    // No leading digit, as in an empty or all-blank text, is not whole; all digits is whole at
    // once.
    if (lead == 0) {
        return false;
    }
    if (lead == text.size()) {
        return true;
    }
    // Digits that are followed by more text must be a first group of 1 to 3: "1823 40" fails here.
    if (lead > 3) {
        return false;
    }
    // Groups of a separator and exactly three digits, to the end.
    std::size_t at = lead;
    while (at < text.size()) {
        const char separator = text[at];
        if (separator != ' ' && separator != '\xA0') {
            return false;
        }
        // Each group needs a separator and three more digits: "182 340" passes with at going 3
        // then 7, while "12 34" fails with only 3 bytes left.
        if (text.size() - at < 4 || !IsDigit(text[at + 1]) || !IsDigit(text[at + 2]) ||
            !IsDigit(text[at + 3])) {
            return false;
        }
        at += 4;
    }
    return true;
}

std::vector<Problem> FindProblems(const Scheme& scheme) {
    std::vector<Problem> problems;
    std::vector<Occurrence> names;
    std::vector<Occurrence> numbers;
    const int cars = CarsInTrain(scheme);
    for (int c = 0; c < cars; ++c) {
        const CarRecord& car = CarAt(scheme, c);
        const ProblemPlace carPlace = FirstWheelSet(scheme, c);
        // A series is one text for the train: each distinct one counts once,
        // at the first car that has it.
        bool seriesSeen = false;
        // Compares the raw series texts, so a series differing only by blanks counts as another
        // one and is checked again.
        for (int before = 0; before < c && !seriesSeen; ++before) {
            seriesSeen = CarAt(scheme, before).series == car.series;
        }
        if (!seriesSeen) {
            AddUntrimmed(car.series, ProblemField::Series, carPlace, problems);
        }
        AddUntrimmed(car.carNumber, ProblemField::CarNumber, carPlace, problems);
        // A car number is placed at the car's first wheel set, so a shared number names that place
        // in the other car.
        if (const std::string_view number = Trimmed(car.carNumber); !number.empty()) {
            numbers.push_back({number, TrainOrder(scheme, carPlace), carPlace, &car.carNumber});
        }
        for (int a = 0; a < AxlesOfCar(car); ++a) {
            const AxleSlot& axle = AxleAt(scheme, c, a);
            const ProblemPlace place{c, a};
            const int order = TrainOrder(scheme, place);
            AddUntrimmed(axle.axleName, ProblemField::AxleName, place, problems);
            AddUntrimmed(axle.run, ProblemField::Run, place, problems);
            if (!Trimmed(axle.run).empty() && !IsWholeRun(axle.run)) {
                Problem& problem = problems.emplace_back();
                problem.kind = ProblemKind::RunNotWhole;
                problem.field = ProblemField::Run;
                problem.place = place;
                problem.text = axle.run;
            }
            const std::string& left = axle.sides[kLeftSide].wheelSetName;
            const std::string& right = axle.sides[kRightSide].wheelSetName;
            AddUntrimmed(left, ProblemField::WheelSetName, place, problems);
            // Two identical wheel names give one untrimmed problem, not two.
            if (right != left) {
                AddUntrimmed(right, ProblemField::WheelSetName, place, problems);
            }
            const std::string_view leftName = Trimmed(left);
            const std::string_view rightName = Trimmed(right);
            if (!leftName.empty()) {
                names.push_back({leftName, order, place, &left});
            }
            // A right name equal to the left after trimming adds no second occurrence, so one axle
            // never counts as sharing a name with itself; a split is reported only when both
            // wheels carry a name.
            if (!rightName.empty() && rightName != leftName) {
                names.push_back({rightName, order, place, &right});
                if (!leftName.empty()) {
                    Problem& problem = problems.emplace_back();
                    problem.kind = ProblemKind::SplitWheelSetName;
                    problem.field = ProblemField::WheelSetName;
                    problem.place = place;
                    problem.text = left;
                    problem.otherText = right;
                }
            }
        }
    }
    AddShared(names, ProblemKind::SharedWheelSetName, ProblemField::WheelSetName, problems);
    AddShared(numbers, ProblemKind::SharedCarNumber, ProblemField::CarNumber, problems);
    // Sorted by key and index rather than moved about whole: the train has
    // over a thousand problems when nearly every text is one, and moving
    // them took half of the time.
    constexpr int kKinds = static_cast<int>(ProblemKind::Untrimmed) + 1;
    constexpr int kFields = static_cast<int>(ProblemField::Run) + 1;
    std::vector<std::pair<int, std::size_t>> keys;
    keys.reserve(problems.size());
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const Problem& problem = problems[i];
        const int byField =
            TrainOrder(scheme, problem.place) * kFields + static_cast<int>(problem.field);
        // Key = (order × 5 + field) × 5 + kind over the five fields and five kinds: order 5, field
        // Run (4), kind Untrimmed (4) gives (25 + 4) × 5 + 4 = 149.
        keys.emplace_back(byField * kKinds + static_cast<int>(problem.kind), i);
    }
    // Pairs compare the index after the key, so problems with equal keys keep the order they were
    // found in.
    std::sort(keys.begin(), keys.end());
    std::vector<Problem> sorted;
    sorted.reserve(problems.size());
    for (const auto& [key, index] : keys) {
        sorted.push_back(std::move(problems[index]));
    }
    return sorted;
}

bool ProblemShownAt(const Scheme& scheme, const Problem& problem, int car, int axle) {
    switch (problem.field) {
    case ProblemField::Series:
        // Shown on any car whose raw series equals the problem's text, since one series is shared
        // by many cars.
        return car >= 0 && car < kMaxCars && CarAt(scheme, car).series == problem.text;
    case ProblemField::CarNumber:
        // A car-number problem shows on every axle of its car, whatever axle its place names.
        return problem.place.car == car;
    case ProblemField::AxleName:
    case ProblemField::WheelSetName:
    case ProblemField::Run:
        break;
    }
    return problem.place == ProblemPlace{car, axle};
}

std::optional<int> NextProblemInWalk(const Scheme& scheme, const std::vector<Problem>& problems,
                                     int from, bool forward) {
    const int length = std::clamp(scheme.state.totalAxles, 0, kWalkLength);
    if (length == 0) {
        return std::nullopt;
    }
    // One flag per car and axle slot, so each walk step is a lookup; places outside the slots are
    // skipped.
    std::array<std::array<bool, kMaxAxles>, kMaxCars> marked{};
    for (const Problem& problem : problems) {
        const ProblemPlace place = problem.place;
        if (place.car >= 0 && place.car < kMaxCars && place.axle >= 0 && place.axle < kMaxAxles) {
            marked[static_cast<std::size_t>(place.car)][static_cast<std::size_t>(place.axle)] = true;
        }
    }
    // An out-of-range from is pulled into the walk, and steps 1 to length visit every entry once,
    // ending on start itself.
    const int start = std::clamp(from, 0, length - 1);
    for (int step = 1; step <= length; ++step) {
        // The double modulo keeps going back in range: length 8, start 0, backwards step 1 gives
        // (-1 % 8 + 8) % 8 = 7.
        const int index = ((forward ? start + step : start - step) % length + length) % length;
        const WalkEntry& entry = scheme.walk[static_cast<std::size_t>(index)];
        if (entry.car >= 0 && entry.car < kMaxCars && entry.axle >= 0 && entry.axle < kMaxAxles &&
            marked[static_cast<std::size_t>(entry.car)][static_cast<std::size_t>(entry.axle)]) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace quorvane
