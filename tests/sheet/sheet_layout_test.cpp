// The layout of the sheet as the PDF's words lie on its pages (pdftotext
// -bbox, in points): each wheel's number at its wheel, large and bold, clear
// of the table; rows a figure fits in; the named blank columns; and the
// cars packed on few pages.
#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "read_sheet.h"
#include "sheet/sheet_columns.h"
#include "sheet/sheet_export.h"
#include "sheet/train_sheet.h"
#include "sheet/wheel_numbers.h"
#include "sheet_fixture.h"

namespace quorvane {
namespace {

using testing::PdfWord;
using testing::TrainOfAxles;

constexpr double kPointsPerMm = 72 / 25.4;

SheetOptions In(Language language) { return testing::SheetIn(language); }

// The train's texts as a crew enters them, none that looks mistyped, so
// that no list of problems stands before the cars: runs are whole numbers,
// both wheels of an axle carry its left wheel's name.
std::unique_ptr<Scheme> Tidy(std::unique_ptr<Scheme> scheme) {
    for (int c = 0; c < scheme->state.carCount; ++c) {
        CarRecord& car = scheme->cars[static_cast<std::size_t>(c)];
        for (int k = 0; k < car.axleCount; ++k) {
            AxleSlot& axle = car.axles[static_cast<std::size_t>(k)];
            axle.run = std::to_string(120000 + 100 * c + k);
            axle.sides[kRightSide].wheelSetName = axle.sides[kLeftSide].wheelSetName;
        }
    }
    return scheme;
}

using SheetLayoutTest = testing::SheetTest;

// The words of a car's diagram on a page that shows one car: its wheels'
// numbers and labels, those below the car's heading and outside its table.
struct Diagram {
    PdfWord tableCorner;  // the first column's header, "No."
    std::vector<PdfWord> numbers;
    std::vector<PdfWord> labels;  // "3R"
};

Diagram DiagramOn(const std::vector<PdfWord>& page, Language language) {
    Diagram diagram;
    const bool english = language == Language::English;
    const QString first = english ? "No." : "№";
    // "Car 1 of 1": the problem list's lines start with "Car 1," too.
    auto heading = page.begin();
    while (heading != page.end() &&
           !(heading->text == (english ? "Car" : "Вагон") && page.end() - heading > 2 &&
             heading[2].text == (english ? "of" : "из"))) {
        ++heading;
    }
    EXPECT_NE(heading, page.end());
    if (heading == page.end()) {
        return diagram;
    }
    for (const PdfWord& word : page) {
        if (word.text == first && word.yMin > heading->yMax) {
            diagram.tableCorner = word;
            break;
        }
    }
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    static const QRegularExpression label(QStringLiteral("^\\d+[LR]$"));
    for (const PdfWord& word : page) {
        const bool inTable =
            word.yMax > diagram.tableCorner.yMin - 1 && word.xMax > diagram.tableCorner.xMin - 1;
        if (word.yMin <= heading->yMax || inTable) {
            continue;
        }
        if (number.match(word.text).hasMatch()) {
            diagram.numbers.push_back(word);
        } else if (label.match(word.text).hasMatch()) {
            diagram.labels.push_back(word);
        }
    }
    return diagram;
}

// Over and under the wheels, each number is nearer its own wheel's label
// than any other of its row, at least 9 point bold (its box 10.5 point
// tall), and 3 mm clear of the table: above its header where the diagram
// stands over the table (16 axles), left of it where beside (4 axles).
TEST_F(SheetLayoutTest, NumbersStandAtTheirWheelsLargeAndClearOfTheTable) {
    struct Case {
        int axles;
        int schemeType;
        Language language;
        bool above;
    };
    for (const Case& c :
         {Case{16, 1, Language::English, true}, Case{16, 5, Language::Russian, true},
          Case{4, 2, Language::English, false}, Case{4, 6, Language::Russian, false},
          Case{2, 3, Language::English, false}}) {
        SCOPED_TRACE(::testing::Message() << c.axles << " axles, type " << c.schemeType);
        auto scheme = TrainOfAxles({c.axles}, c.schemeType);
        scheme->cars[0].bogieCount = c.axles / 2;
        const std::string pdf = Sheet(*scheme, In(c.language));
        const auto pages = testing::PdfWords(pdf);
        ASSERT_FALSE(pages.empty());
        const Diagram diagram = DiagramOn(pages.back(), c.language);
        const std::vector<NumberedWheel> wheels = NumberedWheelsOf(*scheme, 0);
        ASSERT_EQ(diagram.numbers.size(), wheels.size());
        ASSERT_EQ(diagram.labels.size(), wheels.size());

        double top = 1e9;
        double bottom = 0;
        for (const PdfWord& word : diagram.numbers) {
            top = std::min(top, word.yMin);
            bottom = std::max(bottom, word.yMax);
        }
        const double middle = (top + bottom) / 2;
        std::map<int, QString> labelOf;
        for (const NumberedWheel& wheel : wheels) {
            labelOf[wheel.position] =
                QString::number(wheel.entry.axle + 1) + (wheel.entry.side == kLeftSide ? "L" : "R");
        }
        for (const PdfWord& number : diagram.numbers) {
            const bool upper = number.yMax < middle;
            const PdfWord* nearest = nullptr;
            for (const PdfWord& label : diagram.labels) {
                if ((label.yMax < middle) == upper &&
                    (!nearest || std::abs(label.Middle() - number.Middle()) <
                                     std::abs(nearest->Middle() - number.Middle()))) {
                    nearest = &label;
                }
            }
            ASSERT_NE(nearest, nullptr);
            EXPECT_EQ(nearest->text, labelOf[number.text.toInt()]) << number.text.toStdString();
            EXPECT_GE(number.Height(), 10.5) << number.text.toStdString();
            const double gap = c.above ? diagram.tableCorner.yMin - number.yMax
                                       : diagram.tableCorner.xMin - number.xMax;
            EXPECT_GE(gap, 3 * kPointsPerMm) << number.text.toStdString();
        }
        EXPECT_TRUE(testing::PdfFonts(pdf).contains(QStringLiteral("DejaVuSans-Bold")));
    }
}

// Rows a figure fits in, 5.5 mm apart, and header cells whose texts keep
// 1 mm from each side of the cell, the long Russian ones too.
TEST_F(SheetLayoutTest, RowsAndHeaderCellsLeaveRoom) {
    for (const Language language : {Language::Russian, Language::English}) {
        const auto pages = testing::PdfWords(Sheet(*TrainOfAxles({16}), In(language)));
        ASSERT_FALSE(pages.empty());
        const std::vector<PdfWord>& page = pages.back();
        const Diagram diagram = DiagramOn(page, language);
        std::vector<double> rows;
        for (const PdfWord& word : page) {
            if (std::abs(word.xMin - diagram.tableCorner.xMin) < 0.5 &&
                word.yMin > diagram.tableCorner.yMax) {
                rows.push_back(word.yMin);
            }
        }
        ASSERT_EQ(rows.size(), 32u);
        for (std::size_t r = 1; r < rows.size(); ++r) {
            EXPECT_GE(rows[r] - rows[r - 1], 5.5 * kPointsPerMm - 0.01) << "row " << r;
        }
        // The side column's header and its neighbours on its line.
        const QString side = language == Language::English ? "side" : "сторона";
        const auto at = std::find_if(page.begin(), page.end(),
                                     [&](const PdfWord& word) { return word.text == side; });
        ASSERT_NE(at, page.end());
        for (const PdfWord& word : page) {
            if (&word != &*at && std::abs(word.yMin - at->yMin) < 0.5) {
                const double gap =
                    word.xMin > at->xMin ? word.xMin - at->xMax : at->xMin - word.xMax;
                EXPECT_GE(gap, 2 * kPointsPerMm) << word.text.toStdString();
            }
        }
    }
}

// Cars 1 to 11 of 4 axles, car 12 of 6 and car 13 of 2: on at most 6 A4
// portrait pages in every scheme type and both languages, the strip and
// its legend on the first, no car split. (A list of problems before the
// cars would take pages of its own.)
TEST_F(SheetLayoutTest, ThirteenCarsOnSixPagesAtMost) {
    std::vector<int> axles(11, 4);
    axles.push_back(6);
    axles.push_back(2);
    for (int type = 1; type <= 6; ++type) {
        for (const Language language : {Language::Russian, Language::English}) {
            auto scheme = Tidy(TrainOfAxles(axles, type));
            const QStringList pages = testing::PdfPages(Sheet(*scheme, In(language)));
            EXPECT_LE(pages.size(), 6) << "type " << type;
            ASSERT_FALSE(pages.isEmpty());
            const bool english = language == Language::English;
            EXPECT_TRUE(pages[0].contains(english ? "Red dot" : "Красная точка"));
            EXPECT_TRUE(
                pages[0].contains(english ? "axles · bogies of the car" : "осей · тележек вагона"));
            for (int c = 1; c <= 13; ++c) {
                const QString heading =
                    QString(english ? "Car %1 of 13 —" : "Вагон %1 из 13 —").arg(c);
                EXPECT_EQ(
                    std::count_if(pages.begin(), pages.end(),
                                  [&](const QString& page) { return page.contains(heading); }),
                    1)
                    << heading.toStdString();
            }
        }
    }
}

// A car that no page holds (16 axles on A4 landscape) starts below the
// strip where its diagram and some rows fit, and goes on over the next page;
// every wheel's row is on one of them.
TEST_F(SheetLayoutTest, ACarNoPageHoldsStartsWhereThePageHasRoom) {
    const auto scheme = Tidy(TrainOfAxles({16, 16}));
    SheetOptions options = In(Language::English);
    options.landscape = true;
    const QStringList pages = testing::PdfPages(Sheet(*scheme, options));
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Red dot")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Car 1 of 2 —")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("(continued)")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("16 axles, 1 bogie (continued)")));
    for (int k = 1; k <= 16; ++k) {
        // Both wheels' rows.
        const QRegularExpression row(QStringLiteral("\\bW1N%1\\b").arg(k));
        EXPECT_EQ(pages[0].count(row) + pages[1].count(row), 2) << k;
    }
}

