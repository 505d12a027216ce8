// The blank columns of the sheet's table: their names, the rules a chosen
// name follows, and how the table's width is shared among all columns.
#include "sheet/sheet_columns.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "sheet/table_columns.h"

namespace quorvane {
namespace {

TEST(SheetColumnsTest, DefaultsInBothLanguagesFollowTheirLanguage) {
    EXPECT_EQ(DefaultSheetColumns(Language::Russian),
              QStringList({"Толщина гребня, мм", "Прокат, мм", "Толщина обода, мм", "Примечание"}));
    EXPECT_EQ(
        DefaultSheetColumns(Language::English),
        QStringList({"Flange thickness, mm", "Tread wear, mm", "Rim thickness, mm", "Notes"}));
    EXPECT_EQ(DefaultSheetColumnIndex(QStringLiteral("Прокат, мм")), 1);
    EXPECT_EQ(DefaultSheetColumnIndex(QStringLiteral("Notes")), 3);
    EXPECT_EQ(DefaultSheetColumnIndex(QStringLiteral("notes")), std::nullopt);
}

TEST(SheetColumnsTest, NamesAreSplitAtCommasTrimmedAndChecked) {
    EXPECT_EQ(SplitSheetColumns(QStringLiteral(" Flange , tread,Rim\t")),
              QStringList({"Flange", "tread", "Rim"}));
    const QString forty(40, QChar(u'Ж'));
    // 40 letters outside the BMP, each two UTF-16 units: still 40 characters.
    QString astral;
    for (int i = 0; i < 40; ++i) {
        astral += QString::fromUcs4(U"\U0001D400", 1);
    }
    struct Case {
        QString text;
        std::optional<QString> problem;
    };
    const std::vector<Case> cases{
        {QStringLiteral("A"), std::nullopt},
        {QStringLiteral("A,B,C,D,E,F"), std::nullopt},
        {forty, std::nullopt},
        {astral, std::nullopt},
        {QStringLiteral("A,B,C,D,E,F,G"),
         QStringLiteral("7 names; a sheet has 1 to 6 columns to write in")},
        {QString(), QStringLiteral("name 1 is empty")},
        {QStringLiteral("A, ,B"), QStringLiteral("name 2 is empty")},
        {QStringLiteral("A,B,"), QStringLiteral("name 3 is empty")},
        {QStringLiteral("A,") + forty + QChar(u'Ж'),
         QStringLiteral("name 2 has 41 characters, more than the 40 a name may have")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SheetColumnsProblem(SplitSheetColumns(c.text)), c.problem)
            << c.text.toStdString();
    }
}

// The text columns keep what they need while the blank ones can have their
// minimums; then the widest text column gives way first. The blank ones
// share equally, but for one whose own minimum is more. Every unit of the
// width goes to a column.
TEST(TableColumnWidthsTest, TextColumnsGetTheirNeedsAndBlankOnesShareTheRest) {
    struct Case {
        std::vector<int> needs;
        std::vector<int> blanks;  // their minimums
        int width;
        std::vector<int> widths;
    };
    const std::vector<Case> cases{
        {{30, 40}, {57, 57}, 300, {30, 40, 115, 115}},
        {{30}, {57, 57, 57}, 230, {30, 67, 67, 66}},
        {{30, 40}, {57, 57}, 184, {30, 40, 57, 57}},
        {{30, 40}, {57, 80, 57}, 270, {30, 40, 60, 80, 60}},
        {{30, 40}, {57, 120, 57}, 300, {30, 40, 57, 116, 57}},
        {{20, 100, 200}, {57, 57, 57, 57}, 400, {20, 76, 76, 57, 57, 57, 57}},
        {{20, 100, 200}, {57, 57, 57, 57, 57, 57}, 400, {19, 19, 19, 58, 57, 57, 57, 57, 57}},
    };
    for (const Case& c : cases) {
        const std::vector<int> widths = TableColumnWidths(c.needs, c.blanks, c.width, 57);
        EXPECT_EQ(widths, c.widths) << c.width;
        EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), c.width);
    }
}

// Blank minimums beyond the floor (long header words) give way, the largest
// first, before a text column gives any; never under the floor.
TEST(TableColumnWidthsTest, LongHeaderWordsGiveWayToTheTextColumns) {
    struct Case {
        std::vector<int> needs;
        std::vector<int> blanks;
        int width;
        std::vector<int> widths;
    };
    const std::vector<Case> cases{
        {{40, 40}, {270, 270}, 400, {40, 40, 160, 160}},
        {{40, 40}, {270, 100}, 400, {40, 40, 220, 100}},
        {{40, 40}, {270, 270, 270}, 200, {14, 14, 58, 57, 57}},
    };
    for (const Case& c : cases) {
        const std::vector<int> widths = TableColumnWidths(c.needs, c.blanks, c.width, 57);
        EXPECT_EQ(widths, c.widths) << c.width;
    }
}

}  // namespace
}  // namespace quorvane
