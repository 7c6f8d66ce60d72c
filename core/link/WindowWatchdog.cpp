#include "link/WindowWatchdog.h"

namespace quelvo::link {

WindowWatchdog::WindowWatchdog(Now now)
    : now_(std::move(now)), lastAnswer_(now_().time_since_epoch().count()) {}

void WindowWatchdog::answer() {
    lastAnswer_.store(now_().time_since_epoch().count());
}

void WindowWatchdog::turnCommanded(bool turning) {
    answer();
    turning_.store(turning);
}

bool WindowWatchdog::shouldStop() {
    // In this order: a turn seen here was commanded after the answer read next.
    const bool turning = turning_.load();
    const Clock::duration lastAnswer(lastAnswer_.load());
    const Clock::duration silence = now_().time_since_epoch() - lastAnswer;
    if (!turning || silence < answerLimit) {
        return false;
    }
    bool expected = true;
    return turning_.compare_exchange_strong(expected, false);
}

} // namespace quelvo::link
