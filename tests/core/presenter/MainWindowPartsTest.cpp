// The main window's parts as both shells make them: the presenter wired to the real rotctld
// server and UDP listeners, to the maps generated around the station (drawn by a fake render
// function on the queue's worker), and to the warning of a profile that cannot be written; a
// fake view, shell and clock, and the window's thread run by hand.

#include "presenter/main/MainWindowParts.h"

#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "tests/core/presenter/MainWindowRig.h"
#include "tests/support/ManualDispatcher.h"
#include "tests/support/TempFolder.h"
#include "text/Texts.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quelvo::testing {
namespace {

// A drawn map is only its side here.
struct SquareMap final : presenter::DrawnMap {
    explicit SquareMap(int side) : side(side) {}
    int side;
};

int SideOf(const presenter::DrawnMap* map) {
    return static_cast<const SquareMap*>(map)->side;
}

// The other windows as the programs' hand the station to the maps; none of them opens.
class ProgramDialogs final : public presenter::MainWindowDialogs {
public:
    explicit ProgramDialogs(presenter::StationMaps& maps) : maps_(maps) {}

    void openSettings(const presenter::SettingsWindowCalls&) override {}
    void openAbout() override {}
    void showCalibrationPlot() override {}
    void showLanguage() override {}
    void useStation(const station::StationSettings& station) override {
        maps_.setSettings(station);
    }
    bool stationKnown() const override { return maps_.place().has_value(); }
    std::optional<net::NetworkSettings>
    chooseNetworkSettings(const net::NetworkSettings&) override {
        return std::nullopt;
    }
    std::optional<presenter::WebSettingsChoice>
    chooseWebSettings(const web::WebSettings&) override {
        return std::nullopt;
    }
    std::optional<bool> choosePrecise(bool, const control::LearnedMotion&) override {
        return std::nullopt;
    }
    std::optional<station::StationSettings> chooseStation() override { return std::nullopt; }
    std::optional<double> chooseBearingToPlace() override { return std::nullopt; }
    std::optional<presenter::PresetsValues>
    choosePresets(const presenter::PresetsValues&) override {
        return std::nullopt;
    }
    std::optional<rotator::RotatorSettings>
    chooseRotatorSettings(const rotator::RotatorSettings&) override {
        return std::nullopt;
    }

private:
    presenter::StationMaps& maps_;
};

// COM250, which is nobody's: start-up finds no port and says so first.
constexpr const char* baseProfile = "[Settings]\ncom_p=249\n";
// The client area of every paint: its map square is 400 pixels.
constexpr presenter::PixelSize client{430, 493};
constexpr presenter::PixelSize picture{400, 400};

class MainWindowPartsTest : public ::testing::Test {
protected:
    void make(const std::string& sections, std::filesystem::path file = {}) {
        if (file.empty()) {
            file = folder.path() / "quelvo.ini";
            std::ofstream(file) << baseProfile << sections;
        }
        profile = std::make_unique<profile::Profile>(file);
        parts = std::make_unique<presenter::MainWindowParts>(presenter::MainWindowParts::Ports{
            *profile, view, shell, messages, timers, dispatcher,
            // A radius of 999 km cannot be drawn.
            [this](const geo::StationMapSpec& spec) {
                ++renders;
                if (spec.radiusKm == 999) {
                    return presenter::RenderResult{nullptr, "countries-10m.json: not found"};
                }
                return presenter::RenderResult{std::make_shared<SquareMap>(spec.side), {}};
            },
            [this](presenter::StationMaps& maps, presenter::MainWindowPresenter& made) {
                madeFor = &made;
                auto dialogs = std::make_unique<ProgramDialogs>(maps);
                madeDialogs = dialogs.get();
                return dialogs;
            }});
    }
    void start(const std::string& sections) {
        make(sections);
        presenter().start();
        // The erase of start-up is done by the first paint.
        presenter().paint(client, picture);
    }
    presenter::MainWindowPresenter& presenter() { return parts->presenter(); }
    std::vector<std::string> told() const { return messages.texts(); }

