#pragma once
// A fake clock behind the window's timer port: timers by id with due times, ticks handed
// to a callback in time order while the test moves the clock on, and a pause that moves
// the clock without delivering ticks (the window's thread is blocked meanwhile).

#include "control/ControlPorts.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace quelvo::testing {

class FakeTimers final : public control::TimerService {
public:
    using Tick = std::function<void(control::TimerId)>;
    using Ms = std::chrono::milliseconds;

    void onTick(Tick tick) { tick_ = std::move(tick); }

    Ms now() const override { return now_; }

    // Later sets of this id fail, as a refusing platform would.
    void refuse(control::TimerId id) { refused_.insert(id); }
    void allow(control::TimerId id) { refused_.erase(id); }

    bool setTimer(control::TimerId id, Ms interval) override {
        if (refused_.contains(id) || interval <= Ms::zero()) {
            return false;
        }
        running_[id] = {interval, now_ + interval};
        return true;
    }
    void killTimer(control::TimerId id) override { running_.erase(id); }
    void pause(Ms duration) override { now_ += duration; }

    bool isRunning(control::TimerId id) const { return running_.contains(id); }
    // When the timer ticks next; nothing when it is not running.
    std::optional<Ms> due(control::TimerId id) const {
        const auto found = running_.find(id);
        return found == running_.end() ? std::nullopt : std::optional(found->second.due);
    }
    std::optional<Ms> nextDue() const {
        const auto next = earliest();
        return next == running_.end() ? std::nullopt : std::optional(next->second.due);
    }

    void advance(Ms duration) { advanceTo(now_ + duration); }

    // Delivers every tick due up to `time`, earliest first (on a tie the lower id). A tick
    // that fell due during a pause comes late, once, as a window timer does.
    void advanceTo(Ms time) {
        for (auto next = earliest(); next != running_.end() && next->second.due <= time;
             next = earliest()) {
            now_ = std::max(now_, next->second.due);
            next->second.due = now_ + next->second.interval;
            if (tick_) {
                tick_(next->first);
            }
        }
        now_ = std::max(now_, time);
    }

private:
    struct Running {
        Ms interval;
        Ms due;
    };

    using Timers = std::map<control::TimerId, Running>;

    template <class Map> static auto earliestIn(Map& timers) {
        return std::min_element(timers.begin(), timers.end(), [](const auto& a, const auto& b) {
            return a.second.due < b.second.due;
        });
    }
    Timers::iterator earliest() { return earliestIn(running_); }
    Timers::const_iterator earliest() const { return earliestIn(running_); }

    Ms now_{0};
    Timers running_;
    std::set<control::TimerId> refused_;
    Tick tick_;
};

} // namespace quelvo::testing
