#include "sim/ControllerAxis.h"

#include <algorithm>
#include <cmath>

namespace quelvo::sim {

namespace {

using Seconds = std::chrono::duration<double>;

// The stop comes this close to its point, or the time step ends there.
constexpr double stopPointReached = 1e-9;
// The shortest step of time while a go-to runs: waiting for a slow motor to start, the steps
// stay few; moving, the stop comes at most speed x this late (6 thousandths of a degree at
// the default speed).
constexpr Seconds shortestStep = std::chrono::milliseconds(1);

} // namespace

ControllerAxis::ControllerAxis(const MotorConfig& motor, double deadBandDegrees)
    : motor_(motor), deadBand_(deadBandDegrees) {}

void ControllerAxis::goTo(double degrees) {
    const MotorConfig& config = motor_.config();
    const double target = std::clamp(degrees, config.minDegrees, config.maxDegrees);
    const double ahead = target - motor_.positionDegrees();
    if (std::abs(ahead) <= deadBand_) {
        stop();
        return;
    }
    target_ = target;
    motor_.command(ahead > 0.0 ? 'R' : 'L');
}

void ControllerAxis::turn(Drive drive) {
    target_.reset();
    motor_.command(drive == Drive::right ? 'R' : drive == Drive::left ? 'L' : 'A');
}

void ControllerAxis::stop() {
    target_.reset();
    if (motor_.drive() != Drive::stopped) {
        motor_.command('A');
    }
}

double ControllerAxis::toStopPoint() const {
    const Drive drive = motor_.drive();
    const double ahead = *target_ - motor_.positionDegrees();
    const double along = drive == Drive::right ? ahead : -ahead;
    return along - motor_.runOnDegrees(drive);
}

void ControllerAxis::advance(Seconds elapsed) {
    // In steps that end where the stop must come: the motor never turns faster than its
    // speed, so a step of the distance at full speed never passes the stop point.
    const double speed = motor_.config().speedDegreesPerSecond;
    for (;;) {
        if (target_ && toStopPoint() <= stopPointReached) {
            stop();
        }
        if (!target_ || elapsed <= Seconds::zero() || !motor_.isTurning()) {
            break;
        }
        const Seconds step =
            std::min(elapsed, std::max(Seconds(toStopPoint() / speed), shortestStep));
        motor_.advance(step);
        elapsed -= step;
    }
    motor_.advance(elapsed);
}

} // namespace quelvo::sim
