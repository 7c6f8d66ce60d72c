// The Win32 main window on a real profile file and a real map picture in a temporary folder,
// its messages run as the program's loop runs them: the controls of the template, a click on
// the drawn map, the keys, and the placement stored when the window closes.

#include "win32/main/MainWindow.h"

#include "base/WideText.h"
#include "dialog/MainTemplate.h"
#include "geo/StationProjection.h"
#include "presenter/main/WindowPlacement.h"
#include "profile/Profile.h"
#include "profile/ProfilePath.h"
#include "sim/SimulatedUnit.h"
#include "tests/support/Environment.h"
#include "tests/support/TempFolder.h"
#include "tests/win32/map/GdiplusEnvironment.h"
#include "tests/win32/map/PictureFiles.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quelvo::win32 {
namespace {

[[maybe_unused]] ::testing::Environment* const gdiplusEnvironment =
    ::testing::AddGlobalTestEnvironment(new test::GdiplusEnvironment);

// Only a fault makes a wait last this long.
constexpr std::chrono::seconds deadline{20};

// The other windows, counted instead of opened; the station goes to the window's maps as the
// program's dialogs hand it on.
class RecordingDialogs final : public presenter::MainWindowDialogs {
public:
    explicit RecordingDialogs(presenter::StationMaps& maps) : maps_(maps) {}
    std::vector<std::string> opened;
    // What the settings dialog was opened with, the last time.
    std::optional<presenter::SettingsWindowCalls> settingsCalls;

    void openSettings(const presenter::SettingsWindowCalls& calls) override {
        opened.emplace_back("settings");
        settingsCalls = calls;
    }
    void openAbout() override { opened.emplace_back("about"); }
    void showCalibrationPlot() override { opened.emplace_back("plot"); }
    void showLanguage() override { opened.emplace_back("language"); }
    void useStation(const station::StationSettings& station) override {
        maps_.setSettings(station);
    }
    bool stationKnown() const override { return maps_.place().has_value(); }
    std::optional<net::NetworkSettings>
    chooseNetworkSettings(const net::NetworkSettings&) override {
        opened.emplace_back("network");
        return std::nullopt;
    }
    std::optional<presenter::WebSettingsChoice>
    chooseWebSettings(const web::WebSettings&) override {
        opened.emplace_back("web");
        return std::nullopt;
    }
    std::optional<bool> choosePrecise(bool, const control::LearnedMotion&) override {
        opened.emplace_back("precise");
        return std::nullopt;
    }
    std::optional<station::StationSettings> chooseStation() override {
        opened.emplace_back("station");
        return std::nullopt;
    }
    std::optional<double> chooseBearingToPlace() override {
        opened.emplace_back("place");
        return std::nullopt;
    }
    std::optional<presenter::PresetsValues>
    choosePresets(const presenter::PresetsValues&) override {
        opened.emplace_back("presets");
        return std::nullopt;
    }
    std::optional<rotator::RotatorSettings>
    chooseRotatorSettings(const rotator::RotatorSettings&) override {
        opened.emplace_back("rotator");
        return std::nullopt;
    }

private:
    presenter::StationMaps& maps_;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousFolder_ = std::filesystem::current_path();
        // The map files are read from the working folder, as the program reads them.
        std::filesystem::current_path(folder_.path());
        test::WriteBmp(folder_.path() / "map1.jpg", {160, 160, RGB(255, 255, 255), RGB(0, 0, 255)});
        // No port to open: COM250 is nobody's. A bearing is 0.36 times the AD value.
        std::ofstream(profileFile_) << "[Settings]\ncom_p=249\n"
                                       "[EQU]\na0=0\na1=0.36\n[CompenEquation]\nN=0\n"
                                       "[AZ]\nmin=0\nmax=1023\n"
                                    << extraProfile();
        profile_ = std::make_unique<profile::Profile>(
            profile::ResolveProfilePath(profile::CurrentExecutablePath()));
        messages_.setRecorder([this](win32::Win32MessageSink::Kind, std::string_view text,
                                     std::string_view) { told_.emplace_back(text); });
        window_ = std::make_unique<win32::MainWindow>(
            *profile_, messages_,
            [this](HWND, presenter::StationMaps& maps, presenter::MainWindowPresenter&) {
                auto dialogs = std::make_unique<RecordingDialogs>(maps);
                dialogs_ = dialogs.get();
                return dialogs;
            },
            [this] { ++closed_; });
        window_->stationMaps().setDataFolder(QUELVO_WORLD_ATLAS_DIR);
        if (withUnit()) {
            unit_ = std::make_unique<sim::SimulatedUnit>();
            ASSERT_TRUE(unit_->start()) << unit_->errorText();
            window_->setDeviceOverride("COM250", unit_->devicePath());
        }
        window_->start();
        ASSERT_TRUE(runUntil([this] { return window_->state().drawnMapWidth > 0; }));
    }
    void TearDown() override {
        window_.reset();
        std::filesystem::current_path(previousFolder_);
    }

