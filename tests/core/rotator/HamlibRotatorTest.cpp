// The Hamlib driver's decisions on a fake clock, with a fake controller link that records
// what the worker would be asked and lets the test answer as the controller would.

#include "rotator/hamlib/HamlibRotator.h"

#include "profile/ProfileKeys.h"
#include "tests/core/rotator/FakeControllerLink.h"
#include "tests/support/FakeSettings.h"
#include "tests/support/FakeTimers.h"
#include "tests/support/RecordingPorts.h"
#include "text/TextFormat.h"
#include "text/Texts.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quelvo::rotator {
namespace {

using control::TimerId;
using std::chrono::milliseconds;
using text::TextId;

using testing::FullCaps;

class HamlibRotatorTest : public ::testing::Test {
protected:
    HamlibRotatorTest() {
        settings.set(profile::keys::pollPeriod, 5);
        settings.set(profile::keys::nudgeTime, 3);
        settings.set(profile::keys::stallTimeout, 3);
        timers.onTick([this](TimerId id) { rotator->onTimer(id); });
    }

    void make(double offset = 0.0) {
        HamlibRotator::Views views{
            [this](std::string_view text) { direction = text; },
            [this](std::string_view text) { model = text; },
            [this](std::string_view text) { state = text; },
            [this](std::string_view text) { status = text; },
            [this] { ++linkChanges; },
        };
        rotator = std::make_unique<HamlibRotator>(
            HamlibRotator::Ports{mainState, timers, messages, repaints, settings, views,
                                 [this](ControllerLink::Events given) {
                                     events = std::move(given);
                                     auto made =
                                         std::make_unique<testing::FakeControllerLink>(calls);
                                     link = made.get();
                                     return made;
                                 }},
            ControllerPlace{603, "/dev/pts/7", 9600}, offset, "Quelvo 0.1.0");
        rotator->start();
    }

    void openWith(const ControllerCaps& caps, double position) {
        events.opened(caps);
        events.position(position);
        calls.clear();
    }

