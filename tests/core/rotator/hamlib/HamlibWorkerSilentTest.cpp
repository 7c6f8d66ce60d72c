// A controller gone silent, on a network and on a serial line: the worker fails it within
// Hamlib's bounded time-outs, while the window's calls return at once (the test's thread makes
// them while the worker is stuck), and never tells it opened. A host that refuses fails at once.

#include "rotator/Rotator.h"
#include "tests/core/rotator/hamlib/RotctldProcess.h"
#include "tests/core/rotator/hamlib/WorkerEvents.h"

#include <array>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <string>
#include <unistd.h>

using namespace quelvo;
using namespace quelvo::rotator;
using namespace quelvo::rotator::test;

namespace {

const std::string timedOut = "ローテーターが応答しません (タイムアウト)";

class HamlibWorkerSilentTest : public ::testing::Test {
protected:
    // What the window's thread may call at any time, the worker stuck or not.
    void callEverything(const ControllerPlace& place) {
        worker->readPosition();
        worker->setPosition(90.0);
        worker->move(moveLeft, std::chrono::milliseconds(0));
        worker->stop();
        worker->open(place);
    }

    quelvo::test::ManualDispatcher window;
    WorkerEvents seen;
    std::unique_ptr<HamlibWorker> worker = MakeWorker(window, seen);
};

TEST_F(HamlibWorkerSilentTest, APeerThatNeverAnswersFails) {
    SilentListener peer;
    const ControllerPlace place{2, "127.0.0.1:" + std::to_string(peer.port()), 9600};
    worker->open(place);
    // Our own check's connection, then Hamlib's, which now waits for an answer.
    ASSERT_TRUE(peer.acceptOne());
    ASSERT_TRUE(peer.acceptOne());
    callEverything(place);
    EXPECT_TRUE(window.runUntil([&] { return !seen.failures.empty(); }));
    EXPECT_EQ(seen.failures.front(), place.path + " を開けません: " + timedOut);
    EXPECT_TRUE(seen.opened.empty());
}

TEST_F(HamlibWorkerSilentTest, AHostNobodyListensOnRefuses) {
    const int port = FreeTcpPort();
    worker->open({2, "127.0.0.1:" + std::to_string(port), 9600});
    ASSERT_TRUE(window.runUntil([&] { return !seen.failures.empty(); }));
    EXPECT_EQ(seen.failures.front(), "127.0.0.1:" + std::to_string(port) + " が接続を拒否しました");
}

// A GS-232B leaves a stop unanswered: the opening's reading finds it silent.
TEST_F(HamlibWorkerSilentTest, ASilentSerialControllerIsNeverOpened) {
    int controller = -1;
    int line = -1;
    std::array<char, 128> path{};
    ASSERT_EQ(::openpty(&controller, &line, path.data(), nullptr, nullptr), 0);
    worker->open({603, path.data(), 9600});
    ASSERT_TRUE(window.runUntil([&] { return !seen.failures.empty(); }));
    EXPECT_EQ(seen.failures.front(), timedOut);
    EXPECT_TRUE(seen.opened.empty());
    ::close(line);
    ::close(controller);
}

TEST_F(HamlibWorkerSilentTest, ASerialControllerThatNeverAnswersFails) {
    int controller = -1;
    int line = -1;
    std::array<char, 128> path{};
    ASSERT_EQ(::openpty(&controller, &line, path.data(), nullptr, nullptr), 0);
    const ControllerPlace place{603, path.data(), 9600};
    worker->open(place);
    callEverything(place);
    EXPECT_TRUE(window.runUntil([&] { return !seen.failures.empty(); }));
    EXPECT_EQ(seen.failures.front(), timedOut);
    ::close(line);
    ::close(controller);
}

} // namespace