    test::TempFolder folder;
    std::unique_ptr<profile::Profile> profile;
    FakeDialogView view;
    FakeShell shell;
    DetailedMessages messages;
    FakeTimers timers;
    test::ManualDispatcher dispatcher;
    std::atomic<int> renders = 0;
    presenter::MainWindowPresenter* madeFor = nullptr;
    ProgramDialogs* madeDialogs = nullptr;
    std::unique_ptr<presenter::MainWindowParts> parts;
};

TEST_F(MainWindowPartsTest, TheDialogsAreMadeForThePresenterAndItsMaps) {
    make("");
    EXPECT_EQ(madeFor, &presenter());
    EXPECT_EQ(&parts->dialogs(), madeDialogs);
    station::StationSettings station;
    station.locator = "PM95vq";
    parts->dialogs().useStation(station);
    EXPECT_TRUE(parts->stationMaps().place().has_value());
}

TEST_F(MainWindowPartsTest, TheRotctlServerThatCannotListenIsToldWithItsOwnReason) {
    start("[Network]\nenabled=1\naddress=not-an-address\nport=4533\n");
    ASSERT_EQ(messages.told.size(), 2U);
    EXPECT_EQ(messages.told[1].text, text::Text(text::TextId::networkServerFailed));
    EXPECT_FALSE(messages.told[1].detail.empty());
}

TEST_F(MainWindowPartsTest, TheUdpListenerThatCannotOpenIsToldWithItsOwnReason) {
    start("[N1MM]\nenabled=1\naddress=not-an-address\n");
    ASSERT_EQ(messages.told.size(), 2U);
    EXPECT_EQ(messages.told[1].text, text::Text(text::TextId::udpListenerFailed));
    EXPECT_FALSE(messages.told[1].detail.empty());
    // None is open, and the title names none.
    EXPECT_EQ(shell.title.find("UDP"), std::string::npos) << shell.title;
}

TEST_F(MainWindowPartsTest, WithNothingEnabledNothingIsToldButThePort) {
    start("");
    EXPECT_EQ(told().size(), 1U);
}

TEST_F(MainWindowPartsTest, TheGeneratedMapTakesPrecedenceOverThePictureFileOnceDrawn) {
    start("[Station]\nlocator=PM95vq\nname=Tokyo\n[Map1]\ngenerate=1\nradius=20000\n");
    ASSERT_FALSE(presenter().eraseBackground());
    // Not drawn yet: the picture file meanwhile, while the map is drawn on the worker.
    const presenter::MapSource meanwhile = presenter().mapSource(client);
    EXPECT_EQ(meanwhile.generated, nullptr);
    EXPECT_EQ(meanwhile.pictureFile, "map1.jpg");
    const int repaints = shell.repaints;
    ASSERT_TRUE(dispatcher.runUntil([&] { return shell.repaints > repaints; }));
    // Of another shape than the picture: the repaint erases.
    EXPECT_TRUE(presenter().eraseBackground());

    const presenter::MapSource drawn = presenter().mapSource(client);
    ASSERT_NE(drawn.generated, nullptr);
    EXPECT_EQ(SideOf(drawn.generated), 400);
    EXPECT_TRUE(drawn.pictureFile.empty());
    EXPECT_TRUE(parts->stationMaps().isShownMapReady());

    // MAP2 generates nothing: its file.
    presenter().onMapSelected(1);
    const presenter::MapSource file = presenter().mapSource(client);
    EXPECT_EQ(file.generated, nullptr);
    EXPECT_EQ(file.pictureFile, "map2.jpg");
}

// Where the Sun's mark stands at the rim: the overlay's last operation, up or down.
geo::Point SunMark(const geo::MapScene& overlay) {
    return std::get<geo::StrokeCircle>(overlay.ops.back()).circle.centre;
}

TEST_F(MainWindowPartsTest, TheGreyLineMovesOnEveryMinuteWithoutTheMapDrawnAgain) {
    using namespace std::chrono;
    make("[Station]\nlocator=PM95vq\n[Map1]\ngenerate=1\nradius=20000\ngreyline=1\n"
         "[Map2]\ngenerate=1\nradius=3000\n");
    // The wall clock runs with the window's timers, from an equinox morning.
    const system_clock::time_point start = sys_days{2027y / March / 20} + 3h;
    parts->stationMaps().setWallClock([&] { return start + timers.now(); });
    timers.onTick([this](control::TimerId id) { presenter().onTimer(id); });
    presenter().start();
    presenter().paint(client, picture);
    ASSERT_TRUE(dispatcher.runUntil([&] { return presenter().mapSource(client).generated; }));
    presenter().paint(client, picture);
    const presenter::MapSource first = presenter().mapSource(client);
    ASSERT_NE(first.overlay, nullptr);
    EXPECT_EQ(first.overlay->side, 400);
    const geo::Point firstSun = SunMark(*first.overlay);
    ASSERT_EQ(renders, 1);

    // Paints within the minute show the same grey line.
    timers.advance(presenter::StationMaps::overlayRenewal - seconds(1));
    const int repaints = shell.repaints;
    EXPECT_EQ(SunMark(*presenter().mapSource(client).overlay), firstSun);

    timers.advance(seconds(1));
    EXPECT_EQ(shell.repaints, repaints + 1);
    EXPECT_FALSE(presenter().eraseBackground());
    const presenter::MapSource renewed = presenter().mapSource(client);
    EXPECT_EQ(renewed.generated, first.generated);
    EXPECT_NE(SunMark(*renewed.overlay), firstSun);
    EXPECT_EQ(renders, 1);

    // MAP2 has no grey line: nothing over it, and its minutes repaint nothing.
    presenter().onMapSelected(1);
    ASSERT_TRUE(dispatcher.runUntil([&] { return presenter().mapSource(client).generated; }));
    EXPECT_EQ(presenter().mapSource(client).overlay, nullptr);
    const int map2Repaints = shell.repaints;
    timers.advance(presenter::StationMaps::overlayRenewal);
    EXPECT_EQ(shell.repaints, map2Repaints);
}

TEST_F(MainWindowPartsTest, WhileAResizedMapIsDrawnItsGreyLineStretchesWithIt) {
    start("[Station]\nlocator=PM95vq\n[Map1]\ngenerate=1\nradius=20000\ngreyline=1\n");
    ASSERT_TRUE(dispatcher.runUntil([&] { return presenter().mapSource(client).generated; }));
    ASSERT_EQ(presenter().mapSource(client).overlay->side, 400);

    // A client area whose map square is 500 pixels.
    constexpr presenter::PixelSize larger{530, 593};
    const presenter::MapSource meanwhile = presenter().mapSource(larger);
    EXPECT_EQ(SideOf(meanwhile.generated), 400);
    ASSERT_NE(meanwhile.overlay, nullptr);
    EXPECT_EQ(meanwhile.overlay->side, 400);
    ASSERT_TRUE(dispatcher.runUntil(
        [&] { return SideOf(presenter().mapSource(larger).generated) == 500; }));
    EXPECT_EQ(presenter().mapSource(larger).overlay->side, 500);
}

// The grey line entry of the context menu; nothing when the menu has none.
std::optional<presenter::MenuItem> GreyLineEntry(const std::vector<presenter::MenuItem>& menu) {
    for (const presenter::MenuItem& item : menu) {
        if (item.id == presenter::MenuId::greyLine) {
            return item;
        }
    }
    return std::nullopt;
}

TEST_F(MainWindowPartsTest, TheMenuSwitchesTheGreyLineOfTheMapShownAndKeepsIt) {
    start("[Station]\nlocator=PM95vq\n[Map1]\ngenerate=1\nradius=20000\n");
    ASSERT_TRUE(dispatcher.runUntil([&] { return presenter().mapSource(client).generated; }));
    EXPECT_EQ(presenter().mapSource(client).overlay, nullptr);
    const std::optional<presenter::MenuItem> off = GreyLineEntry(presenter().menu());
    ASSERT_TRUE(off.has_value());
    EXPECT_EQ(off->text, text::Text(text::TextId::menuGreyLine));
    EXPECT_FALSE(off->checked);

    const int repaints = shell.repaints;
    presenter().onMenu(presenter::MenuId::greyLine);
    EXPECT_EQ(shell.repaints, repaints + 1);
    EXPECT_TRUE(GreyLineEntry(presenter().menu())->checked);
    EXPECT_NE(presenter().mapSource(client).overlay, nullptr);
    EXPECT_EQ(profile->readInt(profile::keys::mapGreyLine[0]), 1);
    EXPECT_EQ(profile->readInt(profile::keys::mapGreyLine[1]), 0);
    EXPECT_EQ(renders, 1);

    presenter().onMenu(presenter::MenuId::greyLine);
    EXPECT_FALSE(GreyLineEntry(presenter().menu())->checked);
    EXPECT_EQ(presenter().mapSource(client).overlay, nullptr);
    EXPECT_EQ(profile->readInt(profile::keys::mapGreyLine[0]), 0);

    // MAP2 shows its picture file: no grey line to switch.
    presenter().onMapSelected(1);
    EXPECT_FALSE(GreyLineEntry(presenter().menu()).has_value());
}

TEST_F(MainWindowPartsTest, AMapThatCannotBeDrawnIsToldAndItsFileShows) {
    start("[Station]\nlocator=PM95vq\n[Map1]\ngenerate=1\nradius=999\n");
    EXPECT_EQ(presenter().mapSource(client).pictureFile, "map1.jpg");
    ASSERT_TRUE(dispatcher.runUntil([&] { return messages.told.size() == 2; }));
    EXPECT_EQ(messages.told[1],
              (ToldWarning{std::string(text::Text(text::TextId::generatedMapFailed)),
                           "countries-10m.json: not found"}));
    EXPECT_TRUE(presenter().eraseBackground());
    const presenter::MapSource source = presenter().mapSource(client);
    EXPECT_EQ(source.generated, nullptr);
    EXPECT_EQ(source.pictureFile, "map1.jpg");
}

TEST_F(MainWindowPartsTest, AProfileThatCannotBeWrittenIsToldOnceOnTheWindowThread) {
    // A folder that is a file refuses every writer.
    std::ofstream(folder.path() / "blocker") << "x";
    const std::filesystem::path file = folder.path() / "blocker" / "quelvo.ini";
    make("", file);
    presenter().onMapSelected(2);
    presenter().onMapSelected(1);
    EXPECT_TRUE(messages.told.empty());
    dispatcher.runPending();
    ASSERT_EQ(messages.told.size(), 1U);
    EXPECT_EQ(messages.told[0].text, text::Text(text::TextId::profileNotWritten));
    EXPECT_EQ(messages.told[0].detail.rfind(file.string() + ": ", 0), 0U);
}

} // namespace
} // namespace quelvo::testing
