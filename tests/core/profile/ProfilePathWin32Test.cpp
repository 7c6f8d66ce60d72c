// Where the profile lives on Windows: beside the executable, else (an installed program, a
// folder that cannot be written) in the roaming application data.

#include "profile/Profile.h"
#include "profile/ProfilePath.h"
#include "tests/core/profile/ProfileTestSupport.h"
#include "tests/support/Environment.h"

#include <gtest/gtest.h>
#include <iterator>
#include <optional>

namespace quelvo::profile {
namespace {

namespace fs = std::filesystem;

class ProfilePathWin32Test : public testing::Test {
protected:
    ProfilePathWin32Test() { fs::create_directory(temp_ / "bin"); }

    fs::path roamingProfile() const { return temp_ / "roaming" / "Quelvo" / "quelvo.ini"; }

    test::TempFolder temp_;
    test::ScopedEnvironment profile_{"QUELVO_PROFILE", std::nullopt};
    test::ScopedEnvironment appData_{"APPDATA", (temp_ / "roaming").string()};
};

TEST_F(ProfilePathWin32Test, AWritableFolderHoldsTheProfileAndNoTraceOfTheCheck) {
    EXPECT_EQ(ResolveProfilePath(temp_ / "bin" / "Quelvo.exe"), temp_ / "bin" / "Quelvo.ini");
    EXPECT_EQ(std::distance(fs::directory_iterator(temp_ / "bin"), fs::directory_iterator()), 0);
}

// Nothing can be made in a folder that is not there, nor in a file taken for a folder.
TEST_F(ProfilePathWin32Test, AFolderThatCannotBeWrittenSendsTheProfileToTheApplicationData) {
    test::WriteFile(temp_ / "file", "x");
    for (const fs::path& executable :
         {temp_ / "missing" / "Quelvo.exe", temp_ / "file" / "Quelvo.exe"}) {
        SCOPED_TRACE(executable.string());
        EXPECT_EQ(ResolveProfilePath(executable), roamingProfile());
    }
    Profile profile(ResolveProfilePath(temp_ / "missing" / "Quelvo.exe"));
    ASSERT_TRUE(profile.WriteProfileInt("Settings", "map", 2));
    EXPECT_EQ(test::ReadFile(roamingProfile()), "[Settings]\nmap=2\n");
}

// The installer leaves its uninstaller beside the program; uninstalling leaves the profile.
TEST_F(ProfilePathWin32Test, AnInstalledProgramKeepsItsProfileInTheApplicationData) {
    test::WriteFile(temp_ / "bin" / "uninstall.exe", "x");
    EXPECT_EQ(ResolveProfilePath(temp_ / "bin" / "Quelvo.exe"), roamingProfile());
    // A profile already beside it is still its own.
    test::WriteFile(temp_ / "bin" / "Quelvo.ini", "");
    EXPECT_EQ(ResolveProfilePath(temp_ / "bin" / "Quelvo.exe"), temp_ / "bin" / "Quelvo.ini");
}

TEST_F(ProfilePathWin32Test, TheEnvironmentStillNamesTheProfileOutright) {
    const test::ScopedEnvironment named("QUELVO_PROFILE", (temp_ / "station2.ini").string());
    EXPECT_EQ(ResolveProfilePath(temp_ / "missing" / "Quelvo.exe"), temp_ / "station2.ini");
}

} // namespace
} // namespace quelvo::profile
