// The position numbers of a car's wheels on its diagram: each file entry's
// place in the order of measurement, at the wheel whose label is the
// entry's axle and side letter ("3R"), in every scheme type and
// orientation. The table of the sheet and quorvane-tool plan number the
// wheels the same way.
#pragma once

#include <span>
#include <vector>

#include "model/scheme.h"
#include "model/wheel_order.h"

namespace quorvane {

// One wheel of a car in the order of the file: its entry and its place in
// the whole train's order, from 1.
struct NumberedWheel {
    WheelEntry entry;
    int position = 0;
};

// The wheels of car c in the order the scheme type lists them.
std::vector<NumberedWheel> NumberedWheelsOf(const Scheme& scheme, int c);
// The same of every car, by car, the train's order made once.
std::vector<std::vector<NumberedWheel>> NumberedWheelsByCar(const Scheme& scheme);

// Where a wheel's number stands: centred on x, the middle of its wheel in
// the car view's coordinates, over the view for a wheel of the upper row
// and under it for one of the lower row.
struct WheelNumberPlace {
    int x = 0;
    bool upper = false;
    int position = 0;
};
std::vector<WheelNumberPlace> WheelNumberPlaces(const CarRecord& car,
                                                std::span<const NumberedWheel> wheels);

}  // namespace quorvane
