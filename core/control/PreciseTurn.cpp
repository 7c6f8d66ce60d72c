#include "control/PreciseTurn.h"

#include "control/TimerIntervals.h"

#include <algorithm>
#include <cmath>

namespace quelvo::control {

namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;

// The speed and the position come from the readings of this last stretch of a turn.
constexpr Ms speedWindow = 800ms;
// A stop teaches the speed only when the turn has run this long, all of the window at speed.
constexpr Ms speedLearningRun = 1s;
// After a stop the rotator counts as settled once the readings of this last stretch lie on a
// flat line; it is given at least the minimum, and never more than the limit.
constexpr Ms settleWindow = 600ms;
constexpr Ms minimumSettle = std::max(Ms(400), reversalPause);
constexpr Ms settleLimit = 5s;
constexpr int minimumSettleReadings = 6;
// Flat: slower than this, or than this share of the turning speed.
constexpr double settledCountsPerSecond = 1.5;
constexpr double settledShareOfSpeed = 0.1;
// A turn counts as under way at this share of the learned speed (or, before any speed is
// known, at the fixed rate).
constexpr double movingShare = 0.5;
constexpr double movingWithoutLearnedSpeed = 2.0;
// A go-to is given the time its distance takes at the learned speed (at the slow rate before
// one is known), times the factor, plus the margin for the start and a reversal.
constexpr double speedBeforeLearning = 2.0;
constexpr double timeFactor = 1.5;
constexpr Ms timeMargin = 10s;
// A turn counts as started once a reading has moved this far from where it began, more
// than reading noise gives.
constexpr double startMovement = 4.0;
// Settled within this many counts of the target is arrived.
constexpr double arrivedWithin = 1.0;

} // namespace

PreciseTurn::PreciseTurn(LearnedMotion& learned, Ms readingPeriod)
    : learned_(learned), readingPeriod_(readingPeriod) {}

void PreciseTurn::turnStarted(Ms now, MotionState direction, int adSign) {
    target_.reset();
    corrected_ = false;
    speedNearTarget_.reset();
    // A turn that begins while the rotator still runs on shows nothing of its start.
    const bool fromRest = phase_ == Phase::idle;
    startTurn(now, direction, adSign);
    fromRest_ = fromRest;
}

void PreciseTurn::aimAt(Ms now, int startAd, int target) {
    target_ = target;
    startAd_ = startAd;
    deadline_ = now + allowedTime(std::abs(static_cast<double>(target) - startAd));
}

void PreciseTurn::stopSent(Ms now) {
    target_.reset();
    if (phase_ != Phase::turning) {
        return;
    }
    lineAtStop_ = FitRobustLine(readingsSince(now - speedWindow));
    phase_ = Phase::coasting;
    stopTime_ = now;
    readings_.clear();
}

void PreciseTurn::cancel() {
    phase_ = Phase::idle;
    target_.reset();
    readings_.clear();
}

PreciseAction PreciseTurn::reading(Ms taken, int ad, Ms now) {
    if (phase_ == Phase::idle || (phase_ == Phase::coasting && taken < stopTime_)) {
        return PreciseAction::none;
    }
    readings_.push_back({taken, ad});
    if (phase_ == Phase::turning) {
        if (!startAd_) {
            startAd_ = ad;
        }
        if (!firstMove_ && (ad - *startAd_) * adSign_ >= startMovement) {
            firstMove_ = taken;
        }
        measureStartDelay(now);
        // Only the window is used while turning; older readings go.
        std::erase_if(readings_,
                      [&](const TimedReading& r) { return r.taken < now - 2 * speedWindow; });
        return whileTurning(now);
    }
    return whileCoasting(now);
}

PreciseAction PreciseTurn::whileTurning(Ms now) {
    if (target_ && now >= deadline_) {
        target_.reset();
        phase_ = Phase::idle;
        return PreciseAction::timedOut;
    }
    if (!target_) {
        return PreciseAction::none;
    }
    const auto line = FitRobustLine(readingsSince(now - speedWindow));
    const double position = line ? line->at(now) : readings_.back().ad;
    const double speed = line ? line->countsPerSecond * adSign_ : 0.0;
    const double remaining = (*target_ - position) * adSign_;
    bool stopNow =
        remaining <= 0 || std::abs(*target_ - startAd_.value_or(position)) <= arrivedWithin;
    const auto plan = plannedStop();
    const Ms readingsAtSpeed =
        turnStart_ + Ms(std::lround(learned_.startDelay.value)) + speedWindow;
    if (plan && now < readingsAtSpeed) {
        // Until the readings show the turn at speed, the stop comes from the learned start
        // and speed: the tick nearest the planned time, once a reading has shown the rotator
        // moving (a stop before it starts would move it not at all).
        const bool underWay = (readings_.back().ad - *startAd_) * adSign_ >= 1;
        stopNow = stopNow || (underWay && now + readingPeriod_ / 2 >= *plan);
    } else {
        // Stop at the reading whose stop lands nearer the target than the next reading's.
        const double coast = learned_.coast(direction_).value;
        stopNow =
            stopNow || (moving(speed) && remaining - coast < speed * Seconds(readingPeriod_) / 2.0);
    }
    if (!stopNow) {
        return PreciseAction::none;
    }
    phase_ = Phase::coasting;
    stopTime_ = now;
    lineAtStop_ = line;
    readings_.clear();
    return PreciseAction::stop;
}

