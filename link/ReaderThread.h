#pragma once
// The reader thread of one open port: it waits in poll() on the port and on a wake-up
// descriptor, frames reply lines and puts what they carry into the window's state, and keeps
// a watch at least every watchInterval. Stopping it is a wake-up and a join, never a wait on
// a time-out.

#include "link/ReaderEvents.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace quelvo {

struct MainState;

class ReaderThread {
public:
    // The longest the reader sleeps between two calls of onWatch.
    static constexpr std::chrono::milliseconds watchInterval{250};

    // Starts reading fd at once; null (errno set) when no wake-up descriptor can be made.
    // fd stays the caller's and must stay open until stop(). onHangUp runs on the reader's
    // thread when the port hangs up; the reader then ends. onWatch runs on the reader's thread
    // at least every watchInterval while it reads.
    static std::unique_ptr<ReaderThread> start(int fd, int degreeSelector, MainState& state,
                                               ReaderEvents& events, std::function<void()> onHangUp,
                                               std::function<void()> onWatch);
    ~ReaderThread(); // stops
    ReaderThread(const ReaderThread&) = delete;
    ReaderThread& operator=(const ReaderThread&) = delete;

    // Wakes the reader and waits until it has ended; after it returns, fd is no longer used.
    void stop();

private:
    ReaderThread(int fd, int wakeFd, int degreeSelector, MainState& state, ReaderEvents& events,
                 std::function<void()> onHangUp, std::function<void()> onWatch);
    void ReaderThreadProc();

    int fd_;
    int wakeFd_;
    int degreeSelector_;
    MainState& state_;
    ReaderEvents& events_;
    std::function<void()> onHangUp_;
    std::function<void()> onWatch_;
    std::thread thread_;
};

} // namespace quelvo
