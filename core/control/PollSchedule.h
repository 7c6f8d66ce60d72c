#pragma once
// The polling schedule: the periodic AD poll with its needle repaint (timer 1) and the
// one-shot version and state requests after start-up (timers 2 and 3).

#include "control/ControlPorts.h"
#include "control/MainState.h"

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::control {

// The needle is repainted only once the bearing has moved this far, so that a reading that
// jitters by one degree does not redraw the map at every poll.
inline constexpr int repaintMinimumBearingChange = 2;

class PollSchedule {
public:
    PollSchedule(MainState& state, CommandSink& commands, TimerService& timers,
                 const profile::SettingsReader& settings, MessageSink& messages,
                 RepaintSink& repaint);

    // Sets the poll timer to Read/period; called at start-up and again after the settings
    // are accepted, which restarts its period.
    void start();
    // The V and I requests, once each, after the port was opened at start-up.
    void startRequests();

    // Ticks of timers 1, 2 and 3; false for the ids this class does not own.
    bool OnTimer(TimerId id);

private:
    void onPollTick();
    void sendIfOpen(char letter);

    MainState& state_;
    CommandSink& commands_;
    TimerService& timers_;
    const profile::SettingsReader& settings_;
    MessageSink& messages_;
    RepaintSink& repaint_;
};

} // namespace quelvo::control
