// The main window driving a Hamlib rotator through a fake controller link: every command
// source reaches the controller, the title tells its state, and closing closes it.

#include "dialog/MainTemplate.h"
#include "presenter/map/MapGeometry.h"
#include "tests/core/presenter/MainWindowRig.h"
#include "tests/core/rotator/FakeControllerLink.h"
#include "text/TextFormat.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quelvo {
namespace {

namespace id = dialog::mainId;
using namespace std::chrono_literals;
using presenter::MenuId;
using Calls = std::vector<std::string>;

constexpr presenter::PixelSize picture{400, 400};
constexpr presenter::PixelSize client{430, 493};

class MainWindowRotatorTest : public ::testing::Test {
protected:
    void start(const std::string& profileText) {
        rig = std::make_unique<testing::MainWindowRig>(profileText);
        rig->presenter->setControllerLinkFactory([this](rotator::ControllerLink::Events given) {
            events = std::move(given);
            return std::make_unique<testing::FakeControllerLink>(calls);
        });
        rig->presenter->start();
    }
    void startOpened() {
        start("[Rotator]\ndriver=hamlib\nmodel=603\nport=/dev/pts/7\n[Park]\nbearing=200\n"
              "[Presets]\nname1=EU\nplace1=315\n");
        events.opened(testing::FullCaps());
        events.position(100.0);
        calls.clear();
    }
    presenter::MainWindowPresenter& presenter() { return *rig->presenter; }

