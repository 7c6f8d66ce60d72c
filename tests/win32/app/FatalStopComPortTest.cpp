// A program killed by a fault while the rotator turns stops it through a real COM port: Wine
// offers the native simulated unit's pseudo-terminal as COM9 (scripts/with-simulated-unit.sh
// runs this beside the unit). The child has seen the unit turn; once it is dead, the unit says
// it has stopped.

#include "link/PortWait.h"
#include "link/SerialPort.h"
#include "link/SystemComPorts.h"
#include "tests/support/TempFolder.h"
#include "tests/win32/app/FatalStopChildProcess.h"

#include <array>
#include <chrono>
#include <gtest/gtest.h>
#include <ios>
#include <string>

namespace quelvo::win32 {
namespace {

using namespace std::chrono_literals;

constexpr auto replyWait = 2000ms;

// The unit's answer to "I", without its line feed; empty when none came in time.
std::string AskState(link::PortHandle port) {
    int error = 0;
    const auto wait = link::MakePortWait(port, error);
    if (!wait || !link::WriteWithDeadline(port, "I\n", link::drainLimit)) {
        return {};
    }
    std::string pending;
    const auto end = std::chrono::steady_clock::now() + replyWait;
    while (std::chrono::steady_clock::now() < end) {
        if (const auto feed = pending.find('\n'); feed != std::string::npos) {
            return pending.substr(0, feed);
        }
        std::array<char, 64> bytes{};
        const link::PortRead got = wait->read(bytes, 100ms);
        if (got.kind == link::PortRead::Kind::hungUp) {
            return {};
        }
        pending.append(bytes.data(), got.size);
    }
    return {};
}

class FatalStopOnComPort : public testing::TestWithParam<test::FaultCase> {
protected:
    static void SetUpTestSuite() { test::FatalStopChild::keepWinesDebuggerQuiet(); }
};

TEST_P(FatalStopOnComPort, TheStopReachesTheUnitAndTheFaultEndsTheProgram) {
    test::TempFolder folder;
    const auto device = link::ComPortDevice("COM9");
    test::FatalStopChild child;
    ASSERT_TRUE(child.start(device, folder / "quelvo.ini", GetParam().fault));
    ASSERT_TRUE(child.waitUntilTurning());

    const auto exitCode = child.dieAndTellExitCode();
    ASSERT_TRUE(exitCode);
    EXPECT_EQ(*exitCode, GetParam().exitCode) << std::hex << *exitCode;

    const link::OpenResult opened = link::OpenAndConfigurePort(device);
    ASSERT_NE(opened.port, link::noPort);
    EXPECT_EQ(AskState(opened.port), "R stop");
    link::ClosePort(opened.port);
}

INSTANTIATE_TEST_SUITE_P(Faults, FatalStopOnComPort, testing::ValuesIn(test::faultCases),
                         [](const auto& info) { return std::string(info.param.fault); });

} // namespace
} // namespace quelvo::win32
