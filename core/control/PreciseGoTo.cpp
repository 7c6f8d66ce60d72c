/*
 * Links the controller's turn and stop notices, the poll timer and PreciseTurn. A turn notice from
 * idle loads the learned motion and starts the timer; a go-to can be taken only after that, since
 * aiming needs an active turn. Each tick hands the answer to the previous poll to PreciseTurn,
 * carries out its decision through the same controller and polls again, until the turn is idle and
 * the learning is stored.
 */
#include "control/PreciseGoTo.h"

#include "control/UnitCommands.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

#include <utility>

namespace quelvo::control {

PreciseGoTo::PreciseGoTo(MainState& state, CommandSink& commands, TimerService& timers,
                         profile::SettingsStore& settings, MessageSink& messages,
                         RotationController& controller, ShowStatus showStatus)
    : state_(state), commands_(commands), timers_(timers), settings_(settings), messages_(messages),
      controller_(controller), showStatus_(std::move(showStatus)) {
    controller_.setObserver(this);
}

PreciseGoTo::~PreciseGoTo() {
    // The controller keeps a bare pointer, so it must still exist here, and its next command would
    // otherwise call a destroyed observer.
    controller_.setObserver(nullptr);
}

bool PreciseGoTo::enabled() const {
    return settings_.readInt(profile::keys::precise) != 0;
}

int PreciseGoTo::adSign(MotionState direction) const {
    const bool adFallsClockwise = settings_.readInt(profile::keys::rotateSlant) != 0;
    // With rotateSlant 0 a right turn gives 1 and a left turn -1; any other value swaps them.
    return (direction == turningRight) != adFallsClockwise ? 1 : -1;
}

void PreciseGoTo::turnCommandSent(MotionState direction) {
    if (ownCommand_) {
        return;
    }
    if (!turn_.active()) {
        if (!enabled()) {
            return;
        }
        // Loaded only from idle: during a correcting nudge, learned_ may hold learning from the
        // first stop that is not yet written.
        learned_ = LoadLearnedMotion(settings_);
        stored_ = learned_;
    }
    turn_.turnStarted(timers_.now(), direction, adSign(direction));
    // With no poll time the first tick only polls, so a currentAd from before the turn is not
    // taken as a reading of it.
    lastPoll_.reset();
    if (!StartTimerOrWarn(timers_, messages_, TimerId::preciseWatch, readingPeriod)) {
        turn_.cancel();
    }
}

void PreciseGoTo::stopCommandSent() {
    if (!ownCommand_ && turn_.active()) {
        turn_.stopSent(timers_.now());
    }
}

bool PreciseGoTo::takeGoTo(int target) {
    if (!turn_.active() || !enabled()) {
        return false;
    }
    turn_.aimAt(timers_.now(), state_.currentAd.load(), target);
    return true;
}

bool PreciseGoTo::OnTimer(TimerId id) {
    if (id != TimerId::preciseWatch) {
        return false;
    }
    onTick();
    return true;
}

void PreciseGoTo::onTick() {
    if (!turn_.active() || !commands_.portIsOpen()) {
        finish();
        return;
    }
    const auto now = timers_.now();
    // The reading at hand answers the poll of the previous tick.
    if (lastPoll_) {
        carryOut(turn_.reading(*lastPoll_, state_.currentAd.load(), now));
    }
    if (!turn_.active()) {
        finish();
        return;
    }
    commands_.SendCommand(readPositionCommand);
    lastPoll_ = now;
}

void PreciseGoTo::carryOut(PreciseAction action) {
    // The controller reports back before these calls return; unflagged, a correcting nudge would
    // reach turnStarted, which clears the target and the corrected mark.
    ownCommand_ = true;
    switch (action) {
    case PreciseAction::stop:
        controller_.OnStop();
        break;
    case PreciseAction::turnRight:
        controller_.OnRight();
        break;
    case PreciseAction::turnLeft:
        controller_.OnLeft();
        break;
    case PreciseAction::timedOut:
        controller_.OnStop();
        showStatus_(text::Text(text::TextId::goToTimedOut));
        break;
    case PreciseAction::none:
    case PreciseAction::finished:
        break;
    }
    ownCommand_ = false;
}

void PreciseGoTo::finish() {
    timers_.killTimer(TimerId::preciseWatch);
    lastPoll_.reset();
    StoreLearnedMotion(learned_, stored_, settings_);
    stored_ = learned_;
}

} // namespace quelvo::control
