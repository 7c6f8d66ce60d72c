#pragma once
// One axis of a commercial controller: its motor and the controller's own go-to, which turns
// toward the angle it was given and stops the motor early enough that the run-on ends there.
// In simulated time, as the motor.

#include "sim/MotorModel.h"

#include <chrono>
#include <optional>

namespace quelvo::sim {

class ControllerAxis {
public:
    // deadBandDegrees: a go-to closer than this to where the axis stands does not move it.
    ControllerAxis(const MotorConfig& motor, double deadBandDegrees);

    // Turns toward degrees, held within the end stops, and stops there.
    void goTo(double degrees);
    // A manual turn right or left, or the stop; each ends a go-to.
    void turn(Drive drive);

    void advance(std::chrono::duration<double> elapsed);
    void setStalled(bool stalled) { motor_.setStalled(stalled); }

    double positionDegrees() const { return motor_.positionDegrees(); }
    bool isTurning() const { return motor_.isTurning(); }
    // The go-to's angle while one runs.
    std::optional<double> target() const { return target_; }
    const MotorModel& motor() const { return motor_; }

private:
    // How far the axis may still turn before the stop must come, for the run-on to end at
    // the target.
    double toStopPoint() const;
    void stop();

    MotorModel motor_;
    double deadBand_;
    std::optional<double> target_;
};

} // namespace quelvo::sim
