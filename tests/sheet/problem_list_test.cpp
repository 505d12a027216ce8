// The sheet's list of problems as a crew reads it: the PDF's text, page by
// page, through pdftotext.
#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fileio/problem_text.h"
#include "model/problems.h"
#include "read_sheet.h"
#include "sheet/sheet_export.h"
#include "sheet/train_sheet.h"
#include "sheet_fixture.h"

namespace quorvane {
namespace {

using testing::PdfPages;

// Two cars, no problem: car 1 direct with wheel sets W1 to W4, car 2
// reversed with X1 and X2.
std::unique_ptr<Scheme> CleanTrain() {
    auto scheme = testing::TwoCarTrain(5);
    scheme->fileName = "train";
    return scheme;
}

// The same with the number of car 1 on car 2, W1 on car 2's axle 1 too and
// a run typed with the letter O.
std::unique_ptr<Scheme> MistypedTrain() {
    auto scheme = CleanTrain();
    scheme->cars[1].carNumber = "101";
    for (WheelSide& side : scheme->cars[1].axles[0].sides) {
        side.wheelSetName = "W1";
    }
    scheme->cars[0].axles[2].run = "18O 340";
    return scheme;
}

class ProblemListTest : public testing::SheetTest {
protected:
    QStringList Pages(const Scheme& scheme, Language language) {
        return PdfPages(Sheet(scheme, testing::SheetIn(language)));
    }
};

// After the legend, which explains the warning mark: the heading with the
// count, then one line per problem with its place, in the sheet's language.
TEST_F(ProblemListTest, ListsEveryProblemWithItsPlaceAfterTheLegend) {
    struct Case {
        Language language;
        QString legend;
        QStringList list;
    };
    const std::vector<Case> cases{
        {Language::English,
         QStringLiteral("Orange triangle with \"!\" over a car: a text of the car looks mistyped "
                        "(listed below)."),
         {QStringLiteral("Texts of the scheme that look mistyped — 5 problems:"),
          QStringLiteral("Car 1, axle 1: car number \"101\" is also on car 2"),
          QStringLiteral("Car 1, axle 1: wheel-set name \"W1\" is also on car 2, axle 1"),
          QStringLiteral("Car 1, axle 3: run \"18O 340\" is not a whole number"),
          QStringLiteral("Car 2, axle 2: car number \"101\" is also on car 1"),
          QStringLiteral("Car 2, axle 1: wheel-set name \"W1\" is also on car 1, axle 1")}},
        {Language::Russian,
         QStringLiteral("Оранжевый треугольник с «!» над вагоном: текст вагона похож на опечатку "
                        "(список ниже)."),
         {QStringLiteral("Тексты схемы, похожие на опечатки, — 5 проблем:"),
          QStringLiteral("Вагон 1, ось 1: номер вагона \"101\" есть также у вагона 2"),
          QStringLiteral(
              "Вагон 1, ось 1: номер колёсной пары \"W1\" есть также на вагоне 2, оси 1"),
          QStringLiteral("Вагон 1, ось 3: пробег \"18O 340\" — не целое число"),
          QStringLiteral("Вагон 2, ось 2: номер вагона \"101\" есть также у вагона 1"),
          QStringLiteral(
              "Вагон 2, ось 1: номер колёсной пары \"W1\" есть также на вагоне 1, оси 1")}},
    };
    for (const Case& c : cases) {
        const QStringList pages = Pages(*MistypedTrain(), c.language);
        ASSERT_GE(pages.size(), 1);
        const QStringList lines = pages[0].split(QChar('\n'));
        const qsizetype legend = lines.indexOf(c.legend);
        const qsizetype list = lines.indexOf(c.list[0]);
        EXPECT_GE(legend, 0) << pages[0].toStdString();
        EXPECT_GT(list, legend) << pages[0].toStdString();
        EXPECT_EQ(lines.mid(list, c.list.size()), c.list) << pages[0].toStdString();
    }
}

TEST_F(ProblemListTest, OneLineSaysSoWhenThereIsNone) {
    struct Case {
        Language language;
        QString line;
        QString heading;  // of the list, which is not there
    };
    for (const Case& c :
         {Case{Language::English,
               QStringLiteral("No problems found: no text of the scheme looks mistyped."),
               QStringLiteral("Texts of the scheme that look mistyped")},
          Case{Language::Russian,
               QStringLiteral("Проблем не найдено: ни один текст схемы не похож на опечатку."),
               QStringLiteral("Тексты схемы, похожие на опечатки")}}) {
        const QStringList pages = Pages(*CleanTrain(), c.language);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages[0].count(c.line), 1) << pages[0].toStdString();
        EXPECT_FALSE(pages[0].contains(c.heading));
    }
}

// A long text is cut at 40 characters, so that the line still says where
// else it is.
TEST_F(ProblemListTest, ALongTextIsCutSoThatTheLineEndsWhole) {
    auto scheme = CleanTrain();
    const std::string name(60, 'N');
    for (const int car : {0, 1}) {
        for (WheelSide& side : scheme->cars[static_cast<std::size_t>(car)].axles[0].sides) {
            side.wheelSetName = name;
        }
    }
    const QStringList pages = Pages(*scheme, Language::English);
    ASSERT_GE(pages.size(), 1);
    const QString cut = QString::fromStdString(name.substr(0, 40)) + QChar(0x2026);
    const QString line =
        QStringLiteral("Car 1, axle 1: wheel-set name \"%1\" is also on car 2, axle 1").arg(cut);
    EXPECT_TRUE(pages[0].split(QChar('\n')).contains(line)) << pages[0].toStdString();
}

// 40 cars of 16 axles, every wheel set named W: 640 problems, more than a
// page holds. The list goes on, headed again, over the pages before the
// first car's, in order, and loses no line.
TEST_F(ProblemListTest, ALongListGoesOnOverLaterPagesAndLosesNoLine) {
    auto scheme = testing::Train(40);
    for (int c = 0; c < 40; ++c) {
        CarRecord& car = scheme->cars[static_cast<std::size_t>(c)];
        car.axleCount = 16;
        for (AxleSlot& axle : car.axles) {
            axle.run = "182 340";
            for (WheelSide& side : axle.sides) {
                side.wheelSetName = "W";
            }
        }
    }
    QStringList expected;
    for (const Problem& problem : FindProblems(*scheme)) {
        QString line = ProblemLine(problem, Language::English);
        line[0] = line[0].toUpper();
        expected.push_back(line);
    }
    ASSERT_EQ(expected.size(), 640);
    EXPECT_EQ(expected[0],
              QStringLiteral("Car 1, axle 1: wheel-set name \"W\" is also on car 1, axle 2 and "
                             "638 more axles"));

    const QStringList pages = Pages(*scheme, Language::English);
    const QRegularExpression problemLine(QStringLiteral("^Car \\d+, axle \\d+: "));
    QStringList listed;
    int lastListPage = -1;
    int firstCarPage = -1;
    for (int p = 0; p < pages.size(); ++p) {
        const QStringList lines = pages[p].split(QChar('\n'));
        bool here = false;
        for (const QString& line : lines) {
            if (line.contains(problemLine)) {
                listed.push_back(line);
                here = true;
            }
        }
        if (here) {
            lastListPage = p;
            const QString heading =
                p == 0 ? QStringLiteral("Texts of the scheme that look mistyped — 640 problems:")
                       : QStringLiteral("Texts of the scheme that look mistyped (continued):");
            EXPECT_TRUE(lines.contains(heading)) << "page " << p + 1;
        }
        if (firstCarPage < 0 && pages[p].contains(QStringLiteral("Car 1 of 40 —"))) {
            firstCarPage = p;
        }
    }
    EXPECT_EQ(listed, expected);
    EXPECT_GE(lastListPage, 5) << "the list's pages";
    EXPECT_GT(firstCarPage, lastListPage) << "the cars come after the list";
}

}  // namespace
}  // namespace quorvane
