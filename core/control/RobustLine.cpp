/*
 * Fits a line to timed readings by taking medians twice, first of the pairwise slopes and then of
 * the levels, so the work grows with the square of the number of readings.
 */
#include "control/RobustLine.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quelvo::control {

double RobustLine::at(std::chrono::milliseconds time) const {
    return level + countsPerSecond * Seconds(time - origin);
}

double Median(std::span<double> values) {
    if (values.empty()) {
        return std::nan("");
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    // Leaves nothing larger before middle, so for an even count the lower middle value is the
    // largest there: 4, 1, 3, 2 gives 3 and 2, hence 2.5.
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 != 0) {
        return *middle;
    }
    const double below = *std::max_element(values.begin(), middle);
    return (below + *middle) / 2.0;
}

std::optional<RobustLine> FitRobustLine(std::span<const TimedReading> readings) {
    if (readings.size() < static_cast<std::size_t>(minimumLineReadings)) {
        return std::nullopt;
    }
    std::vector<double> slopes;
    slopes.reserve(readings.size() * (readings.size() - 1) / 2);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        for (std::size_t j = i + 1; j < readings.size(); ++j) {
            const double span = Seconds(readings[j].taken - readings[i].taken);
            // Two readings with the same time have no slope and would divide by zero.
            if (span != 0.0) {
                slopes.push_back((readings[j].ad - readings[i].ad) / span);
            }
        }
    }
    if (slopes.empty()) {
        return std::nullopt;
    }
    // Readings 10, 15, 14 taken 100 ms apart give slopes 50, 20 and -10, median 20; carried to the
    // last time they say 14, 17 and 14, so the level is 14.
    RobustLine line{Median(slopes), 0.0, readings.back().taken};
    std::vector<double> levels;
    levels.reserve(readings.size());
    for (const auto& reading : readings) {
        levels.push_back(reading.ad - line.countsPerSecond * Seconds(reading.taken - line.origin));
    }
    line.level = Median(levels);
    return line;
}

} // namespace quelvo::control
