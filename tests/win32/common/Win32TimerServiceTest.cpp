#include "win32/common/Win32TimerService.h"

#include "tests/win32/common/MessageLoop.h"

#include <gtest/gtest.h>
#include <vector>

namespace quelvo::win32 {
namespace {

using namespace std::chrono_literals;

TEST(Win32TimerService, TicksNameTheirTimerUntilItIsKilled) {
    std::vector<control::TimerId> ticks;
    Win32TimerService timers([&](control::TimerId id) { ticks.push_back(id); });
    ASSERT_TRUE(timers.setTimer(control::TimerId::poll, 10ms));
    EXPECT_TRUE(timers.isRunning(control::TimerId::poll));
    ASSERT_TRUE(test::RunMessagesUntil([&] { return ticks.size() >= 3; }));
    EXPECT_EQ(ticks, std::vector<control::TimerId>(ticks.size(), control::TimerId::poll));

    timers.killTimer(control::TimerId::poll);
    EXPECT_FALSE(timers.isRunning(control::TimerId::poll));
    ticks.clear();
    // A poll timer still running at 10 ms would tick several times before this one.
    ASSERT_TRUE(timers.setTimer(control::TimerId::heartbeat, 100ms));
    ASSERT_TRUE(test::RunMessagesUntil([&] { return !ticks.empty(); }));
    EXPECT_EQ(ticks, std::vector{control::TimerId::heartbeat});
}

TEST(Win32TimerService, SettingARunningTimerAgainTakesTheNewInterval) {
    std::vector<control::TimerId> ticks;
    Win32TimerService timers([&](control::TimerId id) { ticks.push_back(id); });
    ASSERT_TRUE(timers.setTimer(control::TimerId::stall, 1h));
    ASSERT_TRUE(
        timers.setTimer(control::TimerId::stall, 0ms)); // brought up to the shortest interval
    ASSERT_TRUE(test::RunMessagesUntil([&] { return !ticks.empty(); }));
    EXPECT_EQ(ticks.front(), control::TimerId::stall);
}

TEST(Win32TimerService, KillAllStopsEveryTimerAndATickAlreadyQueuedIsDropped) {
    std::vector<control::TimerId> ticks;
    Win32TimerService timers([&](control::TimerId id) { ticks.push_back(id); });
    ASSERT_TRUE(timers.setTimer(control::TimerId::poll, 10ms));
    ASSERT_TRUE(timers.setTimer(control::TimerId::nudge, 10ms));
    timers.killAll();
    EXPECT_FALSE(timers.isRunning(control::TimerId::poll));
    EXPECT_FALSE(timers.isRunning(control::TimerId::nudge));
    ASSERT_TRUE(timers.setTimer(control::TimerId::reconnect, 100ms));
    ASSERT_TRUE(test::RunMessagesUntil([&] { return !ticks.empty(); }));
    EXPECT_EQ(ticks, std::vector{control::TimerId::reconnect});
}

} // namespace
} // namespace quelvo::win32
