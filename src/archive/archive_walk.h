// The archive walk: which files of a folder and its subfolders are scheme
// files of the archive. Nothing is opened here; every entry is only looked
// at (lstat), so that a FIFO or a device named x.sch never blocks the walk.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace quorvane {

// A file's modification time in nanoseconds since the epoch: a scheme file
// holds no date, so this is its date.
using FileTime = std::int64_t;

// The walk the editor makes stops at this many files, the newest.
inline constexpr std::size_t kEditorArchiveLimit = 20000;
inline constexpr std::size_t kNoArchiveLimit = 0;

struct ArchiveFile {
    QString path;          // the folder's path joined with relativePath
    QString relativePath;  // to the archive folder, "/" between folders
    std::int64_t size = 0;
    FileTime time = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// An entry that was not taken, with why: a folder that cannot be listed, a
// file that cannot be read or is not a valid scheme.
struct ArchiveSkip {
    QString relativePath;
    QString reason;
};

struct ArchiveListing {
    std::vector<ArchiveFile> files;  // newest first; ties by relativePath
    bool cut = false;                // the limit left out older files
    bool stopped = false;            // keepGoing said stop; files is partial
    std::vector<ArchiveSkip> unreadFolders;
};

struct ArchiveWalkOptions {
    // The open scheme's own file, by device and inode; empty for none.
    QString excludedFile;
    // At most this many files, the newest; kNoArchiveLimit for all.
    std::size_t limit = kNoArchiveLimit;
    // Asked before each folder; false stops the walk.
    std::function<bool()> keepGoing;
};

// The scheme files under folder: names ending in ".sch" in any case, in
// the folder and its subfolders. Hidden entries (a name starting with ".")
// are left out, and everything that is not a regular file. A symbolic link
// to a file counts, one to a folder is not followed; a file reached by
// several names counts once: under its own name when the walk meets it, of
// several hard links the first in the order of the walk (folders sorted by
// name, a folder's files before its subfolders), else under its first link. A missing or unreadable
// folder gives no files and one unreadFolders entry.
ArchiveListing ListArchive(const QString& folder, const ArchiveWalkOptions& options = {});

}  // namespace quorvane
