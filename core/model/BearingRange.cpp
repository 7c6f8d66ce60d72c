/*
 * Refuses degrees that are not finite or outside the limits, and folds the rest: -90 gives 270.
 */
#include "model/BearingRange.h"

#include "model/Bearing.h"

#include <cmath>

namespace quelvo::model {

std::optional<double> BearingInRange(double degrees) {
    if (!std::isfinite(degrees) || degrees < lowestBearing || degrees > highestBearing) {
        return std::nullopt;
    }
    return WrappedBearing(degrees);
}

} // namespace quelvo::model
