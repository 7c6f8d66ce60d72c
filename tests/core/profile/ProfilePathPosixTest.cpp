// Where the profile lives on POSIX: the configuration folder of an installed program.

#include "profile/ProfilePath.h"
#include "tests/core/profile/ProfileTestSupport.h"
#include "tests/core/profile/UnprivilegedUser.h"
#include "tests/support/Environment.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quelvo::profile {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnvironment;
using test::TempFolder;

// Each test starts from a folder tree of its own with the profile variables pinned, so the paths
// expected below don't depend on the machine that runs them.
class ProfilePathPosixTest : public testing::Test {
protected:
    ProfilePathPosixTest() {
        fs::create_directory(temp_ / "bin");
        fs::create_directory(temp_ / "home");
        fs::create_directory(temp_ / "config");
        // The installed program's folder is not writable by its user.
        fs::create_directory(temp_ / "usr");
        fs::permissions(temp_ / "usr", fs::perms(0555));
    }

    // Stays first: config_ and home_ build their values from it, and members are initialized in
    // declaration order.
    TempFolder temp_;
    // A QUELVO_PROFILE left over from the tester's shell would otherwise decide every path.
    ScopedEnvironment profile_{"QUELVO_PROFILE", std::nullopt};
    ScopedEnvironment config_{"XDG_CONFIG_HOME", (temp_ / "config").string()};
    ScopedEnvironment home_{"HOME", (temp_ / "home").string()};
};

// Permission checks do not bind the superuser, so the folder checks run as an ordinary user.
TEST_F(ProfilePathPosixTest, InstalledProgramUsesTheConfigFolder) {
    const fs::path executable = temp_ / "usr" / "quelvo";
    // The comparison is made inside the callback and comes back as 1 or 0, because the resolving
    // itself has to run as the ordinary user.
    EXPECT_EQ(test::RunUnprivileged([&] {
                  return int(ResolveProfilePath(executable) ==
                             temp_ / "config" / "quelvo" / "quelvo.ini");
              }),
              1);
}

TEST_F(ProfilePathPosixTest, ConfigFolderDefaultsToHome) {
    const fs::path executable = temp_ / "usr" / "quelvo";
    // Unset, empty and relative values count alike: none of them names a usable folder, so the
    // path falls back to .config under HOME.
    for (const std::optional<std::string>& config :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("relative/config")}) {
        // Overrides the value set by config_ for one pass of the loop.
        const ScopedEnvironment xdg("XDG_CONFIG_HOME", config);
        EXPECT_EQ(test::RunUnprivileged([&] {
                      return int(ResolveProfilePath(executable) ==
                                 temp_ / "home" / ".config" / "quelvo" / "quelvo.ini");
                  }),
                  1);
    }
}

TEST_F(ProfilePathPosixTest, AnExistingProfileBesideAnInstalledProgramIsKept) {
    // The folder is opened just long enough to put the file in, then closed again, so only the
    // file's presence can win over the config folder.
    fs::permissions(temp_ / "usr", fs::perms(0755));
    test::WriteFile(temp_ / "usr" / "quelvo.ini", "[Settings]\n");
    fs::permissions(temp_ / "usr", fs::perms(0555));
    const fs::path executable = temp_ / "usr" / "quelvo";
    EXPECT_EQ(test::RunUnprivileged([&] {
                  return int(ResolveProfilePath(executable) == temp_ / "usr" / "quelvo.ini");
              }),
              1);
}

// An unpacked package, or /usr/bin to the superuser, is writable and still an installed
// program: <prefix>/bin/quelvo beside <prefix>/share/quelvo.
TEST_F(ProfilePathPosixTest, InstalledLayoutInAWritableFolderUsesTheConfigFolder) {
    fs::create_directories(temp_ / "prefix" / "bin");
    const fs::path executable = temp_ / "prefix" / "bin" / "quelvo";
    // With bin alone there is no installed layout: the data folder is an empty path and the
    // writable folder takes the profile.
    EXPECT_EQ(InstalledDataFolder(executable), fs::path());
    EXPECT_EQ(ResolveProfilePath(executable), temp_ / "prefix" / "bin" / "quelvo.ini");

    // Nothing but share/quelvo is added, and the same executable now resolves to the config
    // folder.
    fs::create_directories(temp_ / "prefix" / "share" / "quelvo");
    EXPECT_EQ(InstalledDataFolder(executable), temp_ / "prefix" / "share" / "quelvo");
    EXPECT_EQ(ResolveProfilePath(executable), temp_ / "config" / "quelvo" / "quelvo.ini");

    // A profile already beside the program outranks the installed layout.
    test::WriteFile(temp_ / "prefix" / "bin" / "quelvo.ini", "[Settings]\n");
    EXPECT_EQ(ResolveProfilePath(executable), temp_ / "prefix" / "bin" / "quelvo.ini");
}

} // namespace
} // namespace quelvo::profile