    virtual std::string extraProfile() const { return {}; }
    // The simulated unit on the pipe the window opens as its port.
    virtual bool withUnit() const { return false; }
    std::uint64_t received(char letter) const { return unit_->snapshot().count(letter); }

    // The program's loop: the window's keys and dialog navigation first.
    bool runUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            MSG message;
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
                continue;
            }
            if (!window_->preTranslate(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        return true;
    }
    // Handles what is queued now.
    void runPending() {
        PostMessageW(window_->handle(), WM_NULL, 0, 0);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (!window_->preTranslate(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }
    std::string statusText() const {
        wchar_t text[256] = {};
        GetDlgItemTextW(window_->handle(), dialog::mainId::status, text, 256);
        return base::Utf8FromWide(text);
    }
    void pressKey(HWND target, WPARAM key) {
        PostMessageW(target, WM_KEYDOWN, key, 1);
        PostMessageW(target, WM_KEYUP, key, 0xC0000001);
        runPending();
    }

    test::TempFolder folder_;
    std::filesystem::path previousFolder_;
    std::filesystem::path profileFile_ = folder_.path() / "quelvo.ini";
    test::ScopedEnvironment profilePath_{"QUELVO_PROFILE",
                                         base::Utf8FromWide(profileFile_.wstring())};
    std::unique_ptr<profile::Profile> profile_;
    win32::Win32MessageSink messages_;
    std::vector<std::string> told_;
    RecordingDialogs* dialogs_ = nullptr;
    int closed_ = 0;
    std::unique_ptr<sim::SimulatedUnit> unit_;
    std::unique_ptr<win32::MainWindow> window_;
};

// Every control of the template, at its place in dialog units, in the template's order.
TEST_F(MainWindowTest, HasTheTemplatesControlsWhereItSays) {
    const HWND window = window_->handle();
    std::vector<int> order;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        if (GetParent(child) == window && IsWindowVisible(child)) {
            order.push_back(id);
        }
    }
    std::vector<int> expected;
    for (const dialog::Control& control : dialog::mainDialog.controls) {
        expected.push_back(control.id);
        const HWND child = GetDlgItem(window, control.id);
        ASSERT_NE(child, nullptr) << control.id;
        // The dialog manager maps the place and the size each on its own.
        RECT want{control.rect.left, control.rect.top, control.rect.width, control.rect.height};
        MapDialogRect(window, &want);
        RECT got{};
        GetWindowRect(child, &got);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&got), 2);
        EXPECT_EQ(got.left, want.left) << control.id;
        EXPECT_EQ(got.top, want.top) << control.id;
        EXPECT_EQ(got.right - got.left, want.right) << control.id;
        EXPECT_EQ(got.bottom - got.top, want.bottom) << control.id;
    }
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(IsWindowVisible(window));
}

// A click right of the map's centre turns toward 90 degrees: AD 250 by the calibration, and
// the presenter shows the bearing.
TEST_F(MainWindowTest, AClickOnTheDrawnMapReachesThePresenter) {
    const int side = window_->state().drawnMapWidth;
    ASSERT_EQ(side, window_->state().drawnMapHeight);
    const presenter::PixelPoint centre = presenter::MapCentre({side, side});
    PostMessageW(window_->handle(), WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM(centre.x + side / 4, centre.y));
    ASSERT_TRUE(runUntil([this] { return !statusText().empty(); }));
    EXPECT_EQ(statusText().rfind("角度:90", 0), 0U) << statusText();
    EXPECT_EQ(window_->state().targetAd, 250);
}

// Escape stops and Enter does nothing: neither ends the window nor presses the focused button.
TEST_F(MainWindowTest, EscapeAndEnterNeitherCloseNorPress) {
    const HWND settings = GetDlgItem(window_->handle(), dialog::mainId::settings);
    SetFocus(settings);
    pressKey(settings, VK_RETURN);
    pressKey(settings, VK_ESCAPE);
    pressKey(window_->handle(), VK_ESCAPE);
    EXPECT_TRUE(IsWindowVisible(window_->handle()));
    EXPECT_EQ(closed_, 0);
    EXPECT_TRUE(dialogs_->opened.empty());
    // The button itself still works.
    PostMessageW(settings, BM_CLICK, 0, 0);
    ASSERT_TRUE(runUntil([this] { return !dialogs_->opened.empty(); }));
    EXPECT_EQ(dialogs_->opened.front(), "settings");
}

// Accepted settings repaint the window erasing its background: the presenter asks, the
// window's next WM_PAINT does it.
TEST_F(MainWindowTest, AcceptedSettingsRepaintErasingTheBackground) {
    // The erase start-up asks for is done by the next paint.
    InvalidateRect(window_->handle(), nullptr, FALSE);
    ASSERT_TRUE(runUntil([this] { return !window_->eraseBackground(); }));
    PostMessageW(GetDlgItem(window_->handle(), dialog::mainId::settings), BM_CLICK, 0, 0);
    ASSERT_TRUE(runUntil([this] { return dialogs_->settingsCalls.has_value(); }));
    // The settings dialog, accepted as it opened.
    ASSERT_TRUE(presenter::RunSettingsFlow(
        *profile_, window_->state(), *dialogs_->settingsCalls,
        [](const presenter::SettingsValues& filled) { return std::optional(filled); }));
    EXPECT_TRUE(window_->eraseBackground());
    ASSERT_TRUE(runUntil([this] { return !window_->eraseBackground(); }));
}

