/*
 * Brings degrees into one turn, as a double or as a rounded count of steps.
 */
#include "model/Bearing.h"

#include <cmath>

namespace quelvo::model {

double WrappedBearing(double degrees) {
    double bearing = std::fmod(degrees, fullTurn);
    if (bearing < 0.0) {
        bearing += fullTurn;
    }
    return bearing >= fullTurn || bearing == 0.0 ? 0.0 : bearing;
}

long long RoundedBearingSteps(double degrees, int stepsPerDegree) {
    const long long turn = static_cast<long long>(fullTurn) * stepsPerDegree;
    // Rounding comes before the modulo: in tenths, 359.96 becomes 3600 and then 0.
    const long long steps = std::llround(degrees * stepsPerDegree) % turn;
    return steps < 0 ? steps + turn : steps;
}

} // namespace quelvo::model
