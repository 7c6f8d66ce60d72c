// The worker as Hamlib's network client (model 2) of a real rotctld: a server that goes fails
// the worker in bounded time, and one that comes back gets a stop before anything else; the
// numbers it sends keep their decimal point under a German locale.

#include "rotator/Rotator.h"
#include "tests/core/rotator/hamlib/RotctldProcess.h"
#include "tests/core/rotator/hamlib/WorkerEvents.h"
#include "tests/support/TempFolder.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

using namespace quelvo;
using namespace quelvo::rotator;
using namespace quelvo::rotator::test;

namespace {

ControllerPlace NetworkPlace(int port) {
    return {2, "127.0.0.1:" + std::to_string(port), 9600};
}

class HamlibWorkerRotctldTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RotctldInstalled()) {
            GTEST_SKIP() << "rotctld is missing: scripts/lib/install-deps.sh installs "
                            "libhamlib-utils";
        }
    }

    // The trace of the server's dummy, once it holds text.
    bool traced(const RotctldProcess& server, const std::string& text) {
        return window.runUntil([&] { return server.trace().find(text) != std::string::npos; });
    }

    quelvo::test::TempFolder folder;
    const int port = FreeTcpPort();
    quelvo::test::ManualDispatcher window;
    WorkerEvents seen;
    std::unique_ptr<HamlibWorker> worker = MakeWorker(window, seen);
};

TEST_F(HamlibWorkerRotctldTest, FailsWhenTheServerGoesAndStopsFirstWhenItIsBack) {
    auto server = std::make_unique<RotctldProcess>(port, folder / "first.log");
    ASSERT_TRUE(server->running());
    worker->open(NetworkPlace(port));
    ASSERT_TRUE(window.runUntil([&] { return !seen.opened.empty(); }));
    EXPECT_EQ(seen.opened.front().modelName, "NET rotctl");

    server->kill();
    EXPECT_TRUE(window.runUntil([&] {
        worker->readPosition();
        return !seen.failures.empty();
    }));

    server = std::make_unique<RotctldProcess>(port, folder / "second.log");
    ASSERT_TRUE(server->running());
    worker->open(NetworkPlace(port));
    worker->setPosition(30.0);
    ASSERT_TRUE(traced(*server, "rot_set_position called"));
    const std::string trace = server->trace();
    EXPECT_LT(trace.find("rot_stop called"), trace.find("rot_set_position called"));
    // The opening's event may still wait in the window's queue behind the trace.
    EXPECT_TRUE(window.runUntil([&] { return seen.opened.size() == 2U; })) << seen.opened.size();
}

// Hamlib's client writes numbers with printf: under de_DE a 12.5 would leave as "12,500000",
// which a server that reads only points takes as 12.
TEST_F(HamlibWorkerRotctldTest, SendsADecimalPointUnderAGermanLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale: scripts/lib/install-deps.sh makes it";
    }
    // Made under the locale, as in a program whose toolkit has just set it.
    worker = MakeWorker(window, seen);
    RotctldProcess server(port, folder / "server.log");
    ASSERT_TRUE(server.running());
    worker->open(NetworkPlace(port));
    worker->setPosition(12.5);
    const bool arrived = traced(server, "rotctl(d): P ");
    std::setlocale(LC_ALL, before.c_str());
    ASSERT_TRUE(arrived);
    EXPECT_NE(server.trace().find("rotctl(d): P '12.500000'"), std::string::npos) << server.trace();
}

} // namespace
