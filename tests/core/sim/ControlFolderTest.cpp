#include "sim/ControlFolder.h"

#include "tests/core/sim/PtyClient.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace quelvo::sim {
namespace {

namespace fs = std::filesystem;

class ControlFolderTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(unit_.start()) << unit_.errorText(); }

    // Makes the request's file and serves the folder once.
    ControlOutcome request(const std::string& name) {
        std::ofstream(control_ / name).put('\n');
        return ServeControlFolder(control_.path(), unit_);
    }

    quelvo::test::TempFolder control_{"quelvo-sim-control"};
    SimulatedUnit unit_;
};

TEST_F(ControlFolderTest, SwitchesFaultsAndRemovesEachRequest) {
    for (const auto& [name, fault] : {std::pair{"silent", Fault::silent},
                                      {"stall", Fault::stall},
                                      {"garbage", Fault::garbage},
                                      {"long", Fault::longLines},
                                      {"split", Fault::splitReplies}}) {
        request(std::string(name) + "-on");
        EXPECT_TRUE(unit_.hasFault(fault)) << name;
        request(std::string(name) + "-off");
        EXPECT_FALSE(unit_.hasFault(fault)) << name;
    }
    EXPECT_TRUE(fs::is_empty(control_.path()));
}

TEST_F(ControlFolderTest, HangsUpAndReappears) {
    const fs::path before = unit_.devicePath();
    EXPECT_TRUE(request("hang-up").hungUp);
    EXPECT_TRUE(unit_.devicePath().empty());
    const ControlOutcome back = request("reappear");
    EXPECT_TRUE(back.reappeared);
    EXPECT_TRUE(back.error.empty());
    EXPECT_FALSE(unit_.devicePath().empty());
    EXPECT_TRUE(fs::is_empty(control_.path()));
}

TEST_F(ControlFolderTest, LeavesOtherFilesAlone) {
    for (const char* name : {"notes.txt", "fire-on", "-on", "silent"}) {
        const ControlOutcome outcome = request(name);
        EXPECT_FALSE(outcome.hungUp || outcome.reappeared) << name;
        EXPECT_TRUE(fs::exists(control_ / name)) << name;
    }
    EXPECT_FALSE(unit_.hasFault(Fault::silent));
}

} // namespace
} // namespace quelvo::sim