    testing::FakeSettings settings;
    testing::FakeTimers timers;
    testing::RecordingMessages messages;
    testing::RecordingRepaints repaints;
    control::MainState mainState;
    ControllerLink::Events events;
    std::vector<std::string> calls;
    std::string direction, model, state, status;
    int linkChanges = 0;
    testing::FakeControllerLink* link = nullptr;
    std::unique_ptr<HamlibRotator> rotator;
};

TEST_F(HamlibRotatorTest, OpensThenPollsEveryReadPeriodOnceTheControllerAnswers) {
    make();
    EXPECT_EQ(calls, std::vector<std::string>{"open /dev/pts/7"});
    EXPECT_EQ(model, text::FormatText(TextId::rotatorModelNumber, 603));
    timers.advance(milliseconds{500});
    EXPECT_EQ(calls.size(), 1U) << "no read before the controller opened";

    events.opened(FullCaps());
    EXPECT_EQ(model, "Yaesu GS-232B");
    EXPECT_EQ(rotator->linkState(), link::LinkState::open);
    EXPECT_EQ(rotator->limits().model, 603);
    EXPECT_EQ(rotator->limits().maxAzimuth, 450.0);
    calls.clear();
    timers.advance(milliseconds{1000});
    EXPECT_EQ(calls, (std::vector<std::string>{"read", "read"}));
    EXPECT_EQ(link->answers, 1) << "the window's heartbeat reaches the worker's watch";
}

TEST_F(HamlibRotatorTest, ShowsTheReportedPositionWithTheOffsetAndRepaintsWhenItMoves) {
    make(-10.0);
    events.opened(FullCaps());
    events.position(5.0);
    EXPECT_EQ(mainState.currentBearing.load(), 355);
    EXPECT_DOUBLE_EQ(rotator->bearing(), 355.0);
    EXPECT_EQ(direction, "direction=355 (5.0)");
    const auto repaintsBefore = repaints.requests.size();
    events.position(5.5);
    EXPECT_EQ(repaints.requests.size(), repaintsBefore) << "a change under 2 degrees";
    events.position(8.0);
    EXPECT_EQ(repaints.requests.size(), repaintsBefore + 1);
    EXPECT_EQ(mainState.drawnBearing, 358);
}

TEST_F(HamlibRotatorTest, AReversalStopsFirstAndMovesAfterThePause) {
    make();
    openWith(FullCaps(), 100.0);
    EXPECT_EQ(rotator->move(moveRight), rprtOk);
    EXPECT_EQ(rotator->move(moveLeft), rprtOk);
    EXPECT_EQ(calls, (std::vector<std::string>{"move 16 after 0", "stop", "move 8 after 200"}));
}

TEST_F(HamlibRotatorTest, ANudgeStopsAfterTheNudgeTime) {
    make();
    openWith(FullCaps(), 100.0);
    rotator->nudge(moveLeft);
    timers.advance(milliseconds{299});
    EXPECT_EQ(calls.back(), "move 8 after 0");
    timers.advance(milliseconds{1});
    EXPECT_EQ(calls.back(), "stop");
}

TEST_F(HamlibRotatorTest, ATurnThatDoesNotMoveTwoDegreesInTheStallTimeIsStopped) {
    make();
    openWith(FullCaps(), 100.0);
    rotator->move(moveRight);
    // 3 degrees over the first stall time, 1.5 over the second.
    timers.advance(milliseconds{1500});
    events.position(103.0);
    timers.advance(milliseconds{2500});
    events.position(104.0);
    ASSERT_EQ(std::count(calls.begin(), calls.end(), "stop"), 0);
    timers.advance(milliseconds{1500});
    events.position(104.5);
    timers.advance(milliseconds{500});
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stop"), 1);
    EXPECT_EQ(status, text::Text(TextId::rotatorStalled));
    EXPECT_FALSE(timers.isRunning(TimerId::stall));
}

TEST_F(HamlibRotatorTest, ATurnBeforeTheFirstReadingIsMeasuredFromThatReading) {
    make();
    events.opened(FullCaps());
    rotator->move(moveRight);
    timers.advance(milliseconds{1000});
    events.position(100.0);
    timers.advance(milliseconds{1500});
    events.position(104.0);
    timers.advance(milliseconds{500});
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stop"), 0);
}

TEST_F(HamlibRotatorTest, AGoToSendsTheBearingLessTheOffsetAsZeroTo360) {
    struct Case {
        double position;
        double bearing;
        double offset;
        std::string sent;
    };
    // Sent as 0..360 wherever the rotator is: the controller knows its own way round.
    const std::vector<Case> cases{
        {100.0, 30.0, 0.0, "set 30"},
        {420.0, 30.0, 0.0, "set 30"},
        {100.0, 200.0, 20.0, "set 180"},
        {100.0, 5.0, 10.0, "set 355"},
    };
    for (const auto& c : cases) {
        calls.clear();
        make(c.offset);
        openWith(FullCaps(), c.position);
        rotator->goTo(c.bearing);
        EXPECT_EQ(calls, std::vector<std::string>{c.sent}) << c.position << " " << c.bearing;
        EXPECT_EQ(status, text::FormatText(TextId::rotatorGoToStatus, static_cast<int>(c.bearing)));
    }
}

TEST_F(HamlibRotatorTest, AGoToOutsideTheLimitsIsRefused) {
    make();
    auto caps = FullCaps();
    caps.minAzimuth = 0.0;
    caps.maxAzimuth = 180.0;
    openWith(caps, 100.0);
    EXPECT_EQ(rotator->turnTo(270.0), rprtInvalidArgument);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(status, text::FormatText(TextId::rotatorOutOfRange, 270));
    // Counted from south: 270 is -90 to it.
    make();
    caps.minAzimuth = -180.0;
    openWith(caps, 0.0);
    rotator->goTo(270.0);
    EXPECT_EQ(calls, std::vector<std::string>{"set -90"});
}

TEST_F(HamlibRotatorTest, WithoutSetPositionItTurnsAndStopsWhereAReadingReachesTheTarget) {
    make();
    auto caps = FullCaps();
    caps.canSetPosition = false;
    openWith(caps, 100.0);
    rotator->goTo(90.0);
    EXPECT_EQ(calls, std::vector<std::string>{"move 8 after 0"});
    events.position(95.0);
    EXPECT_EQ(calls.back(), "move 8 after 0");
    events.position(91.5);
    EXPECT_EQ(calls.back(), "stop");
}

TEST_F(HamlibRotatorTest, ASecondGoToTheSameWayGoesOnWithoutAStop) {
    struct Case {
        bool canSetPosition;
        std::vector<std::string> sent;
    };
    // A tracker's next request while the rotator turns: the controller's own go-to is sent
    // the new bearing, or the turn of ours goes on to it; neither stops first.
    const std::vector<Case> cases{
        {true, {"set 110", "set 112"}},
        {false, {"move 16 after 0", "move 16 after 0"}},
    };
    for (const auto& c : cases) {
        make();
        auto caps = FullCaps();
        caps.canSetPosition = c.canSetPosition;
        openWith(caps, 100.0);
        EXPECT_EQ(rotator->turnTo(110.0), rprtOk);
        events.position(104.0);
        EXPECT_TRUE(rotator->turning());
        EXPECT_EQ(rotator->turnTo(112.0), rprtOk);
        EXPECT_EQ(calls, c.sent) << c.canSetPosition;
        EXPECT_TRUE(rotator->turning());
    }
}

TEST_F(HamlibRotatorTest, AModelWithoutReadBackIsNeitherPolledNorSentToABearing) {
    make();
    auto caps = FullCaps();
    caps.canReadPosition = false;
    events.opened(caps);
    calls.clear();
    timers.advance(milliseconds{2000});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(rotator->turnTo(90.0), rprtInvalidArgument);
    EXPECT_EQ(status, text::Text(TextId::rotatorCannotGoTo));
    EXPECT_EQ(rotator->move(moveRight), rprtOk) << "it still turns and stops";
    EXPECT_FALSE(timers.isRunning(TimerId::stall));
}

TEST_F(HamlibRotatorTest, AFailedControllerIsShownAndReopenedEveryTwoSeconds) {
    make();
    openWith(FullCaps(), 100.0);
    rotator->move(moveRight);
    events.failed("time-out");
    EXPECT_EQ(rotator->linkState(), link::LinkState::disconnected);
    EXPECT_EQ(rotator->fault(), "time-out");
    EXPECT_EQ(state, "time-out");
    EXPECT_EQ(rotator->stop(), rprtIoError) << "nothing to send to";
    EXPECT_EQ(rotator->goTo(90.0), text::Text(TextId::rotatorNotOpen));
    calls.clear();
    timers.advance(milliseconds{2000});
    EXPECT_EQ(calls, std::vector<std::string>{"open /dev/pts/7"}) << "no read while it is down";
    events.opened(FullCaps());
    EXPECT_EQ(rotator->linkState(), link::LinkState::open);
    EXPECT_TRUE(rotator->fault().empty());
    EXPECT_EQ(linkChanges, 3);
}

TEST_F(HamlibRotatorTest, ShutdownClosesTheControllerAndEndsItsTimers) {
    make();
    openWith(FullCaps(), 100.0);
    rotator->nudge(moveRight);
    rotator->shutdown();
    EXPECT_EQ(calls.back(), "close");
    for (const auto id : {TimerId::poll, TimerId::nudge, TimerId::stall, TimerId::reconnect}) {
        EXPECT_FALSE(timers.isRunning(id));
    }
    rotator->shutdown();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "close"), 1);
}

} // namespace
} // namespace quelvo::rotator
