// quorvane-tool render --sheet: what only the tool shows of the sheet, which
// tests/sheet tests itself: how its options reach the pages, the suffixes it
// takes and refuses, with exit codes and messages.
#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QRegularExpression>
#include <filesystem>
#include <string>
#include <vector>

#include "../sheet/read_sheet.h"
#include "../sheet/sheet_fixture.h"
#include "tool_fixture.h"

namespace quorvane {
namespace {

using testing::FormatOfBytes;
using testing::PdfInfo;
using testing::PdfPages;

// Before each test, a three-car train is written to train.sch in dir. Render builds "render FILE
// --sheet -o OUTPUT" and appends any extra options.
class RenderSheetTest : public ToolTest {
protected:
    // Full path of the scheme file as Put returned it, used as the FILE argument.
    std::string train;

    void SetUp() override {
        ToolTest::SetUp();
        train = Put("train.sch", TrainFile(3));
    }

    ToolRun Render(const std::string& output, const std::vector<std::string>& options = {}) {
        std::vector<std::string> words{"render", train, "--sheet", "-o", output};
        words.insert(words.end(), options.begin(), options.end());
        return Tool(words);
    }
};

// The page size and orientation (A4 portrait unless told), the language and
// the scale go to the sheet, and the scheme file's name stands on its pages.
TEST_F(RenderSheetTest, OptionsReachTheSheet) {
    // Holds the options given, the page size pdfinfo should report (as a regex), and a text on
    // page 1 that shows the language.
    struct Case {
        std::vector<std::string> options;
        const char* pageSize;
        const char* text;
    };
    // Without --page-size the sheet is A4. --landscape swaps width and height, so A4 at 595 x 842
    // becomes 842 x 595.
    const std::vector<Case> cases{
        {{"--lang", "en"}, "595 x 842 pts \\(A4\\)", "page 1 of "},
        {{"--page-size", "A3", "--lang", "ru"}, "842 x 1191 pts \\(A3\\)", "стр. 1 из "},
        {{"--page-size", "letter", "--landscape", "--lang", "en"}, "792 x 612 pts", "page 1 of "},
        {{"--landscape", "--lang", "en"}, "842 x 595 pts \\(A4\\)", "page 1 of "},
    };
    for (const Case& c : cases) {
        // The date read before the run is matched, together with the date read after it, against
        // the printed date.
        const QString before = QDate::currentDate().toString(Qt::ISODate);
        // Every case writes the same path, so each run replaces the previous PDF.
        const std::string pdf = (dir / "train.pdf").string();
        const ToolRun run = Render(pdf, c.options);
        ASSERT_EQ(run.code, 0) << run.err;
        const QString info = PdfInfo(pdf);
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +") + c.pageSize)))
            << info.toStdString();
        const QStringList pages = PdfPages(pdf);
        ASSERT_GE(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(c.text))) << pages[0].toStdString();
        // The run may have passed midnight.
        const QString after = QDate::currentDate().toString(Qt::ISODate);
        // The word between the file name and the date depends on the language, so \S+ stands for
        // it.
        EXPECT_TRUE(pages[0].contains(
            QRegularExpression(QStringLiteral("train\\.sch · \\S+ (%1|%2)").arg(before, after))))
            << pages[0].toStdString();
    }
    // The default scale first, then scale 2, which must double both sides of the picture.
    ASSERT_EQ(Render((dir / "once.png").string()).code, 0);
    ASSERT_EQ(Render((dir / "twice.png").string(), {"--scale", "2"}).code, 0);
    const QImage once(QString::fromStdString((dir / "once.png").string()));
    ASSERT_FALSE(once.isNull());
    EXPECT_EQ(QImage(QString::fromStdString((dir / "twice.png").string())).size(), once.size() * 2);
}

// Each suffix a sheet is made in, in either case, gives a file of its format.
TEST_F(RenderSheetTest, EachSheetSuffixGivesAFileOfItsFormat) {
    struct Case {
        std::string suffix;
        std::string format;
    };
    // Eight suffixes; jpeg and tiff give the same formats as jpg and tif.
    const std::vector<Case> lower{{"pdf", "pdf"},  {"svg", "svg"}, {"png", "png"}, {"jpg", "jpg"},
                                  {"jpeg", "jpg"}, {"bmp", "bmp"}, {"tif", "tif"}, {"tiff", "tif"}};
    std::vector<Case> cases = lower;
    // Each suffix is added again in upper case, making sixteen cases in all.
    for (const Case& c : lower) {
        cases.push_back({QString::fromStdString(c.suffix).toUpper().toStdString(), c.format});
    }
    for (const Case& c : cases) {
        const std::string name = "sheet." + c.suffix;
        const ToolRun run = Render((dir / name).string());
        EXPECT_EQ(run.code, 0) << name << ": " << run.err;
        EXPECT_EQ(run.err, "") << name;
        // The format is judged from the written bytes, not from the name.
        EXPECT_EQ(FormatOfBytes(Contents((dir / name).string())), c.format) << name;
        // Only the sheet and the scheme may be in dir, so no temporary file is left behind. The
        // removal that follows lets the next case check the same.
        EXPECT_EQ(Listing(), (std::vector<std::string>{name, "train.sch"}));
        std::filesystem::remove(dir / name);
    }
}

// Any other suffix is refused with exit code 1 and the list of those taken,
// before anything is written: not even the scheme file itself is replaced.
TEST_F(RenderSheetTest, OtherSuffixesAreRefusedAndNothingIsWritten) {
    // Every refusal message ends with this list of the suffixes taken.
    const std::string list = "use one of .pdf, .svg, .png, .jpg, .jpeg, .bmp, .tif, .tiff\n";
    struct Case {
        std::string name;
        std::string message;  // after "PATH: "
    };
    const std::vector<Case> cases{
        {"sheet.ico", "no sheet format goes by the suffix 'ico'; " + list},
        {"sheet.cur", "no sheet format goes by the suffix 'cur'; " + list},
        {"sheet.gif", "no sheet format goes by the suffix 'gif'; " + list},
        {"sheet.ICO", "no sheet format goes by the suffix 'ICO'; " + list},
        {"sheet", "the name has no suffix to give the sheet's format; " + list},
        {"other.sch", "no sheet format goes by the suffix 'sch'; " + list},
    };
    // Kept to check that the scheme file is unchanged after it is named as the output.
    const std::string scheme = Contents(train);
    for (const Case& c : cases) {
        const std::string path = (dir / c.name).string();
        ToolRun run = Render(path);
        EXPECT_EQ(run.code, 1) << c.name;
        EXPECT_EQ(run.err, "quorvane-tool render: " + path + ": " + c.message);
        EXPECT_EQ(Listing(), std::vector<std::string>{"train.sch"}) << c.name;

        // With a file already at the path, the refusal must leave its bytes as they were.
        Put(c.name, "the old file\r\n");
        run = Render(path);
        EXPECT_EQ(run.code, 1) << c.name;
        EXPECT_EQ(run.err, "quorvane-tool render: " + path + ": " + c.message);
        EXPECT_EQ(Contents(path), "the old file\r\n");
        std::filesystem::remove(path);
    }
    // The scheme file itself as output is refused by its suffix, so it is never overwritten.
    const ToolRun run = Render(train);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "quorvane-tool render: " + train +
                           ": no sheet format goes by the suffix 'sch'; " + list);
    EXPECT_EQ(Contents(train), scheme);
    EXPECT_EQ(Listing(), std::vector<std::string>{"train.sch"});
}

