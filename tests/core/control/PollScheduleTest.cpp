// The polling schedule against a fake clock: the periodic poll and its needle repaint,
// and the one-shot V and I requests after start-up.

#include "control/PollSchedule.h"

#include "tests/core/control/ControlRig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quelvo::testing {
namespace {

using namespace std::chrono_literals;

// Moves a fake clock forward and compares what the schedule did: the letters sent with their
// times, the repaint requests, the warnings and the timers still running. start() sets up the
// repeating C poll and startRequests() the single V and I, and the two can run side by side. The
// repaint tests work through the shared state, where a poll tick compares currentBearing with
// drawnBearing and a repaint brings the drawn one up to date.
TEST(Poll, FirstPollComesOnePeriodAfterStart) {
    ControlRig rig;
    rig.poll.start();
    rig.timers.advance(499ms);
    EXPECT_TRUE(rig.commands.sent.empty());
    // 499 and 1001 ms make 1500 ms, so the third poll falls just on the end of the advance and
    // still counts.
    rig.timers.advance(1001ms);
    EXPECT_EQ(rig.commands.sent,
              (std::vector<SentCommand>{{'C', 500ms}, {'C', 1000ms}, {'C', 1500ms}}));
}

struct PeriodRow {
    const char* name;
    int period;
    milliseconds interval;
};

class PollPeriod : public ::testing::TestWithParam<PeriodRow> {};

TEST_P(PollPeriod, IsReadPeriodInTenthsOfASecond) {
    const auto& row = GetParam();
    ControlRig rig;
    rig.settings.set(profile::keys::pollPeriod, row.period);
    rig.poll.start();
    // Three intervals and not one, so that the spacing of the repeats is checked as well as the
    // first delay.
    rig.timers.advance(row.interval * 3);
    EXPECT_EQ(rig.commands.sent,
              (std::vector<SentCommand>{
                  {'C', row.interval}, {'C', row.interval * 2}, {'C', row.interval * 3}}));
}

INSTANTIATE_TEST_SUITE_P(Rows, PollPeriod,
                         ::testing::Values(PeriodRow{"Shortest", 2, 200ms},
                                           PeriodRow{"Longest", 50, 5s},
                                           // Zero would poll without pause.
                                           PeriodRow{"Zero", 0, 100ms},
                                           PeriodRow{"Negative", -7, 100ms}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Poll, StartingAgainRestartsThePeriodWithTheNewValue) {
    ControlRig rig;
    rig.poll.start();
    rig.timers.advance(1300ms);
    rig.settings.set(profile::keys::pollPeriod, 3);
    // This second start comes at 1300 ms, so the poll due at 1500 ms drops out. The new period of
    // 300 ms counts from here: 1600 and 1900 ms, with 2200 ms beyond the end at 2000 ms.
    rig.poll.start();
    rig.timers.advance(700ms);
    EXPECT_EQ(rig.commands.sent, (std::vector<SentCommand>{
                                     {'C', 500ms}, {'C', 1000ms}, {'C', 1600ms}, {'C', 1900ms}}));
}

TEST(Poll, RefusedTimerWarns) {
    ControlRig rig;
    rig.timers.refuse(control::TimerId::poll);
    rig.poll.start();
    EXPECT_EQ(rig.messages.warnings,
              std::vector<std::string>{std::string(text::Text(text::TextId::timerUnavailable))});
    rig.timers.advance(10s);
    EXPECT_TRUE(rig.commands.sent.empty());
}

TEST(Requests, VersionAt500AndInfoAt1000OnceEach) {
    ControlRig rig;
    rig.poll.startRequests();
    // Far longer than either delay, so a request that repeated would show up as extra entries.
    rig.timers.advance(1min);
    EXPECT_EQ(rig.commands.sent, (std::vector<SentCommand>{{'V', 500ms}, {'I', 1000ms}}));
    EXPECT_FALSE(rig.timers.isRunning(control::TimerId::versionRequest));
    EXPECT_FALSE(rig.timers.isRunning(control::TimerId::infoRequest));
}

TEST(Requests, InterleaveWithThePoll) {
    ControlRig rig;
    rig.poll.start();
    rig.poll.startRequests();
    rig.timers.advance(1000ms);
    // On a tie the lower timer id ticks first, as the ids are dispatched.
    EXPECT_EQ(rig.commands.letters(), "CVCI");
}

TEST(Requests, RefusedTimersWarnOnceEach) {
    ControlRig rig;
    rig.timers.refuse(control::TimerId::versionRequest);
    rig.timers.refuse(control::TimerId::infoRequest);
    rig.poll.startRequests();
    // One warning for each timer: a refusal of the first must not keep the second from being
    // tried.
    EXPECT_EQ(rig.messages.warnings.size(), 2u);
    rig.timers.advance(1min);
    EXPECT_TRUE(rig.commands.sent.empty());
}

TEST(Schedule, SendsNothingWithoutAPort) {
    ControlRig rig;
    rig.commands.open = false;
    rig.poll.start();
    rig.poll.startRequests();
    rig.timers.advance(499ms);
    // Set 1 ms before the first poll tick, which then repaints. The later ticks of the minute find
    // the needle already drawn at 45, hence a single request.
    rig.state.currentBearing = 45;
    rig.timers.advance(1min);
    EXPECT_TRUE(rig.commands.sent.empty());
    // The requests do not wait for a port to open: neither timer is left running.
    EXPECT_FALSE(rig.timers.isRunning(control::TimerId::versionRequest));
    EXPECT_FALSE(rig.timers.isRunning(control::TimerId::infoRequest));
    // The needle is still repainted.
    EXPECT_EQ(rig.repaints.requests, std::vector<bool>{false});
    EXPECT_EQ(rig.state.drawnBearing, 45);
}

struct RepaintRow {
    const char* name;
    int drawn;
    int current;
    bool repaints;
};

class Repaint : public ::testing::TestWithParam<RepaintRow> {};

TEST_P(Repaint, WhenTheBearingMovedByTwoOrMore) {
    const auto& row = GetParam();
    ControlRig rig;
    // Both bearings are set before the start, so the single tick at 500 ms judges just this pair.
    rig.state.drawnBearing = row.drawn;
    rig.state.currentBearing = row.current;
    rig.poll.start();
    rig.timers.advance(500ms);
    // The poll goes out whether or not the needle has moved.
    EXPECT_EQ(rig.commands.letters(), "C");
    // Drawn over the old picture, without blanking the window first.
    EXPECT_EQ(rig.repaints.requests, row.repaints ? std::vector<bool>{false} : std::vector<bool>{});
    EXPECT_EQ(rig.state.drawnBearing, row.repaints ? row.current : row.drawn);
}

// The plain difference decides, in either direction: from 100, 99 and 101 are left alone while 98
// and 102 repaint. A bearing of -1 is likewise only one away from 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, Repaint,
    ::testing::Values(RepaintRow{"Same", 100, 100, false}, RepaintRow{"UpOne", 100, 101, false},
                      RepaintRow{"DownOne", 100, 99, false}, RepaintRow{"UpTwo", 100, 102, true},
                      RepaintRow{"DownTwo", 100, 98, true},
                      // No wrap: 359 to 0 is a move of 359.
                      RepaintRow{"WrapForward", 359, 0, true},
                      RepaintRow{"WrapBackward", 0, 359, true},
                      RepaintRow{"ZeroToOne", 0, 1, false}, RepaintRow{"OutOfTurn", 0, -1, false},
                      RepaintRow{"FarOut", 0, 360, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Repaint, OneDegreeStepsAddUpAgainstTheDrawnBearing) {
    ControlRig rig;
    rig.poll.start();
    for (int bearing = 1; bearing <= 6; ++bearing) {
        // A skipped step must leave drawnBearing behind: at 1 the difference is 1, at 2 it has
        // grown to 2 and the needle is redrawn. If each tick updated it, a slow turn would never
        // repaint.
        rig.state.currentBearing = bearing;
        rig.timers.advance(500ms);
    }
    // Drawn at 2, 4 and 6: each step of one alone never repaints, two together do.
    EXPECT_EQ(rig.repaints.requests.size(), 3u);
    EXPECT_EQ(rig.state.drawnBearing, 6);
}

TEST(Dispatch, IgnoresTheControllerTimers) {
    ControlRig rig;
    for (const control::TimerId id : {control::TimerId::nudge, control::TimerId::risingWatch,
                                      control::TimerId::fallingWatch, control::TimerId::stall}) {
        // ControlRig offers a tick to the controller only after the schedule has returned false,
        // so true here would keep the controller from seeing its own timers.
        EXPECT_FALSE(rig.poll.OnTimer(id));
    }
    EXPECT_TRUE(rig.commands.sent.empty());
    EXPECT_TRUE(rig.repaints.requests.empty());
}

} // namespace
} // namespace quelvo::testing
