#pragma once
// The reader thread of one open port: it sleeps in the port's wait, frames reply lines and
// puts what they carry into the window's state, and keeps a watch at least every
// watchInterval while the watch asks for it. An idle link wakes it for nothing. Stopping it
// is a wake-up and a join, never a wait on a time-out.

#include "link/ReaderEvents.h"
#include "link/SerialPort.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace quelvo::control {
struct MainState;
} // namespace quelvo::control

namespace quelvo::link {
class PortWait;

class ReaderThread {
public:
    // The longest the reader sleeps between two calls of onWatch while the last one returned
    // true.
    static constexpr std::chrono::milliseconds watchInterval{250};

    // Starts reading port at once; null, with the platform's error code, when no wait on it
    // can be made. port stays the caller's and must stay open until stop(). onHangUp runs on
    // the reader's thread when the port hangs up; the reader then ends. onWatch runs on the
    // reader's thread after every wake-up, and returns whether it must run again within
    // watchInterval; when it returns false, the reader sleeps until a reply or watch().
    static std::unique_ptr<ReaderThread> start(PortHandle port, int degreeSelector,
                                               control::MainState& state, ReaderEvents& events,
                                               std::function<void()> onHangUp,
                                               std::function<bool()> onWatch, int& error);
    ~ReaderThread(); // stops
    ReaderThread(const ReaderThread&) = delete;
    ReaderThread& operator=(const ReaderThread&) = delete;

    // Any thread: wakes the reader for a call of onWatch (a turn was commanded).
    void watch();
    // Wakes the reader and waits until it has ended; after it returns, port is no longer used.
    void stop();

private:
    ReaderThread(std::unique_ptr<PortWait> wait, int degreeSelector, control::MainState& state,
                 ReaderEvents& events, std::function<void()> onHangUp,
                 std::function<bool()> onWatch);
    void ReaderThreadProc();

    std::unique_ptr<PortWait> wait_;
    int degreeSelector_;
    control::MainState& state_;
    ReaderEvents& events_;
    std::function<void()> onHangUp_;
    std::function<bool()> onWatch_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace quelvo::link
