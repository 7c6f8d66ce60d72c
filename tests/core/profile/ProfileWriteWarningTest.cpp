// A profile that cannot be written, on a real file: every failure is logged, the first one of
// the run is told once, on the window's thread, naming the file and the reason.

#include "profile/ProfileWriteWarning.h"

#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "tests/support/ManualDispatcher.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WarningLog.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace quelvo;

namespace {

struct Told {
    std::string text;
    std::string detail;
    bool onWindowThread;
};

class BlockedProfile : public ::testing::Test {
protected:
    // A folder that is a file refuses every writer, the superuser too.
    void SetUp() override { std::ofstream(folder.path() / "blocker") << "x"; }

    test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "blocker" / "quelvo.ini";
    profile::Profile profile{file};
    test::ManualDispatcher window;
    std::vector<Told> told;
    profile::ProfileWriteWarning warning{
        profile, window, [this](std::string_view text, std::string_view detail) {
            told.push_back({std::string(text), std::string(detail), window.onWindowThread()});
        }};
};

TEST_F(BlockedProfile, EveryFailureIsLoggedAndTheFirstToldOnceOnTheWindowThread) {
    test::WarningLog log("quelvo.ui");
    EXPECT_FALSE(profile.writeInt(profile::keys::mapIndex, 1));
    // From another thread too: the operator is still told on the window's thread.
    bool writtenOffThread = true;
    std::thread([&] { writtenOffThread = profile.writeInt(profile::keys::comPort, 2); }).join();
    EXPECT_FALSE(writtenOffThread);
    EXPECT_FALSE(profile.writeInt(profile::keys::mapIndex, 2));
    // Told later, never inside the write.
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(window.runPending(), 1U);

    const std::string detail =
        file.string() + ": " + std::make_error_code(std::errc::not_a_directory).message();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].text, "設定ファイルに書き込めませんでした");
    EXPECT_EQ(told[0].detail, detail);
    EXPECT_TRUE(told[0].onWindowThread);
    EXPECT_EQ(log.warnings(), std::vector<std::string>(3, "profile not written: " + detail));
}

TEST_F(BlockedProfile, AWarningGoneBeforeTheWindowTellsStillTellsAndListensNoMore) {
    test::WarningLog log("quelvo.ui");
    std::optional<profile::ProfileWriteWarning> early;
    early.emplace(profile, window, [this](std::string_view text, std::string_view) {
        told.push_back({std::string(text), {}, true});
    });
    EXPECT_FALSE(profile.writeInt(profile::keys::mapIndex, 1));
    early.reset();
    // Gone: the profile tells nobody now.
    EXPECT_FALSE(profile.writeInt(profile::keys::mapIndex, 2));
    EXPECT_EQ(window.runPending(), 1U);
    EXPECT_EQ(told.size(), 1U);
    EXPECT_EQ(log.warnings().size(), 1U);
}

} // namespace
