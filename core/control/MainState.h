#pragma once
// The main window's working state: what the reader thread, the timers, the paint and the
// dialogs share. Only currentAd and currentBearing cross threads; both are atomics.

#include "model/CompensationEquation.h"

#include <atomic>

namespace quelvo::control {

enum MotionState : int { stopped = 0, turningRight = 1, turningLeft = 2 };

// The other direction of a turn.
inline MotionState Opposite(MotionState direction) {
    return direction == turningRight ? turningLeft : turningRight;
}

struct MainState {
    int comPortNumber = 0;
    std::atomic<int> currentBearing{0};
    int drawnBearing = 0;
    std::atomic<int> currentAd{0};
    int motionState = stopped;
    int drawnMapWidth = 0;
    int drawnMapHeight = 0;
    int targetAd = 0;
    int timeoutStartAd = 0;
    model::CompensationEquation equation;
    int mapIndex = 0;
};

} // namespace quelvo::control