// The blank columns carry the names of what a crew measures, in the
// sheet's language; names of the operator's own replace them, a long word
// wrapped whole onto lines, never cut.
TEST_F(SheetLayoutTest, BlankColumnsAreNamed) {
    const auto scheme = TrainOfAxles({4, 16});
    for (const Language language : {Language::Russian, Language::English}) {
        const QString text = testing::PdfDrawnText(Sheet(*scheme, In(language)));
        for (const QString& name : DefaultSheetColumns(language)) {
            EXPECT_TRUE(text.contains(name)) << name.toStdString();
        }
        for (const QString& name : DefaultSheetColumns(
                 language == Language::English ? Language::Russian : Language::English)) {
            EXPECT_FALSE(text.contains(name)) << name.toStdString();
        }
        static const QRegularExpression old(QStringLiteral("\\b(measured|замер)\\b"),
                                            QRegularExpression::UseUnicodePropertiesOption);
        EXPECT_FALSE(text.contains(old)) << text.toStdString();
    }
    // A long word in its header takes its column the width it needs, whole.
    SheetOptions options = In(Language::English);
    const QString word = QStringLiteral("Radialschlagmessungsergebnisse");
    options.columns = QStringList{"Back-to-back, mm", "Temperature °C", word};
    QString text = testing::PdfDrawnText(Sheet(*scheme, options));
    for (const QString& name : options.columns) {
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Notes")));
    EXPECT_FALSE(text.contains(QStringLiteral("…"))) << text.toStdString();
    // Six, the longest a name may be: their words wrap inside their cells,
    // the texts keep their width, every name is whole.
    options.columns.clear();
    for (const char letter : {'A', 'B', 'C', 'D', 'E', 'F'}) {
        options.columns << QString(40, QLatin1Char(letter));
    }
    text = testing::PdfDrawnText(Sheet(*scheme, options));
    for (const QString& name : options.columns) {
        EXPECT_TRUE(QString(text).remove(QChar(' ')).contains(name)) << name.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("…")));
}

}  // namespace
}  // namespace quorvane
