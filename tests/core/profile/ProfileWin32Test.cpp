// The profile store on a Windows file system: attributes, and readers that hold the file open.

#include "profile/Profile.h"
#include "tests/core/profile/ProfileTestSupport.h"

#include <gtest/gtest.h>
#include <iterator>
#include <system_error>
#include <windows.h>

namespace quelvo::profile {
namespace {

namespace fs = std::filesystem;
using test::ProfileFileTest;
using test::ReadFile;
using test::WriteFile;

// The CRLF line ends and the comment line must come through each successful write unchanged.
constexpr std::string_view original = "[Settings]\r\nmap=1\r\n; mine\r\n";

// A default-constructed directory_iterator is the end of the range; the cast makes the signed
// distance comparable with 1u.
std::size_t Entries(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST_F(ProfileFileTest, AReadOnlyFileIsLeftAloneAndToldAsRefused) {
    WriteFile(file(), original);
    // Taken off again at the end of the test, because a read-only file can stop the deletion of
    // its folder.
    ASSERT_TRUE(::SetFileAttributesW(file().c_str(), FILE_ATTRIBUTE_READONLY));
    std::error_code told;
    profile().setWriteFailureListener(
        [&](const fs::path&, std::error_code reason) { told = reason; });
    EXPECT_FALSE(profile().WriteProfileInt("Settings", "map", 2));
    EXPECT_EQ(told, std::errc::permission_denied);
    EXPECT_EQ(ReadFile(file()), original);
    EXPECT_EQ(Entries(file().parent_path()), 1u);
    ::SetFileAttributesW(file().c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Nothing is renamed over a file another program holds open: the write is refused, told, and
// leaves the file whole and no temporary file behind.
TEST_F(ProfileFileTest, AFileHeldOpenElsewhereIsLeftWhole) {
    WriteFile(file(), original);
    // The reader grants every kind of sharing, deletion included, and the write must still be
    // refused.
    const HANDLE reader = ::CreateFileW(file().c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    std::error_code told;
    profile().setWriteFailureListener(
        [&](const fs::path&, std::error_code reason) { told = reason; });
    EXPECT_FALSE(profile().WriteProfileInt("Settings", "map", 2));
    // Only that a reason is told matters here, not which one.
    EXPECT_TRUE(told);
    ::CloseHandle(reader);
    EXPECT_EQ(ReadFile(file()), original);
    EXPECT_EQ(Entries(file().parent_path()), 1u);
    // The same write succeeds once the handle is closed, so the refusal left no lasting state in
    // the profile.
    EXPECT_TRUE(profile().WriteProfileInt("Settings", "map", 2));
    EXPECT_EQ(ReadFile(file()), "[Settings]\r\nmap=2\r\n; mine\r\n");
}

TEST_F(ProfileFileTest, TheFileKeepsItsAttributes) {
    WriteFile(file(), original);
    // A replacement file would come with attributes of its own, so the hidden flag survives only
    // if the write preserves it.
    ASSERT_TRUE(::SetFileAttributesW(file().c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(profile().WriteProfileInt("Settings", "map", 2));
    const DWORD attributes = ::GetFileAttributesW(file().c_str());
    // The error value has all bits set, so without this check a failed query would pass the test
    // for the hidden flag.
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(ReadFile(file()), "[Settings]\r\nmap=2\r\n; mine\r\n");
}

} // namespace
} // namespace quelvo::profile
