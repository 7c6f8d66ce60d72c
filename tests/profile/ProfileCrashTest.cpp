// A writer killed at any moment leaves the old or the new profile, never a torn one.

#include "profile/IniText.h"
#include "profile/Profile.h"
#include "tests/profile/ProfileTestSupport.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quelvo {
namespace {

namespace fs = std::filesystem;

constexpr int rounds = 150;
constexpr std::chrono::microseconds longestKillDelay{25000};

// A value whose every byte depends on n, a few kilobytes long, so that a write takes a while
// and a torn one shows.
std::string ValueFor(int n) {
    const std::string mark = std::to_string(n);
    std::string value = mark + ":";
    while (value.size() < 3000 + static_cast<std::size_t>(n % 2000)) {
        value += mark + ",";
    }
    return value + ":" + mark;
}

// The writer: reports each completed write on the pipe, until it is killed.
[[noreturn]] void WriteForever(const fs::path& file, int first, int reportFd) {
    Profile profile(file);
    for (int n = first;; ++n) {
        if (!profile.WriteProfileString("Crash", "value", ValueFor(n)) ||
            !profile.WriteProfileInt("Crash", "count", n)) {
            ::_exit(1);
        }
        const char done = 'w';
        if (::write(reportFd, &done, 1) != 1) {
            ::_exit(1);
        }
    }
}

// The count of the writes the file holds, when it is exactly a profile the writer produced.
std::optional<int> CompletedWrites(const std::string& base, const std::string& text) {
    const auto count = ini::FindValue(text, "Crash", "count");
    if (!count) {
        return std::nullopt;
    }
    int n = 0;
    if (std::from_chars(count->data(), count->data() + count->size(), n).ec != std::errc{}) {
        return std::nullopt;
    }
    // A kill between the value and the count leaves the value one ahead.
    for (const int valueOf : {n, n + 1}) {
        const auto expected =
            ini::WithValue(*ini::WithValue(base, "Crash", "value", ValueFor(valueOf)), "Crash",
                           "count", std::to_string(n));
        if (text == *expected) {
            return n;
        }
    }
    return std::nullopt;
}

TEST(ProfileCrashTest, AKilledWriterLeavesAWholeProfile) {
    test::TempFolder folder;
    const fs::path file = folder / "quelvo.ini";
    const std::string filler(2000, 'f');
    const std::string base = "; station profile\n[Settings]\nmap=1\n\n[Filler]\nf=" + filler +
                             "\n\n[Crash]\nvalue=" + ValueFor(0) + "\ncount=0\n";
    test::WriteFile(file, base);

    std::mt19937 random(1234);
    std::uniform_int_distribution<long> delay(0, longestKillDelay.count());
    int last = 0;
    for (int round = 0; round < rounds; ++round) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(report[0]);
            WriteForever(file, last + 1, report[1]);
        }
        ::close(report[1]);
        // Kill after the first completed write, at a random moment of the ones that follow.
        char done = 0;
        ASSERT_EQ(::read(report[0], &done, 1), 1) << "the writer failed in round " << round;
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ::close(report[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

        const auto n = CompletedWrites(base, test::ReadFile(file));
        ASSERT_TRUE(n.has_value()) << "torn profile after round " << round;
        ASSERT_GT(*n, last);
        last = *n;
        EXPECT_EQ(Profile(file).GetProfileString("Settings", "map", ""), "1");
    }

    // The next write clears what the killed writers left behind.
    ASSERT_TRUE(Profile(file).WriteProfileInt("Settings", "map", 2));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

} // namespace
} // namespace quelvo
