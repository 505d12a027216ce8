// A train whose every text names its car and axle, and a scratch folder of
// each test's own to write sheets into.
#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../schemefile/example_trains.h"
#include "../scratch_folder.h"
#include "model/scheme.h"
#include "sheet/sheet_export.h"
#include "sheet/train_sheet.h"

namespace quorvane::testing {

// A train of one car for each axle count given, car c on 1 + c % 2 bogies
// (no more than its axles), every second car reversed, series "ЭР2", car
// number 100 + its place, and texts that name their car and axle: axle name
// AcNk, wheel sets WcNk (left) and VcNk (right), runs RcNk. Its name is
// "train", as loaded from train.sch.
inline std::unique_ptr<Scheme> TrainOfAxles(const std::vector<int>& axles, int schemeType = 5) {
    auto scheme = TwoCarTrain(schemeType);
    scheme->fileName = "train";
    const int cars = static_cast<int>(axles.size());
    scheme->state.carCount = cars;
    for (int c = 0; c < cars; ++c) {
        CarRecord& car = scheme->cars[static_cast<std::size_t>(c)];
        car = CarRecord{};
        car.axleCount = axles[static_cast<std::size_t>(c)];
        car.bogieCount = std::min(1 + c % 2, car.axleCount);
        car.inverted = c % 2 == 1;
        car.series = "\xDD\xD0\x32";
        car.carNumber = std::to_string(100 + c + 1);
        for (int k = 0; k < car.axleCount; ++k) {
            AxleSlot& axle = car.axles[static_cast<std::size_t>(k)];
            const std::string tag = std::to_string(c + 1) + "N" + std::to_string(k + 1);
            axle.axleName = "A" + tag;
            axle.run = "R" + tag;
            axle.sides[kLeftSide].wheelSetName = "W" + tag;
            axle.sides[kRightSide].wheelSetName = "V" + tag;
        }
    }
    return scheme;
}

// The same of the given number of cars, car c with 2 + c % 15 axles.
inline std::unique_ptr<Scheme> Train(int cars, int schemeType = 5) {
    std::vector<int> axles;
    for (int c = 0; c < cars; ++c) {
        axles.push_back(2 + c % 15);
    }
    return TrainOfAxles(axles, schemeType);
}

// A sheet in the language given, from the file train.sch, printed on a day
// of its own.
inline SheetOptions SheetIn(Language language) {
    SheetOptions options;
    options.language = language;
    options.fileName = QStringLiteral("train.sch");
    options.printed = QDate(2026, 12, 10);
    return options;
}

class SheetTest : public ScratchFolderTest {
protected:
    // The sheet exported to name in the scratch folder, whose suffix gives
    // its format.
    std::string Sheet(const Scheme& scheme, const SheetOptions& options,
                      const std::string& name = "train.pdf") {
        const std::string path = Path(name);
        const std::optional<SheetExportFailure> failure =
            ExportTrainSheet(scheme, QString::fromStdString(path), options);
        EXPECT_FALSE(failure) << failure->reason.toStdString();
        return path;
    }
};

}  // namespace quorvane::testing
