#include "win32/common/Win32TimerService.h"

#include "tests/win32/common/MessageLoop.h"

#include <gtest/gtest.h>
#include <vector>

namespace quelvo::win {
namespace {

using namespace std::chrono_literals;

TEST(Win32TimerService, TicksNameTheirTimerUntilItIsKilled) {
    std::vector<TimerId> ticks;
    Win32TimerService timers([&](TimerId id) { ticks.push_back(id); });
    ASSERT_TRUE(timers.setTimer(TimerId::poll, 10ms));
    EXPECT_TRUE(timers.isRunning(TimerId::poll));
    ASSERT_TRUE(test::RunMessagesUntil([&] { return ticks.size() >= 3; }));
    EXPECT_EQ(ticks, std::vector<TimerId>(ticks.size(), TimerId::poll));

    timers.killTimer(TimerId::poll);
    EXPECT_FALSE(timers.isRunning(TimerId::poll));
    ticks.clear();
    // A poll timer still running at 10 ms would tick several times before this one.
    ASSERT_TRUE(timers.setTimer(TimerId::heartbeat, 100ms));
    ASSERT_TRUE(test::RunMessagesUntil([&] { return !ticks.empty(); }));
    EXPECT_EQ(ticks, std::vector{TimerId::heartbeat});
}

TEST(Win32TimerService, SettingARunningTimerAgainTakesTheNewInterval) {
    std::vector<TimerId> ticks;
    Win32TimerService timers([&](TimerId id) { ticks.push_back(id); });
    ASSERT_TRUE(timers.setTimer(TimerId::stall, 1h));
    ASSERT_TRUE(timers.setTimer(TimerId::stall, 0ms)); // brought up to the shortest interval
    ASSERT_TRUE(test::RunMessagesUntil([&] { return !ticks.empty(); }));
    EXPECT_EQ(ticks.front(), TimerId::stall);
}

TEST(Win32TimerService, KillAllStopsEveryTimerAndATickAlreadyQueuedIsDropped) {
    std::vector<TimerId> ticks;
    Win32TimerService timers([&](TimerId id) { ticks.push_back(id); });
    ASSERT_TRUE(timers.setTimer(TimerId::poll, 10ms));
    ASSERT_TRUE(timers.setTimer(TimerId::nudge, 10ms));
    timers.killAll();
    EXPECT_FALSE(timers.isRunning(TimerId::poll));
    EXPECT_FALSE(timers.isRunning(TimerId::nudge));
    ASSERT_TRUE(timers.setTimer(TimerId::reconnect, 100ms));
    ASSERT_TRUE(test::RunMessagesUntil([&] { return !ticks.empty(); }));
    EXPECT_EQ(ticks, std::vector{TimerId::reconnect});
}

} // namespace
} // namespace quelvo::win
