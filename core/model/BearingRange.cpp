#include "model/BearingRange.h"

#include <cmath>

namespace quelvo::model {

std::optional<double> BearingInRange(double degrees) {
    if (!std::isfinite(degrees) || degrees < lowestBearing || degrees > highestBearing) {
        return std::nullopt;
    }
    constexpr double fullTurn = 360.0;
    double bearing = std::fmod(degrees, fullTurn);
    if (bearing < 0.0) {
        bearing += fullTurn;
    }
    // -0.0 and rounding at the top both land on north.
    return bearing >= fullTurn || bearing == 0.0 ? 0.0 : bearing;
}

} // namespace quelvo::model
