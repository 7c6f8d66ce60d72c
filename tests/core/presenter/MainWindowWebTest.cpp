// The main window and its web remote: served only when its settings ask, the watchers in the
// title, what the pages are shown, and the page's commands on the window's own rotator.

#include "tests/core/presenter/MainWindowRig.h"
#include "tests/core/rotator/FakeControllerLink.h"
#include "text/TextFormat.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quelvo {
namespace {

using Calls = std::vector<std::string>;

constexpr const char* hamlib = "[Rotator]\ndriver=hamlib\nmodel=603\nport=/dev/pts/7\n";

class MainWindowWebTest : public ::testing::Test {
protected:
    void start(const std::string& profileText) {
        rig = std::make_unique<testing::MainWindowRig>(std::string(hamlib) + profileText);
        rig->presenter->setControllerLinkFactory([this](rotator::ControllerLink::Events given) {
            events = std::move(given);
            return std::make_unique<testing::FakeControllerLink>(calls);
        });
        rig->presenter->start();
        events.opened(testing::FullCaps());
        events.position(100.0);
        calls.clear();
    }
    presenter::MainWindowPresenter& presenter() { return *rig->presenter; }
    std::string title() const { return rig->shell.title; }

    Calls calls;
    rotator::ControllerLink::Events events;
    std::unique_ptr<testing::MainWindowRig> rig;
};

TEST_F(MainWindowWebTest, WithoutItsSettingsNothingIsServedAndTheTitleIsAsEver) {
    start("");
    EXPECT_EQ(rig->web.calls, Calls{"close"});
    EXPECT_TRUE(rig->web.shown.empty());
    EXPECT_EQ(title(), "Quelvo - Yaesu GS-232B (/dev/pts/7) open");
}

TEST_F(MainWindowWebTest, ServingShowsTheWatchersAndHandsThePagesWhatTheWindowShows) {
    start("[Web]\nenabled=1\nport=8090\n[Park]\nbearing=200\n"
          "[Presets]\nname1=EU\nplace1=315\nname3=\nplace3=45\n");
    EXPECT_EQ(rig->web.calls, (Calls{"close", "listen:8090"}));
    const std::string watching = text::FormatText(text::TextId::titleWebWatchers, 0);
    EXPECT_EQ(title(), "Quelvo - Yaesu GS-232B (/dev/pts/7) open" + watching);
    presenter().onWebWatchers(2);
    EXPECT_EQ(title(), "Quelvo - Yaesu GS-232B (/dev/pts/7) open" +
                           text::FormatText(text::TextId::titleWebWatchers, 2));

    events.position(123.4);
    ASSERT_FALSE(rig->web.shown.empty());
    const web::RemoteState& state = rig->web.shown.back();
    EXPECT_DOUBLE_EQ(state.bearing, 123.4);
    EXPECT_EQ(state.link, "open");
    EXPECT_EQ(state.title, title());
    EXPECT_TRUE(state.park);
    EXPECT_EQ(state.presets, (std::vector<web::RemotePreset>{{1, "EU"}, {3, "45"}}));

    EXPECT_EQ(state.map, 1);
    presenter().onMapSelected(2);
    EXPECT_EQ(rig->web.shown.back().map, 3) << "the page draws the map shown";

    events.failed("応答がありません");
    EXPECT_EQ(rig->web.shown.back().link, "reconnecting");
}

TEST_F(MainWindowWebTest, AServerThatCannotStartIsToldAndLeftOutOfTheTitle) {
    rig = std::make_unique<testing::MainWindowRig>(std::string(hamlib) + "[Web]\nenabled=1\n");
    rig->web.refuses = true;
    rig->presenter->setControllerLinkFactory([this](rotator::ControllerLink::Events given) {
        events = std::move(given);
        return std::make_unique<testing::FakeControllerLink>(calls);
    });
    rig->presenter->start();
    ASSERT_FALSE(rig->messages.told.empty());
    EXPECT_EQ(rig->messages.told.back(),
              (testing::ToldWarning{std::string(text::Text(text::TextId::webServerFailed)),
                                    "port in use"}));
    EXPECT_EQ(title().find(" - Web"), std::string::npos) << title();
}

TEST_F(MainWindowWebTest, NewSettingsRestartTheServerAndClosingTheWindowEndsIt) {
    start("");
    rig->profile->writeInt(profile::keys::webEnabled, 1);
    presenter().restartWebServer();
    EXPECT_EQ(rig->web.calls, (Calls{"close", "close", "listen:8073"}));
    presenter().shutdown();
    EXPECT_EQ(rig->web.calls.back(), "close");
}

TEST_F(MainWindowWebTest, ThePagesCommandsTurnTheWindowsRotator) {
    start("[Park]\nbearing=200\n[Presets]\nname2=JA\nplace2=45\n");
    web::RemoteCommands& commands = presenter().webCommands();
    commands.turnTo(123.4);
    EXPECT_EQ(calls, Calls{"set 123.4"});
    commands.stop();
    commands.park();
    commands.preset(2);
    EXPECT_EQ(calls, (Calls{"set 123.4", "stop", "set 200", "set 45"}));
    commands.move(web::Direction::right);
    EXPECT_EQ(calls.back(), "move 16 after 200");

    EXPECT_TRUE(commands.preset(1).failed) << "no first preset";
    EXPECT_TRUE(commands.preset(11).failed);
    const web::CommandResult noStation = commands.turnToPlace("PM95vq");
    EXPECT_TRUE(noStation.failed);
    EXPECT_EQ(noStation.text, text::Text(text::TextId::noStation));
}

} // namespace
} // namespace quelvo
