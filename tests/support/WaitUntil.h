#pragma once
// Waiting on real threads, terminals and processes: poll a condition until it holds or a
// generous deadline passes, never a fixed sleep that assumes timing.

#include <chrono>
#include <thread>

namespace quelvo::test {

inline constexpr std::chrono::seconds generousDeadline{10};
inline constexpr std::chrono::milliseconds pollStep{5};

// Returns the condition's last result.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds deadline = generousDeadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return condition();
        }
        std::this_thread::sleep_for(pollStep);
    }
    return true;
}

} // namespace quelvo::test
