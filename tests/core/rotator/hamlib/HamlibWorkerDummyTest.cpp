// The worker on Hamlib's dummy rotator (model 1), which turns towards a set position at a speed
// of its own: opening, go-to and read-back, the reversal pause a stop cuts short, and no event
// after close.

#include "rotator/Rotator.h"
#include "tests/core/rotator/hamlib/WorkerEvents.h"
#include "tests/support/WarningLog.h"

#include <atomic>
#include <cmath>
#include <gtest/gtest.h>

using namespace quelvo;
using namespace quelvo::rotator;
using namespace quelvo::rotator::test;
using namespace std::chrono_literals;

namespace {

const ControllerPlace dummy{1, "", 9600};

class HamlibWorkerDummyTest : public ::testing::Test {
protected:
    void openDummy() {
        worker->open(dummy);
        ASSERT_TRUE(window.runUntil([&] { return !seen.opened.empty(); }));
    }

    // Reads as the driver's poll timer does until a position read satisfies reached. The dummy
    // turns by the time between reads, so they must not come back to back.
    template <class Reached> bool pollUntil(Reached reached) {
        auto lastRead = std::chrono::steady_clock::time_point();
        return window.runUntil([&] {
            if (!seen.positions.empty() && reached(seen.positions.back())) {
                return true;
            }
            if (std::chrono::steady_clock::now() - lastRead >= pollPeriod) {
                lastRead = std::chrono::steady_clock::now();
                worker->readPosition();
            }
            return false;
        });
    }

    static constexpr auto pollPeriod = 100ms;
    quelvo::test::ManualDispatcher window;
    WorkerEvents seen;
    std::unique_ptr<HamlibWorker> worker = MakeWorker(window, seen);
};

TEST_F(HamlibWorkerDummyTest, OpensWithTheModelsCapabilitiesAndTurnsToASetPosition) {
    openDummy();
    ASSERT_EQ(seen.opened.size(), 1U);
    const ControllerCaps& caps = seen.opened.front();
    EXPECT_EQ(caps.maker, "Hamlib");
    EXPECT_EQ(caps.modelName, "Dummy");
    EXPECT_TRUE(caps.canReadPosition && caps.canSetPosition && caps.canMove && caps.canStop);
    EXPECT_LT(caps.minAzimuth, caps.maxAzimuth);
    // The dummy turns six degrees a second.
    worker->setPosition(3.0);
    EXPECT_TRUE(pollUntil([](double azimuth) { return std::abs(azimuth - 3.0) < 0.1; }));
    EXPECT_TRUE(seen.failures.empty());
}

TEST_F(HamlibWorkerDummyTest, AStopCutsAMovesReversalPauseShort) {
    openDummy();
    worker->move(moveLeft, std::chrono::hours(1));
    worker->readPosition();
    worker->stop();
    // The read behind the move comes only once the stop has ended the pause.
    ASSERT_TRUE(window.runUntil([&] { return !seen.positions.empty(); }));
    EXPECT_EQ(seen.positions.front(), 0.0);
}

TEST_F(HamlibWorkerDummyTest, AMoveStartsAfterItsPause) {
    openDummy();
    worker->move(moveRight, 20ms);
    EXPECT_TRUE(pollUntil([](double azimuth) { return azimuth > 0.0; }));
    worker->stop();
}

TEST(HamlibWorkerWatchTest, AMoveIsStoppedWhenTheWindowStopsAnswering) {
    // The watch's clock runs ahead on request; the worker's waits stay real.
    std::atomic<int> secondsAhead{0};
    const auto now = [&] {
        return link::WindowWatchdog::Clock::now() + std::chrono::seconds(secondsAhead.load());
    };
    quelvo::test::ManualDispatcher window;
    WorkerEvents seen;
    const quelvo::test::WarningLog warnings("quelvo.hamlib");
    auto worker = MakeWorker(window, seen, now);
    worker->open(dummy);
    ASSERT_TRUE(window.runUntil([&] { return !seen.opened.empty(); }));
    worker->move(moveRight, 0ms);
    worker->windowAnswered();
    EXPECT_TRUE(warnings.warnings().empty());
    secondsAhead = 6;
    EXPECT_TRUE(window.runUntil([&] { return !warnings.warnings().empty(); }));
    EXPECT_NE(warnings.warnings().front().find("does not answer"), std::string::npos);
}

TEST_F(HamlibWorkerDummyTest, NothingOfAnOpeningRunsAfterItsClose) {
    openDummy();
    seen = {};
    worker->setPosition(40.0);
    worker->readPosition();
    worker->close();
    worker->open(dummy);
    // The second opening comes after everything of the first, which was dropped.
    ASSERT_TRUE(window.runUntil([&] { return seen.opened.size() == 1; }));
    EXPECT_TRUE(seen.positions.empty());
    EXPECT_TRUE(seen.failures.empty());
}

TEST_F(HamlibWorkerDummyTest, NothingRunsAfterTheWorkerHasGone) {
    openDummy();
    worker->readPosition();
    worker->close();
    worker->open(dummy);
    worker.reset();
    seen = {};
    window.runPending();
    EXPECT_TRUE(seen.opened.empty() && seen.positions.empty() && seen.failures.empty());
}

TEST_F(HamlibWorkerDummyTest, AModelHamlibDoesNotHaveFails) {
    worker->open({99999, "/dev/null", 9600});
    ASSERT_TRUE(window.runUntil([&] { return !seen.failures.empty(); }));
    EXPECT_EQ(seen.failures.front(), "Hamlib にローテーターのモデル 99999 はありません");
}

} // namespace
