#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "archive/archive_index.h"
#include "archive_fixture.h"

namespace quorvane::testing {
namespace {

// Where an appearance is: "file car/axle run", enough to tell them apart.
std::string Where(const Appearance& a) {
    return a.file.toStdString() + " " + std::to_string(a.car) + "/" + std::to_string(a.axle) + " " +
           a.run;
}

std::vector<std::string> Where(const std::vector<Appearance>& appearances) {
    std::vector<std::string> places;
    for (const Appearance& a : appearances) {
        places.push_back(Where(a));
    }
    return places;
}

class ArchiveIndexTest : public ArchiveTest {
protected:
    // Wheel set 4521 in three files, once as " 4521" and once on one wheel
    // of an axle only; the newest file carries it twice. The listing
    // goes new (day 5), deeper (3), broken (2), old (1).
    void SetUp() override {
        ArchiveTest::SetUp();
        PutScheme("2025/old.SCH", *SmallTrain({"4521", "B", "C", "D"}, {"100", "2", "3", "4"}), 1);
        PutScheme("2026/sub/deeper.sch",
                  *SmallTrain({"F", " 4521", "G", "H"}, {"1", "150", "3", "4"}), 3);
        auto newest = SmallTrain({"E", "4521", "X", "4521"}, {"1", "182 340", "3", "190 000"});
        newest->cars[1].axles[0].sides[kRightSide].wheelSetName = "4521";
        PutScheme("2026/new.sch", *newest, 5);
        Put("broken.sch", "not a scheme");
        Date("broken.sch", 2);
    }

