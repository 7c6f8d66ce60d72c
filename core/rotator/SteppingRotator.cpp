#include "rotator/SteppingRotator.h"

#include "base/Log.h"
#include "model/Bearing.h"
#include "rotator/RotatorLog.h"
#include "rotator/RotatorResult.h"

#include <algorithm>
#include <cmath>

namespace quelvo::rotator {

namespace {

// The turn from one bearing to another the short way, clockwise positive.
double Turn(double from, double to) {
    return std::remainder(to - from, model::fullTurn);
}

std::size_t WayIndex(int way) {
    return way > 0 ? 0 : 1;
}

} // namespace

SteppingRotator::SteppingRotator(Rotator& driver, control::TimerService& timers,
                                 const profile::SettingsReader& settings)
    : driver_(driver), timers_(timers), settings_(settings) {}

SteppingRotator::~SteppingRotator() {
    timers_.killTimer(control::TimerId::tracking);
}

int SteppingRotator::turnTo(double bearing) {
    const TrackingSettings tracking = ReadTrackingSettings(settings_);
    if (tracking.toleranceDegrees <= 0.0) {
        endStream();
        return driver_.turnTo(bearing);
    }
    const Ms now = timers_.now();
    lookAtMotion(now);
    const bool inRow = lastRequest_ && now - *lastRequest_ <= streamGap &&
                       std::abs(Turn(bearingRequested_, bearing)) <= streamReach;
    if (!inRow) {
        endStream();
    }
    target_.add(now, bearing);
    lastRequest_ = now;
    bearingRequested_ = bearing;
    ++requestsInRow_;
    const double here = driver_.bearing();
    const double way = Turn(bearingAtLastRequest_, here);
    bearingAtLastRequest_ = here;

    if (requestsInRow_ <= requestsAsTheyCome) {
        const int result = driver_.turnTo(bearing);
        if (result != rprtOk) {
            endStream();
            return result;
        }
        lookAtMotion(now);
        if (!timers_.setTimer(control::TimerId::tracking, watchPeriod)) {
            base::log::Warning(rotatorLog) << "no timer to watch a stream of go-tos: no steps";
        }
        return result;
    }
    stepOwed_ = false;
    if (driver_.turning()) {
        return followWhileTurning(now, tracking, way);
    }
    if (withinTolerance(now, tracking)) {
        return rprtOk;
    }
    if (!mayStart(now, tracking)) {
        base::log::Debug(rotatorLog) << "go-to to " << bearing << " waits for the interval";
        stepOwed_ = true;
        return rprtOk;
    }
    return startStep(now, tracking);
}

std::string SteppingRotator::goTo(double bearing) {
    endStream();
    return driver_.goTo(bearing);
}

int SteppingRotator::stop() {
    endStream();
    return driver_.stop();
}

int SteppingRotator::park() {
    endStream();
    return driver_.park();
}

int SteppingRotator::move(int direction) {
    endStream();
    return driver_.move(direction);
}

void SteppingRotator::nudge(int direction) {
    endStream();
    driver_.nudge(direction);
}

bool SteppingRotator::onTimer(control::TimerId id) {
    if (id != control::TimerId::tracking) {
        return false;
    }
    const Ms now = timers_.now();
    lookAtMotion(now);
    if (driver_.turning()) {
        return true;
    }
    if (!lastRequest_ || now - *lastRequest_ > streamGap) {
        endStream();
        return true;
    }
    if (!stepOwed_) {
        return true;
    }
    const TrackingSettings tracking = ReadTrackingSettings(settings_);
    if (tracking.toleranceDegrees <= 0.0) {
        endStream();
    } else if (mayStart(now, tracking)) {
        stepOwed_ = false;
        if (!withinTolerance(now, tracking)) {
            startStep(now, tracking);
        }
    }
    return true;
}

void SteppingRotator::endStream() {
    timers_.killTimer(control::TimerId::tracking);
    target_.clear();
    lastRequest_.reset();
    requestsInRow_ = 0;
    stepOwed_ = false;
    aimInForce_.reset();
    shortfall_ = {};
}

void SteppingRotator::lookAtMotion(Ms now) {
    const bool turning = driver_.turning();
    if (wasTurning_ && !turning) {
        lastStop_ = now;
    }
    wasTurning_ = turning;
}

int SteppingRotator::followWhileTurning(Ms now, const TrackingSettings& tracking, double way) {
    const double aim = aimAt(now, tracking);
    const double ahead = Turn(driver_.bearing(), aim);
    if (std::abs(way) < leastWay || ahead == 0.0 || (ahead > 0.0) != (way > 0.0)) {
        stepOwed_ = true;
        return rprtOk;
    }
    const int result = driver_.turnTo(aim);
    if (result == rprtOk) {
        aimed(aim);
    }
    return checked(result);
}

bool SteppingRotator::withinTolerance(Ms now, const TrackingSettings& tracking) const {
    return std::abs(Turn(driver_.bearing(), target_.bearingAt(now))) <= tracking.toleranceDegrees;
}

bool SteppingRotator::mayStart(Ms now, const TrackingSettings& tracking) const {
    return !lastStop_ || now - *lastStop_ >= tracking.interval;
}

int SteppingRotator::startStep(Ms now, const TrackingSettings& tracking) {
    learnFromLastStep(tracking);
    const double target = target_.bearingAt(now);
    double aim = aimAt(now, tracking);
    base::log::Debug(rotatorLog) << "step from " << driver_.bearing() << " to " << aim
                                 << " for the target at " << target;
    int result = driver_.turnTo(aim);
    if (result == rprtInvalidArgument && aim != target) {
        // The aim fell where the rotator does not reach (past an end of its range).
        aim = target;
        result = driver_.turnTo(aim);
    }
    if (result == rprtOk) {
        aimed(aim);
    }
    lookAtMotion(now);
    return checked(result);
}

double SteppingRotator::aimAt(Ms now, const TrackingSettings& tracking) const {
    const double target = target_.bearingAt(now);
    const RotatorLimits limits = driver_.limits();
    if (target < limits.minAzimuth || target > limits.maxAzimuth) {
        return target;
    }
    const double led = target + target_.direction() * tracking.toleranceDegrees / 2.0;
    const int way = Turn(driver_.bearing(), led) >= 0.0 ? 1 : -1;
    const double farther = shortfall_[WayIndex(way)].value_or(0.0);
    return std::clamp(led + way * farther, limits.minAzimuth, limits.maxAzimuth);
}

void SteppingRotator::learnFromLastStep(const TrackingSettings& tracking) {
    if (!aimInForce_) {
        return;
    }
    const double shortBy = Turn(driver_.bearing(), *aimInForce_) * stepWay_;
    const double measured =
        std::clamp(shortBy, -tracking.toleranceDegrees / 2.0, tracking.toleranceDegrees);
    auto& learned = shortfall_[WayIndex(stepWay_)];
    // Half from this step, half from those before: a rest or two settles it.
    learned = learned ? (*learned + measured) / 2.0 : measured;
    aimInForce_.reset();
}

void SteppingRotator::aimed(double aim) {
    aimInForce_ = aim;
    stepWay_ = Turn(driver_.bearing(), aim) >= 0.0 ? 1 : -1;
}

int SteppingRotator::checked(int result) {
    if (result != rprtOk) {
        endStream();
    }
    return result;
}

} // namespace quelvo::rotator
