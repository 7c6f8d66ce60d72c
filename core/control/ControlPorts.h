#pragma once
// How the controller reaches the world: the port, the window's timers and the operator.
// The window implements these on Qt; tests implement them with a fake clock.

#include "text/Texts.h"

#include <chrono>
#include <string_view>

namespace quelvo::control {

enum class TimerId : int {
    poll = 1,
    versionRequest = 2,
    infoRequest = 3,
    nudge = 4,
    risingWatch = 6,
    fallingWatch = 7,
    stall = 8,
    // Readings and stop decisions of a precise go-to, and the watch of every stop after it.
    preciseWatch = 9,
    // The link's reopening of a port that hung up, and the window thread's heartbeat.
    reconnect = 10,
    heartbeat = 11,
    // The watch of a stream of go-to requests while it lasts (rotator/SteppingRotator.h).
    tracking = 12,
    // The Sun or the Moon followed, once a second (presenter/main/BodyTracker.h).
    bodyTracking = 13,
    // The renewal of the grey line over a generated map.
    greyLine = 14,
};

class CommandSink {
public:
    virtual ~CommandSink() = default;
    virtual bool portIsOpen() const = 0;
    // Writes the two bytes of a command ("R\n" for 'R'); only called with a port open.
    virtual void SendCommand(char letter) = 0;
};

class TimerService {
public:
    virtual ~TimerService() = default;
    // Starts or restarts the timer; false when it cannot be set.
    virtual bool setTimer(TimerId id, std::chrono::milliseconds interval) = 0;
    // Does nothing for a timer that is not running.
    virtual void killTimer(TimerId id) = 0;
    // Blocks the window's thread (the reversal pause).
    virtual void pause(std::chrono::milliseconds duration) = 0;
    // Time on a steady clock from an arbitrary start.
    virtual std::chrono::milliseconds now() const = 0;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A modal warning with an OK button.
    virtual void showWarning(std::string_view text) = 0;
    // The same warning with a reason under it (the detail text); a sink without a detail
    // area shows the text alone.
    virtual void showWarningWithDetail(std::string_view text, std::string_view detail) {
        static_cast<void>(detail);
        showWarning(text);
    }
};

// Starts or restarts a timer and tells the operator when it cannot be set; the program then
// runs on without that timer.
inline bool StartTimerOrWarn(TimerService& timers, MessageSink& messages, TimerId id,
                             std::chrono::milliseconds interval) {
    if (timers.setTimer(id, interval)) {
        return true;
    }
    messages.showWarning(text::Text(text::TextId::timerUnavailable));
    return false;
}

class RepaintSink {
public:
    virtual ~RepaintSink() = default;
    // Sets the window's eraseBackground flag and asks for a repaint of the whole client area.
    // Without erasing, the new picture is drawn straight over the old one, without a blank
    // frame in between.
    virtual void requestRepaint(bool eraseBackground) = 0;
};

} // namespace quelvo::control
