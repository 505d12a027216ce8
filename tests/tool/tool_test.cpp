/*
 * Runs the command-line tool through the ToolTest fixture and checks its commands by exit code,
 * standard output, standard error and the files left in the test folder dir. Fixture helpers put
 * scheme files into dir, build them with TrainFile or WriteScheme, and read back what a command
 * leaves there. Each test sets up files, runs one or more commands and compares text, bytes or
 * pixels. Exit code 0 means success, 1 a file or value problem and 2 a usage error, and every test
 * relies on that split. Dump and write are tested as inverses, and render output is compared
 * against the editor's own drawing functions.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../file_size_limit.h"
#include "../schemefile/random_schemes.h"
#include "model/scheme.h"
#include "qpainter/render_image.h"
#include "schemefile/scheme_writer.h"
#include "tool_fixture.h"

namespace quorvane {
namespace {

// Each argument gets one line of output, in the order given. One broken or unreadable file makes
// the whole run exit 1, while the other files are still reported.
TEST_F(ToolTest, CheckReportsEveryFileAndFailsWhenAnyIsBroken) {
    const std::string good = Put("train.sch", TrainFile(3));
    const std::string bad = Put("bad.sch", "t\r\n{\r\n1d2|||1x||||;\r\n}\r\n");
    // This file is never created, so reading it fails with the system's error text.
    const std::string missing = (dir / "missing.sch").string();

    const ToolRun all = Tool({"check", good, bad, missing});
    EXPECT_EQ(all.code, 1);
    // Errors go to standard output, each prefixed with the path exactly as it was given.
    EXPECT_EQ(all.out, good + ": ok (2 cars, 6 axles, scheme type 3)\n" + bad +
                           ": line 3, column 8: the wheel entry has no side letter (l or r) after "
                           "its axle index\n" +
                           missing + ": cannot be read: No such file or directory\n");

    // The good file alone exits 0, so the 1 above comes from the other two files.
    EXPECT_EQ(Tool({"check", good}).code, 0);
}

// A train of one car is "1 car", not "1 cars".
TEST_F(ToolTest, CheckCountsOneCarInTheSingular) {
    // NewScheme fills a fresh scheme, which the expected line shows as one car of 4 axles and
    // scheme type 1.
    auto scheme = std::make_unique<Scheme>();
    NewScheme(*scheme);
    const std::string file = Put("one.sch", WriteScheme(*scheme, "one").bytes);
    const ToolRun run = Tool({"check", file});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, file + ": ok (1 car, 4 axles, scheme type 1)\n");
}

// check --strict: the ok line, then a line for each problem of the file;
// exit code 1 when any file has one, as when any is broken. --strict may
// come before or after the files.
TEST_F(ToolTest, StrictCheckListsEveryProblemAfterTheOkLine) {
    // Three kinds of mistake go into a two-car train. Car 2 takes car 1's number "101", and car
    // 2's first axle takes the wheel-set name "W1" on both sides, which car 1's first axle already
    // has, as the dump of this train shows. Car 1's third axle gets a run with the letter O in
    // place of a zero.
    auto mistyped = testing::TwoCarTrain(3);
    mistyped->cars[1].carNumber = "101";
    mistyped->cars[1].axles[0].sides[0].wheelSetName = "W1";
    mistyped->cars[1].axles[0].sides[1].wheelSetName = "W1";
    mistyped->cars[0].axles[2].run = "18O 340";
    const std::string clean = Put("clean.sch", TrainFile(3));
    const std::string typo = Put("typo.sch", WriteScheme(*mistyped, "typo").bytes);
    const std::string bad = Put("bad.sch", "t\r\n{\r\n1d2|||1x||||;\r\n}\r\n");
    const std::string cleanOk = clean + ": ok (2 cars, 6 axles, scheme type 3)\n";
    // Problems follow the ok line, car by car. A duplicate is reported from both cars, each line
    // naming the other car, and a car-number problem is placed at an axle of its car.
    const std::string typoLines =
        typo + ": ok (2 cars, 6 axles, scheme type 3)\n" + typo +
        ": car 1, axle 1: car number \"101\" is also on car 2\n" + typo +
        ": car 1, axle 1: wheel-set name \"W1\" is also on car 2, axle 1\n" + typo +
        ": car 1, axle 3: run \"18O 340\" is not a whole number\n" + typo +
        ": car 2, axle 2: car number \"101\" is also on car 1\n" + typo +
        ": car 2, axle 1: wheel-set name \"W1\" is also on car 1, axle 1\n";
    const std::string badLine =
        bad +
        ": line 3, column 8: the wheel entry has no side letter (l or r) after its axle "
        "index\n";
    // Each case holds the words after the program name, the expected exit code and the whole of
    // standard output.
    struct Case {
        std::vector<std::string> words;
        int code;
        std::string out;
    };
    // Output follows the order of the files on the command line, wherever --strict stands. Under
    // --strict a broken file still gets only its error line.
    const std::vector<Case> cases{
        {{"check", "--strict", clean}, 0, cleanOk},
        {{"check", clean, "--strict"}, 0, cleanOk},
        {{"check", "--strict", typo}, 1, typoLines},
        {{"check", typo, clean, "--strict"}, 1, typoLines + cleanOk},
        {{"check", "--strict", clean, bad}, 1, cleanOk + badLine},
        {{"check", "--strict", bad, typo, clean}, 1, badLine + typoLines + cleanOk},
        // Plain check passes the mistyped file as before.
        {{"check", typo, clean}, 0, typo + ": ok (2 cars, 6 axles, scheme type 3)\n" + cleanOk},
    };
    for (const Case& c : cases) {
        const ToolRun run = Tool(c.words);
        // Every case has at least three words, so words[1] and words[2] exist for the failure
        // message.
        EXPECT_EQ(run.code, c.code) << c.words[1] << " " << c.words[2];
        EXPECT_EQ(run.out, c.out) << c.words[1] << " " << c.words[2];
        // Problems and errors go to standard output whether or not --strict is given, and standard
        // error stays empty.
        EXPECT_EQ(run.err, "");
    }
    // The help text lists the strict form as a usage line of its own.
    EXPECT_NE(Tool({"--help"}).out.find("  check --strict FILE...\n"), std::string::npos);
    // A file named "--strict" still goes after "--".
    EXPECT_EQ(Tool({"check", "--strict", "--", "--strict"}).out,
              "--strict: cannot be read: No such file or directory\n");
}

// A message holds UTF-8, "…" among it, and the program prints it as such
// whatever the locale says.
TEST_F(ToolTest, CheckPrintsTheEllipsisOfALongIndexInUtf8) {
    Put("long.sch", "t\r\n{\r\n12345678901234567890123d2|||1l||||;\r\n}\r\n");
    const std::string expected =
        "long.sch: line 3, column 1: car index 12345678901234567890\xE2\x80\xA6 is outside "
        "1..40\n";
    // The caller's LC_ALL is saved, or its absence noted, so that it can be put back after the
    // loop.
    const char* const saved = std::getenv("LC_ALL");
    const bool had = saved != nullptr;
    const std::string was = had ? saved : "";
    // A plain C locale and a UTF-8 one must give the very same bytes.
    for (const char* locale : {"C", "C.UTF-8"}) {
        ::setenv("LC_ALL", locale, 1);
        const ToolRun run = Program({"check", "long.sch"});
        EXPECT_EQ(run.code, 1) << locale;
        EXPECT_EQ(run.out, expected) << locale;
    }
    // LC_ALL is restored as it was found, and unset when it had not been set, so that later tests
    // run in the same environment.
    if (had) {
        ::setenv("LC_ALL", was.c_str(), 1);
    } else {
        ::unsetenv("LC_ALL");
    }
}

// Each of these command lines is a usage error. They cover no command at all, a command short of
// or over its arguments, an unknown command or option, a file name that looks like an option, "-"
// as the output of write, and render with no scheme file. Each one exits 2 and points to --help on
// standard error.
TEST_F(ToolTest, UsageErrorsExitWithTwo) {
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{},
                                               {"check"},
                                               {"dump"},
                                               {"dump", "a", "b"},
                                               {"write"},
                                               {"frobnicate"},
                                               {"--bogus"},
                                               {"--help-all"},
                                               {"check", "-x.sch"},
                                               {"write", "-"},
                                               {"render", "--car", "1", "-o", "out.png"}}) {
        const ToolRun run = Tool(words);
        // words[0] is read only when words is not empty, because the first case is empty.
        EXPECT_EQ(run.code, 2) << (words.empty() ? "" : words[0]);
        EXPECT_NE(run.err.find("Try 'quorvane-tool --help'"), std::string::npos);
    }
    EXPECT_EQ(Tool({"--version"}).out, "quorvane-tool 2.0\n");
    const std::string help = Tool({"--help"}).out;
    EXPECT_NE(help.find("write OUT.sch"), std::string::npos);
    // --help-all is refused above, so the help text must not offer it.
    EXPECT_EQ(help.find("--help-all"), std::string::npos) << "offered, but not taken";
    // write refuses "-" and says why: the name line of a scheme is taken from the name of the file
    // it writes.
    EXPECT_NE(
        Tool({"write", "-"}).err.find("the name line of a scheme comes from the name of its file"),
        std::string::npos);
}

TEST_F(ToolTest, DumpPrintsTheSchemeAsJson) {
    // Car 2 is cut to one axle, so dump lists only that axle. Its series gets a quote and a
    // backslash, which the JSON must escape.
    auto scheme = testing::TwoCarTrain(3);
    scheme->cars[1].axleCount = 1;
    scheme->cars[1].series = "\xDD\xD0\x32 \"\\";  // ЭР2, a quote and a backslash
    // The name and series go into the file as raw bytes, and dump prints them as UTF-8, with the
    // quote escaped as \" and the backslash as \\.
    const ToolRun run =
        Tool({"dump", Put("train.sch", WriteScheme(*scheme, "\xF1\xF5\xE5\xEC\xE0").bytes)});
    EXPECT_EQ(run.code, 0) << run.err;
    // Keys come in a fixed order. At the top come name, schemeType and cars; for a car, inverted,
    // bogieCount, series, carNumber and axles; for an axle, axleName, run and the two
    // wheelSetNames. The whole object is one line ending in a newline.
    EXPECT_EQ(
        run.out,
        "{\"name\": \"схема\", \"schemeType\": 3, \"cars\": ["
        "{\"inverted\": false, \"bogieCount\": 2, \"series\": \"A\", \"carNumber\": \"101\", "
        "\"axles\": [{\"axleName\": \"1\", \"run\": \"100\", \"wheelSetNames\": [\"W1\", \"W1\"]}, "
        "{\"axleName\": \"2\", \"run\": \"200\", \"wheelSetNames\": [\"W2\", \"W2\"]}, "
        "{\"axleName\": \"3\", \"run\": \"300\", \"wheelSetNames\": [\"W3\", \"W3\"]}, "
        "{\"axleName\": \"4\", \"run\": \"400\", \"wheelSetNames\": [\"W4\", \"W4\"]}]}, "
        "{\"inverted\": true, \"bogieCount\": 1, \"series\": \"ЭР2 \\\"\\\\\", "
        "\"carNumber\": \"102\", \"axles\": [{\"axleName\": \"1\", \"run\": \"201\", "
        "\"wheelSetNames\": [\"X1\", \"X1\"]}]}]}\n");

    // "no list" has 7 characters, so column 8 is the place just after its end, where the "{" was
    // looked for. A failed dump prints nothing on standard output.
    const ToolRun broken = Tool({"dump", Put("broken.sch", "no list")});
    EXPECT_EQ(broken.code, 1);
    EXPECT_EQ(broken.out, "");
    EXPECT_NE(broken.err.find("broken.sch: line 1, column 8: no \"{\" opens the car list"),
              std::string::npos);
}

// What dump prints, write turns back into the very bytes the editor saves.
TEST_F(ToolTest, WriteGivesBackTheBytesThatDumpStartedFrom) {
    // The round trip is tried for each of the six scheme types.
    for (int type = 1; type <= 6; ++type) {
        // The scheme is named "train" to match the output file train.sch, because write takes the
        // name line from the name of the file it writes.
        const std::string original = TrainFile(type, "train");
        const ToolRun dumped = Tool({"dump", Put("source.sch", original)});
        ASSERT_EQ(dumped.code, 0) << dumped.err;
        const std::string out = (dir / "train.sch").string();
        // Tool's second argument is what the command reads as standard input; here it is the dump
        // output.
        const ToolRun written = Tool({"write", out}, dumped.out);
        ASSERT_EQ(written.code, 0) << written.err;
        EXPECT_EQ(Contents(out), original) << "type " << type;
    }
}

// The same for random files of every type: different names on the two
// wheels, inverted cars, every count a file may hold, texts of any bytes.
TEST_F(ToolTest, DumpThenWriteIsTheIdentity) {
    // The fixed seed makes the 40 rounds the same on every run.
    testing::RandomSchemes random(20261213);
    // The copies go into a folder of their own, because each source file already has the name its
    // copy must have.
    std::filesystem::create_directories(dir / "again");
    for (int round = 0; round < 40; ++round) {
        // The output file gets the same base name as the scheme's name line, which write rebuilds
        // from the file name.
        const std::string name = "round " + std::to_string(round);
        // Counts::File asks for counts across all that a file may hold.
        const WriteResult original = WriteScheme(*random.Next(testing::Counts::File), name);
        ASSERT_TRUE(original.ok) << original.error;
        const ToolRun dumped = Tool({"dump", Put(name + ".sch", original.bytes)});
        ASSERT_EQ(dumped.code, 0) << dumped.err;
        const std::string out = (dir / "again" / (name + ".sch")).string();
        const ToolRun written = Tool({"write", out}, dumped.out);
        ASSERT_EQ(written.code, 0) << written.err;
        EXPECT_EQ(Contents(out), original.bytes) << name;
    }
}

TEST_F(ToolTest, WriteTakesTheNameLineFromTheFileName) {
    // The JSON has no name key, and every text but the series is empty.
    const std::string json =
        R"({"schemeType": 2, "cars": [{"inverted": false, "bogieCount": 1, "series": "Серия", )"
        R"("carNumber": "", "axles": [{"axleName": "", "run": "", "wheelSetNames": ["", ""]}, )"
        R"({"axleName": "", "run": "", "wheelSetNames": ["", ""]}]}]})";
    // The file name is Cyrillic, so the name line must come out in the file's own encoding.
    const std::string out = (dir / "Поезд.sch").string();
    ASSERT_EQ(Tool({"write", out}, json).code, 0);
    // The file must open with the name line, which is the file name without .sch as raw bytes.
    // Then comes "{", then the start of the first car's line carrying its series. Bytes are
    // compared because the file is not UTF-8.
    EXPECT_TRUE(
        Contents(out).starts_with("\xCF\xEE\xE5\xE7\xE4\r\n{\r\n1d1|\xD1\xE5\xF0\xE8\xFF||1r|"));
}

// What a scheme file cannot hold is refused, the old file kept.
TEST_F(ToolTest, WriteRefusesWhatAFileCannotHold) {
    // One valid axle, used to build every case below.
    const std::string axle = R"({"axleName": "1", "run": "2", "wheelSetNames": ["a", "b"]})";
    // car(inside) makes a scheme of one type-1 car, where inside supplies the car's axles and any
    // extra keys.
    auto car = [&](const std::string& inside) {
        return R"({"schemeType": 1, "cars": [{"inverted": false, "bogieCount": 1, "series": "", )"
               R"("carNumber": "", )" +
               inside + "}]}";
    };
    const std::string twoAxles = R"("axles": [)" + axle + ", " + axle + "]";
    // One axle and 16 more make 17 axles, one past the limit of 16.
    std::string seventeenAxles = R"("axles": [)" + axle;
    for (int a = 1; a < 17; ++a) {
        seventeenAxles += ", " + axle;
    }
    seventeenAxles += "]";
    // "\"series\": \"\"" is 12 characters long, so replace swaps exactly the empty series for the
    // one given.
    auto withSeries = [&](const std::string& series) {
        std::string json = car(twoAxles);
        return json.replace(json.find("\"series\": \"\""), 12, "\"series\": \"" + series + "\"");
    };
    // "\"bogieCount\": 1" is 15 characters long, the whole key and its value.
    auto withBogies = [&](const std::string& bogies) {
        std::string json = car(twoAxles);
        return json.replace(json.find("\"bogieCount\": 1"), 15, "\"bogieCount\": " + bogies);
    };
    // This is the message for a series that cannot be stored, shared by the surrogate cases.
    const std::string unstorable =
        R"(car 1: "series" holds a character that Windows-1251 cannot store)";
    struct Case {
        std::string json;
        std::string message;
    };
    // Each case must fail with a message after "standard input: ". Only the start is compared, so
    // the first case names just the place of the JSON syntax error. The series and carNumber cases
    // call car(twoAxles) twice, and both calls build equal strings, so the place found in one fits
    // the other. The carNumber key with its empty value is 15 characters long.
    const std::vector<Case> cases{
        {"{\n  \"schemeType\": 1,\n  \"cars\": [}", "line 3, column 13: "},
        {R"({"schemeType": 7, "cars": []})", R"("schemeType" must be a whole number from 1 to 6)"},
        {R"({"schemeType": 1.5, "cars": []})",
         R"("schemeType" must be a whole number from 1 to 6)"},
        {R"({"schemeType": 1, "cars": []})", R"("cars" must be an array of 1 to 40 entries)"},
        {"[1]", "the scheme must be a JSON object"},
        {R"({"schemeType": 1, "cars": [], "colour": 1})", R"(unknown key "colour")"},
        {car(R"("axles": [])"), R"(car 1: "axles" must be an array of 1 to 16 entries)"},
        {car(seventeenAxles), R"(car 1: "axles" must be an array of 1 to 16 entries)"},
        {car(twoAxles + R"(, "sereis": "")"), R"(car 1: unknown key "sereis")"},
        {R"({"schemeType": 1, "cars": [{"inverted": 0}]})",
         R"(car 1: "inverted" must be true or false)"},
        {withBogies("10"), R"(car 1: "bogieCount" must be a whole number from 0 to 9)"},
        {withBogies("-1"), R"(car 1: "bogieCount" must be a whole number from 0 to 9)"},
        // Lone surrogates, at the end of a text and within it: a converter
        // that keeps state would hold the one at the end back and drop it.
        {withSeries(R"(A\ud83d)"), unstorable},
        {withSeries(R"(A\ud83dB)"), unstorable},
        {withSeries(R"(A\ud800)"), unstorable},
        {withSeries(R"(\ud800B)"), unstorable},
        {withSeries(R"(A\udc00)"), unstorable},
        {car(twoAxles).replace(car(twoAxles).find("\"series\": \"\""), 12, "\"series\": \"A|B\""),
         R"(car 1: "series" holds "|" or a line break)"},
        {car(twoAxles).replace(car(twoAxles).find("\"carNumber\": \"\""), 15,
                               "\"carNumber\": \"1\\n2\""),
         R"(car 1: "carNumber" holds "|" or a line break)"},
        {car(R"("axles": [)" + axle +
             R"(, {"axleName": "中", "run": "", "wheelSetNames": ["", ""]}])"),
         R"(car 1, axle 2: "axleName" holds a character that Windows-1251 cannot store)"},
        {car(R"("axles": [)" + axle + R"(, {"axleName": "", "run": "", "wheelSetNames": [""]}])"),
         R"(car 1, axle 2: "wheelSetNames" must be an array of exactly 2 entries)"},
        {car(R"("axles": [)" + axle + R"(, {"axleName": "", "wheelSetNames": ["", ""]}])"),
         R"(car 1, axle 2: "run" is missing)"},
    };
    // This file is there before every failing write, and each case must leave its contents
    // unchanged.
    const std::string out = Put("keep.sch", "the old file\r\n");
    for (const Case& c : cases) {
        const ToolRun run = Tool({"write", out}, c.json);
        EXPECT_EQ(run.code, 1) << c.json;
        EXPECT_TRUE(run.err.starts_with("standard input: " + c.message)) << run.err;
        EXPECT_EQ(Contents(out), "the old file\r\n");
    }
    // The unchanged template must be accepted, so each refusal above comes from what its case
    // changed.
    ASSERT_EQ(Tool({"write", out}, car(twoAxles)).code, 0) << "the cases differ from a valid one";
    // A well-formed surrogate pair still fails, because the character it makes has no place in
    // Windows-1251.
    EXPECT_EQ(Tool({"write", out}, withSeries(R"(\ud83d\ude00)")).code, 1)
        << "a pair, but not in 1251";
}

// The count an array must have, said as one number where it is one.
TEST_F(ToolTest, WriteNamesTheCountsAnArrayMayHave) {
    // Builds a scheme of one car and one axle whose wheelSetNames value is given.
    auto withNames = [](const std::string& names) {
        return R"({"schemeType": 1, "cars": [{"inverted": false, "bogieCount": 1, )"
               R"("series": "", "carNumber": "", "axles": [{"axleName": "", "run": "", )"
               R"("wheelSetNames": )" +
               names + "}]}]}";
    };
    // One empty object and 40 more make 41 cars. The exact message shows that the count is refused
    // before the empty cars' missing keys are looked at.
    std::string cars41 = R"({"schemeType": 1, "cars": [{})";
    for (int c = 1; c < 41; ++c) {
        cars41 += ", {}";
    }
    cars41 += "]}";
    struct Case {
        std::string json;
        std::string message;
    };
    const std::string exactlyTwo = R"(car 1, axle 1: "wheelSetNames" must be an array of )"
                                   R"(exactly 2 entries)";
    // A string gets the same exactly-2 message as arrays of 0, 1 or 3 entries.
    const std::vector<Case> cases{
        {withNames("[]"), exactlyTwo},
        {withNames(R"([""])"), exactlyTwo},
        {withNames(R"(["", "", ""])"), exactlyTwo},
        {withNames(R"("ab")"), exactlyTwo},
        {cars41, R"("cars" must be an array of 1 to 40 entries)"},
    };
    const std::string out = Path("out.sch");
    for (const Case& c : cases) {
        const ToolRun run = Tool({"write", out}, c.json);
        EXPECT_EQ(run.code, 1) << c.json;
        // Here all of standard error is compared: one message and a newline, nothing more.
        EXPECT_EQ(run.err, "standard input: " + c.message + "\n") << c.json;
    }
    // Two empty names are valid, so each refusal above comes from the count alone.
    EXPECT_EQ(Tool({"write", out}, withNames(R"(["", ""])")).code, 0)
        << "the cases differ from a valid one";
}

// A file may hold cars the editor's layout buttons cannot make; the reader
// takes them, check names them and still passes the file, and write gives
// back the very bytes that dump started from.
TEST_F(ToolTest, CountsThatTheReaderTakesAreWrittenBack) {
    struct Car {
        int axles;
        int bogies;
    };
    // Some of these fall outside the editor's ranges: 1 axle, 0 or 9 bogies, and more bogies than
    // axles.
    const std::vector<Car> cars{{2, 1}, {1, 1}, {2, 0}, {16, 9}, {2, 3}, {1, 2}};
    for (int type = 1; type <= 6; ++type) {
        auto scheme = testing::TwoCarTrain(type);
        // Six cars in all. Each slot is copied from car 1 or car 2 of the base train by c % 2, so
        // the inverted flag alternates.
        scheme->state.carCount = static_cast<int>(cars.size());
        for (std::size_t c = 0; c < cars.size(); ++c) {
            CarRecord& car = scheme->cars[c];
            car = scheme->cars[c % 2];
            car.axleCount = cars[c].axles;
            car.bogieCount = cars[c].bogies;
            for (int a = 0; a < car.axleCount; ++a) {
                // Wheel-set names "W" + (c * 16 + a) never repeat across cars, because a stays
                // below 16.
                testing::FillAxle(car, a, std::to_string(a + 1),
                                  "W" + std::to_string(static_cast<int>(c) * 16 + a),
                                  std::to_string(a * 10));
            }
        }
        const std::string original = WriteScheme(*scheme, "train").bytes;
        const std::string file = Put("source.sch", original);

        const ToolRun checked = Tool({"check", file});
        EXPECT_EQ(checked.code, 0);
        // The axles add up to 2 + 1 + 2 + 16 + 2 + 1 = 24. One note per count outside the editor's
        // ranges joins the ok line with "; ", in car order, and car 6 gets two. The exit code
        // stays 0.
        EXPECT_EQ(checked.out, file + ": ok (6 cars, 24 axles, scheme type " +
                                   std::to_string(type) +
                                   "); car 2: 1 axle, outside the editor's 2 to 16"
                                   "; car 3: 0 bogies, outside the editor's 1 to 8"
                                   "; car 4: 9 bogies, outside the editor's 1 to 8"
                                   "; car 5: 3 bogies, more than its 2 axles"
                                   "; car 6: 1 axle, outside the editor's 2 to 16"
                                   "; car 6: 2 bogies, more than its 1 axle\n");

        // The same file must survive dump and write byte for byte, counts outside the editor's
        // ranges included.
        const ToolRun dumped = Tool({"dump", file});
        ASSERT_EQ(dumped.code, 0) << dumped.err;
        const std::string out = (dir / "train.sch").string();
        const ToolRun written = Tool({"write", out}, dumped.out);
        ASSERT_EQ(written.code, 0) << written.err;
        EXPECT_EQ(Contents(out), original) << "type " << type;
    }
}

// A folder that is missing, or a file name that a name line cannot hold,
// is named, and nothing is made.
TEST_F(ToolTest, WriteReportsWhereItCannotWrite) {
    // The JSON is valid, so only the path can be at fault.
    const std::string json = R"({"schemeType": 1, "cars": [{"inverted": false, "bogieCount": 1, )"
                             R"("series": "", "carNumber": "", "axles": [)"
                             R"({"axleName": "", "run": "", "wheelSetNames": ["", ""]}, )"
                             R"({"axleName": "", "run": "", "wheelSetNames": ["", ""]}]}]})";
    struct Case {
        std::string path;
        std::string message;  // after "PATH: "
    };
    // One path is in a folder that does not exist. The other has a file name with a character that
    // Windows-1251 lacks, so its name line could not hold it.
    const std::vector<Case> cases{
        {(dir / "gone" / "train.sch").string(),
         "cannot be written: the folder " + (dir / "gone").string() + " does not exist"},
        {(dir / "train中.sch").string(),
         "the file name holds a character that Windows-1251 cannot store"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Tool({"write", c.path}, json);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, c.path + ": " + c.message + "\n");
        // The test folder stays empty, so no file of any kind is made.
        EXPECT_TRUE(Listing().empty());
    }
}

// A write cut short (here by the file size limit of the process, as a full
// disk would) fails, and the file saved before stays whole.
TEST_F(ToolTest, WriteCutShortKeepsTheOldFile) {
    // This is the file that the failed write must leave alone.
    const std::string out = Put("train.sch", "the old file\r\n");
    // json holds the bytes of a scheme file, which dump turns into the JSON for write.
    const std::string json = WriteScheme(*testing::TwoCarTrain(3), "train").bytes;
    const ToolRun dumped = Tool({"dump", Put("source.sch", json)});
    ASSERT_EQ(dumped.code, 0);

    ToolRun run;
    // The write runs under a file size limit of 100 and must be stopped by it. UnderFileSizeLimit
    // must report that it ran the call.
    ASSERT_TRUE(testing::UnderFileSizeLimit(100, [&] { run = Tool({"write", out}, dumped.out); }));

    EXPECT_EQ(run.code, 1);
    // The system's text for the size limit follows the path.
    EXPECT_EQ(run.err, out + ": cannot be written: File too large\n");
    EXPECT_EQ(Contents(out), "the old file\r\n");
    // After the failure only the source and the old file remain in the folder, so nothing
    // half-written is left.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"source.sch", "train.sch"}));
}

// The pictures come from the editor's own drawing; a few probes show that
// the right car, walk position and highlight were drawn.
TEST_F(ToolTest, RenderDrawsTheCarViewAndTheStrip) {
    const std::string file = Put("train.sch", TrainFile(3));  // car 2 inverted, 2 axles
    const std::string image = (dir / "out.png").string();
    // Each render reads train.sch and writes out.png, which is then loaded back. Every run must
    // exit 0.
    auto render = [&](std::vector<std::string> words) {
        words.insert(words.begin(), {"render", file});
        words.insert(words.end(), {"-o", image});
        const ToolRun run = Tool(words);
        EXPECT_EQ(run.code, 0) << run.err;
        return QImage(QString::fromStdString(image));
    };
    // These are the colours of a plain flange and of a highlighted one.
    const QColor grey(193, 193, 193);
    const QColor green(0, 193, 0);
    // The flange of the upper wheel of the leftmost axle, and of the second.
    const QPoint first(30, 42);
    // The next axle sits 61 pixels to the right.
    const QPoint second(30 + 61, 42);

    // Car 2 is drawn with nothing highlighted, so both probes are grey.
    QImage car = render({"--car", "2"});
    EXPECT_EQ(car.size(), QSize(800, 147));
    EXPECT_EQ(car.pixelColor(first), grey);
    EXPECT_EQ(car.pixelColor(second), grey);

    // Walk positions count axles across the whole train: car 1 takes 1 to 4 and car 2 takes 5 and
    // 6. So 6 picks car 2 without --car.
    car = render({"--walk", "6"});  // car 2, axle slot 0: drawn on the right
    EXPECT_EQ(car.pixelColor(first), grey);
    EXPECT_EQ(car.pixelColor(second), green);
    // Walk position 1 is the first axle of car 1, drawn on the left.
    EXPECT_EQ(render({"--car", "1", "--walk", "1"}).pixelColor(first), green);

    // --current 2 and --hover 1 become the zero-based 1 and 0 that are given to RenderTrainStrip
    // below.
    const QImage strip = render({"--strip", "--current", "2", "--hover", "1"});
    EXPECT_EQ(strip.size(), QSize(800, 102));
    // x 60 lies on car 1, the hovered car. x 172 = 20 + 112 + 40 is the same place on car 2, the
    // current car.
    EXPECT_EQ(strip.pixelColor(60, 40), QColor(100, 255, 210));
    EXPECT_EQ(strip.pixelColor(172, 40), green);
    // The clean train has no problems, so the strip must equal the editor's own with an empty
    // ProblemCars; both are compared in one pixel format.
    EXPECT_EQ(strip.convertToFormat(QImage::Format_RGB32),
              RenderTrainStrip(*testing::TwoCarTrain(3), 1, 0, ProblemCars{})
                  .convertToFormat(QImage::Format_RGB32))
        << "the editor's strip, with the marks of its complete and reversed cars";
    // The counts below the left ends of the bodies, 4·2 and 2·1: ink in both
    // places, and not the same.
    const QImage counts1 = strip.copy(20, 70, 38, 16);
    // Car 2's body starts 112 pixels to the right of car 1's.
    const QImage counts2 = strip.copy(20 + 112, 70, 38, 16);
    // Each region must hold at least one pure black pixel.
    for (const QImage& counts : {counts1, counts2}) {
        bool ink = false;
        for (int y = 0; y < counts.height(); ++y) {
            for (int x = 0; x < counts.width(); ++x) {
                ink = ink || counts.pixelColor(x, y) == QColor(Qt::black);
            }
        }
        EXPECT_TRUE(ink);
    }
    // The two regions must differ, because the counts they show differ.
    EXPECT_NE(counts1.convertToFormat(QImage::Format_RGB32),
              counts2.convertToFormat(QImage::Format_RGB32));

    // Drawn at the ratio asked for, as on a screen of that ratio.
    const QImage twice = render({"--car", "2", "--scale", "2"});
    // Scale 2 doubles both sides of 800 x 147. The picture equals RenderCarView of car 2, which is
    // index 1, at ratio 2.
    EXPECT_EQ(twice.size(), QSize(1600, 294));
    EXPECT_EQ(twice.convertToFormat(QImage::Format_RGB32),
              RenderCarView(CarViewOf(*testing::TwoCarTrain(3), 1), 2)
                  .convertToFormat(QImage::Format_RGB32));
    // 1.5 times 800 x 102 is 1200 x 153.
    EXPECT_EQ(render({"--strip", "--scale", "1.5"}).size(), QSize(1200, 153));
}

// render --strip finds the file's problems itself: the warning mark stands
// above the car with a mistyped run, amber, and the strip is otherwise that
// of the clean train.
TEST_F(ToolTest, RenderStripMarksTheCarWithAProblem) {
    // Only car 2's first axle gets a bad run.
    auto mistyped = testing::TwoCarTrain(3);
    mistyped->cars[1].axles[0].run = "18O 340";
    Put("clean.sch", TrainFile(3));
    Put("typo.sch", WriteScheme(*mistyped, "typo").bytes);
    // Each strip is rendered from its file alone, with no problem list passed in, and loaded in
    // one pixel format so the two can be compared.
    auto render = [&](const std::string& file) {
        const std::string image = (dir / (file + ".png")).string();
        const ToolRun run = Tool({"render", (dir / file).string(), "--strip", "-o", image});
        EXPECT_EQ(run.code, 0) << run.err;
        return QImage(QString::fromStdString(image)).convertToFormat(QImage::Format_RGB32);
    };
    const QImage clean = render("clean.sch");
    const QImage marked = render("typo.sch");
    ASSERT_EQ(marked.size(), clean.size());
    // changed gathers every differing pixel into one bounding rectangle, and amber does the same
    // for pixels of the warning colour.
    QRect changed;
    QRect amber;
    for (int y = 0; y < clean.height(); ++y) {
        for (int x = 0; x < clean.width(); ++x) {
            if (marked.pixel(x, y) != clean.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
            if (marked.pixelColor(x, y) == QColor(255, 176, 0)) {
                amber |= QRect(x, y, 1, 1);
            }
        }
    }
    // Above car 2's body, within its width.
    const QRect above(20 + 112, 8, 90, 16);
    // Every change must lie in that band above car 2.
    EXPECT_TRUE(above.contains(changed)) << changed.x() << ", " << changed.y() << " "
                                         << changed.width() << " x " << changed.height();
    // The amber area must be at least 10 by 8 pixels.
    EXPECT_GE(amber.width(), 10);
    EXPECT_GE(amber.height(), 8);
}

TEST_F(ToolTest, RenderRefusesCarsAndPositionsOutsideTheScheme) {
    const std::string file = Put("train.sch", TrainFile(3));
    const std::string image = (dir / "out.png").string();
    struct Case {
        std::vector<std::string> words;
        int code;
        std::string message;
    };
    // Values outside the scheme exit 1, and malformed words exit 2. Numbers too long for any
    // integer are still reported as out of range. Only their first 20 characters are shown, then
    // the ellipsis; the walk position with many leading zeros still resolves to car 1. The
    // 11-digit car number is shown whole.
    const std::vector<Case> cases{
        {{"--car", "3"}, 1, "car 3 is outside 1..2"},
        {{"--walk", "7"}, 1, "walk position 7 is outside 1..6"},
        {{"--car", "2", "--walk", "1"}, 1, "walk position 1 is on car 1, not car 2"},
        {{"--strip", "--hover", "0"}, 1, "hovered car 0 is outside 1..2"},
        {{"--car", "one"}, 2, "--car takes a number, not 'one'"},
        // Too many digits for any number: out of range, as written.
        {{"--car", "99999999999"}, 1, "car 99999999999 is outside 1..2"},
        {{"--strip", "--current", "123456789012345678901234"},
         1,
         "car 12345678901234567890\u2026 is outside 1..2"},
        {{"--walk", "00000000000000000000000000000001", "--car", "2"},
         1,
         "walk position 00000000000000000000\u2026 is on car 1, not car 2"},
        {{"--car", "1", "--strip"}, 2, "render takes FILE --car N"},
        {{"--car", "1", "--scale", "0.5"}, 2, "--scale takes a number from 1 to 8, not '0.5'"},
        {{"--strip", "--scale", "nan"}, 2, "--scale takes a number from 1 to 8, not 'nan'"},
        {{"--car", "1", "--scale", "9"}, 2, "--scale takes a number from 1 to 8, not '9'"},
    };
    // Each case runs render FILE, then its words, then -o out.png, and its message must follow the
    // render prefix on standard error.
    for (const Case& c : cases) {
        std::vector<std::string> words{"render", file};
        words.insert(words.end(), c.words.begin(), c.words.end());
        words.insert(words.end(), {"-o", image});
        const ToolRun run = Tool(words);
        EXPECT_EQ(run.code, c.code) << c.message;
        EXPECT_TRUE(run.err.starts_with("quorvane-tool render: " + c.message)) << run.err;
    }
    // No case got as far as writing the picture.
    EXPECT_FALSE(std::filesystem::exists(image));
    // Without -o, render is a usage error; a missing scheme file is a file error.
    EXPECT_EQ(Tool({"render", file, "--car", "1"}).code, 2) << "no -o";
    EXPECT_EQ(Tool({"render", (dir / "none.sch").string(), "--car", "1", "-o", image}).code, 1);
}

// Why a picture cannot be written is said before anything is drawn, and
// nothing is left behind.
TEST_F(ToolTest, RenderSaysWhyThePictureCannotBeWritten) {
    const std::string file = Put("train.sch", TrainFile(3));
    // The owner may read and enter this folder but may not create files in it.
    std::filesystem::create_directory(dir / "locked");
    std::filesystem::permissions(
        dir / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    struct Case {
        std::vector<std::string> words;
        std::string output;
        std::string message;  // after "PATH: "
    };
    // The suffix is shown as typed, and as empty when there is none. Pictures and sheets have
    // separate lists of formats.
    std::vector<Case> cases{
        {{"--car", "1"},
         "out.xyz",
         "no picture format goes by the suffix 'xyz'; use one of .bmp, "},
        {{"--strip"}, "out", "no picture format goes by the suffix ''; use one of .bmp, "},
        {{"--sheet"},
         "out.PDFX",
         "no sheet format goes by the suffix 'PDFX'; use one of .pdf, .svg, .png, .jpg, .jpeg, "
         ".bmp, .tif, .tiff\n"},
        {{"--car", "1"},
         "gone/out.png",
         "cannot be written: the folder " + (dir / "gone").string() + " does not exist"},
    };
    if (::geteuid() != 0) {  // root may write anywhere
        cases.push_back({{"--strip"}, "locked/out.png", "cannot be written: Permission denied"});
    }
    for (const Case& c : cases) {
        const std::string output = (dir / c.output).string();
        std::vector<std::string> words{"render", file};
        words.insert(words.end(), c.words.begin(), c.words.end());
        words.insert(words.end(), {"-o", output});
        const ToolRun run = Tool(words);
        // Each failure exits 1.
        EXPECT_EQ(run.code, 1) << c.output;
        EXPECT_TRUE(run.err.starts_with("quorvane-tool render: " + output + ": " + c.message))
            << run.err;
        // ".png" appears in every message, either in the list of formats or in the output path.
        EXPECT_NE(run.err.find(".png"), std::string::npos) << run.err;
    }
    // Write permission is given back before the folder is looked into below.
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);
    // Only the scheme and the locked folder remain, and the folder holds nothing.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"locked", "train.sch"}));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "locked"));
}

// "--" ends the options, so that a file's name may start with "-"; without
// it such a name is an unknown option.
TEST_F(ToolTest, DoubleDashEndsTheOptions) {
    Put("-x.sch", TrainFile(3));
    const std::string json = Put("in.json", Tool({"dump", (dir / "-x.sch").string()}).out);
    struct Case {
        std::vector<std::string> words;
        std::string made;  // the file the command makes, if any
    };
    // After "--", each name starting with "-" is taken as a file, and a "--" may also come before
    // the command. The bare names resolve inside dir, as the checks of the made files show.
    const std::vector<Case> cases{
        {{"check", "--", "-x.sch"}, ""},
        {{"dump", "--", "-x.sch"}, ""},
        {{"plan", "--", "-x.sch"}, ""},
        {{"plan", "-o", "-p.csv", "--", "-x.sch"}, "-p.csv"},
        {{"render", "--car", "1", "-o", "-r.png", "--", "-x.sch"}, "-r.png"},
        {{"--", "render", "--car", "1", "-o", "-s.png", "--", "-x.sch"}, "-s.png"},
        {{"write", "--", "-w.sch"}, "-w.sch"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Program(c.words, json);
        EXPECT_EQ(run.code, 0) << c.words[0] << ": " << run.err;
        // A case that makes a file must leave it in dir as a regular file.
        if (!c.made.empty()) {
            EXPECT_TRUE(std::filesystem::is_regular_file(dir / c.made)) << c.made;
        }
    }
    // The name is printed as it was given, without the "--".
    EXPECT_EQ(Program({"check", "--", "-x.sch"}).out,
              "-x.sch: ok (2 cars, 6 axles, scheme type 3)\n");
    // Without "--", the same name is an unknown option and so a usage error.
    const ToolRun unknown = Program({"check", "-x.sch"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.err.starts_with("quorvane-tool: check: Unknown option")) << unknown.err;
}

}  // namespace
}  // namespace quorvane
