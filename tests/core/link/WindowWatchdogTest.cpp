// The watch over the window thread on a fake clock.
#include "link/WindowWatchdog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quelvo::link {
namespace {

using namespace std::chrono_literals;
using Clock = WindowWatchdog::Clock;

// What the window thread does before the reader asks, at fake times from the start.
enum class Window { answers, turns, stops };
// Times count from the start of the case, not from the step before, so the steps have to be listed
// in rising order.
struct Step {
    Clock::duration at;
    Window does;
};

struct WatchCase {
    const char* name;
    std::vector<Step> window;
    // Also counted from the start of the case.
    Clock::duration askedAt;
    bool stops;
};

class WatchCases : public testing::TestWithParam<WatchCase> {};

TEST_P(WatchCases, StopsOnlyAHungWindowWhileTurning) {
    Clock::time_point now{};
    // The watchdog reads now by reference, so each assignment below moves its clock.
    WindowWatchdog watchdog([&] { return now; });
    for (const Step& step : GetParam().window) {
        now = Clock::time_point(step.at);
        switch (step.does) {
        case Window::answers:
            watchdog.answer();
            break;
        case Window::turns:
            watchdog.turnCommanded(true);
            break;
        case Window::stops:
            watchdog.turnCommanded(false);
            break;
        }
    }
    now = Clock::time_point(GetParam().askedAt);
    EXPECT_EQ(watchdog.shouldStop(), GetParam().stops);
    // Once is enough: the turn counts as stopped.
    EXPECT_FALSE(watchdog.shouldStop());
}

// The limit is five seconds from the last sign of life. With a turn at 0 s and an answer at 4 s,
// asking at 8 s finds four seconds of silence and lets it turn; asking at 9 s finds five and stops
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WatchCases,
    testing::Values(
        WatchCase{"silent_while_turning", {{0s, Window::turns}}, 5s, true},
        WatchCase{"just_answered_in_time", {{0s, Window::turns}}, 5s - 1ms, false},
        WatchCase{"answers_keep_it_quiet", {{0s, Window::turns}, {4s, Window::answers}}, 8s, false},
        WatchCase{"answers_that_stopped", {{0s, Window::turns}, {4s, Window::answers}}, 9s, true},
        WatchCase{"stopped_by_the_window", {{0s, Window::turns}, {1s, Window::stops}}, 1h, false},
        WatchCase{"never_turned", {}, 1h, false},
        WatchCase{"a_new_turn_after_a_stop",
                  {{0s, Window::turns}, {1s, Window::stops}, {10s, Window::turns}},
                  15s,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// A reported stop ends the watch, and the next turn command starts it again with a full limit. The
// second turn begins at 5 s, so it is still left alone 1 ms before 10 s and stopped at 10 s.
TEST(WindowWatchdog, ANewTurnAfterItsStopIsWatchedAgain) {
    Clock::time_point now{};
    WindowWatchdog watchdog([&] { return now; });
    watchdog.turnCommanded(true);
    now += WindowWatchdog::answerLimit;
    ASSERT_TRUE(watchdog.shouldStop());
    watchdog.turnCommanded(true);
    now += WindowWatchdog::answerLimit - 1ms;
    EXPECT_FALSE(watchdog.shouldStop());
    now += 1ms;
    EXPECT_TRUE(watchdog.shouldStop());
}

} // namespace
} // namespace quelvo::link
