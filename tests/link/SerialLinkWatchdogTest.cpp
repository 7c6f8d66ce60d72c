// The reader stops the simulated unit when the window thread (here the test's own thread)
// stops answering while a turn is commanded, on a fake clock.
#include "tests/link/SerialLinkFixture.h"
#include "tests/support/WarningLog.h"

#include <atomic>
#include <thread>

namespace quelvo {
namespace {

using test::waitUntil;
using namespace std::chrono_literals;
using Clock = WindowWatchdog::Clock;

// The watchdog's clock; counts the reader thread's looks at it, so that a test knows the
// reader has kept its watch at a given time.
class FakeWatchClock {
public:
    WindowWatchdog::Now now() {
        return [this] {
            if (std::this_thread::get_id() != windowThread_) {
                ++readerLooks_;
            }
            return Clock::time_point(Clock::duration(at_.load()));
        };
    }
    void advance(Clock::duration step) { at_ += step.count(); }
    // Waits until the reader has looked twice more: once may have begun before the advance.
    bool readerHasLooked() {
        const auto before = readerLooks_.load();
        return waitUntil([&] { return readerLooks_.load() >= before + 2; });
    }

private:
    const std::thread::id windowThread_ = std::this_thread::get_id();
    std::atomic<Clock::rep> at_{0};
    std::atomic<std::uint64_t> readerLooks_{0};
};

class SerialLinkWatchdog : public test::SerialLinkFixture {
protected:
    void SetUp() override {
        startUnit();
        link = std::make_unique<SerialLink>(profile, state, events, messages, roots, clock.now());
        link->OpenConfiguredPort(0);
        ASSERT_TRUE(link->portIsOpen());
        link->SendCommand('R');
        ASSERT_TRUE(waitUntil([&] { return unit->snapshot().drive == sim::Drive::right; }));
    }

    FakeWatchClock clock;
    test::WarningLog log{"quelvo.link"};
};

TEST_F(SerialLinkWatchdog, AWindowThreadThatHangsWhileTurningIsStopped) {
    clock.advance(WindowWatchdog::answerLimit - 1ms);
    ASSERT_TRUE(clock.readerHasLooked());
    EXPECT_EQ(unit->snapshot().count('A'), 0U);
    EXPECT_TRUE(log.warnings().empty());

    clock.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return unit->snapshot().count('A') == 1; }));
    EXPECT_EQ(unit->snapshot().drive, sim::Drive::stopped);
    // The stop goes out before the warning is written.
    ASSERT_TRUE(waitUntil([&] { return !log.warnings().empty(); }));
    ASSERT_EQ(log.warnings().size(), 1U);
    EXPECT_NE(log.warnings().front().find("stopped the rotator"), std::string::npos);

    // One stop, then quiet, however long the window stays away.
    clock.advance(1h);
    ASSERT_TRUE(clock.readerHasLooked());
    EXPECT_EQ(unit->snapshot().count('A'), 1U);
    EXPECT_EQ(log.warnings().size(), 1U);
}

TEST_F(SerialLinkWatchdog, AWindowThreadThatAnswersIsLeftTurning) {
    // Busy for nearly the limit at a time, answering in between, for three times the limit.
    for (int round = 0; round < 3; ++round) {
        clock.advance(WindowWatchdog::answerLimit - 1ms);
        ASSERT_TRUE(clock.readerHasLooked());
        link->windowAnswered();
    }
    EXPECT_EQ(unit->snapshot().count('A'), 0U);
    EXPECT_EQ(unit->snapshot().drive, sim::Drive::right);
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(SerialLinkWatchdog, AStoppedRotatorIsNotWatched) {
    link->SendCommand('A');
    ASSERT_TRUE(waitUntil([&] { return unit->snapshot().count('A') == 1; }));
    clock.advance(1h);
    ASSERT_TRUE(clock.readerHasLooked());
    EXPECT_EQ(unit->snapshot().count('A'), 1U);
    EXPECT_TRUE(log.warnings().empty());
}

} // namespace
} // namespace quelvo
