/*
 * Runs the tool's history command over a folder of scheme files and checks its CSV: one row for
 * each axle that carries a wheel-set name asked for, oldest file first by modification time, with
 * each date shown in the local time zone. The fixture writes scheme files with set modification
 * times into subfolders, beside a broken scheme and a file of another kind. The tests check that
 * the broken file is reported once on stderr and skipped, while the other file gives no row at
 * all. InZone swaps the TZ variable around one run and then restores it. Further tests cover
 * writing with -o, refusing a .sch output, spreadsheet-safe fields and usage errors that exit with
 * 2.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../archive/archive_fixture.h"
#include "schemefile/scheme_writer.h"
#include "tool_fixture.h"

namespace quorvane {
namespace {

using testing::SmallTrain;

// Each test gets the same archive, built fresh in dir by SetUp, and may add files of its own after
// it.
class HistoryTest : public ToolTest {
protected:
    // Wheel set 4521 on five axles of four files in subfolders, two of the
    // files of one date, once as " 4521" and once on one wheel only; a
    // broken file and a file of another kind beside them.
    void SetUp() override {
        ToolTest::SetUp();
        // Its time is late in the evening in UTC, so its local date is one day later in a zone ten
        // hours east, as the first test checks. Its upper-case .SCH suffix is still read.
        Dated("2025/old.SCH", *SmallTrain({"4521", "B", "C", "D"}, {"100", "2", "3", "4"}),
              "2026-01-01T23:30:00Z");
        // The third name has a leading space, yet it still matches 4521 and is printed as stored,
        // " 4521".
        Dated("b.sch", *SmallTrain({"X", "Y", " 4521", "Z"}, {"1", "2", "300", "4"}),
              "2026-02-01T12:00:00Z");
        // It has the same time as b.sch, and the expected output lists a/z.sch before b.sch.
        Dated("a/z.sch", *SmallTrain({"4521", "Q", "R", "S"}, {"200", "2", "3", "4"}),
              "2026-02-01T12:00:00Z");
        auto split = SmallTrain({"E", "E", "X", "W"}, {"1", "2", "182 340", "4"});
        // Only the right wheel of this axle carries the name, yet the axle is still listed, with a
        // run "182 340" that holds a space.
        split->cars[1].axles[0].sides[kRightSide].wheelSetName = "4521";
        Dated("2026/new.sch", *split, "2026-03-01T12:00:00Z");
        // "not a scheme" has 12 characters, so the reader reaches column 13 still looking for the
        // opening brace. The message must appear once for each run.
        Put("broken.sch", "not a scheme");
        // It holds the name but is not a .sch file, so it must give no row and no message.
        Put("2026/notes.txt", "4521");
    }

    // The scheme as the editor saves it, its file dated at utcTime.
    void Dated(const std::string& relative, const Scheme& scheme, const char* utcTime) {
        std::filesystem::create_directories((dir / relative).parent_path());
        // The stem passed as the scheme's name is what the CSV's scheme-name column shows: old, b,
        // z, new.
        Put(relative, WriteScheme(scheme, std::filesystem::path(relative).stem().string()).bytes);
        const auto seconds = static_cast<time_t>(
            QDateTime::fromString(QString::fromLatin1(utcTime), Qt::ISODate).toSecsSinceEpoch());
        // utimensat takes the access time first and the modification time second; both get the
        // same second, and flag 0 follows symbolic links.
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, Path(relative).c_str(), times, 0), 0);
    }

    // The program in dir, in the time zone given.
    ToolRun InZone(const char* zone, const std::vector<std::string>& words) {
        const char* const saved = std::getenv("TZ");
        // setenv may invalidate the pointer that getenv returned, so its value is copied before TZ
        // changes.
        const std::string was = saved != nullptr ? saved : "";
        ::setenv("TZ", zone, 1);
        ToolRun run = Program(words);
        // Restores TZ, or removes it if it was unset, so later tests run in the zone they started
        // with.
        if (saved != nullptr) {
            ::setenv("TZ", was.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        return run;
    }
};

// Every field is quoted and every row ends with CRLF.
constexpr char kHeader[] =
    "\"wheel-set name\",\"date\",\"file\",\"scheme name\",\"car\",\"car number\","
    "\"orientation\",\"axle\",\"run\"\r\n";

TEST_F(HistoryTest, ListsEveryAxleOfTheNameOldestFirstInLocalDates) {
    struct Case {
        const char* zone;
        const char* firstDate;
    };
    // 23:30 in Greenwich is already the next day ten hours east of it.
    for (const Case& c : {Case{"UTC0", "2026-01-01"}, Case{"EAST-10", "2026-01-02"}}) {
        const ToolRun run = InZone(c.zone, {"history", "4521"});
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out,
                  std::string(kHeader) + "\"4521\",\"" + c.firstDate +
                      "\",\"2025/old.SCH\",\"old\",\"1\",\"N1\",\"direct\",\"1\",\"100\"\r\n"
                      "\"4521\",\"2026-02-01\",\"a/z.sch\",\"z\",\"1\",\"N1\",\"direct\",\"1\","
                      "\"200\"\r\n"
                      "\" 4521\",\"2026-02-01\",\"b.sch\",\"b\",\"2\",\"N2\",\"inverted\",\"1\","
                      "\"300\"\r\n"
                      "\"4521\",\"2026-03-01\",\"2026/new.sch\",\"new\",\"2\",\"N2\",\"inverted\","
                      "\"1\",\"182 340\"\r\n")
            << c.zone;
        // The broken file, once, and nothing else.
        EXPECT_EQ(run.err,
                  "quorvane-tool history: broken.sch: line 1, column 13: no \"{\" opens "
                  "the car list (skipped)\n");
    }
}

// Rows come in the order the names were given, not merged by date. "nowhere" matches nothing, so
// the exit code is 1, though rows for the other names are still written. The archive is the 2026
// folder, so paths are relative to it, and broken.sch, outside it, gives no message. " 4521\t"
// matches after trimming.
TEST_F(HistoryTest, ListsNameByNameAndFailsForANameInNoFile) {
    const ToolRun run =
        InZone("UTC0", {"history", "E", "nowhere", " 4521\t", "--archive", dir.string() + "/2026"});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, std::string(kHeader) +
                           "\"E\",\"2026-03-01\",\"new.sch\",\"new\",\"1\",\"N1\",\"direct\",\"1\","
                           "\"1\"\r\n"
                           "\"E\",\"2026-03-01\",\"new.sch\",\"new\",\"1\",\"N1\",\"direct\",\"2\","
                           "\"2\"\r\n"
                           "\"4521\",\"2026-03-01\",\"new.sch\",\"new\",\"2\",\"N2\",\"inverted\","
                           "\"1\",\"182 340\"\r\n");
    EXPECT_EQ(run.err, "quorvane-tool history: wheel set 'nowhere' is not in the archive\n");
}

TEST_F(HistoryTest, WritesToAFileAsPlanDoesAndRefusesASchemeFile) {
    const ToolRun toFile =
        Tool({"history", "4521", "--archive", dir.string(), "-o", Path("out.csv")});
    EXPECT_EQ(toFile.code, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    // The file must hold exactly what stdout holds for the same archive.
    EXPECT_EQ(Contents(Path("out.csv")), Tool({"history", "4521", "--archive", dir.string()}).out);
    // With the archive given as a full folder path, the broken file is named under that path.
    EXPECT_NE(toFile.err.find(dir.string() + "/broken.sch: line 1"), std::string::npos)
        << "named with its folder";

    // The upper-case .SCH suffix is refused too, before any file is created.
    const ToolRun refused =
        Tool({"history", "4521", "--archive", dir.string(), "-o", Path("out.SCH")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "quorvane-tool history: " + Path("out.SCH") +
                               ": a history is CSV and never goes into a .sch file, which "
                               "holds a scheme\n");
    EXPECT_FALSE(std::filesystem::exists(Path("out.SCH")));

    Dated("formula.sch", *SmallTrain({"=1", "B", "C", "D"}, {"+2", "2", "3", "4"}),
          "2026-04-01T12:00:00Z");
    // With --spreadsheet-safe, a field that starts with = or + gets a leading apostrophe; both the
    // name and the run are checked here.
    const ToolRun safe = Tool({"history", "=1", "--archive", dir.string(), "--spreadsheet-safe"});
    EXPECT_NE(safe.out.find("\"'=1\","), std::string::npos) << safe.out;
    EXPECT_NE(safe.out.find(",\"'+2\"\r\n"), std::string::npos) << safe.out;
}

// Each usage error exits with 2, points to --help and writes nothing to stdout. An archive path
// that names a file counts as no such folder.
TEST_F(HistoryTest, UsageErrorsExitWithTwo) {
    struct Case {
        std::vector<std::string> words;
        const char* says;
    };
    for (const Case& c : std::vector<Case>{
             {{"history"}, "needs at least one wheel-set NAME"},
             {{"history", "--archive", "."}, "needs at least one wheel-set NAME"},
             {{"history", ""}, "a wheel-set NAME is empty"},
             {{"history", "4521", " \t"}, "a wheel-set NAME is empty"},
             {{"history", "\xCE\xA9"}, "Windows-1251 cannot store"},  // Greek omega
             {{"history", "4521", "--archive", "missing"}, "missing: no such folder"},
             {{"history", "4521", "--archive", "broken.sch"}, "broken.sch: no such folder"},
             {{"history", "4521", "--bogus"}, "Unknown option 'bogus'"},
             {{"history", "4521", "--archive"}, "Missing value after '--archive'"}}) {
        const ToolRun run = Program(c.words);
        EXPECT_EQ(run.code, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Try 'quorvane-tool --help'"), std::string::npos) << c.says;
        EXPECT_EQ(run.out, "") << c.says;
    }
}

}  // namespace
}  // namespace quorvane
