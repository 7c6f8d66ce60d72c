// Writers on the window's thread and reads from the reader thread at the same time.

#include "profile/Profile.h"
#include "tests/core/profile/ProfileTestSupport.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace quelvo::profile {
namespace {

constexpr int writes = 150;

TEST(ProfileConcurrencyTest, ReadsSeeCompletedWritesInOrder) {
    test::TempFolder folder;
    Profile profile(folder / "quelvo.ini");
    ASSERT_TRUE(profile.WriteProfileString("Keep", "me", "here"));

    std::atomic<bool> writing{true};
    std::thread writer([&] {
        for (int n = 1; n <= writes; ++n) {
            EXPECT_TRUE(profile.WriteProfileInt("CompenEquation", "N", n));
        }
        writing = false;
    });

    int lastSeen = 0;
    int reads = 0;
    while (writing || reads == 0) {
        const int seen = profile.GetProfileInt("CompenEquation", "N", 0);
        EXPECT_GE(seen, lastSeen) << "a read went back in time";
        EXPECT_LE(seen, writes);
        EXPECT_EQ(profile.GetProfileString("Keep", "me", ""), "here");
        lastSeen = seen;
        ++reads;
    }
    writer.join();
    EXPECT_EQ(profile.GetProfileInt("CompenEquation", "N", 0), writes);
}

// Two threads writing different keys lose none of each other's writes.
TEST(ProfileConcurrencyTest, ConcurrentWritersLoseNothing) {
    test::TempFolder folder;
    Profile profile(folder / "quelvo.ini");
    const auto writeAll = [&](const char* key) {
        for (int n = 1; n <= writes; ++n) {
            EXPECT_TRUE(profile.WriteProfileInt("Settings", key, n));
        }
    };
    std::thread first(writeAll, "mainleft");
    std::thread second(writeAll, "maintop");
    first.join();
    second.join();
    EXPECT_EQ(profile.GetProfileInt("Settings", "mainleft", 0), writes);
    EXPECT_EQ(profile.GetProfileInt("Settings", "maintop", 0), writes);
    EXPECT_EQ(profile.profileSection("Settings").size(), 2u);
}

} // namespace
} // namespace quelvo::profile
