// The windows the main window opens, over the real main window and its station: each dialog
// opens over the main window with what the window holds, and hands back what was chosen.

#include "win32/main/Win32MainWindowDialogs.h"

#include "base/WideText.h"
#include "dialog/StationTemplate.h"
#include "dialog/TurnToPlaceTemplate.h"
#include "geo/Paths.h"
#include "profile/Profile.h"
#include "profile/ProfilePath.h"
#include "station/StationPlace.h"
#include "tests/support/Environment.h"
#include "tests/support/TempFolder.h"
#include "tests/win32/common/MessageLoop.h"
#include "win32/common/Win32MessageSink.h"
#include "win32/main/MainWindow.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace quelvo::win32 {
namespace {

using test::TextOf;

class Win32MainWindowDialogsTest : public testing::Test {
protected:
    void SetUp() override {
        std::ofstream(profileFile_) << "[Settings]\ncom_p=249\n";
        profile_ = std::make_unique<profile::Profile>(
            profile::ResolveProfilePath(profile::CurrentExecutablePath()));
        window_ =
            std::make_unique<MainWindow>(*profile_, messages_,
                                         [this](HWND window, presenter::StationMaps& maps,
                                                presenter::MainWindowPresenter& presenter) {
                                             auto made = std::make_unique<Win32MainWindowDialogs>(
                                                 window, *profile_, messages_, maps, presenter);
                                             dialogs_ = made.get();
                                             return made;
                                         });
    }

    quelvo::test::TempFolder folder_;
    std::filesystem::path profileFile_ = folder_.path() / "quelvo.ini";
    quelvo::test::ScopedEnvironment profilePath_{"QUELVO_PROFILE",
                                                 base::Utf8FromWide(profileFile_.wstring())};
    std::unique_ptr<profile::Profile> profile_;
    Win32MessageSink messages_;
    std::unique_ptr<MainWindow> window_;
    Win32MainWindowDialogs* dialogs_ = nullptr;
};

TEST_F(Win32MainWindowDialogsTest, TheStationDialogOpensOverTheWindowWithTheStationInUse) {
    station::StationSettings station;
    station.name = "JA1ZZZ";
    station.locator = "PM95vq";
    EXPECT_FALSE(dialogs_->stationKnown());
    dialogs_->useStation(station);
    EXPECT_TRUE(dialogs_->stationKnown());

    HWND owner = nullptr;
    std::string name;
    std::string locator;
    test::WhenDialogOpens([&](HWND dialog) {
        owner = GetWindow(dialog, GW_OWNER);
        name = TextOf(dialog, dialog::stationId::name);
        locator = TextOf(dialog, dialog::stationId::locator);
        test::Click(dialog, dialog::cancelId);
    });
    EXPECT_FALSE(dialogs_->chooseStation());
    EXPECT_EQ(owner, window_->handle());
    EXPECT_EQ(name, "JA1ZZZ");
    EXPECT_EQ(locator, "PM95vq");
}

TEST_F(Win32MainWindowDialogsTest, TurnToPlaceTakesItsPathsFromTheStationInUse) {
    station::StationSettings station;
    station.locator = "PM95vq";
    dialogs_->useStation(station);
    test::WhenDialogOpens([](HWND dialog) {
        SetDlgItemTextW(dialog, dialog::turnToPlaceId::place, L"51.5,-0.13");
        test::Click(dialog, dialog::turnToPlaceId::shortPath);
    });
    const auto bearing = dialogs_->chooseBearingToPlace();
    ASSERT_TRUE(bearing);
    const geo::LatLon from = station::FindStationPlace(station)->place;
    EXPECT_DOUBLE_EQ(*bearing, geo::PathsTo(from, {51.5, -0.13}).shortBearing);
}

} // namespace
} // namespace quelvo::win32
