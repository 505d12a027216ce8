#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStringList>
#include <filesystem>
#include <vector>

#include "archive/archive_walk.h"
#include "archive_fixture.h"

namespace quorvane::testing {
namespace {

class ArchiveWalkTest : public ArchiveTest {
protected:
    // Four files of the archive among everything the walk must leave out:
    // the scheme's own file (the newest) and a link to it, a second name of
    // a file, links that loop, a FIFO and a folder named like scheme files,
    // hidden entries, and other names.
    void SetUp() override {
        ArchiveTest::SetUp();
        const auto scheme = SmallTrain({"A", "B", "C", "D"}, {"1", "2", "3", "4"});
        own = PutScheme("own.sch", *scheme, 9);
        PutScheme("2026/new.sch", *scheme, 5);
        PutScheme("2026/sub/deeper.sch", *scheme, 3);
        PutScheme("2025/old.SCH", *scheme, 1);
        Put("broken.sch", "not a scheme");
        Date("broken.sch", 2);
        PutScheme(".hidden/secret.sch", *scheme, 8);
        PutScheme(".dot.sch", *scheme, 8);
        PutScheme("2026/notes.txt", *scheme, 8);
        std::filesystem::create_symlink("own.sch", dir / "own link.sch");
        std::filesystem::create_symlink("2026/new.sch", dir / "a link.sch");
        std::filesystem::create_symlink("..", dir / "2026" / "up");
        std::filesystem::create_symlink("2026", dir / "folder link.sch");
        std::filesystem::create_symlink("loop.sch", dir / "loop.sch");
        std::filesystem::create_directories(dir / "2026" / "x.sch");
        ASSERT_EQ(::mkfifo(Path("x.sch").c_str(), 0600), 0);
    }

    QStringList Names(const ArchiveListing& listing) {
        QStringList names;
        for (const ArchiveFile& file : listing.files) {
            names << file.relativePath;
        }
        return names;
    }

    std::string own;
};

TEST_F(ArchiveWalkTest, ListsTheSchemeFilesOnceNewestFirst) {
    const ArchiveListing listing = ListArchive(Folder(), {QString::fromStdString(own), 0, {}});
    EXPECT_EQ(Names(listing),
              (QStringList{"2026/new.sch", "2026/sub/deeper.sch", "broken.sch", "2025/old.SCH"}));
    EXPECT_FALSE(listing.cut);
    EXPECT_FALSE(listing.stopped);
    EXPECT_TRUE(listing.unreadFolders.empty());
    const ArchiveFile& newest = listing.files.front();
    EXPECT_EQ(newest.path.toStdString(), Path("2026/new.sch"));
    EXPECT_EQ(newest.time, kStart + 5 * kDay);
    EXPECT_EQ(newest.size,
              static_cast<std::int64_t>(std::filesystem::file_size(Path("2026/new.sch"))));

    // Without a file of its own, the scheme's file is the newest of the
    // archive, under its own name and not its link's.
    EXPECT_EQ(Names(ListArchive(Folder())).front(), "own.sch");
    EXPECT_EQ(Names(ListArchive(Folder())).size(), 5);
}

TEST_F(ArchiveWalkTest, ALimitKeepsTheNewestFilesAndSaysSo) {
    struct Case {
        std::size_t limit;
        qsizetype files;
        bool cut;
    };
    for (const Case& c :
         {Case{kNoArchiveLimit, 4, false}, Case{4, 4, false}, Case{3, 3, true}, Case{1, 1, true}}) {
        const ArchiveListing listing =
            ListArchive(Folder(), {QString::fromStdString(own), c.limit, {}});
        EXPECT_EQ(
            Names(listing),
            (QStringList{"2026/new.sch", "2026/sub/deeper.sch", "broken.sch", "2025/old.SCH"}.first(
                c.files)))
            << c.limit;
        EXPECT_EQ(listing.cut, c.cut) << c.limit;
    }
}

TEST_F(ArchiveWalkTest, StopsWhenAskedAndNamesAFolderItCannotRead) {
    int asked = 0;
    const ArchiveListing stopped = ListArchive(Folder(), {{}, 0, [&asked] { return ++asked < 2; }});
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(asked, 2);

    const ArchiveListing missing = ListArchive(Folder() + "/none");
    EXPECT_TRUE(missing.files.empty());
    ASSERT_EQ(missing.unreadFolders.size(), 1U);
    EXPECT_EQ(missing.unreadFolders[0].reason, "cannot be read: No such file or directory");
}

}  // namespace
}  // namespace quorvane::testing
