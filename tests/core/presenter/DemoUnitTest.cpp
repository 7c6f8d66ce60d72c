// --simulate as both programs start it: the demonstration unit running, and the port that
// start-up opens given the unit's device; nothing without the option.

#include "presenter/main/DemoUnit.h"

#include "profile/Profile.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quelvo::testing {
namespace {

class DemoUnitTest : public ::testing::Test {
protected:
    profile::Profile& profileWith(const std::string& text) {
        std::ofstream(folder.path() / "quelvo.ini") << text;
        profile = std::make_unique<profile::Profile>(folder.path() / "quelvo.ini");
        return *profile;
    }

    test::TempFolder folder;
    std::unique_ptr<profile::Profile> profile;
};

TEST_F(DemoUnitTest, WithoutTheOptionNothingStarts) {
    const presenter::DemoPort demo =
        presenter::StartDemoPort({}, profileWith("[Settings]\ncom_p=3\n"));
    EXPECT_EQ(demo.unit, nullptr);
    EXPECT_TRUE(demo.portName.empty());
    EXPECT_TRUE(demo.error.empty());
}

TEST_F(DemoUnitTest, TheUnitServesThePortThatStartUpOpens) {
    presenter::LaunchOptions options;
    options.simulate = true;
    const presenter::DemoPort demo =
        presenter::StartDemoPort(options, profileWith("[Settings]\ncom_p=3\n"));
    ASSERT_NE(demo.unit, nullptr) << demo.error;
    EXPECT_TRUE(demo.error.empty());
    EXPECT_TRUE(demo.unit->isRunning());
    // com_p counts from 0 for COM1.
    EXPECT_EQ(demo.portName, "COM4");
    EXPECT_EQ(demo.device, demo.unit->devicePath());
    EXPECT_FALSE(demo.device.empty());
    // The profile's port table is left as it is.
    EXPECT_EQ(profile->GetProfileString("Ports", "COM4", "absent"), "absent");
}

TEST_F(DemoUnitTest, WithoutAStoredPortItServesCom2) {
    presenter::LaunchOptions options;
    options.simulate = true;
    options.simulateBent = true;
    const presenter::DemoPort demo = presenter::StartDemoPort(options, profileWith(""));
    ASSERT_NE(demo.unit, nullptr) << demo.error;
    EXPECT_EQ(demo.portName, "COM2");
}

} // namespace
} // namespace quelvo::testing
