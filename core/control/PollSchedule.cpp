#include "control/PollSchedule.h"

#include "control/TimerIntervals.h"
#include "control/UnitCommands.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

#include <cstdlib>

namespace quelvo::control {

PollSchedule::PollSchedule(MainState& state, CommandSink& commands, TimerService& timers,
                           const profile::SettingsReader& settings, MessageSink& messages,
                           RepaintSink& repaint)
    : state_(state), commands_(commands), timers_(timers), settings_(settings), messages_(messages),
      repaint_(repaint) {}

void PollSchedule::start() {
    StartTimerOrWarn(timers_, messages_, TimerId::poll,
                     IntervalFromProfile(settings_, profile::keys::pollPeriod, pollPeriodUnit));
}

void PollSchedule::startRequests() {
    StartTimerOrWarn(timers_, messages_, TimerId::versionRequest, versionRequestDelay);
    StartTimerOrWarn(timers_, messages_, TimerId::infoRequest, infoRequestDelay);
}

bool PollSchedule::OnTimer(TimerId id) {
    switch (id) {
    case TimerId::poll:
        onPollTick();
        return true;
    case TimerId::versionRequest:
        timers_.killTimer(id);
        sendIfOpen(versionCommand);
        return true;
    case TimerId::infoRequest:
        timers_.killTimer(id);
        sendIfOpen(stateCommand);
        return true;
    default:
        return false;
    }
}

void PollSchedule::onPollTick() {
    sendIfOpen(readPositionCommand);
    // The bearing a repaint will draw is whatever the reader has stored by then; this one
    // reading only decides whether to ask.
    const int bearing = state_.currentBearing.load();
    if (std::llabs(static_cast<long long>(bearing) - state_.drawnBearing) >=
        repaintMinimumBearingChange) {
        repaint_.requestRepaint(false);
        state_.drawnBearing = bearing;
    }
}

void PollSchedule::sendIfOpen(char letter) {
    if (commands_.portIsOpen()) {
        commands_.SendCommand(letter);
    }
}

} // namespace quelvo::control
