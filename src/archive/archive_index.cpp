/*
 * Builds an in-memory index of every axle of the archive's scheme files and answers name and
 * completion lookups from it. Each text is interned once in a TextPool and referred to by id, with
 * id 0 for the empty text, and each file's axles sit in a shared table of ids. RereadArchiveIndex
 * copies the previous pool, keeps the tables of unchanged files and reads the rest through
 * ArchiveIndexBuilder. The builder's Finish must run last: it orders the files by time and fills
 * the name-to-axles map and the per-field completion lists that the lookups read.
 */
#include "archive/archive_index.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace quorvane {

ArchiveIndex::TextPool::TextPool() {
    // Interning the empty text first gives it id 0, so 0 stands for no text throughout the index.
    Intern({});
}

// Copying ids_ copies its keys into new nodes, so texts_ is rebuilt to point at the copy's own
// keys; every id keeps its position, which keeps tables of ids taken from the original valid
// against the copy.
ArchiveIndex::TextPool::TextPool(const TextPool& other) : ids_(other.ids_) {
    texts_.resize(other.texts_.size());
    for (const auto& [text, id] : ids_) {
        texts_[id] = &text;
    }
}

// Taking other by value makes this copy-and-swap: the copy constructor has already rebuilt the
// pointers, and the swaps cannot throw.
ArchiveIndex::TextPool& ArchiveIndex::TextPool::operator=(TextPool other) noexcept {
    ids_.swap(other.ids_);
    texts_.swap(other.texts_);
    return *this;
}

ArchiveIndex::TextId ArchiveIndex::TextPool::Intern(std::string_view text) {
    // The transparent hash and equal_to<> let a string_view be looked up without building a
    // string.
    if (const auto found = ids_.find(text); found != ids_.end()) {
        return found->second;
    }
    const auto id = static_cast<TextId>(texts_.size());
    // The stored pointer is to the key inside the map node, which rehashing does not move; the new
    // id is the old size, so ids run 0, 1, 2 with no gaps.
    texts_.push_back(&ids_.emplace(std::string(text), id).first->first);
    return id;
}

// Looks up without interning, so queries never grow the pool.
std::optional<ArchiveIndex::TextId> ArchiveIndex::TextPool::Find(std::string_view text) const {
    if (const auto found = ids_.find(text); found != ids_.end()) {
        return found->second;
    }
    return std::nullopt;
}

// Fills an index file by file, then makes its lookups.
class ArchiveIndexBuilder {
public:
    explicit ArchiveIndexBuilder(ArchiveIndex& index) : index_(index) {}

    // Appends one Axle per occupied slot, car by car, so a file's axles get consecutive numbers
    // starting at the current axle count.
    void Add(const ArchiveFile& file, const Scheme& scheme) {
        auto axles = std::make_shared<std::vector<ArchiveIndex::Axle>>();
        std::size_t count = 0;
        for (int c = 0; c < scheme.state.carCount; ++c) {
            count += static_cast<std::size_t>(scheme.cars[static_cast<std::size_t>(c)].axleCount);
        }
        // Counting first sizes the table once.
        axles->reserve(count);
        for (int c = 0; c < scheme.state.carCount; ++c) {
            const CarRecord& car = scheme.cars[static_cast<std::size_t>(c)];
            const ArchiveIndex::TextId series = Intern(car.series);
            const ArchiveIndex::TextId number = Intern(car.carNumber);
            for (int a = 0; a < car.axleCount; ++a) {
                const AxleSlot& slot = car.axles[static_cast<std::size_t>(a)];
                ArchiveIndex::Axle axle;
                axle.series = series;
                axle.carNumber = number;
                axle.axleName = Intern(slot.axleName);
                axle.run = Intern(slot.run);
                axle.names[kLeftSide] = Intern(slot.sides[kLeftSide].wheelSetName);
                // Most axles carry one name on both wheels.
                axle.names[kRightSide] =
                    slot.sides[kRightSide].wheelSetName == slot.sides[kLeftSide].wheelSetName
                        ? axle.names[kLeftSide]
                        : Intern(slot.sides[kRightSide].wheelSetName);
                axle.car = static_cast<std::uint8_t>(c);
                axle.axle = static_cast<std::uint8_t>(a);
                axle.inverted = car.inverted;
                axles->push_back(axle);
            }
        }
        // The scheme's file name is interned under the same length cap as the axle texts.
        Append(file, Intern(scheme.fileName), std::move(axles));
    }

    // The file as previous holds it, whose texts index_ shares.
    void Keep(const ArchiveIndex& previous, std::size_t file) {
        // The shared table is reused, not copied; its ids match index_'s pool because
        // RereadArchiveIndex seeded that pool from previous's.
        Append(previous.files_[file], previous.fileTexts_[file].schemeName,
               previous.fileTexts_[file].axles);
    }

