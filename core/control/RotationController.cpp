#include "control/RotationController.h"

#include "control/ControlLog.h"
#include "control/TimerIntervals.h"
#include "control/TruncateToInt.h"
#include "control/UnitCommands.h"
#include "model/AngleConversion.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

#include <cstdlib>

namespace quelvo::control {

namespace {

char TurnCommand(MotionState direction) {
    return direction == turningRight ? turnRightCommand : turnLeftCommand;
}

} // namespace

RotationController::RotationController(MainState& state, CommandSink& commands,
                                       TimerService& timers,
                                       const profile::SettingsReader& settings,
                                       MessageSink& messages)
    : state_(state), commands_(commands), timers_(timers), settings_(settings),
      messages_(messages) {}

void RotationController::OnRight() {
    turn(turningRight);
}

void RotationController::OnLeft() {
    turn(turningLeft);
}

void RotationController::OnStop() {
    if (!commands_.portIsOpen()) {
        return;
    }
    commands_.SendCommand(stopCommand);
    state_.motionState = stopped;
    if (observer_ != nullptr) {
        observer_->stopCommandSent();
    }
}

void RotationController::OnNudgeLeft() {
    OnLeft();
    startNudgeTimer();
}

void RotationController::OnNudgeRight() {
    OnRight();
    startNudgeTimer();
}

void RotationController::turn(MotionState direction) {
    if (!commands_.portIsOpen()) {
        return;
    }
    if (state_.motionState == Opposite(direction)) {
        OnStop();
        timers_.pause(reversalPause);
    }
    commands_.SendCommand(TurnCommand(direction));
    state_.motionState = direction;
    if (observer_ != nullptr) {
        observer_->turnCommandSent(direction);
    }
    // Each turn command gets its own stall check, a full period after it.
    const auto timeout =
        IntervalFromProfile(settings_, profile::keys::stallTimeout, stallTimeoutUnit);
    state_.timeoutStartAd = state_.currentAd.load();
    StartTimerOrWarn(timers_, messages_, TimerId::stall, timeout);
}

void RotationController::startNudgeTimer() {
    // Armed without a port too: its tick then only ends itself.
    StartTimerOrWarn(timers_, messages_, TimerId::nudge,
                     IntervalFromProfile(settings_, profile::keys::nudgeTime, nudgeTimeUnit));
}

bool RotationController::StartTurnToTarget(const model::AdCandidates& candidates) {
    const bool adFallsClockwise = settings_.readInt(profile::keys::rotateSlant) != 0;
    // One reading for the choice and the direction, so both agree.
    const long long currentAd = state_.currentAd.load();
    int target = 0;
    if (candidates.count == 1) {
        target = TruncateToInt(candidates.values[0]);
    } else if (candidates.count == 2) {
        const int first = TruncateToInt(candidates.values[0]);
        const int second = TruncateToInt(candidates.values[1]);
        // On a tie the second candidate wins.
        target = std::llabs(currentAd - first) < std::llabs(currentAd - second) ? first : second;
    } else {
        base::log::Warning(controlLog)
            << "no turn to the target: " << candidates.count << " AD values point there; stopped";
        OnStop();
        return false;
    }
    state_.targetAd = target;

    const bool adMustRise = currentAd < target;
    if (adMustRise != adFallsClockwise) {
        OnRight();
    } else {
        OnLeft();
    }
    if (observer_ != nullptr && observer_->takeGoTo(target)) {
        timers_.killTimer(TimerId::risingWatch);
        timers_.killTimer(TimerId::fallingWatch);
        return true;
    }
    // The watch follows the way the AD value must go, whichever way the rotator turns.
    const TimerId watch = adMustRise ? TimerId::risingWatch : TimerId::fallingWatch;
    timers_.killTimer(adMustRise ? TimerId::fallingWatch : TimerId::risingWatch);
    StartTimerOrWarn(timers_, messages_, watch, watchPeriod);
    return true;
}

bool RotationController::OnTimer(TimerId id) {
    // Differences in 64 bits: an AD reply may carry any int.
    const long long currentAd = state_.currentAd.load();
    switch (id) {
    case TimerId::nudge:
        OnStop();
        timers_.killTimer(id);
        return true;
    case TimerId::risingWatch:
        onWatchTick(id, state_.targetAd - currentAd);
        return true;
    case TimerId::fallingWatch:
        onWatchTick(id, currentAd - state_.targetAd);
        return true;
    case TimerId::stall:
        if (std::llabs(state_.timeoutStartAd - currentAd) < stallMinimumMovement) {
            base::log::Warning(controlLog)
                << "stalled: the AD value went from " << state_.timeoutStartAd << " to "
                << currentAd << " in the stall time; stopped";
            OnStop();
        }
        timers_.killTimer(id);
        return true;
    default:
        return false;
    }
}

void RotationController::onWatchTick(TimerId id, long long remaining) {
    // Strictly below the threshold: a distance of exactly th keeps the turn going, and a
    // reading past the target gives a negative distance and stops at once.
    if (remaining < settings_.readInt(profile::keys::targetThreshold)) {
        OnStop();
        timers_.killTimer(id);
    }
}

} // namespace quelvo::control
