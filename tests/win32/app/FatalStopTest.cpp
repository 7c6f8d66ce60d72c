// A program killed by a fault while the rotator turns still stops it, and ends with that
// fault's exit code. The unit runs here, on its named pipe, and counts what it receives.

#include "sim/SimulatedUnit.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"
#include "tests/win32/app/FatalStopChildProcess.h"

#include <gtest/gtest.h>
#include <ios>
#include <string>

namespace quelvo::win32 {
namespace {

class FatalStop : public testing::TestWithParam<test::FaultCase> {
protected:
    static void SetUpTestSuite() { test::FatalStopChild::keepWinesDebuggerQuiet(); }
};

TEST_P(FatalStop, TheStopGoesOutOnceAndTheFaultEndsTheProgram) {
    test::TempFolder folder;
    sim::SimulatedUnit unit;
    ASSERT_TRUE(unit.start()) << unit.errorText();

    test::FatalStopChild child;
    ASSERT_TRUE(child.start(unit.devicePath(), folder / "quelvo.ini", GetParam().fault));
    ASSERT_TRUE(child.waitUntilTurning());
    EXPECT_EQ(unit.snapshot().drive, sim::Drive::right);
    EXPECT_EQ(unit.snapshot().count('A'), 0U);

    const auto exitCode = child.dieAndTellExitCode();
    ASSERT_TRUE(exitCode);
    EXPECT_EQ(*exitCode, GetParam().exitCode) << std::hex << *exitCode;

    // The unit reads what the dead program wrote at its own pace.
    EXPECT_TRUE(test::WaitUntil([&] { return unit.snapshot().count('A') > 0; }));
    const sim::UnitSnapshot after = unit.snapshot();
    EXPECT_EQ(after.count('A'), 1U);
    EXPECT_EQ(after.lastCommand, 'A');
    EXPECT_EQ(after.drive, sim::Drive::stopped);
}

INSTANTIATE_TEST_SUITE_P(Faults, FatalStop, testing::ValuesIn(test::faultCases),
                         [](const auto& info) { return std::string(info.param.fault); });

} // namespace
} // namespace quelvo::win32