    void Skip(ArchiveSkip skip) {
        ++index_.skippedCount_;
        // Every skip is counted, but only the first kKeptSkips keep their reason.
        if (index_.firstSkips_.size() < kKeptSkips) {
            index_.firstSkips_.push_back(std::move(skip));
        }
    }

    void Finish() {
        // Positions are sorted, not the files, so files_ and fileTexts_ keep the listing's order,
        // which FileOf's search on firstAxle relies on.
        std::vector<std::uint32_t> oldestFirst(index_.files_.size());
        std::iota(oldestFirst.begin(), oldestFirst.end(), 0U);
        const std::vector<ArchiveFile>& files = index_.files_;
        std::sort(oldestFirst.begin(), oldestFirst.end(),
                  [&files](std::uint32_t a, std::uint32_t b) {
                      // Equal times fall back to the relative path, so the order of each name's
                      // axles does not depend on the listing's order.
                      return files[a].time != files[b].time
                                 ? files[a].time < files[b].time
                                 : files[a].relativePath < files[b].relativePath;
                  });
        // Going from the oldest file to the newest, the last date written
        // for a text is its newest, and each name's axles come in order.
        std::array<std::vector<FileTime>, 4> newest;
        for (const std::uint32_t file : oldestFirst) {
            const FileTime time = files[file].time;
            const ArchiveIndex::File& texts = index_.fileTexts_[file];
            for (std::uint32_t i = 0; i < texts.axles->size(); ++i) {
                const ArchiveIndex::Axle& axle = (*texts.axles)[i];
                const std::uint32_t number = texts.firstAxle + i;
                Date(newest, ArchiveField::Series, axle.series, time);
                Date(newest, ArchiveField::CarNumber, axle.carNumber, time);
                Date(newest, ArchiveField::AxleName, axle.axleName, time);
                // Names are keyed trimmed, so " B7 " and "B7" share one list; a name that is empty
                // or over-long has id 0 and is not indexed.
                const ArchiveIndex::TextId left = Trimmed(axle.names[kLeftSide]);
                const ArchiveIndex::TextId right = Trimmed(axle.names[kRightSide]);
                if (left != 0) {
                    index_.byName_[left].push_back(number);
                    Date(newest, ArchiveField::WheelSetName, left, time);
                }
                // An axle carrying the same trimmed name on both wheels is listed once.
                if (right != 0 && right != left) {
                    index_.byName_[right].push_back(number);
                    Date(newest, ArchiveField::WheelSetName, right, time);
                }
            }
        }
        for (std::size_t field = 0; field < newest.size(); ++field) {
            auto& texts = index_.fieldTexts_[field];
            texts.clear();
            // Starting at 1 leaves out the empty text; ids still at kNever were not seen in this
            // field and are dropped.
            for (std::size_t id = 1; id < newest[field].size(); ++id) {
                if (newest[field][id] != kNever) {
                    texts.emplace_back(static_cast<ArchiveIndex::TextId>(id), newest[field][id]);
                }
            }
            const ArchiveIndex::TextPool& pool = index_.texts_;
            // Newest date first, and texts of one date in byte order, e.g. "A2" before "B1".
            std::sort(texts.begin(), texts.end(), [&pool](const auto& a, const auto& b) {
                return a.second != b.second ? a.second > b.second
                                            : pool.Text(a.first) < pool.Text(b.first);
            });
        }
    }

private:
    // firstAxle is the running count taken before this file: after files of 32 and 16 axles, the
    // next file starts at 48.
    void Append(const ArchiveFile& file, ArchiveIndex::TextId schemeName,
                ArchiveIndex::Axles axles) {
        const std::size_t count = axles->size();
        index_.files_.push_back(file);
        index_.fileTexts_.push_back(
            {schemeName, static_cast<std::uint32_t>(index_.axleCount_), std::move(axles)});
        index_.axleCount_ += count;
    }

    // The smallest FileTime marks an id not seen in a field, so that Finish drops it.
    static constexpr FileTime kNever = std::numeric_limits<FileTime>::min();
    // Marks a trimmed_ entry that has not been worked out yet.
    static constexpr ArchiveIndex::TextId kUnknown =
        std::numeric_limits<ArchiveIndex::TextId>::max();

    ArchiveIndex::TextId Intern(const std::string& text) {
        // An over-long text becomes id 0, the empty text, so it is neither indexed nor offered for
        // completion.
        return text.size() > kMaxIndexedText ? 0 : index_.texts_.Intern(text);
    }

