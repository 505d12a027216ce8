/*
 * Writes benchmark input files into one temporary folder that is made on first use and removed
 * when the program ends. ScratchFolder owns that folder through a function-local static.
 * LargestFile, ArchiveFolder and ArchiveFiles each build their result once, on their first call,
 * writing through PutScheme and keeping the result in a static, so later calls cost nothing.
 */
#include "scratch_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "schemefile/scheme_writer.h"
#include "trains.h"

namespace quorvane::bench {
namespace {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX");
        // mkdtemp replaces the trailing X characters in place, so the folder's name is read back
        // from pattern; on failure path_ stays empty, Path() returns that empty path and the
        // destructor removes nothing.
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) {
            // The error_code overload keeps a failed removal from throwing out of a destructor
            // that runs at exit.
            std::filesystem::remove_all(path_, ignored);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
    static TemporaryFolder folder;
    return folder.Path();
}

bool PutScheme(const std::filesystem::path& file, const Scheme& scheme) {
    const WriteResult written = WriteScheme(scheme, file.stem().string());
    std::ofstream out(file, std::ios::binary);
    // True only when the encoding was ok and the stream took every byte; the stream is opened,
    // creating or truncating the file, whether or not the encoding succeeded.
    return written.ok && out.write(written.bytes.data(), std::ssize(written.bytes));
}

const std::string& LargestFile() {
    static const std::string path = [] {
        const std::filesystem::path file = ScratchFolder() / "largest_train.sch";
        return PutScheme(file, *LargestTrain(1)) ? file.string() : std::string();
    }();
    return path;
}

const std::filesystem::path& ArchiveFolder() {
    static const std::filesystem::path folder = ScratchFolder() / "archive";
    return folder;
}

const std::vector<std::string>& ArchiveFiles() {
    constexpr int kArchiveFiles = 10000;
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        std::error_code error;
        std::filesystem::create_directories(ArchiveFolder(), error);
        for (int i = 0; i < kArchiveFiles; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "train%05d.sch", i);
            // A failed folder creation or any failed write drops every name, so callers get an
            // empty list instead of part of an archive.
            if (error || !PutScheme(ArchiveFolder() / name, *MixedTrain(i))) {
                return std::vector<std::string>{};
            }
            // Each name carries the archive folder's own name, e.g. archive/train00042.sch, so it
            // resolves against ScratchFolder().
            made.push_back((ArchiveFolder().filename() / name).string());
        }
        // Written back to the disk before any benchmark reads them, so that
        // the first to run does not share the disk with the write-back.
        ::sync();
        return made;
    }();
    return names;
}

}  // namespace quorvane::bench
