#include "archive/archive_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

using Identity = std::pair<std::uint64_t, std::uint64_t>;  // device, inode

Identity IdentityOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

FileTime TimeOf(const struct stat& info) {
    return static_cast<FileTime>(info.st_mtim.tv_sec) * 1000000000 +
           static_cast<FileTime>(info.st_mtim.tv_nsec);
}

bool IsSchemeName(const std::string& name) {
    constexpr std::size_t kSuffix = 4;
    // ".sch" alone is a hidden entry, left out before this is asked.
    if (name.size() <= kSuffix) {
        return false;
    }
    const char* suffix = name.c_str() + name.size() - kSuffix;
    return suffix[0] == '.' && (suffix[1] | 0x20) == 's' && (suffix[2] | 0x20) == 'c' &&
           (suffix[3] | 0x20) == 'h';
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

class Walk {
public:
    Walk(const ArchiveWalkOptions& options, ArchiveListing& listing)
        : options_(options), listing_(listing) {
        struct stat own {};
        if (!options.excludedFile.isEmpty() &&
            ::stat(QFile::encodeName(options.excludedFile).constData(), &own) == 0) {
            excluded_ = IdentityOf(own);
        }
    }

    // folder is the path to open, relative its name under the archive
    // ("" for the archive folder itself, else ending in "/").
    void Folder(const std::string& folder, const std::string& relative) {
        if (listing_.stopped || (options_.keepGoing && !options_.keepGoing())) {
            listing_.stopped = true;
            return;
        }
        DIR* dir = ::opendir(folder.c_str());
        if (dir == nullptr) {
            const int error = errno;
            listing_.unreadFolders.push_back(
                {QFile::decodeName(QByteArray::fromStdString(
                     relative.empty() ? "." : relative.substr(0, relative.size() - 1))),
                 QStringLiteral("cannot be read: ") +
                     QString::fromLocal8Bit(std::strerror(error))});
            return;
        }
        struct stat self {};
        if (::fstat(::dirfd(dir), &self) == 0 && !seenFolders_.insert(IdentityOf(self)).second) {
            ::closedir(dir);  // a bind mount that shows a folder again
            return;
        }
        // Sorted, so that the walk, and which of several names of a file
        // it keeps, does not depend on the order of the file system.
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] != '.') {
                names.emplace_back(entry->d_name);
            }
        }
        std::sort(names.begin(), names.end());
        std::vector<std::string> subfolders;
        for (const std::string& name : names) {
            struct stat info {};
            if (::fstatat(::dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                continue;  // gone since it was listed
            }
            if (S_ISDIR(info.st_mode)) {
                subfolders.push_back(name);
                continue;
            }
            if (!IsSchemeName(name)) {
                continue;
            }
            // A link counts for what it leads to, when that is a file; a
            // link that loops or leads nowhere fails here and is left out.
            const bool link = S_ISLNK(info.st_mode);
            if (link && ::fstatat(::dirfd(dir), name.c_str(), &info, 0) != 0) {
                continue;
            }
            if (S_ISREG(info.st_mode)) {
                (link ? links_ : listing_.files)
                    .push_back({QFile::decodeName(QByteArray::fromStdString(Join(folder, name))),
                                QFile::decodeName(QByteArray::fromStdString(relative + name)),
                                static_cast<std::int64_t>(info.st_size), TimeOf(info),
                                IdentityOf(info).first, IdentityOf(info).second});
            }
        }
        ::closedir(dir);
        for (const std::string& name : subfolders) {
            Folder(Join(folder, name), relative + name + "/");
        }
    }

    // The files found, each once: a file under its own name where the
    // walk met it so, else under its first link; never the excluded file.
    void Finish() {
        std::vector<ArchiveFile>& files = listing_.files;
        std::move(links_.begin(), links_.end(), std::back_inserter(files));
        // One block for all, rather than a node per file: the reading that
        // follows allocates a lot, and should find the heap unscattered.
        std::vector<std::pair<Identity, std::size_t>> found(files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            found[i] = {{files[i].device, files[i].inode}, i};
        }
        std::sort(found.begin(), found.end());
        std::vector<bool> again(files.size(), false);
        for (std::size_t i = 0; i < found.size(); ++i) {
            again[found[i].second] = (i > 0 && found[i - 1].first == found[i].first) ||
                                     (excluded_ && found[i].first == *excluded_);
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (!again[i]) {
                files[kept++] = std::move(files[i]);
            }
        }
        files.resize(kept);
    }

private:
    const ArchiveWalkOptions& options_;
    ArchiveListing& listing_;
    std::optional<Identity> excluded_;
    std::set<Identity> seenFolders_;
    std::vector<ArchiveFile> links_;
};

}  // namespace

ArchiveListing ListArchive(const QString& folder, const ArchiveWalkOptions& options) {
    ArchiveListing listing;
    std::string root = folder.isEmpty() ? "." : QFile::encodeName(folder).toStdString();
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    Walk walk(options, listing);
    walk.Folder(root, "");
    walk.Finish();
    std::sort(listing.files.begin(), listing.files.end(),
              [](const ArchiveFile& a, const ArchiveFile& b) {
                  return a.time != b.time ? a.time > b.time : a.relativePath < b.relativePath;
              });
    if (options.limit != kNoArchiveLimit && listing.files.size() > options.limit) {
        listing.files.resize(options.limit);
        listing.cut = true;
    }
    return listing;
}

}  // namespace quorvane
