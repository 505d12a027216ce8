// The words of problems, in both languages: the tool's lines, the sheet's
// list and the window's tooltips all come from here.
#include "fileio/problem_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

// Shared builds a SharedWheelSetName problem at {2, 1} whose first other place is {0, 3}. The
// expected texts show places one-based with the car first, so {0, 3} reads "car 1, axle 4". The
// first other place is named, and the rest are counted after it: Shared(2) adds "and 1 more axle",
// and Shared(6) adds "and 5 more axles".
Problem Shared(int others) {
    Problem problem;
    problem.kind = ProblemKind::SharedWheelSetName;
    problem.field = ProblemField::WheelSetName;
    problem.place = {2, 1};
    problem.text = "4521";
    problem.other = {0, 3};
    problem.otherCount = others;
    return problem;
}

// Of sets only the kind, the field and the texts, and leaves the places at their defaults. No
// expected text of these kinds names a place.
Problem Of(ProblemKind kind, ProblemField field, std::string text, std::string otherText = {}) {
    Problem problem;
    problem.kind = kind;
    problem.field = field;
    problem.text = std::move(text);
    problem.otherText = std::move(otherText);
    return problem;
}

TEST(ProblemText, EveryKindInBothLanguages) {
    // For a car number only the car of the other place is named. Here {4, 0} reads "car 5", and
    // the axle is left out. An otherCount of 3 leaves 3 − 1 = 2 more cars.
    Problem number = Of(ProblemKind::SharedCarNumber, ProblemField::CarNumber, "101");
    number.other = {4, 0};
    number.otherCount = 3;
    struct Case {
        Problem problem;
        const char* english;
        const char* russian;
    };
    // The Russian count changes its word form with the number, as in "на 1 оси" against "на 5
    // осях" and "у 2 вагонов", so each count is checked in its own case.
    const std::vector<Case> cases = {
        {Shared(1), "wheel-set name \"4521\" is also on car 1, axle 4",
         "номер колёсной пары \"4521\" есть также на вагоне 1, оси 4"},
        {Shared(2), "wheel-set name \"4521\" is also on car 1, axle 4 and 1 more axle",
         "номер колёсной пары \"4521\" есть также на вагоне 1, оси 4 и ещё на 1 оси"},
        {Shared(6), "wheel-set name \"4521\" is also on car 1, axle 4 and 5 more axles",
         "номер колёсной пары \"4521\" есть также на вагоне 1, оси 4 и ещё на 5 осях"},
        {number, "car number \"101\" is also on car 5 and 2 more cars",
         "номер вагона \"101\" есть также у вагона 5 и ещё у 2 вагонов"},
        {Of(ProblemKind::SplitWheelSetName, ProblemField::WheelSetName, "A1", "A2"),
         "the wheels of the axle have different wheel-set names: \"A1\" and \"A2\"",
         "у колёс оси разные номера колёсной пары: \"A1\" и \"A2\""},
        {Of(ProblemKind::RunNotWhole, ProblemField::Run, "18O 340"),
         "run \"18O 340\" is not a whole number", "пробег \"18O 340\" — не целое число"},
        {Of(ProblemKind::Untrimmed, ProblemField::Series, "\xDD\xD0 "),
         "series \"ЭР \" has spaces at its start or end",
         "серия \"ЭР \" — пробелы в начале или в конце"},
        // A text holding %1 stays as typed.
        {Of(ProblemKind::Untrimmed, ProblemField::AxleName, " %1"),
         "axle name \" %1\" has spaces at its start or end",
         "имя оси \" %1\" — пробелы в начале или в конце"},
    };
    for (const Case& c : cases) {
        // The literals are turned into QStrings from UTF-8, so the Cyrillic expected texts compare
        // character by character.
        EXPECT_EQ(ProblemText(c.problem, Language::English), QString::fromUtf8(c.english));
        EXPECT_EQ(ProblemText(c.problem, Language::Russian), QString::fromUtf8(c.russian));
    }
}

// ProblemSentence capitalises the first word and drops the quotes around 4521. It keeps them
// around "5 ", where they show the trailing blank.
TEST(ProblemText, SentencesQuoteOnlyToShowBlanks) {
    EXPECT_EQ(ProblemSentence(Shared(1), Language::English),
              QStringLiteral("Wheel-set name 4521 is also on car 1, axle 4"));
    EXPECT_EQ(ProblemSentence(Of(ProblemKind::Untrimmed, ProblemField::Run, "5 "),
                              Language::Russian),
              QString::fromUtf8("Пробег \"5 \" — пробелы в начале или в конце"));
    // ProblemLine puts the problem's own place first, so {2, 1} becomes "car 3, axle 2: ". The
    // rest is the lower-case, quoted ProblemText.
    EXPECT_EQ(ProblemLine(Shared(1), Language::English),
              QStringLiteral("car 3, axle 2: wheel-set name \"4521\" is also on car 1, axle 4"));
}

}  // namespace
}  // namespace quorvane
