/*
 * Reads archive scheme files one at a time and checks that each one is still the file its listing
 * described. ReadArchiveFile loads the file, then stats it again through LookAt and refuses it
 * when size, time, device or inode differ from the listing's entry. ReadArchiveFiles runs that
 * over a list and reports progress and skips through the caller's options.
 */
#include "archive/archive_read.h"

#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "fileio/scheme_files.h"

namespace quorvane {

namespace {

// Why the file at path cannot be read as it is now, else nothing, with
// its size, time and identity in file.
std::optional<QString> LookAt(const QString& path, ArchiveFile& file) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return QStringLiteral("cannot be read: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    file.size = static_cast<std::int64_t>(info.st_size);
    // Nanoseconds since the epoch: 5 s and 250 ns give 5000000250.
    file.time = static_cast<FileTime>(info.st_mtim.tv_sec) * 1000000000 +
                static_cast<FileTime>(info.st_mtim.tv_nsec);
    file.device = static_cast<std::uint64_t>(info.st_dev);
    file.inode = static_cast<std::uint64_t>(info.st_ino);
    // The size, time and identity are filled before this check, so the caller has them even for a
    // file that is no longer regular.
    if (!S_ISREG(info.st_mode)) {
        return QStringLiteral("cannot be read: it is no longer a regular file");
    }
    return std::nullopt;
}

bool SameState(const ArchiveFile& a, const ArchiveFile& b) {
    return a.size == b.size && a.time == b.time && a.device == b.device && a.inode == b.inode;
}

}  // namespace

ArchiveFileRead ReadArchiveFile(const ArchiveFile& file) {
    ArchiveFileRead read{nullptr, QString(), file};
    SchemeLoadResult loaded = LoadSchemeFile(file.path);
    if (!loaded.scheme) {
        read.reason = std::move(loaded.reason);
    } else if (std::optional<QString> problem = LookAt(file.path, read.file)) {
        read.reason = std::move(*problem);
    } else if (!SameState(file, read.file)) {
        read.reason = QStringLiteral("changed while it was read");
    } else {
        read.scheme = std::move(loaded.scheme);
    }
    return read;
}

ArchiveReadCounts ReadArchiveFiles(
    const std::vector<ArchiveFile>& files, const ArchiveReadOptions& options,
    const std::function<void(const ArchiveFile&, const Scheme&)>& take) {
    ArchiveReadCounts counts;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Asked before each file with the count done so far, so false stops between two files and
        // counts then covers only the files before it.
        if (options.progress && !options.progress(i, files.size())) {
            counts.stopped = true;
            return counts;
        }
        const ArchiveFileRead read = ReadArchiveFile(files[i]);
        if (read.scheme) {
            take(read.file, *read.scheme);
            ++counts.taken;
        } else {
            ++counts.skipped;
            if (options.skipped) {
                options.skipped({files[i].relativePath, read.reason});
            }
        }
    }
    // A closing call with both counts equal marks the end; its answer is not used.
    if (options.progress) {
        options.progress(files.size(), files.size());
    }
    return counts;
}

}  // namespace quorvane
