// The reader stops the simulated unit when the window thread (here the test's own thread)
// stops answering while a turn is commanded, on a fake clock.
#include "tests/core/link/SerialLinkFixture.h"
#include "tests/support/WarningLog.h"

#include <atomic>
#include <thread>

namespace quelvo::link {
namespace {

using test::WaitUntil;
using namespace std::chrono_literals;
using Clock = WindowWatchdog::Clock;

// The watchdog's clock; counts the reader thread's looks at it, so that a test knows the
// reader has kept its watch at a given time.
class FakeWatchClock {
public:
    WindowWatchdog::Now now() {
        return [this] {
            if (std::this_thread::get_id() == windowThread_) {
                const auto backdated = backdatedLook_.exchange(-1);
                return at(backdated >= 0 ? backdated : at_.load());
            }
            const auto seen = at_.load();
            lastReaderLook_ = seen;
            ++readerLooks_;
            return at(seen);
        };
    }
    void advance(Clock::duration step) { at_ += step.count(); }
    // Moves on, but the window's next look at the clock (an answer) still sees the time
    // before the step: the answer is followed by that silence whenever the reader looks.
    void advancePastNextAnswer(Clock::duration step) {
        backdatedLook_ = at_.fetch_add(step.count());
    }
    // Waits until the reader has looked twice more: once may have begun before the advance.
    bool readerHasLooked() {
        const auto before = readerLooks_.load();
        return WaitUntil([&] { return readerLooks_.load() >= before + 2; });
    }
    // Waits until the reader has looked at the clock's present time or later.
    bool readerHasLookedNow() {
        const auto target = at_.load();
        return WaitUntil([&] { return lastReaderLook_.load() >= target; });
    }

private:
    static Clock::time_point at(Clock::rep ticks) {
        return Clock::time_point(Clock::duration(ticks));
    }

    const std::thread::id windowThread_ = std::this_thread::get_id();
    std::atomic<Clock::rep> at_{0};
    std::atomic<Clock::rep> backdatedLook_{-1};
    std::atomic<Clock::rep> lastReaderLook_{-1};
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
        ASSERT_TRUE(WaitUntil([&] { return unit->snapshot().drive == sim::Drive::right; }));
    }

    // The reader uses the clock and writes to the log: it ends before they go.
    void TearDown() override { link.reset(); }

    // The reader sleeps while nothing turns: a poll whose answer is followed by a long
    // silence wakes it with its reply, so that it looks once the silence has begun.
    bool readerHasLookedAfterSilence(Clock::duration silence) {
        clock.advancePastNextAnswer(silence);
        link->SendCommand('V');
        return clock.readerHasLookedNow();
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
    ASSERT_TRUE(WaitUntil([&] { return unit->snapshot().count('A') == 1; }));
    EXPECT_EQ(unit->snapshot().drive, sim::Drive::stopped);
    // The stop goes out before the warning is written.
    ASSERT_TRUE(WaitUntil([&] { return !log.warnings().empty(); }));
    ASSERT_EQ(log.warnings().size(), 1U);
    EXPECT_NE(log.warnings().front().find("stopped the rotator"), std::string::npos);

    // One stop, then quiet, however long the window stays away.
    ASSERT_TRUE(readerHasLookedAfterSilence(1h));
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
    ASSERT_TRUE(WaitUntil([&] { return unit->snapshot().count('A') == 1; }));
    ASSERT_TRUE(readerHasLookedAfterSilence(1h));
    EXPECT_EQ(unit->snapshot().count('A'), 1U);
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(SerialLinkWatchdog, ATurnCommandedWhileTheReaderSleepsIsWatched) {
    link->SendCommand('A');
    ASSERT_TRUE(WaitUntil([&] { return unit->snapshot().count('A') == 1; }));
    // Nothing turns: the reader has looked and sleeps without a time-out.
    ASSERT_TRUE(readerHasLookedAfterSilence(1h));

    link->SendCommand('L');
    ASSERT_TRUE(WaitUntil([&] { return unit->snapshot().drive == sim::Drive::left; }));
    clock.advance(WindowWatchdog::answerLimit);
    ASSERT_TRUE(WaitUntil([&] { return unit->snapshot().count('A') == 2; }));
    EXPECT_EQ(unit->snapshot().drive, sim::Drive::stopped);
}

} // namespace
} // namespace quelvo::link
