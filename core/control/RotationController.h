#pragma once
// Turns the operator's requests into drive commands and stops the rotator again on its own:
// after a momentary turn, at a go-to target, and when a turn does not move the AD value.
// Everything runs on the window's thread; only currentAd is written elsewhere.

#include "control/ControlPorts.h"
#include "control/MainState.h"

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::model {
struct AdCandidates;
} // namespace quelvo::model

namespace quelvo::control {

// Hears of every drive command the controller sends, and may take a go-to over.
class TurnObserver {
public:
    virtual ~TurnObserver() = default;
    virtual void turnCommandSent(MotionState direction) = 0;
    virtual void stopCommandSent() = 0;
    // The go-to turn toward target has just been started; true when the observer stops it
    // itself, so that no watch timer is armed.
    virtual bool takeGoTo(int target) = 0;
};

// A turn whose AD value has moved by less than this at its stall check is stopped.
inline constexpr int stallMinimumMovement = 5;

class RotationController {
public:
    RotationController(MainState& state, CommandSink& commands, TimerService& timers,
                       const profile::SettingsReader& settings, MessageSink& messages);

    // Buttons "R", "L" and "Stop"; without an open port they do nothing at all.
    void OnRight();
    void OnLeft();
    void OnStop();
    // Buttons "ΔL" and "ΔR": a turn ended by the nudge timer, armed even without a port.
    void OnNudgeLeft();
    void OnNudgeRight();

    // Turns toward the candidate nearer to currentAd (one or two candidates) and arms the
    // watch timer for the way the AD value must go. Any other count stops the rotator
    // instead. True when a turn was started.
    bool StartTurnToTarget(const model::AdCandidates& candidates);

    // Ticks of the nudge, watch and stall timers; false for the ids this class does not own.
    bool OnTimer(TimerId id);

    // At most one; nullptr removes it.
    void setObserver(TurnObserver* observer) { observer_ = observer; }

private:
    void turn(MotionState direction);
    void startNudgeTimer();
    void onWatchTick(TimerId id, long long remaining);

    MainState& state_;
    CommandSink& commands_;
    TimerService& timers_;
    const profile::SettingsReader& settings_;
    MessageSink& messages_;
    TurnObserver* observer_ = nullptr;
};

} // namespace quelvo::control
