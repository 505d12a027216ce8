// The archive's index: every axle of every scheme file of the archive, in
// memory, keyed by wheel-set name, and the texts typed before with the
// date each was last seen, for completion.
//
// Use, off the window's thread if wished (nothing here has thread
// affinity; an index is a value, safe to read from any thread once built):
//   ArchiveListing listing = ListArchive(folder, {ownFile, kEditorArchiveLimit, keepGoing});
//   ArchiveIndex index = BuildArchiveIndex(listing, {progress, {}});
//   index.LastAppearances(name, 5);  index.NewestBefore(name, schemeDate);
//   index.Texts(ArchiveField::Series);
// and after a save, with a fresh listing:
//   index = RereadArchiveIndex(index, ListArchive(...), options);
// progress returning false stops either read between two files; the
// result then holds the files read so far and Stopped() says so.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "archive/archive_read.h"
#include "archive/archive_walk.h"
#include "model/problems.h"
#include "model/scheme.h"

namespace quorvane {

// Texts longer than this are left out of the index: no one types them
// again, and they would only take memory.
inline constexpr std::size_t kMaxIndexedText = 1000;
// How many skipped files an index keeps with their reasons; it counts all.
inline constexpr std::size_t kKeptSkips = 5;

// One axle of an archive file that carries a wheel-set name on either wheel.
struct Appearance {
    QString file;  // relative to the archive folder
    FileTime date = 0;
    std::string schemeName;
    int car = 0;  // position in the train, from 1
    std::string carNumber;
    bool inverted = false;
    int axle = 0;  // as the car diagram numbers it: slot + 1
    std::string run;
    std::array<std::string, kSides> names;  // left and right wheel, as the file holds them
};

// Whether a wheel's text is the wheel-set name as the index compares
// names, the data-quality guard's way: both trimmed (name already is),
// then byte for byte; a text over kMaxIndexedText never is. Most texts
// differ in length from the name, and that is seen first.
inline bool IsName(std::string_view text, std::string_view trimmedName) {
    return text.size() <= kMaxIndexedText && !trimmedName.empty() &&
           (text == trimmedName ||
            (text.size() > trimmedName.size() && Trimmed(text) == trimmedName));
}

enum class ArchiveField { Series, CarNumber, AxleName, WheelSetName };

struct ArchiveText {
    std::string text;   // trimmed
    FileTime date = 0;  // of the newest file that holds it
};

class ArchiveIndex {
public:
    // Every appearance of the name, oldest first; of one date by file, then
    // car, then axle.
    std::vector<Appearance> Appearances(std::string_view name) const;
    // At most count appearances, the newest first (the reverse order).
    std::vector<Appearance> LastAppearances(std::string_view name, std::size_t count) const;
    // The newest appearance in a file older than date (strictly).
    std::optional<Appearance> NewestBefore(std::string_view name, FileTime date) const;
    // The distinct texts of the field (trimmed, never empty), the most
    // recent first, of one date in byte order.
    std::vector<ArchiveText> Texts(ArchiveField field) const;

    const std::vector<ArchiveFile>& Files() const { return files_; }  // as read, newest first
    std::size_t AxleCount() const { return axleCount_; }
    std::size_t SkippedCount() const { return skippedCount_; }
    const std::vector<ArchiveSkip>& FirstSkips() const { return firstSkips_; }  // kKeptSkips
    bool Cut() const { return cut_; }          // the walk's limit left out older files
    bool Stopped() const { return stopped_; }  // the walk or the read was stopped

private:
    friend class ArchiveIndexBuilder;
    friend ArchiveIndex RereadArchiveIndex(const ArchiveIndex& previous,
                                           const ArchiveListing& listing,
                                           const ArchiveReadOptions& options);

    using TextId = std::uint32_t;  // 0: no text

    // Each text once. texts points into the nodes of ids, which stay put
    // when the map grows or moves; a copy points into its own.
    class TextPool {
    public:
        TextPool();
        TextPool(const TextPool& other);
        TextPool(TextPool&&) noexcept = default;
        TextPool& operator=(TextPool other) noexcept;
        ~TextPool() = default;

        TextId Intern(std::string_view text);
        std::optional<TextId> Find(std::string_view text) const;
        const std::string& Text(TextId id) const { return *texts_[id]; }
        std::size_t Size() const { return texts_.size(); }

    private:
        struct Hash {
            using is_transparent = void;
            std::size_t operator()(std::string_view text) const {
                return std::hash<std::string_view>{}(text);
            }
        };
        std::unordered_map<std::string, TextId, Hash, std::equal_to<>> ids_;
        std::vector<const std::string*> texts_;
    };
    struct Axle {
        TextId series = 0;
        TextId carNumber = 0;
        TextId axleName = 0;
        TextId run = 0;
        std::array<TextId, kSides> names{};
        std::uint8_t car = 0;   // slot
        std::uint8_t axle = 0;  // slot
        bool inverted = false;
    };
    // A file's axles, car by car, axle by axle: a table each, sized at
    // once, and shared by the indexes read again after it.
    using Axles = std::shared_ptr<const std::vector<Axle>>;
    struct File {
        TextId schemeName = 0;
        std::uint32_t firstAxle = 0;  // the number of its first axle in the index
        Axles axles;
    };

    std::uint32_t FileOf(std::uint32_t axle) const;
    Appearance AppearanceOf(std::uint32_t axle) const;
    const std::vector<std::uint32_t>* AxlesNamed(std::string_view name) const;

    TextPool texts_;
    std::vector<ArchiveFile> files_;
    std::vector<File> fileTexts_;  // alongside files_
    std::size_t axleCount_ = 0;
    // Trimmed wheel-set name → the numbers of its axles, from the oldest
    // file to the newest.
    std::unordered_map<TextId, std::vector<std::uint32_t>> byName_;
    std::array<std::vector<std::pair<TextId, FileTime>>, 4> fieldTexts_;
    std::size_t skippedCount_ = 0;
    std::vector<ArchiveSkip> firstSkips_;
    bool cut_ = false;
    bool stopped_ = false;
};

// Reads every file of the listing into a new index.
ArchiveIndex BuildArchiveIndex(const ArchiveListing& listing,
                               const ArchiveReadOptions& options = {});

// The index of a fresh listing, reading again only the files that are new
// or whose size, time, device or inode changed since previous read them;
// the others keep what previous holds. progress counts only the files read.
ArchiveIndex RereadArchiveIndex(const ArchiveIndex& previous, const ArchiveListing& listing,
                                const ArchiveReadOptions& options = {});

}  // namespace quorvane
