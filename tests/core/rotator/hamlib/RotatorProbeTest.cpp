// The settings dialog's Test button on Hamlib's dummy model and on places that cannot be
// opened: one line for the operator, on the window's thread, or nothing once the probe has gone.

#include "rotator/hamlib/RotatorProbe.h"

#include "profile/Profile.h"
#include "tests/support/ManualDispatcher.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>

using namespace quelvo;
using namespace quelvo::rotator;

namespace {

class RotatorProbeTest : public ::testing::Test {
protected:
    std::optional<std::string> probe(int model, const std::string& port) {
        RotatorSettings settings;
        settings.driver = Driver::hamlib;
        settings.model = model;
        settings.port = port;
        std::optional<std::string> found;
        RotatorProbe probe(window, profile, settings, [&](const std::string& text) {
            EXPECT_TRUE(window.onWindowThread());
            found = text;
        });
        window.runUntil([&] { return found.has_value(); });
        return found;
    }

    test::TempFolder folder;
    profile::Profile profile{folder / "quelvo.ini"};
    test::ManualDispatcher window;
};

TEST_F(RotatorProbeTest, TellsTheModelAndTheBearingRead) {
    EXPECT_EQ(probe(1, ""), "Hamlib Dummy: 方位 0.0°");
}

TEST_F(RotatorProbeTest, TellsWhyThePlaceCannotBeOpened) {
    const struct {
        int model;
        std::string port;
        std::string text;
    } cases[] = {
        {99999, "/dev/null", "Hamlib にローテーターのモデル 99999 はありません"},
        {603, "", "Yaesu GS-232B: ローテーターのポートが設定されていません"},
        {603, "/dev/quelvo-missing",
         "Yaesu GS-232B: /dev/quelvo-missing を開けません: ローテーターとの入出力エラーです"},
    };
    for (const auto& probeCase : cases) {
        EXPECT_EQ(probe(probeCase.model, probeCase.port), probeCase.text) << probeCase.port;
    }
}

TEST_F(RotatorProbeTest, GoneBeforeItFinishedTellsNothing) {
    RotatorSettings settings;
    settings.driver = Driver::hamlib;
    bool told = false;
    {
        RotatorProbe probe(window, profile, settings, [&](const std::string&) { told = true; });
    }
    window.runPending();
    EXPECT_FALSE(told);
}

} // namespace