    // The id of the text trimmed, 0 when that is empty.
    ArchiveIndex::TextId Trimmed(ArchiveIndex::TextId id) {
        // Trimming can intern new texts, so the pool may outgrow this cache; the cache grows to
        // the pool's size with unknown entries.
        if (id >= trimmed_.size()) {
            trimmed_.resize(index_.texts_.Size(), kUnknown);
        }
        if (trimmed_[id] == kUnknown) {
            const std::string& text = index_.texts_.Text(id);
            const std::string_view trimmed = quorvane::Trimmed(text);
            // A text that is already trimmed maps to itself without a lookup; otherwise its
            // trimmed form is interned, e.g. "  A12 " maps to the id of "A12", which is added if
            // the pool lacks it.
            trimmed_[id] = trimmed.size() == text.size() ? id : index_.texts_.Intern(trimmed);
        }
        return trimmed_[id];
    }

    void Date(std::array<std::vector<FileTime>, 4>& newest, ArchiveField field,
              ArchiveIndex::TextId raw, FileTime time) {
        const ArchiveIndex::TextId id = Trimmed(raw);
        if (id == 0) {
            return;
        }
        std::vector<FileTime>& dates = newest[static_cast<std::size_t>(field)];
        if (id >= dates.size()) {
            // Grown to the pool's size so that most later ids fit without another resize; the new
            // entries start as kNever.
            dates.resize(std::max<std::size_t>(index_.texts_.Size(), id + 1), kNever);
        }
        dates[id] = time;
    }

    ArchiveIndex& index_;
    // Cache from a text id to the id of its trimmed form, kUnknown until first asked.
    std::vector<ArchiveIndex::TextId> trimmed_;
};

namespace {

// A change in any of these fields makes the file be read again, e.g. a save that keeps the size
// but changes the time.
bool SameFile(const ArchiveFile& a, const ArchiveFile& b) {
    return a.relativePath == b.relativePath && a.size == b.size && a.time == b.time &&
           a.device == b.device && a.inode == b.inode;
}

}  // namespace

ArchiveIndex BuildArchiveIndex(const ArchiveListing& listing, const ArchiveReadOptions& options) {
    // An empty previous index has no files to keep, so every listed file is read.
    return RereadArchiveIndex(ArchiveIndex(), listing, options);
}

ArchiveIndex RereadArchiveIndex(const ArchiveIndex& previous, const ArchiveListing& listing,
                                const ArchiveReadOptions& options) {
    ArchiveIndex index;
    // The pool is copied first, so the ids inside kept axle tables still name the same texts;
    // texts of files no longer listed stay in the pool.
    index.texts_ = previous.texts_;
    index.cut_ = listing.cut;
    // A stopped walk carries over, and the loop below checks this flag before each file.
    index.stopped_ = listing.stopped;
    ArchiveIndexBuilder builder(index);
    // Folders the walk could not read count as skips, ahead of any file.
    for (const ArchiveSkip& folder : listing.unreadFolders) {
        builder.Skip(folder);
        if (options.skipped) {
            options.skipped(folder);
        }
    }
    QHash<QString, std::size_t> before;
    for (std::size_t i = 0; i < previous.files_.size(); ++i) {
        // If a path appears twice, insert leaves its later position.
        before.insert(previous.files_[i].relativePath, i);
    }
    // Which files of the listing previous holds as they are now.
    std::vector<std::optional<std::size_t>> kept(listing.files.size());
    // toRead counts only new or changed files, so progress measures reads, not kept files.
    std::size_t toRead = 0;
    for (std::size_t i = 0; i < listing.files.size(); ++i) {
        const auto found = before.find(listing.files[i].relativePath);
        if (found != before.end() && SameFile(previous.files_[*found], listing.files[i])) {
            kept[i] = *found;
        } else {
            ++toRead;
        }
    }
    std::size_t done = 0;
    for (std::size_t i = 0; i < listing.files.size() && !index.stopped_; ++i) {
        if (kept[i]) {
            builder.Keep(previous, *kept[i]);
            continue;
        }
        // Asked before each read with the reads done so far: 10 listed files with 7 kept give
        // (0,3), (1,3), (2,3) and then a closing (3,3).
        if (options.progress && !options.progress(done, toRead)) {
            // Files kept or read before the stop stay in the index.
            index.stopped_ = true;
            break;
        }
        ArchiveFileRead read = ReadArchiveFile(listing.files[i]);
        ++done;
        if (read.scheme) {
            builder.Add(read.file, *read.scheme);
        } else {
            ArchiveSkip skip{listing.files[i].relativePath, std::move(read.reason)};
            if (options.skipped) {
                options.skipped(skip);
            }
            builder.Skip(std::move(skip));
        }
    }
    // The closing call reports done equal to toRead; its answer is ignored.
    if (!index.stopped_ && options.progress) {
        options.progress(done, toRead);
    }
    // Finish runs even after a stop, so a partial index still answers lookups.
    builder.Finish();
    return index;
}

