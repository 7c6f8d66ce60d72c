// A tracker's stream through the real server on loopback, as Gpredict sends it: "P az el" and
// "p" once a simulated second on one connection. Every go-to is answered RPRT 0, get_pos gives
// back the elevation asked for, and the motor behind the stepping rotator starts once per
// tolerance of travel at most, never sooner than the interval after it stopped.

#include "tests/core/net/LoopbackClient.h"
#include "tests/core/net/SteppingServerRig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quelvo::net::test;

namespace {

TEST(RotctlStream, EveryGoToIsAnsweredAndTheMotorSteps) {
    SteppingServerRig rig;
    ASSERT_TRUE(rig.listen()) << rig.server.errorText();
    Client client(rig.port);
    ASSERT_TRUE(client.connected());
    constexpr int seconds = 90;
    for (int second = 0; second <= seconds; ++second) {
        const std::string request = SteppingServerRig::Request(second);
        const std::string replies = rig.window.serve([&] {
            std::string answers = client.ask(request + "\n", 1);
            return answers + client.ask("p\n", 2);
        });
        char elevation[16];
        std::snprintf(elevation, sizeof elevation, "%.2f\n", 10.0 + 0.25 * second);
        ASSERT_EQ(replies.substr(0, 7), "RPRT 0\n") << request;
        EXPECT_EQ(replies.substr(replies.size() - std::string(elevation).size()), elevation);
        rig.nextSecond();
    }
    rig.expectStepped(seconds);
}

} // namespace
