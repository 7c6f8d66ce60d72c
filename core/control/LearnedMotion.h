#pragma once
// What the rotator has shown of itself at the program's own stops: how far it runs on after
// a stop in each direction, how fast it turns and how long it takes to start. Each is a running
// mean over the latest stops, so a worn or cold rotator is followed; before the first stop the
// coasting is taken as long, which stops a go-to early rather than late.

#include "control/MainState.h"

namespace quelvo::profile {
class SettingsReader;
class SettingsWriter;
} // namespace quelvo::profile

namespace quelvo::control {

struct LearnedValue {
    double value;
    int stops;

    bool operator==(const LearnedValue&) const = default;

    // Moves value toward what one stop showed; the first stop replaces the starting value.
    void learn(double observed);
};

// A running mean over about this many of the latest stops.
inline constexpr int learningMemory = 10;
inline constexpr double startingCoastCounts = 8.0;

struct LearnedMotion {
    LearnedValue coastRight{startingCoastCounts, 0};
    LearnedValue coastLeft{startingCoastCounts, 0};
    // AD counts per second; 0 until a stop has shown it.
    LearnedValue speed{0.0, 0};
    // Milliseconds from a turn command to the rotator moving; 0 until shown.
    LearnedValue startDelay{0.0, 0};

    LearnedValue& coast(MotionState direction) {
        return direction == turningLeft ? coastLeft : coastRight;
    }
    const LearnedValue& coast(MotionState direction) const {
        return direction == turningLeft ? coastLeft : coastRight;
    }
};

// Values in the profile that are missing, not numbers or out of reason give the starting
// values.
LearnedMotion LoadLearnedMotion(const profile::SettingsReader& settings);
// Writes the values that differ from `stored`, what the profile holds already.
void StoreLearnedMotion(const LearnedMotion& learned, const LearnedMotion& stored,
                        profile::SettingsWriter& settings);

} // namespace quelvo::control
