#include "control/PreciseTurn.h"

#include "control/TimerIntervals.h"

#include <algorithm>
#include <cmath>

namespace quelvo {

namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;

// The speed and the position come from the readings of this last stretch of a turn.
constexpr Ms speedWindow = 500ms;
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
// Settled within this many counts of the target is arrived.
constexpr double arrivedWithin = 1.0;

double Seconds(Ms time) {
    return std::chrono::duration<double>(time).count();
}

MotionState Opposite(MotionState direction) {
    return direction == turningRight ? turningLeft : turningRight;
}

} // namespace

PreciseTurn::PreciseTurn(LearnedMotion& learned, Ms readingPeriod)
    : learned_(learned), readingPeriod_(readingPeriod) {}

void PreciseTurn::turnStarted(Ms now, MotionState direction, int adSign) {
    target_.reset();
    corrected_ = false;
    startTurn(now, direction, adSign);
}

void PreciseTurn::aimAt(Ms now, int startAd, int target) {
    target_ = target;
    deadline_ = now + allowedTime(std::abs(static_cast<double>(target) - startAd));
}

void PreciseTurn::stopSent(Ms now) {
    target_.reset();
    if (phase_ != Phase::turning) {
        return;
    }
    const auto line = FitRobustLine(readingsSince(now - speedWindow));
    adAtStop_.reset();
    speedAtStop_ = 0.0;
    if (line) {
        adAtStop_ = line->at(now);
        speedAtStop_ = line->countsPerSecond * adSign_;
    }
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
    const double coast = learned_.coast(direction_).value;
    // Stop at the reading whose stop lands nearer the target than the next reading's would.
    const bool stopNow =
        remaining <= 0 ||
        (moving(speed) && remaining - coast < speed * Seconds(readingPeriod_) / 2.0);
    if (!stopNow) {
        return PreciseAction::none;
    }
    phase_ = Phase::coasting;
    stopTime_ = now;
    adAtStop_ = line ? std::optional(position) : std::nullopt;
    speedAtStop_ = speed;
    readings_.clear();
    return PreciseAction::stop;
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
    settledAd_ = settledAd;
    if (adAtStop_ && moving(speedAtStop_)) {
        learned_.coast(direction_).learn((settledAd - *adAtStop_) * adSign_);
        if (stopTime_ - turnStart_ >= speedLearningRun) {
            learned_.speed.learn(speedAtStop_);
        }
    }
    if (!target_ || corrected_) {
        target_.reset();
        return PreciseAction::finished;
    }
    const double error = *target_ - settledAd;
    const bool rise = error > 0;
    const MotionState raising = adSign_ > 0 ? direction_ : Opposite(direction_);
    const MotionState toward = rise ? raising : Opposite(raising);
    // The shortest nudge runs on by its coasting and what passes before its stop is seen;
    // one that would land farther off than the rotator is now is not made.
    const double shortestNudge =
        learned_.coast(toward).value + expectedSpeed() * Seconds(readingPeriod_);
    if (std::abs(error) <= arrivedWithin || std::abs(error) <= shortestNudge / 2.0) {
        target_.reset();
        return PreciseAction::finished;
    }
    corrected_ = true;
    deadline_ = now + allowedTime(std::abs(error));
    return startTurn(now, toward, rise ? 1 : -1);
}

PreciseAction PreciseTurn::startTurn(Ms now, MotionState direction, int adSign) {
    phase_ = Phase::turning;
    direction_ = direction;
    adSign_ = adSign;
    turnStart_ = now;
    readings_.clear();
    adAtStop_.reset();
    settledAd_.reset();
    return direction == turningRight ? PreciseAction::turnRight : PreciseAction::turnLeft;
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

} // namespace quelvo