// The lookups.

const std::vector<std::uint32_t>* ArchiveIndex::AxlesNamed(std::string_view name) const {
    // The query is trimmed and capped the same way names were indexed, so " B7 " finds the axles
    // of "B7".
    const std::string_view trimmed = quorvane::Trimmed(name);
    if (trimmed.empty() || trimmed.size() > kMaxIndexedText) {
        return nullptr;
    }
    // Find does not intern, so lookups leave the pool unchanged and work on a const index.
    const std::optional<TextId> id = texts_.Find(trimmed);
    if (!id) {
        return nullptr;
    }
    const auto found = byName_.find(*id);
    return found == byName_.end() ? nullptr : &found->second;
}

std::uint32_t ArchiveIndex::FileOf(std::uint32_t axle) const {
    // upper_bound finds the first file that starts after axle, and the one before it holds the
    // axle: with firsts 0, 32 and 48, axle 40 stops at the third and gives file 1. A file with no
    // axles shares its first with the next file and is passed over. The axle must be below
    // AxleCount().
    const auto after = std::upper_bound(
        fileTexts_.begin(), fileTexts_.end(), axle,
        [](std::uint32_t number, const File& file) { return number < file.firstAxle; });
    return static_cast<std::uint32_t>(after - fileTexts_.begin() - 1);
}

Appearance ArchiveIndex::AppearanceOf(std::uint32_t number) const {
    const std::uint32_t fileIndex = FileOf(number);
    const File& texts = fileTexts_[fileIndex];
    // The axle's place in its file's table is its number less the file's first.
    const Axle& axle = (*texts.axles)[number - texts.firstAxle];
    const ArchiveFile& file = files_[fileIndex];
    // Car and axle are stored as slots and are returned counting from 1; the wheel names are the
    // texts as stored, untrimmed.
    return {file.relativePath,
            file.time,
            texts_.Text(texts.schemeName),
            axle.car + 1,
            texts_.Text(axle.carNumber),
            axle.inverted,
            axle.axle + 1,
            texts_.Text(axle.run),
            {texts_.Text(axle.names[kLeftSide]), texts_.Text(axle.names[kRightSide])}};
}

std::vector<Appearance> ArchiveIndex::Appearances(std::string_view name) const {
    std::vector<Appearance> appearances;
    if (const std::vector<std::uint32_t>* axles = AxlesNamed(name)) {
        appearances.reserve(axles->size());
        for (const std::uint32_t axle : *axles) {
            appearances.push_back(AppearanceOf(axle));
        }
    }
    return appearances;
}

std::vector<Appearance> ArchiveIndex::LastAppearances(std::string_view name,
                                                      std::size_t count) const {
    std::vector<Appearance> appearances;
    if (const std::vector<std::uint32_t>* axles = AxlesNamed(name)) {
        // Walking the list backwards yields the newest first; a count of 0 gives an empty result.
        for (auto axle = axles->rbegin(); axle != axles->rend() && appearances.size() < count;
             ++axle) {
            appearances.push_back(AppearanceOf(*axle));
        }
    }
    return appearances;
}

std::optional<Appearance> ArchiveIndex::NewestBefore(std::string_view name, FileTime date) const {
    const std::vector<std::uint32_t>* axles = AxlesNamed(name);
    if (axles == nullptr) {
        return std::nullopt;
    }
    // The axles go from the oldest file to the newest.
    const auto after = std::partition_point(axles->begin(), axles->end(), [&](std::uint32_t axle) {
        // partition_point needs the axles ordered by file time, which Finish's oldest-first pass
        // gives; it returns the first axle whose file is not older than date.
        return files_[FileOf(axle)].time < date;
    });
    // No axle lies in a strictly older file.
    if (after == axles->begin()) {
        return std::nullopt;
    }
    return AppearanceOf(*(after - 1));
}

std::vector<ArchiveText> ArchiveIndex::Texts(ArchiveField field) const {
    std::vector<ArchiveText> texts;
    const auto& ids = fieldTexts_[static_cast<std::size_t>(field)];
    texts.reserve(ids.size());
    // Finish has already put the ids in order, so this only turns them into strings.
    for (const auto& [id, date] : ids) {
        texts.push_back({texts_.Text(id), date});
    }
    return texts;
}

}  // namespace quorvane