void PreciseTurn::measureStartDelay(Ms now) {
    if (!fromRest_ || !firstMove_ || measuredStartDelay_ || now < *firstMove_ + speedWindow) {
        return;
    }
    std::vector<TimedReading> early;
    std::copy_if(readings_.begin(), readings_.end(), std::back_inserter(early),
                 [&](const TimedReading& r) {
                     return r.taken >= *firstMove_ && r.taken <= *firstMove_ + speedWindow;
                 });
    const auto line = FitRobustLine(early);
    if (line && moving(line->countsPerSecond * adSign_)) {
        // Where the line of the early readings leaves the starting value.
        const double started =
            Seconds(line->origin - turnStart_) + (*startAd_ - line->level) / line->countsPerSecond;
        measuredStartDelay_ = started * 1000.0;
    }
}

std::optional<PreciseTurn::Ms> PreciseTurn::plannedStop() const {
    if (!target_ || !startAd_ || learned_.speed.stops == 0 || learned_.startDelay.stops == 0 ||
        learned_.speed.value <= 0) {
        return std::nullopt;
    }
    const double distance = (*target_ - *startAd_) * adSign_;
    // At least half a reading period at speed, so that the rotator has surely started.
    const double run =
        std::max((distance - learned_.coast(direction_).value) / learned_.speed.value,
                 Seconds(readingPeriod_) / 2.0);
    return turnStart_ + Ms(std::lround(learned_.startDelay.value)) +
           std::chrono::duration_cast<Ms>(std::chrono::duration<double>(run));
}

PreciseAction PreciseTurn::whileCoasting(Ms now) {
    const auto recent = readingsSince(now - settleWindow);
    const Ms sinceStop = now - stopTime_;
    bool settled = sinceStop >= settleLimit;
    if (!settled && sinceStop >= minimumSettle &&
        recent.size() >= static_cast<std::size_t>(minimumSettleReadings)) {
        const auto line = FitRobustLine(recent);
        const double flat = std::max(settledCountsPerSecond, settledShareOfSpeed * expectedSpeed());
        settled = line && std::abs(line->countsPerSecond) < flat;
    }
    if (!settled) {
        return PreciseAction::none;
    }
    std::vector<double> values;
    for (const auto& r : recent) {
        values.push_back(r.ad);
    }
    phase_ = Phase::idle;
    if (values.empty()) {
        // Nothing came back since the stop: nothing to learn, nothing to correct.
        target_.reset();
        return PreciseAction::finished;
    }
    const double settledAd = Median(values);
    learnFromStop(settledAd);
    if (!target_ || corrected_) {
        target_.reset();
        return PreciseAction::finished;
    }
    const double error = *target_ - settledAd;
    const bool rise = error > 0;
    const MotionState raising = adSign_ > 0 ? direction_ : Opposite(direction_);
    const MotionState toward = rise ? raising : Opposite(raising);
    // The shortest nudge runs on by its coasting and by what passes before a reading shows
    // it moving; one that would not land nearer the target than the rotator is now is not
    // made.
    const double nearSpeed = speedNearTarget_.value_or(expectedSpeed());
    const double shortestNudge =
        coastAt(toward, nearSpeed) + 2 * nearSpeed * Seconds(readingPeriod_);
    if (std::abs(error) <= arrivedWithin ||
        shortestNudge - std::abs(error) >= std::abs(error) - arrivedWithin / 2.0) {
        target_.reset();
        return PreciseAction::finished;
    }
    corrected_ = true;
    deadline_ = now + allowedTime(std::abs(error));
    const auto action = startTurn(now, toward, rise ? 1 : -1);
    startAd_ = settledAd;
    return action;
}

void PreciseTurn::learnFromStop(double settledAd) {
    if (measuredStartDelay_ && *measuredStartDelay_ >= 0) {
        learned_.startDelay.learn(*measuredStartDelay_);
    }
    if (!lineAtStop_) {
        return;
    }
    const double speed = lineAtStop_->countsPerSecond * adSign_;
    if (!moving(speed)) {
        // Stopped before it was under way, or held: it shows nothing about coasting.
        return;
    }
    const double coast = (settledAd - lineAtStop_->at(stopTime_)) * adSign_;
    speedNearTarget_ = speed;
    learned_.coast(direction_).learn(expectedSpeed() > 0 ? coast * expectedSpeed() / speed : coast);
    if (stopTime_ - turnStart_ < speedLearningRun) {
        return;
    }
    learned_.speed.learn(speed);
}

PreciseAction PreciseTurn::startTurn(Ms now, MotionState direction, int adSign) {
    phase_ = Phase::turning;
    fromRest_ = true;
    direction_ = direction;
    adSign_ = adSign;
    turnStart_ = now;
    readings_.clear();
    startAd_.reset();
    firstMove_.reset();
    measuredStartDelay_.reset();
    lineAtStop_.reset();
    return direction == turningRight ? PreciseAction::turnRight : PreciseAction::turnLeft;
}

double PreciseTurn::coastAt(MotionState direction, double speed) const {
    const double learned = learned_.coast(direction).value;
    const double reference = expectedSpeed();
    return reference > 0 && speed > 0 ? learned * speed / reference : learned;
}

double PreciseTurn::expectedSpeed() const {
    return learned_.speed.stops > 0 ? learned_.speed.value : 0.0;
}

bool PreciseTurn::moving(double speed) const {
    const double known = expectedSpeed();
    return known > 0 ? speed >= movingShare * known : speed >= movingWithoutLearnedSpeed;
}

PreciseTurn::Ms PreciseTurn::allowedTime(double distance) const {
    const double speed = std::max(expectedSpeed(), speedBeforeLearning);
    return std::chrono::duration_cast<Ms>(
               std::chrono::duration<double>(distance / speed * timeFactor)) +
           timeMargin;
}

std::vector<TimedReading> PreciseTurn::readingsSince(Ms time) const {
    std::vector<TimedReading> result;
    std::copy_if(readings_.begin(), readings_.end(), std::back_inserter(result),
                 [&](const TimedReading& r) { return r.taken >= time; });
    return result;
}

} // namespace quelvo::control