// Output problems exit with 1 and usage errors with 2. --current, --car and --strip do not go with
// --sheet, a missing -o is a usage error, and --landscape or --columns without --sheet is refused.
TEST_F(RenderSheetTest, Refusals) {
    const std::string kept = Put("kept.pdf", "the old file");
    struct Case {
        std::vector<std::string> words;
        int code;
        std::string message;
    };
    // The missing folder "gone" gives exit code 1. --columns takes 1 to 6 names of at most 40
    // characters each, and a name of only spaces counts as empty.
    const std::vector<Case> cases{
        {{"--sheet", "-o", (dir / "train.doc").string()},
         1,
         "no sheet format goes by the suffix 'doc'"},
        {{"--sheet", "-o", (dir / "gone" / "train.pdf").string()}, 1, "cannot be written"},
        {{"--sheet", "--current", "1", "-o", kept}, 2, "render takes FILE"},
        {{"--sheet", "--car", "1", "-o", kept}, 2, "render takes FILE"},
        {{"--sheet", "--strip", "-o", kept}, 2, "render takes FILE"},
        {{"--sheet"}, 2, "render takes FILE"},
        {{"--sheet", "--lang", "de", "-o", kept}, 2, "--lang takes ru or en, not 'de'"},
        {{"--sheet", "--page-size", "B5", "-o", kept},
         2,
         "--page-size takes A4, A3 or Letter, not 'B5'"},
        {{"--car", "1", "--landscape", "-o", kept}, 2, "render takes FILE"},
        {{"--strip", "--columns", "A", "-o", kept}, 2, "render takes FILE"},
        {{"--sheet", "--columns", "A,B,C,D,E,F,G", "-o", kept},
         2,
         "--columns: 7 names; a sheet has 1 to 6 columns to write in"},
        {{"--sheet", "--columns", "", "-o", kept}, 2, "--columns: name 1 is empty"},
        {{"--sheet", "--columns", "A, ,B", "-o", (dir / "new.pdf").string()},
         2,
         "--columns: name 2 is empty"},
        {{"--sheet", "--columns", "A," + std::string(41, 'x'), "-o", kept},
         2,
         "--columns: name 2 has 41 characters, more than the 40 a name may have"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words{"render", train};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const ToolRun run = Tool(words);
        EXPECT_EQ(run.code, c.code) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // No case may touch kept.pdf or create train.doc or new.pdf, even where the only error is in
    // --columns.
    EXPECT_EQ(Contents(kept), "the old file");
    EXPECT_FALSE(std::filesystem::exists(dir / "train.doc"));
    EXPECT_FALSE(std::filesystem::exists(dir / "new.pdf"));
}

// --columns names the blank columns, each name trimmed, in place of the
// defaults of the sheet's language.
TEST_F(RenderSheetTest, ColumnsNameTheBlankColumns) {
    const std::string pdf = (dir / "train.pdf").string();
    // Spaces around each name are trimmed before the name is drawn.
    const ToolRun run =
        Render(pdf, {"--lang", "ru", "--columns", " Гребень ,Прокат (мм),  Back-to-back "});
    ASSERT_EQ(run.code, 0) << run.err;
    const QString text = testing::PdfDrawnText(pdf);
    for (const char* name : {"Гребень", "Прокат (мм)", "Back-to-back"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
    }
    // The Russian default column names are replaced, not kept beside the new ones.
    EXPECT_FALSE(text.contains(QStringLiteral("Толщина гребня, мм"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Примечание")));
}

// A picture over the budget is refused, with exit code 1, before it is
// made; the message names the output and says what to do instead.
TEST_F(RenderSheetTest, APictureOverTheBudgetIsRefused) {
    // Forty cars drawn at scale 3 go over the pixel budget.
    const std::string large = Put("large.sch", WriteScheme(*testing::Train(40), "large").bytes);
    const std::string picture = Put("sheet.png", "the old file");
    const ToolRun run = Tool({"render", large, "--sheet", "--scale", "3", "-o", picture});
    EXPECT_EQ(run.code, 1);
    // The path is escaped because it may hold regex characters; the pixel sizes are left open as
    // \d+.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^quorvane-tool render: %1: the picture would be \\d+ x \\d+ "
                                   "pixels, more than the 120 000 000 pixels a sheet picture "
                                   "may have; make it as PDF, or at a smaller scale "
                                   "\\(--scale\\)\n$")
                        .arg(QRegularExpression::escape(QString::fromStdString(picture))))
                    .match(QString::fromStdString(run.err))
                    .hasMatch())
        << run.err;
    // The refusal comes before anything is written, so the old file stays as it was.
    EXPECT_EQ(Contents(picture), "the old file");
}

}  // namespace
}  // namespace quorvane
