#pragma once
// The window's numbered timers on Win32: SetTimer on a message-only window of the window's
// thread, the timer's id being the core's TimerId, so WM_TIMER names the timer that ticked.
// Setting an id that is running restarts it with the new interval.

#include "control/ControlPorts.h"
#include "win32/common/MessageWindow.h"

#include <chrono>
#include <functional>
#include <set>

namespace quelvo::win32 {

class Win32TimerService final : public control::TimerService {
public:
    using Tick = std::function<void(control::TimerId)>;

    // The platform's own bounds on a window timer's interval; requests outside are brought
    // into them, as SetTimer itself does.
    static constexpr std::chrono::milliseconds minimumInterval{USER_TIMER_MINIMUM};
    static constexpr std::chrono::milliseconds maximumInterval{USER_TIMER_MAXIMUM};

    // Made on the window's thread; ticks arrive there through its message loop.
    explicit Win32TimerService(Tick tick);
    ~Win32TimerService() override;

    bool setTimer(control::TimerId id, std::chrono::milliseconds interval) override;
    void killTimer(control::TimerId id) override;
    void pause(std::chrono::milliseconds duration) override;
    std::chrono::milliseconds now() const override;

    bool isRunning(control::TimerId id) const;
    // Stops every timer (the window ends).
    void killAll();

private:
    Tick tick_;
    std::set<control::TimerId> running_;
    MessageWindow window_;
};

} // namespace quelvo::win32
