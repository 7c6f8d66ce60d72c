#pragma once
// A writer process killed at any moment leaves the old or the new profile, never a torn one:
// the rounds of writing and killing, for a platform's way of starting and killing a process.

#include "profile/IniText.h"
#include "profile/Profile.h"
#include "tests/core/profile/ProfileTestSupport.h"

#include <charconv>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace quelvo::test {

// A value whose every byte depends on n, a few kilobytes long, so that a write takes a while
// and a torn one shows.
inline std::string ValueFor(int n) {
    const std::string mark = std::to_string(n);
    std::string value = mark + ":";
    while (value.size() < 3000 + static_cast<std::size_t>(n % 2000)) {
        value += mark + ",";
    }
    return value + ":" + mark;
}

// The writer's work: write n, then n + 1, ...; reportDone after each. Returns on a failure.
template <typename Report>
void WriteUntilFailure(const std::filesystem::path& file, int first, Report reportDone) {
    profile::Profile profile(file);
    for (int n = first;; ++n) {
        if (!profile.WriteProfileString("Crash", "value", ValueFor(n)) ||
            !profile.WriteProfileInt("Crash", "count", n) || !reportDone()) {
            return;
        }
    }
}

// The count of the writes the file holds, when it is exactly a profile the writer produced.
inline std::optional<int> CompletedWrites(const std::string& base, const std::string& text) {
    const auto count = profile::ini::FindValue(text, "Crash", "count");
    if (!count) {
        return std::nullopt;
    }
    int n = 0;
    if (std::from_chars(count->data(), count->data() + count->size(), n).ec != std::errc{}) {
        return std::nullopt;
    }
    // A kill between the value and the count leaves the value one ahead.
    for (const int valueOf : {n, n + 1}) {
        const auto expected = profile::ini::WithValue(
            *profile::ini::WithValue(base, "Crash", "value", ValueFor(valueOf)), "Crash", "count",
            std::to_string(n));
        if (text == *expected) {
            return n;
        }
    }
    return std::nullopt;
}

// A platform's writer process: one at a time.
class WriterProcess {
public:
    virtual ~WriterProcess() = default;
    // Starts a writer from first on and returns once it completed a write; false when it
    // could not start or failed.
    virtual bool start(const std::filesystem::path& file, int first) = 0;
    // Kills it and returns whether it died by the kill.
    virtual bool kill() = 0;
};

// Kills the writer after its first completed write, at a random moment of the ones that
// follow, round after round; every profile left is whole and holds more writes than before.
inline void KillWritersAtRandom(WriterProcess& writer, int rounds) {
    constexpr std::chrono::microseconds longestKillDelay{25000};
    TempFolder folder;
    const std::filesystem::path file = folder / "quelvo.ini";
    const std::string filler(2000, 'f');
    const std::string base = "; station profile\n[Settings]\nmap=1\n\n[Filler]\nf=" + filler +
                             "\n\n[Crash]\nvalue=" + ValueFor(0) + "\ncount=0\n";
    WriteFile(file, base);

    std::mt19937 random(1234);
    std::uniform_int_distribution<long> delay(0, longestKillDelay.count());
    int last = 0;
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(writer.start(file, last + 1)) << "the writer failed in round " << round;
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_TRUE(writer.kill()) << "the writer stopped by itself in round " << round;

        const auto n = CompletedWrites(base, ReadFile(file));
        ASSERT_TRUE(n.has_value()) << "torn profile after round " << round;
        ASSERT_GT(*n, last);
        last = *n;
        EXPECT_EQ(profile::Profile(file).GetProfileString("Settings", "map", ""), "1");
    }

    // The next write clears what the killed writers left behind.
    ASSERT_TRUE(profile::Profile(file).WriteProfileInt("Settings", "map", 2));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace quelvo::test
