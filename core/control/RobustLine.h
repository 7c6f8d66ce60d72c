#pragma once
// A straight line through timed AD readings that a reading off by a few counts cannot pull
// away: the slope is the median of the slopes between every pair of readings, the level the
// median of what each reading says once the slope is taken out.

#include <chrono>
#include <optional>
#include <span>

namespace quelvo::control {

struct TimedReading {
    std::chrono::milliseconds taken;
    int ad;
};

struct RobustLine {
    double countsPerSecond;
    // The AD value the line gives at `origin`.
    double level;
    std::chrono::milliseconds origin;

    double at(std::chrono::milliseconds time) const;
};

// Nothing for fewer than minimumReadings readings or when they were all taken at one time.
inline constexpr int minimumLineReadings = 3;
std::optional<RobustLine> FitRobustLine(std::span<const TimedReading> readings);

// The median of values, which it reorders; not a number for none.
double Median(std::span<double> values);

inline double Seconds(std::chrono::milliseconds time) {
    return std::chrono::duration<double>(time).count();
}

} // namespace quelvo::control
