#pragma once
// The watch over the window's thread: the stall check and the go-to watch run there, so a
// hung window thread would leave the rotator turning. The window thread answers a heartbeat;
// the reader thread, which wakes regularly while a turn is commanded, asks whether to stop.

#include <atomic>
#include <chrono>
#include <functional>

namespace quelvo::link {

class WindowWatchdog {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    // The window thread answers at this period (a timer of its own)...
    static constexpr std::chrono::seconds heartbeatInterval{1};
    // ...and counts as hung when it has not answered for this long. The reversal pause and a
    // modal dialog keep the event loop running, far below it.
    static constexpr std::chrono::seconds answerLimit{5};

    explicit WindowWatchdog(Now now = Clock::now);

    // Window thread: the heartbeat.
    void answer();
    // Window thread: a turn command went out (true) or a stop did (false); both answer too.
    void turnCommanded(bool turning);

    // Reader thread: true once when a turn is commanded and the window thread has not
    // answered within answerLimit; the turn then counts as stopped until the next one.
    bool shouldStop();
    // Any thread: whether a turn is commanded, so that the reader keeps waking to ask.
    bool turning() const { return turning_.load(); }

private:
    Now now_;
    std::atomic<Clock::rep> lastAnswer_;
    std::atomic<bool> turning_{false};
};

} // namespace quelvo::link
