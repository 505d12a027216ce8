// Reading the archive's files: each with the reader quorvane-tool check
// uses, and taken only when it did not change while it was read.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "archive/archive_walk.h"
#include "model/scheme.h"

namespace quorvane {

struct ArchiveFileRead {
    std::unique_ptr<Scheme> scheme;  // null when the file was skipped
    QString reason;                  // why it was skipped
    ArchiveFile file;                // size, time and identity after the read
};

// The file at file.path, read with the reader check uses, which opens only
// a regular file. Refused when its size, time, device or inode after the
// read differ from what the walk saw before it ("changed while it was
// read"): a file being written, or replaced by a save, since the walk.
ArchiveFileRead ReadArchiveFile(const ArchiveFile& file);

struct ArchiveReadOptions {
    // Called before each file and once at the end with how many of the
    // files are done; false stops before the next file. Runs on the reading thread, so a caller
    // elsewhere passes its wish to stop through an atomic flag read here.
    std::function<bool(std::size_t done, std::size_t total)> progress;
    // Called for every skipped file, as it is skipped.
    std::function<void(const ArchiveSkip&)> skipped;
};

struct ArchiveReadCounts {
    std::size_t taken = 0;
    std::size_t skipped = 0;
    bool stopped = false;  // progress said stop
};

// Reads the files in their order and hands each valid scheme to take, with
// the file as it was read; the scheme lives only through the call.
ArchiveReadCounts ReadArchiveFiles(
    const std::vector<ArchiveFile>& files, const ArchiveReadOptions& options,
    const std::function<void(const ArchiveFile&, const Scheme&)>& take);

}  // namespace quorvane
