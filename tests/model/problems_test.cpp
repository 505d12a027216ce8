// Problems of a train: texts filled in that look mistyped.
#include "model/problems.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fresh_scheme.h"
#include "model/parameter_entry.h"

namespace quorvane {
namespace {

// Three direct cars of 4 axles, the middle one reversed, every text
// distinct and clean: no problems.
std::unique_ptr<Scheme> CleanTrain() {
    // The wheel-set names are 4000 + 10·car + axle, so car 2, axle 3 gets 4023. They are the same
    // on both wheels, so no axle is split. The run "182 340" is a whole run written with a group
    // blank.
    auto scheme = testing::FreshScheme();
    Scheme& s = *scheme;
    s.state.carCount = 3;
    s.state.schemeType = 1;
    for (int c = 0; c < 3; ++c) {
        CarRecord& car = s.cars[static_cast<std::size_t>(c)];
        car.inverted = c == 1;
        car.axleCount = 4;
        car.bogieCount = 2;
        car.series = "81-717";
        car.carNumber = std::to_string(101 + c);
        for (int a = 0; a < 4; ++a) {
            AxleSlot& axle = car.axles[static_cast<std::size_t>(a)];
            axle.axleName = std::to_string(a + 1);
            axle.run = "182 340";
            axle.sides[kLeftSide].wheelSetName = std::to_string(4000 + c * 10 + a);
            axle.sides[kRightSide].wheelSetName = axle.sides[kLeftSide].wheelSetName;
        }
    }
    s.mode = Mode::ParameterMode;
    AcceptLayout(s);
    return scheme;
}

// Indexes the raw car and axle arrays, which reach past carCount and axleCount. The last case of
// the table writes there on purpose.
AxleSlot& Axle(Scheme& s, int car, int axle) {
    return s.cars[static_cast<std::size_t>(car)].axles[static_cast<std::size_t>(axle)];
}

// Writing both wheels keeps the axle itself consistent, so only sharing between axles is tested.
void SetName(Scheme& s, int car, int axle, const std::string& name) {
    for (WheelSide& side : Axle(s, car, axle).sides) {
        side.wheelSetName = name;
    }
}

// Only kind, field and place are compared here. The other place, the count and the text are
// checked in SharedTextNamesTheFirstOtherPlace.
struct Expected {
    ProblemKind kind;
    ProblemField field;
    ProblemPlace place;
};

struct Case {
    const char* name;
    std::function<void(Scheme&)> change;
    std::vector<Expected> problems;
};

using K = ProblemKind;
using F = ProblemField;

TEST(Problems, TableOfSchemes) {
    // Expected problems are listed in walk order, where a reversed car is walked from its last
    // axle. An axle whose two wheels carry one name is no problem, so the second case needs no
    // change.
    const std::vector<Case> cases = {
        {"clean train", [](Scheme&) {}, {}},
        {"the two wheels of one axle sharing a name", [](Scheme&) {}, {}},
        {"empty texts are incompleteness",
         [](Scheme& s) {
             // Empty names and car numbers that appear twice are not reported as shared. Empty
             // texts are treated as incomplete, not as duplicates.
             SetName(s, 0, 0, "");
             SetName(s, 0, 1, "");
             Axle(s, 0, 2).run.clear();
             s.cars[0].carNumber.clear();
             s.cars[2].carNumber.clear();
         },
         {}},
        {"name on two axles: one problem on each",
         [](Scheme& s) { SetName(s, 2, 3, "4000"); },
         {{K::SharedWheelSetName, F::WheelSetName, {0, 0}},
          {K::SharedWheelSetName, F::WheelSetName, {2, 3}}}},
        {"name on three axles, one with a blank after it",
         [](Scheme& s) {
             // The trailing blank is ignored when names are matched, so "4000 " joins the three
             // shared places. Its Untrimmed problem follows the Shared one at the same place.
             SetName(s, 0, 3, "4000");
             SetName(s, 2, 0, "4000 ");
         },
         {{K::SharedWheelSetName, F::WheelSetName, {0, 0}},
          {K::SharedWheelSetName, F::WheelSetName, {0, 3}},
          {K::SharedWheelSetName, F::WheelSetName, {2, 0}},
          {K::Untrimmed, F::WheelSetName, {2, 0}}}},
        {"a reversed car is walked from its last axle",
         [](Scheme& s) {
             // Car 1 is reversed, so {1, 3} is walked, and reported, before {1, 0}.
             SetName(s, 1, 0, "X");
             SetName(s, 1, 3, "X");
         },
         {{K::SharedWheelSetName, F::WheelSetName, {1, 3}},
          {K::SharedWheelSetName, F::WheelSetName, {1, 0}}}},
        {"wheels of one axle with different names",
         [](Scheme& s) { Axle(s, 0, 1).sides[kRightSide].wheelSetName = "4999"; },
         {{K::SplitWheelSetName, F::WheelSetName, {0, 1}}}},
        {"one wheel's name also on another axle",
         [](Scheme& s) { Axle(s, 0, 1).sides[kRightSide].wheelSetName = "4020"; },
         {{K::SharedWheelSetName, F::WheelSetName, {0, 1}},
          {K::SplitWheelSetName, F::WheelSetName, {0, 1}},
          {K::SharedWheelSetName, F::WheelSetName, {2, 0}}}},
        {"one wheel's name empty is incompleteness",
         [](Scheme& s) { Axle(s, 0, 1).sides[kRightSide].wheelSetName.clear(); },
         {}},
        {"car number on two cars: at each car's first wheel set",
         [](Scheme& s) { s.cars[1].carNumber = "101"; },
         {{K::SharedCarNumber, F::CarNumber, {0, 0}},
          {K::SharedCarNumber, F::CarNumber, {1, 3}}}},
        {"runs that are not whole",
         [](Scheme& s) {
             // These runs are not whole: a letter among the digits, a group of four, a double
             // blank, a last group of two, a comma, and a minus sign.
             Axle(s, 0, 0).run = "18O 340";
             Axle(s, 0, 1).run = "1823 40";
             Axle(s, 0, 2).run = "182  340";
             Axle(s, 0, 3).run = "1 000 00";
             Axle(s, 2, 0).run = "182,340";
             Axle(s, 2, 1).run = "-5";
         },
         {{K::RunNotWhole, F::Run, {0, 0}},
          {K::RunNotWhole, F::Run, {0, 1}},
          {K::RunNotWhole, F::Run, {0, 2}},
          {K::RunNotWhole, F::Run, {0, 3}},
          {K::RunNotWhole, F::Run, {2, 0}},
          {K::RunNotWhole, F::Run, {2, 1}}}},
        {"whole runs in every allowed spelling",
         [](Scheme& s) {
             // These runs are accepted: plain digits, groups split by \xA0 bytes, a lone zero, and
             // groups split by single blanks.
             Axle(s, 0, 0).run = "182340";
             Axle(s, 0, 1).run = "1\xA0" "234\xA0" "567";
             Axle(s, 0, 2).run = "0";
             Axle(s, 0, 3).run = "12 345";
         },
         {}},
        {"blanks at a text's ends, a shared series once for the train",
         [](Scheme& s) {
             // A series shared by every car is reported once, at {0, 0}, not once per car.
             for (int c = 0; c < 3; ++c) {
                 s.cars[static_cast<std::size_t>(c)].series = "81-717 ";
             }
             // The leading tab counts as a blank at the start. A car-number problem stands at the
             // car's first wheel set, {2, 0}.
             s.cars[2].carNumber = "\t103";
             Axle(s, 2, 2).axleName = " 3";
             Axle(s, 2, 3).run = "182 340 ";
         },
         {{K::Untrimmed, F::Series, {0, 0}},
          {K::Untrimmed, F::CarNumber, {2, 0}},
          {K::Untrimmed, F::AxleName, {2, 2}},
          {K::Untrimmed, F::Run, {2, 3}}}},
        {"texts beyond the train are not looked at",
         [](Scheme& s) {
             // These writes reach car 3 and axles 4 and 5, which lie past carCount and axleCount,
             // so they must find nothing.
             s.cars[3].carNumber = "101";
             Axle(s, 0, 4).run = "x";
             SetName(s, 2, 5, "4000");
         },
         {}},
    };
    // Each case starts from its own clean train. The size is asserted first so that indexing the
    // expected list stays in range.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto scheme = CleanTrain();
        c.change(*scheme);
        const std::vector<Problem> found = FindProblems(*scheme);
        ASSERT_EQ(found.size(), c.problems.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(found[i].kind, c.problems[i].kind);
            EXPECT_EQ(found[i].field, c.problems[i].field);
            EXPECT_EQ(found[i].place, c.problems[i].place);
        }
    }
}

TEST(Problems, SharedTextNamesTheFirstOtherPlace) {
    auto scheme = CleanTrain();
    // Car 3, axle 2 already carries 4021 (4000 + 20 + 1). This makes three places share it, one of
    // them as "4021 ".
    SetName(*scheme, 0, 2, "4021");
    SetName(*scheme, 2, 3, "4021 ");
    const std::vector<Problem> found = FindProblems(*scheme);
    ASSERT_EQ(found.size(), 4U);
    // Car 1 axle 3, car 3 axle 2 (4021 already), car 3 axle 4, and the blank.
    EXPECT_EQ(found[0].place, (ProblemPlace{0, 2}));
    // The problem at {0, 2} names the first other place in walk order, {2, 1}, and counts both
    // other places.
    EXPECT_EQ(found[0].other, (ProblemPlace{2, 1}));
    EXPECT_EQ(found[0].otherCount, 2);
    EXPECT_EQ(found[1].place, (ProblemPlace{2, 1}));
    EXPECT_EQ(found[1].other, (ProblemPlace{0, 2}));
    EXPECT_EQ(found[2].place, (ProblemPlace{2, 3}));
    // The problem keeps the text as typed, blank included, even though matching ignored the blank.
    EXPECT_EQ(found[2].text, "4021 ");
    EXPECT_EQ(found[3].kind, ProblemKind::Untrimmed);
}

TEST(Problems, WholeRun) {
    // A whole run is digits, optionally in groups of three split by one blank or \xA0, and the
    // first group may hold one to three digits. Blanks around the whole text are allowed, and
    // there is no limit on length.
    for (const char* run : {"0", "182340", "182 340", "1 234 567", "12\xA0" "345", " 182 340\t",
                            "99999999999999999999999"}) {
        EXPECT_TRUE(IsWholeRun(run)) << run;
    }
    // These runs fail: empty or blank text, a sign, a decimal point, a tab between groups, a \xA0
    // at either end, and any group that is not three digits after the first.
    for (const char* run : {"", " ", "18O 340", "1823 40", "182  340", "182 34", " 182 3400",
                            "1 000 00", "182 340 1", "+1", "1.5", "182\t340", "\xA0" "182",
                            "182\xA0"}) {
        EXPECT_FALSE(IsWholeRun(run)) << run;
    }
}

TEST(Problems, ShownAtEveryPlaceOfItsText) {
    auto scheme = CleanTrain();
    // Car 0's number now equals car 1's, and cars 0 and 1 share the untrimmed series "A ". Car 2
    // keeps "81-717".
    scheme->cars[0].carNumber = "102";
    scheme->cars[0].series = "A ";
    scheme->cars[1].series = "A ";
    const std::vector<Problem> found = FindProblems(*scheme);
    ASSERT_EQ(found.size(), 3U);  // the series once, the number twice
    const Problem& series = found[0];
    const Problem& number = found[1];
    ASSERT_EQ(series.field, ProblemField::Series);
    ASSERT_EQ(number.field, ProblemField::CarNumber);
    // The series problem is shown at every axle of the cars with that text, so it shows on car 1
    // but not on car 2.
    EXPECT_TRUE(ProblemShownAt(*scheme, series, 1, 2));
    EXPECT_FALSE(ProblemShownAt(*scheme, series, 2, 0));
    EXPECT_TRUE(ProblemShownAt(*scheme, number, 0, 3));
    // found[1] belongs to car 0. Car 1's share of the same number is the separate found[2], so
    // found[1] is not shown on car 1.
    EXPECT_FALSE(ProblemShownAt(*scheme, number, 1, 3));
}

TEST(Problems, NextInWalkWrapsAround) {
    auto scheme = CleanTrain();
    // Walk: car 1 axles 0..3 (0..3), car 2 reversed 3..0 (4..7), car 3 (8..11).
    SetName(*scheme, 0, 1, "Z");
    SetName(*scheme, 1, 3, "Z");
    const std::vector<Problem> problems = FindProblems(*scheme);
    // The problems stand at walk positions 1 ({0, 1}) and 4 ({1, 3}, the reversed car's first).
    // The search is strictly past the start, so from 1 it goes to 4, and from 4 or 11 it wraps
    // round to 1.
    EXPECT_EQ(NextProblemInWalk(*scheme, problems, 0, true), 1);
    EXPECT_EQ(NextProblemInWalk(*scheme, problems, 1, true), 4);
    EXPECT_EQ(NextProblemInWalk(*scheme, problems, 4, true), 1);
    EXPECT_EQ(NextProblemInWalk(*scheme, problems, 11, true), 1);
    // Going back works the same way: from 1 it wraps to the last problem, 4, and from 5 or 0 it
    // also lands on 4.
    EXPECT_EQ(NextProblemInWalk(*scheme, problems, 1, false), 4);
    EXPECT_EQ(NextProblemInWalk(*scheme, problems, 5, false), 4);
    EXPECT_EQ(NextProblemInWalk(*scheme, problems, 0, false), 4);

    SetName(*scheme, 1, 3, "only here");
    const std::vector<Problem> none = FindProblems(*scheme);
    EXPECT_TRUE(none.empty());
    // With no problems there is nowhere to go, so the result is empty.
    EXPECT_EQ(NextProblemInWalk(*scheme, none, 3, true), std::nullopt);

    // A single problem: F8 from it stays on it.
    scheme->cars[2].carNumber = "x ";
    const std::vector<Problem> one = FindProblems(*scheme);
    // With one problem, wrapping round in either direction comes back to the start.
    EXPECT_EQ(NextProblemInWalk(*scheme, one, 8, true), 8);
    EXPECT_EQ(NextProblemInWalk(*scheme, one, 8, false), 8);
}

}  // namespace
}  // namespace quorvane