class UnitWindowTest : public MainWindowTest {
protected:
    bool withUnit() const override { return true; }
};

// The second press of a double-click arrives as a double-click, which starts no second turn.
TEST_F(UnitWindowTest, ADoubleClickOnTheMapIsOneClick) {
    // The stop that opening the port sends.
    ASSERT_TRUE(runUntil([this] { return received('A') == 1; }));
    const int side = window_->state().drawnMapWidth;
    const presenter::PixelPoint centre = presenter::MapCentre({side, side});
    const LPARAM at = MAKELPARAM(centre.x + side / 4, centre.y);
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
        PostMessageW(window_->handle(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
    }
    runPending();
    EXPECT_EQ(window_->state().targetAd, 250);
    // Escape as a marker: once its stop has arrived, a second turn command would have too.
    pressKey(window_->handle(), VK_ESCAPE);
    ASSERT_TRUE(runUntil([this] { return received('A') == 2; }));
    EXPECT_EQ(received('L') + received('R'), 1U);
}

class StationMapWindowTest : public MainWindowTest {
protected:
    std::string extraProfile() const override {
        return "[Station]\nlocator=PM95vq\nname=Tokyo\n[Map1]\ngenerate=1\nradius=20000\n";
    }
};

// The map drawn around the station replaces the picture file; the pointer over it shows the
// place beneath, and nothing off the map.
TEST_F(StationMapWindowTest, ThePointerShowsThePlaceOnTheGeneratedMap) {
    ASSERT_TRUE(runUntil([this] {
        const auto& frame = window_->stationMaps().shownFrame();
        return frame && window_->stationMaps().isShownMapReady() &&
               frame->side == window_->state().drawnMapWidth;
    }));
    const geo::MapFrame frame = *window_->stationMaps().shownFrame();
    // New York, 40.71 N 74.01 W: about 25 degrees and 10,870 km from Tokyo, square FN20xr.
    const geo::MapPixel newYork = geo::PixelOfPlace(frame, {40.71, -74.01});
    const LPARAM overNewYork =
        MAKELPARAM(presenter::mapLeft + static_cast<int>(std::lround(newYork.x)),
                   presenter::mapTop + static_cast<int>(std::lround(newYork.y)));
    PostMessageW(window_->handle(), WM_MOUSEMOVE, 0, overNewYork);
    ASSERT_TRUE(runUntil([this] { return !window_->pointerText().empty(); }));
    const std::string text = window_->pointerText();
    EXPECT_NE(text.find("方位 25."), std::string::npos) << text;
    EXPECT_NE(text.find(" km"), std::string::npos) << text;
    EXPECT_NE(text.find("FN"), std::string::npos) << text;

    // Leaving the window, and off the map, nothing.
    PostMessageW(window_->handle(), WM_MOUSELEAVE, 0, 0);
    ASSERT_TRUE(runUntil([this] { return window_->pointerText().empty(); }));
    PostMessageW(window_->handle(), WM_MOUSEMOVE, 0, overNewYork);
    ASSERT_TRUE(runUntil([this] { return !window_->pointerText().empty(); }));
    PostMessageW(window_->handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    ASSERT_TRUE(runUntil([this] { return window_->pointerText().empty(); }));
}

struct EndCase {
    const char* name;
    UINT message;
    WPARAM wParam;
    bool closes; // the window goes, rather than the whole session
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowEndTest : public MainWindowTest, public ::testing::WithParamInterface<EndCase> {};

// Closing the window, and the session ending under it, both stop the timers and store the
// outer rectangle in the profile file on disk before the process goes.
TEST_P(WindowEndTest, StoresThePlacementInTheProfileFile) {
    const HWND window = window_->handle();
    SetWindowPos(window, nullptr, 120, 90, 520, 480, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT outer{};
    GetWindowRect(window, &outer);
    ASSERT_TRUE(window_->isTimerRunning(control::TimerId::heartbeat));
    SendMessageW(window, GetParam().message, GetParam().wParam, 0);
    EXPECT_EQ(closed_, GetParam().closes ? 1 : 0);
    EXPECT_FALSE(window_->isTimerRunning(control::TimerId::heartbeat));

    const profile::Profile reread(profileFile_);
    const presenter::ScreenRect stored = presenter::ReadPlacement(reread);
    EXPECT_EQ(stored, (presenter::ScreenRect{outer.left, outer.top, outer.right - outer.left,
                                             outer.bottom - outer.top}));
    EXPECT_EQ(stored.left, 120);
    EXPECT_EQ(stored.width, 520);
}

INSTANTIATE_TEST_SUITE_P(Ends, WindowEndTest,
                         ::testing::Values(EndCase{"close", WM_CLOSE, 0, true},
                                           EndCase{"session", WM_ENDSESSION, TRUE, false}));

} // namespace
} // namespace quelvo::win32
