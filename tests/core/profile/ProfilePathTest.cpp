/*
 * Checks how the profile's path follows from QUELVO_PROFILE or, without it, from the executable's
 * own path.
 */
#include "profile/ProfilePath.h"

#include "tests/core/profile/ProfileTestSupport.h"
#include "tests/support/Environment.h"

#include <gtest/gtest.h>
#include <optional>

namespace quelvo::profile {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// No profile named by the environment.
class ProfilePathTest : public testing::Test {
protected:
    ProfilePathTest() { fs::create_directory(temp_ / "bin"); }

    TempFolder temp_;
    test::ScopedEnvironment profile_{"QUELVO_PROFILE", std::nullopt};
};

TEST_F(ProfilePathTest, TheEnvironmentNamesTheProfileOutright) {
    // This file would be the answer without the variable, so the test shows that the environment
    // wins over an existing profile.
    test::WriteFile(temp_ / "bin" / "quelvo.ini", "[Settings]\n");
    const test::ScopedEnvironment named("QUELVO_PROFILE", "/somewhere/station2.ini");
    EXPECT_EQ(ResolveProfilePath(temp_ / "bin" / "quelvo"), "/somewhere/station2.ini");
}

TEST_F(ProfilePathTest, PortableProfileBesideTheExecutable) {
    EXPECT_EQ(ResolveProfilePath(temp_ / "bin" / "quelvo"), temp_ / "bin" / "quelvo.ini");
    EXPECT_EQ(ResolveProfilePath(temp_ / "bin" / "Quelvo.exe"), temp_ / "bin" / "Quelvo.ini");
    // Only the last extension is replaced: quelvo.1.2 loses ".2" and becomes quelvo.1.ini.
    EXPECT_EQ(ResolveProfilePath(temp_ / "bin" / "quelvo.1.2"), temp_ / "bin" / "quelvo.1.ini");
}

TEST(CurrentExecutablePathTest, NamesThisTestProgram) {
    const fs::path executable = CurrentExecutablePath();
    EXPECT_TRUE(executable.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(executable));
    // The stem leaves out a possible .exe, so one name fits each platform.
    EXPECT_EQ(executable.stem(), "profile_store_test");
}

} // namespace
} // namespace quelvo::profile