    ArchiveIndex Index(const ArchiveReadOptions& options = {}) {
        return BuildArchiveIndex(ListArchive(Folder()), options);
    }
};

TEST_F(ArchiveIndexTest, FindsEveryAxleOfANameOldestFirst) {
    const ArchiveIndex index = Index();
    const std::vector<std::string> all{"2025/old.SCH 1/1 100", "2026/sub/deeper.sch 1/2 150",
                                       "2026/new.sch 1/2 182 340", "2026/new.sch 2/1 3",
                                       "2026/new.sch 2/2 190 000"};
    for (const char* name : {"4521", " 4521 ", "4521\t"}) {
        EXPECT_EQ(Where(index.Appearances(name)), all) << name;
    }
    EXPECT_TRUE(index.Appearances("452").empty());
    EXPECT_TRUE(index.Appearances(" ").empty());
    EXPECT_EQ(Where(index.LastAppearances("4521", 2)),
              (std::vector<std::string>{"2026/new.sch 2/2 190 000", "2026/new.sch 2/1 3"}));

    // Everything an appearance tells, the split axle's two names among it.
    const Appearance split = index.Appearances("X")[0];
    EXPECT_EQ(split.file, "2026/new.sch");
    EXPECT_EQ(split.date, kStart + 5 * kDay);
    EXPECT_EQ(split.schemeName, "new");
    EXPECT_EQ(split.car, 2);
    EXPECT_EQ(split.carNumber, "N2");
    EXPECT_TRUE(split.inverted);
    EXPECT_EQ(split.axle, 1);
    EXPECT_EQ(split.names, (std::array<std::string, kSides>{"X", "4521"}));

    EXPECT_EQ(index.Files().size(), 3U);
    EXPECT_EQ(index.AxleCount(), 12U);
    EXPECT_EQ(index.SkippedCount(), 1U);
    ASSERT_EQ(index.FirstSkips().size(), 1U);
    EXPECT_EQ(index.FirstSkips()[0].relativePath, "broken.sch");
    EXPECT_NE(index.FirstSkips()[0].reason.indexOf("no \"{\" opens the car list"), -1);
}

TEST_F(ArchiveIndexTest, TheNewestAppearanceInAnOlderFile) {
    const ArchiveIndex index = Index();
    struct Case {
        FileTime date;
        std::optional<std::string> found;
    };
    for (const Case& c : {Case{kStart + kDay, std::nullopt},  // old.SCH's own date is not older
                          Case{kStart + kDay + 1, "2025/old.SCH 1/1 100"},
                          Case{kStart + 3 * kDay, "2025/old.SCH 1/1 100"},
                          Case{kStart + 4 * kDay, "2026/sub/deeper.sch 1/2 150"},
                          Case{kStart + 9 * kDay, "2026/new.sch 2/2 190 000"}}) {
        const std::optional<Appearance> found = index.NewestBefore("4521", c.date);
        EXPECT_EQ(found ? std::optional(Where(*found)) : std::nullopt, c.found)
            << (c.date - kStart) / kDay;
    }
    EXPECT_FALSE(index.NewestBefore("nothing", kStart + 9 * kDay));
}

TEST_F(ArchiveIndexTest, OffersEachTextOnceWithItsNewestDate) {
    const ArchiveIndex index = Index();
    auto texts = [&index](ArchiveField field) {
        std::vector<std::pair<std::string, int>> dated;
        for (const ArchiveText& text : index.Texts(field)) {
            dated.emplace_back(text.text, static_cast<int>((text.date - kStart) / kDay));
        }
        return dated;
    };
    using Dated = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(texts(ArchiveField::WheelSetName), (Dated{{"4521", 5},
                                                        {"E", 5},
                                                        {"X", 5},
                                                        {"F", 3},
                                                        {"G", 3},
                                                        {"H", 3},
                                                        {"B", 1},
                                                        {"C", 1},
                                                        {"D", 1}}));
    EXPECT_EQ(texts(ArchiveField::Series), (Dated{{"S", 5}}));
    EXPECT_EQ(texts(ArchiveField::CarNumber), (Dated{{"N1", 5}, {"N2", 5}}));
    EXPECT_EQ(texts(ArchiveField::AxleName), (Dated{{"1", 5}, {"2", 5}}));
}

TEST_F(ArchiveIndexTest, TextsOverAThousandCharactersAreLeftOut) {
    const std::string longest(kMaxIndexedText, 'L');
    const std::string tooLong(kMaxIndexedText + 1, 'T');
    auto scheme = SmallTrain({longest, tooLong, "C", "D"}, {tooLong, "2", "3", "4"});
    scheme->cars[0].series = tooLong;
    PutScheme("long.sch", *scheme, 7);
    const ArchiveIndex index = Index();
    EXPECT_EQ(index.Appearances(longest).size(), 1U);
    EXPECT_EQ(index.Appearances(longest)[0].run, "") << "the run is not kept";
    EXPECT_TRUE(index.Appearances(tooLong).empty());
    for (const ArchiveText& text : index.Texts(ArchiveField::Series)) {
        EXPECT_EQ(text.text, "S");
    }
}

TEST_F(ArchiveIndexTest, AReadAgainReadsOnlyFilesThatChanged) {
    const ArchiveIndex before = Index();
    PutScheme("2026/sub/deeper.sch", *SmallTrain({"F", "4521", "G", "H"}, {"1", "160", "3", "4"}),
              6);
    PutScheme("2027/next.sch", *SmallTrain({"4521", "J", "K", "L"}, {"170", "2", "3", "4"}), 7);
    std::filesystem::remove(dir / "2025/old.SCH");
    std::size_t toRead = 0;
    const ArchiveIndex after = RereadArchiveIndex(before, ListArchive(Folder()),
                                                  {[&toRead](std::size_t, std::size_t total) {
                                                       toRead = total;
                                                       return true;
                                                   },
                                                   {}});
    EXPECT_EQ(toRead, 3U) << "the changed file, the new one and the broken one";
    EXPECT_EQ(Where(after.Appearances("4521")),
              (std::vector<std::string>{"2026/new.sch 1/2 182 340", "2026/new.sch 2/1 3",
                                        "2026/new.sch 2/2 190 000", "2026/sub/deeper.sch 1/2 160",
                                        "2027/next.sch 1/1 170"}));
    EXPECT_EQ(after.Texts(ArchiveField::WheelSetName).front().text, "4521");
    EXPECT_TRUE(after.Appearances("B").empty()) << "old.SCH is gone";
    EXPECT_EQ(after.SkippedCount(), 1U);
    EXPECT_EQ(Where(before.Appearances("4521")).front(), "2025/old.SCH 1/1 100")
        << "the index read before stays as it was";
}

// A file that changes after the walk looked at it is not taken: what was
// read may be half of a save. The next read takes it.
TEST_F(ArchiveIndexTest, AFileThatChangedSinceTheWalkIsSkipped) {
    const ArchiveListing listing = ListArchive(Folder());
    PutScheme("2026/sub/deeper.sch", *SmallTrain({"F", "4521", "G", "H"}, {"1", "160", "3", "4"}),
              3);  // the same date, another size
    const ArchiveIndex index = BuildArchiveIndex(listing);
    EXPECT_EQ(index.Files().size(), 2U);
    EXPECT_EQ(index.SkippedCount(), 2U);
    ASSERT_EQ(index.FirstSkips().size(), 2U);
    EXPECT_EQ(index.FirstSkips()[0].relativePath, "2026/sub/deeper.sch");
    EXPECT_EQ(index.FirstSkips()[0].reason, "changed while it was read");
    EXPECT_TRUE(index.Appearances("F").empty());

    const ArchiveIndex again = RereadArchiveIndex(index, ListArchive(Folder()));
    EXPECT_EQ(Where(again.Appearances("F")),
              (std::vector<std::string>{"2026/sub/deeper.sch 1/1 1"}));
}

// The caller's wish to stop arrives between two files, from the per-file
// callback as a flag set on another thread would.
TEST_F(ArchiveIndexTest, StopsBetweenFilesWhenAsked) {
    struct Case {
        std::size_t stopAt;
        std::size_t files;
        std::size_t skipped;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{2, 2, 0}, Case{3, 2, 1}}) {
        std::vector<std::size_t> calls;
        const ArchiveIndex index = Index({[&](std::size_t done, std::size_t total) {
                                              EXPECT_EQ(total, 4U);
                                              calls.push_back(done);
                                              return done < c.stopAt;
                                          },
                                          {}});
        EXPECT_TRUE(index.Stopped()) << c.stopAt;
        EXPECT_EQ(index.Files().size(), c.files) << c.stopAt;
        EXPECT_EQ(index.SkippedCount(), c.skipped) << c.stopAt;
        EXPECT_EQ(calls.size(), c.stopAt + 1) << c.stopAt;
    }
    std::vector<std::size_t> calls;
    const ArchiveIndex whole = Index({[&](std::size_t done, std::size_t) {
                                          calls.push_back(done);
                                          return true;
                                      },
                                      {}});
    EXPECT_FALSE(whole.Stopped());
    EXPECT_EQ(calls, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace quorvane::testing
