#pragma once
// A Hamlib rotator on a worker thread of its own (ControllerLink.h tells the contract): its
// calls block for up to seconds on a silent controller, and Hamlib's rotator calls are not
// thread-safe, so every call of one rotator runs on this one thread, and the window's thread
// only queues commands and receives events.
//
// Every member runs on the window's thread and returns at once. The events run on the window's
// thread through the dispatcher, never after close() has returned or the worker has gone.

#include "link/WindowWatchdog.h"
#include "rotator/hamlib/ControllerLink.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

namespace quelvo::base {
class Dispatcher;
} // namespace quelvo::base

namespace quelvo::rotator {

struct ControllerCommand;

class HamlibWorker final : public ControllerLink {
public:
    // How long going waits for the worker thread to stop and close the controller. A call that
    // still blocks then (a silent controller, a host name the resolver has not answered) is left
    // to the thread, which stops and closes the controller on its own when the call returns.
    static constexpr std::chrono::seconds longestGoingWait{5};

    // now is the clock of the watch over the window's thread.
    HamlibWorker(base::Dispatcher& window, Events events,
                 link::WindowWatchdog::Now now = link::WindowWatchdog::Clock::now);
    // A stop, then the controller is closed and the thread ends.
    ~HamlibWorker() override;
    HamlibWorker(const HamlibWorker&) = delete;
    HamlibWorker& operator=(const HamlibWorker&) = delete;

    void open(const ControllerPlace& place) override;
    void readPosition() override;
    void setPosition(double azimuth) override;
    void move(int direction, std::chrono::milliseconds delay) override;
    void stop() override;
    void close() override;
    void windowAnswered() override;

    // What the worker thread shares with the window's: the queue and the way back.
    struct Shared;
    // What only the window's thread touches: the events and whether they may still run.
    struct WindowSide;

private:
    void push(ControllerCommand command);

    std::shared_ptr<Shared> shared_;
    std::shared_ptr<WindowSide> windowSide_;
    std::uint64_t session_ = 0;
    std::thread thread_;
};

} // namespace quelvo::rotator
