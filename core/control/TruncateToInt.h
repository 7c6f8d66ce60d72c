#pragma once
// Real to integer, toward zero, as the program converts every shown or compared value.

#include <cmath>
#include <limits>

namespace quelvo::control {

// Beyond the int range (a usable AD range typed far out) the value is held at int's ends
// instead of being undefined; not a number gives 0.
inline int TruncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (value <= lowest) {
        return std::numeric_limits<int>::min();
    }
    if (value >= highest) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

} // namespace quelvo::control