    // Before the rig: the presenter closes its controller when it goes.
    Calls calls;
    rotator::ControllerLink::Events events;
    std::unique_ptr<testing::MainWindowRig> rig;
};

TEST_F(MainWindowRotatorTest, WithoutTheSectionTheUnitDrivesAndNoControllerIsMade) {
    start("[Settings]\ncom_p=1\n");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(presenter().hamlibRotator(), nullptr);
    EXPECT_TRUE(rig->timers.isRunning(control::TimerId::heartbeat));
}

TEST_F(MainWindowRotatorTest, StartUpOpensTheControllerAndTheTitleFollowsIt) {
    start("[Rotator]\ndriver=hamlib\nmodel=603\nport=/dev/pts/7\n");
    EXPECT_EQ(calls, Calls{"open /dev/pts/7"});
    EXPECT_EQ(rig->shell.title, "Quelvo - " +
                                    text::FormatText(text::TextId::rotatorModelNumber, 603) +
                                    " (/dev/pts/7) closed");
    events.opened(testing::FullCaps());
    EXPECT_EQ(rig->shell.title, "Quelvo - Yaesu GS-232B (/dev/pts/7) open");
    EXPECT_EQ(rig->view.text(id::vLine), "Yaesu GS-232B");
    events.position(123.4);
    EXPECT_EQ(rig->view.text(id::direction), "direction=123 (123.4)");
    events.failed("応答がありません");
    EXPECT_EQ(rig->shell.title,
              "Quelvo - Yaesu GS-232B (/dev/pts/7) reconnecting: 応答がありません");
    EXPECT_EQ(rig->view.text(id::rLine), "応答がありません");
}

TEST_F(MainWindowRotatorTest, ButtonsKeysClicksParkAndPresetsReachTheController) {
    startOpened();
    presenter().onButton(id::right);
    presenter().onButton(id::stop);
    presenter().onButton(id::left);
    EXPECT_TRUE(presenter().onKey(presenter::MainWindowPresenter::Key::escape));
    EXPECT_EQ(calls, (Calls{"move 16 after 0", "stop", "move 8 after 0", "stop"}));

    calls.clear();
    presenter().paint(client, picture);
    const presenter::PixelPoint centre = presenter::MapCentre({400, 400});
    EXPECT_EQ(presenter().onClick({centre.x + 100, centre.y}),
              text::FormatText(text::TextId::rotatorGoToStatus, 90));
    presenter().onMenu(MenuId::park);
    presenter().onMenu(MenuId::preset, 0);
    EXPECT_EQ(calls, (Calls{"set 90", "set 200", "set 315"}));

    calls.clear();
    presenter().onButton(id::nudgeRight);
    rig->timers.advance(300ms);
    EXPECT_EQ(calls, (Calls{"move 16 after 0", "stop"}));
}

TEST_F(MainWindowRotatorTest, NetworkClientsSeeTheControllersLimitsAndTurnIt) {
    startOpened();
    rotator::Rotator& rotator = presenter().rotator();
    EXPECT_EQ(rotator.limits().model, 603);
    EXPECT_EQ(rotator.limits().maxAzimuth, 450.0);
    EXPECT_EQ(rotator.turnTo(45.0), rotator::rprtOk);
    EXPECT_EQ(calls, Calls{"set 45"});
}

TEST_F(MainWindowRotatorTest, TheServersGoTosAreSteppedAndTheStopButtonEndsTheStream) {
    startOpened();
    rotator::Rotator& servers = presenter().rotator();
    const auto sent = [this] {
        Calls commands;
        for (const auto& call : calls) {
            if (call != "read") {
                commands.push_back(call);
            }
        }
        return commands;
    };
    // A tracker's requests a second apart: the first two as they come, the third within the
    // tolerance of where the controller says it stands.
    for (const double bearing : {100.5, 101.0, 101.5}) {
        EXPECT_EQ(servers.turnTo(bearing), rotator::rprtOk);
        events.position(bearing - 0.5);
        rig->timers.advance(1s);
    }
    EXPECT_EQ(sent(), (Calls{"set 100.5", "set 101"}));
    EXPECT_TRUE(rig->timers.isRunning(control::TimerId::tracking));

    presenter().onButton(id::stop);
    EXPECT_FALSE(rig->timers.isRunning(control::TimerId::tracking));
    rig->timers.advance(1s);
    EXPECT_EQ(servers.turnTo(102.0), rotator::rprtOk);
    EXPECT_EQ(sent(), (Calls{"set 100.5", "set 101", "stop", "set 102"})) << "a new stream";
}

// Following the Sun from Tokyo at noon on 2026-06-21, on the fake clock.
class MainWindowTrackingTest : public MainWindowRotatorTest {
protected:
    static constexpr const char* station = "[Station]\nlat=35.68\nlon=139.69\n";
    void startFollowing(const std::string& more = {}) {
        start(std::string("[Rotator]\ndriver=hamlib\nmodel=603\nport=/dev/pts/7\n[Park]\n"
                          "bearing=200\n[Presets]\nname1=EU\nplace1=315\n") +
              station + more);
        const auto noon = std::chrono::sys_days{std::chrono::year{2026} / 6 / 21} + 3h;
        presenter().setClock([this, noon] { return noon + rig->timers.now(); });
        events.opened(testing::FullCaps());
        events.position(180.0);
        calls.clear();
        presenter().onMenu(MenuId::trackSun);
    }
    // The go-tos sent: a controller that does not move is stopped by its stall check too.
    Calls sets() const {
        Calls commands;
        for (const auto& call : calls) {
            if (call.starts_with("set ")) {
                commands.push_back(call);
            }
        }
        return commands;
    }
    bool following() const { return rig->timers.isRunning(control::TimerId::bodyTracking); }
    bool sunChecked() {
        for (const auto& item : presenter().menu()) {
            if (item.id == MenuId::trackSun) {
                return item.checked;
            }
        }
        return false;
    }
};

TEST_F(MainWindowTrackingTest, TheSunIsFollowedInStepsWithTheTitleAndTheEntryChecked) {
    startFollowing("[Tracking]\ntolerance=3\ninterval=2\n");
    EXPECT_EQ(rig->shell.title, "Quelvo - Yaesu GS-232B (/dev/pts/7) open - 太陽を追尾中");
    EXPECT_TRUE(sunChecked());
    // The controller gets where it is sent at once.
    for (int second = 0; second < 30; ++second) {
        if (const Calls turns = sets(); !turns.empty()) {
            events.position(std::stod(turns.back().substr(4)));
        }
        rig->timers.advance(1s);
    }
    // The Sun creeps less than the tolerance in half a minute: the two go-tos of any row of
    // requests, not one a second.
    const Calls turns = sets();
    ASSERT_EQ(turns.size(), 2u) << ::testing::PrintToString(turns);
    EXPECT_TRUE(turns.front().starts_with("set 1")) << turns.front();
    presenter().onMenu(MenuId::trackSun);
    EXPECT_FALSE(following()) << "the checked entry again ends it";
    EXPECT_FALSE(sunChecked());
    EXPECT_EQ(rig->shell.title, "Quelvo - Yaesu GS-232B (/dev/pts/7) open");
}

TEST_F(MainWindowTrackingTest, TheOffsetTurnsTheAntennaAwayFromTheSun) {
    startFollowing("[Tracking]\noffset=90\n");
    ASSERT_FALSE(sets().empty());
    EXPECT_TRUE(sets().front().starts_with("set 2")) << sets().front() << ": about 270";
}

TEST_F(MainWindowTrackingTest, TheMoonsEntryTakesOverFromTheSun) {
    startFollowing();
    presenter().onMenu(MenuId::trackMoon);
    EXPECT_TRUE(following());
    EXPECT_FALSE(sunChecked());
    EXPECT_EQ(rig->shell.title, "Quelvo - Yaesu GS-232B (/dev/pts/7) open - 月を追尾中");
}

TEST_F(MainWindowTrackingTest, WithoutAStationItIsRefusedWithTheWarning) {
    start("[Rotator]\ndriver=hamlib\nmodel=603\nport=/dev/pts/7\n");
    presenter().onMenu(MenuId::trackMoon);
    EXPECT_FALSE(following());
    EXPECT_EQ(rig->messages.texts(), std::vector{std::string(text::Text(text::TextId::noStation))});
}

struct EndingRow {
    const char* name;
    std::function<void(MainWindowTrackingTest&, presenter::MainWindowPresenter&)> act;
};

class FollowingEnds : public MainWindowTrackingTest,
                      public ::testing::WithParamInterface<EndingRow> {};

TEST_P(FollowingEnds, ByAnyOtherCommand) {
    startFollowing();
    ASSERT_TRUE(following());
    GetParam().act(*this, presenter());
    EXPECT_FALSE(following());
    EXPECT_EQ(rig->shell.title, "Quelvo - Yaesu GS-232B (/dev/pts/7) open");
    calls.clear();
    rig->timers.advance(5s);
    EXPECT_TRUE(sets().empty()) << ::testing::PrintToString(sets());
}

using Presenter = presenter::MainWindowPresenter;
INSTANTIATE_TEST_SUITE_P(
    Rows, FollowingEnds,
    ::testing::Values(
        EndingRow{"Stop", [](auto&, Presenter& p) { p.onButton(id::stop); }},
        EndingRow{"Escape", [](auto&, Presenter& p) { p.onKey(Presenter::Key::escape); }},
        EndingRow{"Help", [](auto&, Presenter& p) { p.onButton(id::help); }},
        EndingRow{"Nudge", [](auto&, Presenter& p) { p.onButton(id::nudgeLeft); }},
        EndingRow{"Click",
                  [](auto&, Presenter& p) {
                      p.paint(client, picture);
                      const presenter::PixelPoint centre = presenter::MapCentre({400, 400});
                      p.onClick({centre.x + 100, centre.y});
                  }},
        EndingRow{"Preset", [](auto&, Presenter& p) { p.onMenu(MenuId::preset, 0); }},
        EndingRow{"Park", [](auto&, Presenter& p) { p.onMenu(MenuId::park); }},
        EndingRow{"ClientsGoTo", [](auto&, Presenter& p) { p.rotator().turnTo(10.0); }},
        EndingRow{"ClientsStop", [](auto&, Presenter& p) { p.rotator().stop(); }},
        EndingRow{"Closing", [](auto&, Presenter& p) { p.shutdown(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowRotatorTest, TheRotatorDialogSwitchesTheDriverWithTheServersPaused) {
    start("[Settings]\ncom_p=1\n");
    rig->server.calls.clear();
    rotator::RotatorSettings hamlib{rotator::Driver::hamlib, 603, "/dev/pts/7", 9600, 0.0};
    rig->shell.rotatorAnswer = hamlib;
    presenter().onMenu(MenuId::rotatorSettings);
    EXPECT_EQ(calls, Calls{"open /dev/pts/7"});
    ASSERT_NE(presenter().hamlibRotator(), nullptr);
    events.opened(testing::FullCaps());
    EXPECT_EQ(presenter().rotator().limits().model, 603) << "the servers' rotator follows";
    ASSERT_FALSE(rig->server.calls.empty());
    EXPECT_EQ(rig->server.calls.front(), "close") << "closed while the driver changed";

    calls.clear();
    presenter().onMenu(MenuId::rotatorSettings);
    EXPECT_TRUE(calls.empty()) << "the same settings leave it as it is";
    rig->shell.rotatorAnswer = rotator::RotatorSettings{};
    presenter().onMenu(MenuId::rotatorSettings);
    EXPECT_EQ(calls, Calls{"close"});
    EXPECT_EQ(presenter().hamlibRotator(), nullptr);
    EXPECT_EQ(presenter().rotator().limits().model, 1);
    EXPECT_TRUE(rig->timers.isRunning(control::TimerId::heartbeat)) << "the unit's watchdog again";
}

TEST_F(MainWindowRotatorTest, ClosingStopsAndClosesTheController) {
    startOpened();
    presenter().onButton(id::right);
    presenter().shutdown();
    EXPECT_EQ(calls, (Calls{"move 16 after 0", "close"}));
    EXPECT_FALSE(rig->timers.isRunning(control::TimerId::poll));
}

} // namespace
} // namespace quelvo
