#pragma once
// Bearings in degrees clockwise from north, and the one way a number of degrees is brought
// into a turn, so that every part of the program draws, sends and reads north alike.

namespace quelvo::model {

inline constexpr int fullTurn = 360;

// A finite number of degrees in [0, 360), read modulo a full turn: a full turn and -0 are
// north (0, not -0), and so is a small negative number that would round up to 360.
double WrappedBearing(double degrees);

// A bearing rounded to steps of 1 / stepsPerDegree degree, as a count of steps in
// [0, 360 * stepsPerDegree): with tenths, 359.96 is north.
long long RoundedBearingSteps(double degrees, int stepsPerDegree);

} // namespace quelvo::model
