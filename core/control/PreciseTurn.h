#pragma once
// One turn watched closely, from its turn command until the rotator has settled after its
// stop: the speed from frequent readings, the stop of a go-to sent when the learned coasting
// will carry the rotator onto the target, what each stop teaches about coasting and speed,
// and at most one correcting nudge. The caller brings the readings and the time and carries
// out the actions; stops and turns this object asks for are not reported back to it.

#include "control/LearnedMotion.h"
#include "control/MainState.h"
#include "control/RobustLine.h"

#include <chrono>
#include <optional>
#include <vector>

namespace quelvo::control {

enum class PreciseAction {
    none,
    stop,
    turnRight, // the correcting nudge
    turnLeft,
    finished, // settled; nothing more to watch
    timedOut, // a go-to that has not arrived in its time: stop it and say so
};

class PreciseTurn {
public:
    using Ms = std::chrono::milliseconds;

    // readingPeriod: how often readings come while this object is active.
    PreciseTurn(LearnedMotion& learned, Ms readingPeriod);

    // A turn command from elsewhere went out; adSign is +1 when the turn raises the AD value.
    // A go-to in progress ends here.
    void turnStarted(Ms now, MotionState direction, int adSign);
    // The turn just started heads for target: its stop is this object's to send.
    void aimAt(Ms now, int startAd, int target);
    // A stop command from elsewhere went out; a go-to in progress ends without correction,
    // but the stop is still learned from.
    void stopSent(Ms now);
    // Watches nothing more, learns nothing more.
    void cancel();
    // A reading taken at `taken`, seen at `now`.
    PreciseAction reading(Ms taken, int ad, Ms now);

    bool active() const { return phase_ != Phase::idle; }
    bool aiming() const { return target_.has_value(); }
    bool corrected() const { return corrected_; }

private:
    enum class Phase { idle, turning, coasting };

    PreciseAction whileTurning(Ms now);
    PreciseAction whileCoasting(Ms now);
    PreciseAction startTurn(Ms now, MotionState direction, int adSign);
    std::optional<Ms> plannedStop() const;
    void learnFromStop(double settledAd);
    void measureStartDelay(Ms now);
    double expectedSpeed() const;
    // The coasting expected from a stop at speed: the learned coasting is held at the learned
    // speed, and a rotator whose AD value moves faster here runs on by more counts.
    double coastAt(MotionState direction, double speed) const;
    bool moving(double speed) const;
    Ms allowedTime(double distance) const;
    std::vector<TimedReading> readingsSince(Ms time) const;

    LearnedMotion& learned_;
    Ms readingPeriod_;
    Phase phase_ = Phase::idle;
    MotionState direction_ = stopped;
    int adSign_ = 1;
    std::optional<int> target_;
    bool corrected_ = false;
    Ms deadline_{0};
    Ms turnStart_{0};
    std::vector<TimedReading> readings_;
    Ms stopTime_{0};
    // Where the turn began: the AD value at the click, after settling, or the first reading.
    std::optional<double> startAd_;
    // The line through the readings at the stop, when there were enough.
    std::optional<RobustLine> lineAtStop_;
    // When a reading first showed the turn under way, and the start delay measured from the
    // readings that followed.
    std::optional<Ms> firstMove_;
    bool fromRest_ = true;
    std::optional<double> measuredStartDelay_;
    // The speed at the last stop (counts per second along its turn), for a nudge near it.
    std::optional<double> speedNearTarget_;
};

} // namespace quelvo::control
