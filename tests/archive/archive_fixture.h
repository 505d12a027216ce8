// A small archive made by each test: scheme files in subfolders, with their
// modification times set, so that "newest first" is known.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <QString>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "../scratch_folder.h"
#include "archive/archive_walk.h"
#include "model/scheme.h"
#include "schemefile/scheme_writer.h"

namespace quorvane::testing {

// A train of one direct car of 2 axles and one reversed car of 2 axles:
// series S, car numbers N1 and N2, axle names 1 and 2, wheel sets and runs
// as given, car by car.
inline std::unique_ptr<Scheme> SmallTrain(const std::array<std::string, 4>& names,
                                          const std::array<std::string, 4>& runs) {
    auto scheme = std::make_unique<Scheme>();
    NewScheme(*scheme);
    scheme->state.carCount = 2;
    for (int c = 0; c < 2; ++c) {
        CarRecord& car = scheme->cars[static_cast<std::size_t>(c)];
        car.inverted = c == 1;
        car.axleCount = 2;
        car.bogieCount = 1;
        car.series = "S";
        car.carNumber = "N" + std::to_string(c + 1);
        for (int a = 0; a < 2; ++a) {
            AxleSlot& axle = car.axles[static_cast<std::size_t>(a)];
            const auto at = static_cast<std::size_t>(c * 2 + a);
            axle.axleName = std::to_string(a + 1);
            axle.run = runs[at];
            axle.sides[kLeftSide].wheelSetName = names[at];
            axle.sides[kRightSide].wheelSetName = names[at];
        }
    }
    return scheme;
}

class ArchiveTest : public ScratchFolderTest {
protected:
    // 2026-01-01 00:00 UTC and days after it.
    static constexpr FileTime kDay = 86400LL * 1000000000LL;
    static constexpr FileTime kStart = 1767225600LL * 1000000000LL;

    QString Folder() const { return QString::fromStdString(dir.string()); }

    // The scheme as the editor saves it, at relative, dated day.
    std::string PutScheme(const std::string& relative, const Scheme& scheme, int day) {
        const std::filesystem::path path = dir / relative;
        std::filesystem::create_directories(path.parent_path());
        const std::string name = path.stem().string();
        Put(relative, WriteScheme(scheme, name).bytes);
        Date(relative, day);
        return path.string();
    }

    void Date(const std::string& relative, int day) {
        const FileTime time = kStart + day * kDay;
        const timespec times[2] = {{static_cast<time_t>(time / 1000000000), 0},
                                   {static_cast<time_t>(time / 1000000000), 0}};
        ::utimensat(AT_FDCWD, Path(relative).c_str(), times, 0);
    }
};

}  // namespace quorvane::testing
