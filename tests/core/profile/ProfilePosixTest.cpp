// The profile store on a POSIX file system: permissions, owners and symbolic links.

#include "profile/Profile.h"
#include "profile/ProfilePath.h"
#include "tests/core/profile/ProfileTestSupport.h"
#include "tests/core/profile/UnprivilegedUser.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <system_error>

namespace quelvo::profile {
namespace {

namespace fs = std::filesystem;
using test::ProfileFileTest;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

TEST_F(ProfileFileTest, PermissionsAreKept) {
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
        ASSERT_TRUE(profile().WriteProfileInt("S", "k", 1));
        fs::permissions(file(), mode);
        // The first write made the file and this one has to carry its changed mode over. A newly
        // created file would come under the umask: with 022, for example, 0664 would turn into
        // 0644.
        ASSERT_TRUE(profile().WriteProfileInt("S", "k", 2));
        EXPECT_EQ(fs::status(file()).permissions(), mode);
    }
}

TEST_F(ProfileFileTest, WritesThroughASymbolicLink) {
    const fs::path real = file().parent_path() / "real.ini";
    WriteFile(real, "[S]\nk=1\n");
    fs::create_symlink(real, file());
    ASSERT_TRUE(profile().WriteProfileInt("S", "k", 2));
    // A new file renamed onto the link's own path would replace the link and leave real.ini at
    // k=1, so both the link and its target are checked.
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(ReadFile(real), "[S]\nk=2\n");
}

TEST_F(ProfileFileTest, ADanglingSymbolicLinkCreatesItsTarget) {
    struct Case {
        const char* name;
        fs::path linkTarget; // relative to the link's folder unless absolute
        fs::path created;
    };
    const fs::path folder = file().parent_path();
    // The target's folder is missing too, so the write has to create it. The relative target
    // counts from the link's folder, not from the working directory.
    for (const Case& c :
         {Case{"absolute", folder / "new" / "real.ini", folder / "new" / "real.ini"},
          Case{"relative", "sub/real.ini", folder / "sub" / "real.ini"}}) {
        SCOPED_TRACE(c.name);
        // Removes the link itself and not the file it points to, which frees the name for the next
        // case.
        fs::remove(file());
        fs::create_symlink(c.linkTarget, file());
        // Named as the program names it: QUELVO_PROFILE.
        ASSERT_EQ(::setenv("QUELVO_PROFILE", file().c_str(), 1), 0);
        // The executable may be empty because the variable decides; the path is resolved before
        // the variable is unset.
        Profile named(ResolveProfilePath({}));
        ::unsetenv("QUELVO_PROFILE");
        ASSERT_TRUE(named.WriteProfileInt("S", "k", 2));
        EXPECT_TRUE(fs::is_symlink(file()));
        EXPECT_EQ(ReadFile(c.created), "[S]\nk=2\n");
        EXPECT_EQ(named.GetProfileInt("S", "k", 0), 2);
    }
}

// Permission checks do not bind the superuser, so these run as an ordinary user.
class ReadOnlyTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = temp_ / "profile";
        fs::create_directory(folder_);
        WriteFile(file(), original);
        // Folder and file are both handed over, so that a refusal below comes from the mode bits
        // and not from a foreign owner.
        test::GiveToUnprivileged(folder_);
        test::GiveToUnprivileged(file());
    }
    fs::path file() const { return folder_ / "quelvo.ini"; }
    // 1 when the write succeeded, 0 when it was refused.
    int writeAsUser(const fs::path& path) const {
        // The Profile is built inside the callback, so reading the old content and writing the new
        // both happen as the ordinary user.
        return test::RunUnprivileged(
            [&] { return int(Profile(path).WriteProfileInt("Settings", "map", 2)); });
    }
    std::size_t entries() const {
        return std::distance(fs::directory_iterator(folder_), fs::directory_iterator());
    }

    // CRLF line ends and a comment line show whether a write keeps the bytes it has no reason to
    // change.
    static constexpr std::string_view original = "[Settings]\r\nmap=1\r\n; mine\r\n";
    TempFolder temp_;
    fs::path folder_;
};

TEST_F(ReadOnlyTest, AReadOnlyFileIsLeftAlone) {
    // The folder stays writable, and renaming a new file over this one would need no more than
    // that. The refusal must therefore follow from the file's own mode.
    fs::permissions(file(), fs::perms(0444));
    EXPECT_EQ(writeAsUser(file()), 0);
    EXPECT_EQ(ReadFile(file()), original);
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms(0444));
    EXPECT_EQ(entries(), 1u);
}

// No temporary file can be made beside the profile, so it is written in place.
TEST_F(ReadOnlyTest, AWritableProfileInAReadOnlyFolderIsWrittenInPlace) {
    // Longer than what replaces it: the rest is cut off.
    WriteFile(file(), "[Settings]\r\nmap=1000000\r\n; mine\r\n");
    // The inode number tells writing in place from replacing: a file renamed over the old one
    // would bring another number.
    const auto inode = [this] {
        struct stat info {};
        ::stat(file().c_str(), &info);
        return info.st_ino;
    };
    const auto before = inode();
    fs::permissions(folder_, fs::perms(0555));
    EXPECT_EQ(writeAsUser(file()), 1);
    // map=2 is six bytes shorter than map=1000000, so without the cut the last six old bytes would
    // remain at the end.
    EXPECT_EQ(ReadFile(file()), "[Settings]\r\nmap=2\r\n; mine\r\n");
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(entries(), 1u);
    // A new profile cannot be made there at all.
    EXPECT_EQ(writeAsUser(folder_ / "other.ini"), 0);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ReadOnlyTest, AReadOnlyProfileInAReadOnlyFolderIsToldAsRefused) {
    fs::permissions(file(), fs::perms(0444));
    fs::permissions(folder_, fs::perms(0555));
    // The listener's reason stays inside the callback; refusal and reason are joined into the one
    // number that comes back.
    EXPECT_EQ(test::RunUnprivileged([&] {
                  Profile profile(file());
                  std::error_code told;
                  profile.setWriteFailureListener(
                      [&](const fs::path&, std::error_code reason) { told = reason; });
                  return int(!profile.WriteProfileInt("Settings", "map", 2) &&
                             told == std::errc::permission_denied);
              }),
              1);
    EXPECT_EQ(ReadFile(file()), original);
}

TEST_F(ReadOnlyTest, AnUnreadableFileIsNotReplaced) {
    // Mode 0200 lets the owner write but not read. The read gives the default 9 instead of the
    // stored 1, and the write is refused, since it could not keep lines it cannot see.
    fs::permissions(file(), fs::perms(0200));
    EXPECT_EQ(test::RunUnprivileged([&] {
                  Profile profile(file());
                  return profile.GetProfileInt("Settings", "map", 9) == 9 &&
                         !profile.WriteProfileInt("Settings", "com_p", 3);
              }),
              1);
    EXPECT_EQ(ReadFile(file()), original);
}

TEST_F(ReadOnlyTest, AWritableProfileIsWrittenByTheSameUser) {
    // The counterpart of the refusals above: same user, same files, no mode changed.
    EXPECT_EQ(writeAsUser(file()), 1);
    EXPECT_EQ(ReadFile(file()), "[Settings]\r\nmap=2\r\n; mine\r\n");
}

} // namespace
} // namespace quelvo::profile
