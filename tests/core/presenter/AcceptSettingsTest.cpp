// The settings values in the profile, and what the main window's flow does after OK: every
// value stored in order, the texts cut, and the window's own parts put into force, the port
// only when its index changed.

#include "presenter/settings/AcceptSettings.h"

#include "control/MainState.h"
#include "presenter/settings/SettingsProfile.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "tests/support/FakeSettings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quelvo::testing {
namespace {

using presenter::SettingsValues;

TEST(SettingsProfileTest, FillsWithTheFillingDefaults) {
    test::TempFolder folder;
    const profile::Profile profile(folder / "quelvo.ini");
    const SettingsValues values = presenter::ReadSettingsValues(profile);
    EXPECT_EQ(values.readPeriod, 2);
    EXPECT_EQ(values.instantTime, 3);
    EXPECT_EQ(values.objectAdThreshold, 10);
    EXPECT_EQ(values.timeoutSeconds, 3);
    EXPECT_EQ(values.needleWidth, 3);
    EXPECT_EQ(values.needleColor[2], profile::keys::defaultNeedleColor);
    EXPECT_EQ(values.equationIndex, 1);
    EXPECT_EQ(values.comPortIndex, 1);
    EXPECT_EQ(values.rotateSlant, 0);
    EXPECT_TRUE(values.adTexts[4].empty());
}

TEST(SettingsProfileTest, StoresEveryValueInOrder) {
    FakeSettings defaults;
    SettingsValues values = presenter::ReadSettingsValues(defaults);
    values.needleColor = {1, 2, 3};
    values.minAdText = "5";
    values.bearingTexts[4] = "359";
    FakeSettings recorded;
    presenter::WriteSettingsValues(recorded, values);
    std::vector<std::string> order;
    for (const auto& write : recorded.writes()) {
        order.push_back(write.section + "/" + write.key + "=" + write.value);
    }
    const std::vector<std::string> expected{"Color/needle1=1", "Color/needle2=2",
                                            "Color/needle3=3", "Width/needle=3",
                                            "Read/period=2",   "Inst/time=3",
                                            "ObjectAD/th=10",  "Timeout/time=3",
                                            "AZ/min=5",        "AZ/max=",
                                            "AZ/0=",           "AZ/1=",
                                            "AZ/2=",           "AZ/3=",
                                            "AZ/4=",           "RotateSlant/up=0",
                                            "DIR/0=",          "DIR/1=",
                                            "DIR/2=",          "DIR/3=",
                                            "DIR/4=359",       "CompenEquation/N=1",
                                            "Settings/com_p=1"};
    EXPECT_EQ(order, expected);
}

TEST(SettingsProfileTest, CalibrationTextsAreStoredInAtMost16Bytes) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    // Six characters of 3 bytes: the sixth would end at byte 18.
    const Case cases[] = {
        {"12345678901234567890", "1234567890123456"},
        {"1234567890123456", "1234567890123456"},
        {"１１１１１１", "１１１１１"},
    };
    for (const Case& c : cases) {
        FakeSettings recorded;
        SettingsValues values;
        values.adTexts[2] = c.typed;
        values.bearingTexts[3] = c.typed;
        values.minAdText = c.typed;
        presenter::WriteSettingsValues(recorded, values);
        EXPECT_EQ(recorded.readText(profile::keys::calibrationAd[2]), c.stored);
        EXPECT_EQ(recorded.readText(profile::keys::calibrationBearing[3]), c.stored);
        EXPECT_EQ(recorded.readText(profile::keys::minAd), c.stored);
    }
}

TEST(AcceptSettingsTest, PutsTheWindowsPartsIntoForceInOrder) {
    struct Case {
        int chosenPort;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {1, {"takeMapSelection", "restartPoll", "renewCaptions", "repaint"}},
        {4, {"takeMapSelection", "reopenPort", "restartPoll", "renewCaptions", "repaint"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        FakeSettings settings;
        control::MainState state;
        state.comPortNumber = 1;
        presenter::SettingsWindowCalls window;
        window.showMapSelection = [&] { calls.push_back("showMapSelection"); };
        window.takeMapSelection = [&] { calls.push_back("takeMapSelection"); };
        window.reopenPort = [&] {
            // The port is opened with the new number.
            EXPECT_EQ(state.comPortNumber, c.chosenPort);
            calls.push_back("reopenPort");
        };
        window.restartPoll = [&] {
            // The poll restarts with the period as now stored.
            EXPECT_EQ(settings.readInt(profile::keys::pollPeriod), 7);
            calls.push_back("restartPoll");
        };
        window.renewCaptions = [&] { calls.push_back("renewCaptions"); };
        window.repaint = [&] { calls.push_back("repaint"); };
        SettingsValues filled = presenter::ReadSettingsValues(settings);
        SettingsValues accepted = filled;
        accepted.comPortIndex = c.chosenPort;
        accepted.readPeriod = 7;

        presenter::AcceptSettings(settings, state, filled, accepted, window);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(state.comPortNumber, c.chosenPort);
        EXPECT_EQ(settings.readInt(profile::keys::comPort), c.chosenPort);
    }
}

// The flow behind "設定": the dialog opens with the stored values after the map selector is
// shown; OK stores what it gave back and puts it into force, Cancel stores nothing.
TEST(AcceptSettingsTest, FlowOpensWithTheStoredValuesAndStoresOnlyWhatOkGives) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        std::vector<std::string> calls;
        FakeSettings settings;
        settings.set(profile::keys::needleWidth, 5);
        control::MainState state;
        presenter::SettingsWindowCalls window;
        window.showMapSelection = [&] { calls.push_back("showMapSelection"); };
        window.takeMapSelection = [&] { calls.push_back("takeMapSelection"); };
        window.reopenPort = [&] { calls.push_back("reopenPort"); };
        window.restartPoll = [&] { calls.push_back("restartPoll"); };
        window.renewCaptions = [&] { calls.push_back("renewCaptions"); };
        window.repaint = [&] { calls.push_back("repaint"); };

        const bool accepted = presenter::RunSettingsFlow(
            settings, state, window,
            [&](const SettingsValues& filled) -> std::optional<SettingsValues> {
                calls.push_back("dialog");
                EXPECT_EQ(filled.needleWidth, 5);
                EXPECT_TRUE(settings.writes().empty());
                if (!ok) {
                    return std::nullopt;
                }
                SettingsValues changed = filled;
                changed.needleWidth = 8;
                return changed;
            });
        EXPECT_EQ(accepted, ok);
        EXPECT_EQ(settings.readInt(profile::keys::needleWidth), ok ? 8 : 5);
        const std::vector<std::string> opened{"showMapSelection", "dialog"};
        const std::vector<std::string> stored{"showMapSelection", "dialog",
                                              "takeMapSelection", "restartPoll",
                                              "renewCaptions",    "repaint"};
        EXPECT_EQ(calls, ok ? stored : opened);
    }
}

} // namespace
} // namespace quelvo::testing
