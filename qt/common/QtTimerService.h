#pragma once
// The window's numbered timers on Qt: one periodic QTimer per id, ticking on the window's
// thread. Setting an id that is running restarts it with the new interval.

#include "control/ControlPorts.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <map>

class QTimer;

namespace quelvo::qt {

class QtTimerService final : public control::TimerService {
public:
    using Tick = std::function<void(control::TimerId)>;

    // The shortest and longest intervals a timer runs at; shorter and longer requests are
    // brought into this range, as the platform's window timers do.
    static constexpr std::chrono::milliseconds minimumInterval{10};
    static constexpr std::chrono::milliseconds maximumInterval{0x7fffffff};

    // Timers are children of owner and deliver their ticks to tick.
    QtTimerService(QObject& owner, Tick tick);

    bool setTimer(control::TimerId id, std::chrono::milliseconds interval) override;
    void killTimer(control::TimerId id) override;
    void pause(std::chrono::milliseconds duration) override;
    std::chrono::milliseconds now() const override;

    bool isRunning(control::TimerId id) const;
    // Stops every timer (the window ends).
    void killAll();

private:
    QObject& owner_;
    Tick tick_;
    std::map<control::TimerId, QTimer*> timers_;
};

} // namespace quelvo::qt
