#pragma once
// The precise go-to ([Goto] precise = 1) on the controller: while a turn runs and until the
// rotator has settled after its stop, the unit is polled every readingPeriod on a timer of
// its own, and PreciseTurn decides on each reading. A go-to is stopped by it instead of by
// a watch timer; every stop is learned from and the learning kept in the profile. With the
// option off it sends nothing and arms nothing.

#include "control/ControlPorts.h"
#include "control/LearnedMotion.h"
#include "control/MainState.h"
#include "control/PreciseTurn.h"
#include "control/RotationController.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

namespace quelvo::profile {
class SettingsStore;
} // namespace quelvo::profile

namespace quelvo::control {

class PreciseGoTo final : public TurnObserver {
public:
    using ShowStatus = std::function<void(std::string_view)>;

    static constexpr std::chrono::milliseconds readingPeriod{50};

    // Registers itself as the controller's observer.
    PreciseGoTo(MainState& state, CommandSink& commands, TimerService& timers,
                profile::SettingsStore& settings, MessageSink& messages,
                RotationController& controller, ShowStatus showStatus);
    ~PreciseGoTo() override;
    PreciseGoTo(const PreciseGoTo&) = delete;
    PreciseGoTo& operator=(const PreciseGoTo&) = delete;

    void turnCommandSent(MotionState direction) override;
    void stopCommandSent() override;
    bool takeGoTo(int target) override;

    // Ticks of its own timer; false for any other id.
    bool OnTimer(TimerId id);

    bool aiming() const { return turn_.aiming(); }
    bool corrected() const { return turn_.corrected(); }

private:
    bool enabled() const;
    int adSign(MotionState direction) const;
    void onTick();
    void carryOut(PreciseAction action);
    void finish();

    MainState& state_;
    CommandSink& commands_;
    TimerService& timers_;
    profile::SettingsStore& settings_;
    MessageSink& messages_;
    RotationController& controller_;
    ShowStatus showStatus_;
    LearnedMotion learned_;
    // What the profile holds: the learning is written once the turn is done, as one profile
    // write holds up the window for longer than a reading period.
    LearnedMotion stored_;
    PreciseTurn turn_{learned_, readingPeriod};
    // Commands this object gives through the controller are not news to it.
    bool ownCommand_ = false;
    std::optional<std::chrono::milliseconds> lastPoll_;
};

} // namespace quelvo::control
