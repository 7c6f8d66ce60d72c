#include "profile/ProfilePath.h"

#include "tests/profile/ProfileTestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quelvo {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Sets or clears an environment variable for one test and restores it afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

class ProfilePathTest : public testing::Test {
protected:
    ProfilePathTest() {
        fs::create_directory(temp_ / "bin");
        fs::create_directory(temp_ / "home");
        fs::create_directory(temp_ / "config");
        // The installed program's folder is not writable by its user.
        fs::create_directory(temp_ / "usr");
        fs::permissions(temp_ / "usr", fs::perms(0555));
    }

    TempFolder temp_;
    ScopedEnvironment profile_{"QUELVO_PROFILE", std::nullopt};
    ScopedEnvironment config_{"XDG_CONFIG_HOME", (temp_ / "config").string()};
    ScopedEnvironment home_{"HOME", (temp_ / "home").string()};
};

TEST_F(ProfilePathTest, TheEnvironmentNamesTheProfileOutright) {
    const ScopedEnvironment named("QUELVO_PROFILE", "/somewhere/station2.ini");
    EXPECT_EQ(ResolveProfilePath(temp_ / "bin" / "quelvo"), "/somewhere/station2.ini");
    EXPECT_EQ(ResolveProfilePath(temp_ / "usr" / "quelvo"), "/somewhere/station2.ini");
}

TEST_F(ProfilePathTest, PortableProfileBesideTheExecutable) {
    EXPECT_EQ(ResolveProfilePath(temp_ / "bin" / "quelvo"), temp_ / "bin" / "quelvo.ini");
    EXPECT_EQ(ResolveProfilePath(temp_ / "bin" / "Quelvo.exe"), temp_ / "bin" / "Quelvo.ini");
    EXPECT_EQ(ResolveProfilePath(temp_ / "bin" / "quelvo.1.2"), temp_ / "bin" / "quelvo.1.ini");
}

// Permission checks do not bind the superuser, so the folder checks run as an ordinary user.
TEST_F(ProfilePathTest, InstalledProgramUsesTheConfigFolder) {
    const fs::path executable = temp_ / "usr" / "quelvo";
    EXPECT_EQ(test::RunUnprivileged([&] {
                  return int(ResolveProfilePath(executable) ==
                             temp_ / "config" / "quelvo" / "quelvo.ini");
              }),
              1);
}

TEST_F(ProfilePathTest, ConfigFolderDefaultsToHome) {
    const fs::path executable = temp_ / "usr" / "quelvo";
    for (const std::optional<std::string>& config :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("relative/config")}) {
        const ScopedEnvironment xdg("XDG_CONFIG_HOME", config);
        EXPECT_EQ(test::RunUnprivileged([&] {
                      return int(ResolveProfilePath(executable) ==
                                 temp_ / "home" / ".config" / "quelvo" / "quelvo.ini");
                  }),
                  1);
    }
}

TEST_F(ProfilePathTest, AnExistingProfileBesideAnInstalledProgramIsKept) {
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
TEST_F(ProfilePathTest, InstalledLayoutInAWritableFolderUsesTheConfigFolder) {
    fs::create_directories(temp_ / "prefix" / "bin");
    const fs::path executable = temp_ / "prefix" / "bin" / "quelvo";
    EXPECT_EQ(InstalledDataFolder(executable), fs::path());
    EXPECT_EQ(ResolveProfilePath(executable), temp_ / "prefix" / "bin" / "quelvo.ini");

    fs::create_directories(temp_ / "prefix" / "share" / "quelvo");
    EXPECT_EQ(InstalledDataFolder(executable), temp_ / "prefix" / "share" / "quelvo");
    EXPECT_EQ(ResolveProfilePath(executable), temp_ / "config" / "quelvo" / "quelvo.ini");

    test::WriteFile(temp_ / "prefix" / "bin" / "quelvo.ini", "[Settings]\n");
    EXPECT_EQ(ResolveProfilePath(executable), temp_ / "prefix" / "bin" / "quelvo.ini");
}

TEST(CurrentExecutablePathTest, NamesThisTestProgram) {
    const fs::path executable = CurrentExecutablePath();
    EXPECT_TRUE(executable.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(executable));
    EXPECT_EQ(executable.filename(), "profile_store_test");
}

} // namespace
} // namespace quelvo
