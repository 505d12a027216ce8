/*
 * Numbers a car's wheels by their place in the whole train's order of measurement, and places each
 * number at its wheel in the car view. Both listing functions build WheelOrder once and keep each
 * entry's 1-based index, so the numbers on a car match the train-wide count. WheelNumberPlaces
 * then asks WheelInCarView for each numbered wheel's x and row.
 */
#include "sheet/wheel_numbers.h"

#include <algorithm>

#include "drawing/car_view.h"

namespace quorvane {

std::vector<NumberedWheel> NumberedWheelsOf(const Scheme& scheme, int c) {
    std::vector<NumberedWheel> wheels;
    // A scheme type outside 1 to 6 gives an empty list without building WheelOrder.
    if (scheme.state.schemeType < 1 || scheme.state.schemeType > 6) {
        return wheels;
    }
    const std::vector<WheelEntry> order = WheelOrder(scheme);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].car == c) {
            // position counts over the whole train: if a car's first wheel is the train's seventh
            // entry, it is numbered 7, not 1.
            wheels.push_back({order[i], static_cast<int>(i) + 1});
        }
    }
    return wheels;
}

std::vector<std::vector<NumberedWheel>> NumberedWheelsByCar(const Scheme& scheme) {
    std::vector<std::vector<NumberedWheel>> cars(
        static_cast<std::size_t>(std::clamp(scheme.state.carCount, 0, kMaxCars)));
    if (scheme.state.schemeType < 1 || scheme.state.schemeType > 6) {
        return cars;
    }
    const std::vector<WheelEntry> order = WheelOrder(scheme);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto car = static_cast<std::size_t>(order[i].car);
        if (car < cars.size()) {
            cars[car].push_back({order[i], static_cast<int>(i) + 1});
        }
    }
    return cars;
}

std::vector<WheelNumberPlace> WheelNumberPlaces(const CarRecord& car,
                                                std::span<const NumberedWheel> wheels) {
    std::vector<WheelNumberPlace> places;
    places.reserve(wheels.size());
    for (const NumberedWheel& wheel : wheels) {
        const WheelPlace place = WheelInCarView(car, wheel.entry.axle, wheel.entry.side);
        places.push_back({place.x, place.upper, wheel.position});
    }
    return places;
}

}  // namespace quorvane
