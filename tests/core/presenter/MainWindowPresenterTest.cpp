// The main window's behaviour on its presenter: a fake view and shell, the fake clock, a real
// profile on disk, and for what reaches the unit, the simulated unit on a real
// pseudo-terminal.

#include "dialog/MainTemplate.h"
#include "geo/Locator.h"
#include "geo/Paths.h"
#include "presenter/main/MainWindowMenu.h"
#include "profile/ProfileKeys.h"
#include "sim/SimulatedUnit.h"
#include "tests/core/presenter/MainWindowRig.h"
#include "tests/support/LanguageInUse.h"
#include "tests/support/WaitUntil.h"
#include "text/CurrentLanguage.h"
#include "text/TextFormat.h"
#include "text/Texts.h"
#include "web/PasswordHash.h"
#include "web/WebSettings.h"

#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>

namespace quelvo::testing {
namespace {

using namespace std::chrono_literals;
namespace id = dialog::mainId;

// Linear equation bearing = 0.3515625 x AD (AD 256 is 90 degrees), polled every 100 ms, the
// placement 640 x 480 at (100, 50). COM20, which no device of the machine running the tests
// is given: start-up finds no port; COM2 is the simulated unit.
std::string ProfileText(int comPort, const std::string& settings = {},
                        const std::string& sections = {}) {
    return "[Settings]\ncom_p=" + std::to_string(comPort) +
           "\nmainleft=100\nmaintop=50\nmainright=740\nmainbottom=530\n" + settings +
           "[Read]\nperiod=1\n[EQU]\na0=0\na1=0.3515625\n[CompenEquation]\nN=0\n"
           "[AZ]\nmin=0\nmax=1023\n" +
           sections;
}
constexpr int noPort = 19;

// The map picture's natural size in every paint below: square, drawn 400 x 400 in 430 x 493.
constexpr presenter::PixelSize picture{400, 400};
constexpr presenter::PixelSize client{430, 493};

std::string PortFailed() {
    return "COMポートが開けませんでした";
}

class MainWindowPresenterTest : public ::testing::Test {
protected:
    void start(const std::string& settings = {}, const std::string& sections = {}) {
        rig_ = std::make_unique<MainWindowRig>(ProfileText(noPort, settings, sections));
        rig_->presenter->start();
    }

    // Started against the simulated unit as COM2, once the stop of start-up has arrived.
    void startWithUnit() {
        rig_ = std::make_unique<MainWindowRig>(ProfileText(1));
        sim::UnitConfig config;
        config.motor.curve = sim::AdCurve::linear;
        config.motor.speedDegreesPerSecond = 30;
        config.motor.noiseAd = 0;
        config.link = rig_->folder.path() / "unit";
        unit_ = std::make_unique<sim::SimulatedUnit>(config);
        ASSERT_TRUE(unit_->start()) << unit_->errorText();
        rig_->presenter->setDeviceOverride("COM2", unit_->linkPath());
        rig_->presenter->start();
        ASSERT_TRUE(received('A', 1));
    }

    bool received(char letter, std::uint64_t count) const {
        return test::WaitUntil([&] { return unit_->snapshot().count(letter) >= count; }) &&
               unit_->snapshot().count(letter) == count;
    }

    presenter::MainWindowPresenter& presenter() { return *rig_->presenter; }
    control::MainState& state() { return rig_->presenter->state(); }

    std::unique_ptr<MainWindowRig> rig_;
    std::unique_ptr<sim::SimulatedUnit> unit_;
};

TEST_F(MainWindowPresenterTest, StartUpPlacesShowsPollsAndWatchesTheLink) {
    start();
    EXPECT_EQ(rig_->shell.placed, (presenter::ScreenRect{100, 50, 640, 480}));
    EXPECT_EQ(rig_->shell.shown, 1);
    EXPECT_EQ(rig_->messages.texts(), std::vector<std::string>{PortFailed()});
    EXPECT_EQ(rig_->shell.title, "Quelvo - COM20 closed");
    for (const control::TimerId timer :
         {control::TimerId::poll, control::TimerId::reconnect, control::TimerId::heartbeat}) {
        EXPECT_TRUE(rig_->timers.isRunning(timer)) << static_cast<int>(timer);
    }
    EXPECT_EQ(rig_->timers.due(control::TimerId::poll), 100ms);
    EXPECT_EQ(rig_->timers.due(control::TimerId::reconnect), 2s);
    EXPECT_EQ(rig_->timers.due(control::TimerId::heartbeat), 1s);
    EXPECT_EQ(rig_->view.focused(), id::stop);
    EXPECT_TRUE(presenter().eraseBackground());
    EXPECT_EQ(rig_->server.calls, std::vector<std::string>{"close"});
    EXPECT_EQ(rig_->shell.stations.size(), 1U);
}

struct SelectorRow {
    const char* name;
    const char* stored;
    int mapIndex;
    int checkedId;
};

class StoredMap : public MainWindowPresenterTest,
                  public ::testing::WithParamInterface<SelectorRow> {};

TEST_P(StoredMap, ChecksItsButtonAndKeepsTheIndex) {
    start(GetParam().stored);
    EXPECT_EQ(state().mapIndex, GetParam().mapIndex);
    EXPECT_EQ(rig_->view.checkedIds(), std::set<int>{GetParam().checkedId});
}

INSTANTIATE_TEST_SUITE_P(Rows, StoredMap,
                         ::testing::Values(SelectorRow{"None", "", 0, id::map1},
                                           SelectorRow{"Map3", "map=2\n", 2, id::map3},
                                           SelectorRow{"OutOfRange", "map=5\n", 5, id::map1},
                                           SelectorRow{"Negative", "map=-1\n", -1, id::map1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowPresenterTest, CaptionsComeFromTheProfileCutToTheirBytes) {
    std::string longCaption;
    for (int i = 0; i < 30; ++i) {
        longCaption += "地";
    }
    start({}, "[STR]\nMAP1=\nMAP3=" + longCaption + "\n");
    EXPECT_EQ(rig_->view.text(id::map1), "");
    EXPECT_EQ(rig_->view.text(id::map2), "MAP2");
    // 63 bytes hold 21 of the three-byte characters.
    EXPECT_EQ(rig_->view.text(id::map3), longCaption.substr(0, 63));
}

TEST_F(MainWindowPresenterTest, ClosingDuringTheFailureMessageEndsStartUp) {
    rig_ = std::make_unique<MainWindowRig>(ProfileText(noPort));
    rig_->messages.whileShown = [this] { presenter().shutdown(); };
    presenter().start();
    EXPECT_EQ(rig_->messages.texts(), std::vector<std::string>{PortFailed()});
    for (const control::TimerId timer :
         {control::TimerId::poll, control::TimerId::versionRequest, control::TimerId::reconnect}) {
        EXPECT_FALSE(rig_->timers.isRunning(timer)) << static_cast<int>(timer);
    }
    EXPECT_FALSE(presenter().running());
}

struct ShutdownRow {
    const char* name;
    std::optional<presenter::ScreenRect> restored;
    presenter::ScreenRect stored;
};

class Shutdown : public MainWindowPresenterTest,
                 public ::testing::WithParamInterface<ShutdownRow> {};

TEST_P(Shutdown, StoresTheRestoredRectangleAndEndsEverything) {
    start();
    rig_->shell.restored = GetParam().restored;
    rig_->server.calls.clear();
    presenter().shutdown();
    EXPECT_EQ(presenter::ReadPlacement(profile::Profile(rig_->folder.path() / "quelvo.ini")),
              GetParam().stored);
    EXPECT_EQ(rig_->timers.nextDue(), std::nullopt);
    EXPECT_EQ(rig_->server.calls, std::vector<std::string>{"close"});
    EXPECT_EQ(presenter().link().state(), link::LinkState::closed);
    // Once only.
    presenter().shutdown();
    EXPECT_EQ(rig_->server.calls.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Rows, Shutdown,
                         ::testing::Values(ShutdownRow{"Moved",
                                                       presenter::ScreenRect{120, 60, 500, 400},
                                                       {120, 60, 500, 400}},
                                           ShutdownRow{
                                               "Minimised", std::nullopt, {100, 50, 640, 480}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ButtonRow {
    const char* name;
    int button;
    char letter;
    // The timer the button leaves running.
    control::TimerId timer;
};

class Button : public MainWindowPresenterTest, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(Button, SendsItsCommandToTheUnit) {
    startWithUnit();
    presenter().onButton(GetParam().button);
    const std::uint64_t before = GetParam().letter == 'A' ? 1 : 0;
    EXPECT_TRUE(received(GetParam().letter, before + 1));
    EXPECT_TRUE(rig_->timers.isRunning(GetParam().timer));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Button,
    ::testing::Values(ButtonRow{"Right", id::right, 'R', control::TimerId::stall},
                      ButtonRow{"Left", id::left, 'L', control::TimerId::stall},
                      ButtonRow{"Stop", id::stop, 'A', control::TimerId::poll},
                      ButtonRow{"NudgeRight", id::nudgeRight, 'R', control::TimerId::nudge},
                      ButtonRow{"NudgeLeft", id::nudgeLeft, 'L', control::TimerId::nudge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowPresenterTest, WithoutAPortTheTurnButtonsDoNothing) {
    start();
    presenter().onButton(id::right);
    EXPECT_EQ(state().motionState, control::stopped);
    EXPECT_FALSE(rig_->timers.isRunning(control::TimerId::stall));
}

TEST_F(MainWindowPresenterTest, EscapeStopsAndEnterDoesNothingBothTaken) {
    startWithUnit();
    EXPECT_TRUE(presenter().onKey(presenter::MainWindowPresenter::Key::enter));
    EXPECT_TRUE(presenter().onKey(presenter::MainWindowPresenter::Key::escape));
    EXPECT_TRUE(received('A', 2));
    EXPECT_EQ(unit_->snapshot().count('R') + unit_->snapshot().count('L'), 0U);
}

TEST_F(MainWindowPresenterTest, TimersReachThePollTheLinkAndTheReaderEvents) {
    startWithUnit();
    // The poll, then the V and I requests once each.
    rig_->timers.advance(1s);
    EXPECT_TRUE(test::WaitUntil([&] { return unit_->snapshot().count('C') >= 2; }));
    EXPECT_TRUE(received('V', 1));
    EXPECT_TRUE(received('I', 1));
    // The reader's lines reach the boxes only through the hand-off to the window's thread.
    EXPECT_TRUE(test::WaitUntil([&] {
        rig_->dispatcher.runAll();
        return rig_->view.text(id::rLine) == "R stop" && !presenter().vLineText().empty();
    }));
    EXPECT_EQ(rig_->view.text(id::vLine), "V1.00");
    EXPECT_EQ(presenter().vLineText(), "V1.00\n");
    EXPECT_EQ(presenter().rLineText(), "R stop\n");
    EXPECT_EQ(rig_->view.text(id::direction).rfind("direction=", 0), 0U);
    EXPECT_EQ(rig_->shell.title, "Quelvo - COM2 (" + unit_->linkPath().string() + ") open");
}

TEST_F(MainWindowPresenterTest, HungUpLinkReconnectsOnItsTimer) {
    startWithUnit();
    const std::string device = unit_->linkPath().string();
    unit_->hangUp();
    EXPECT_TRUE(test::WaitUntil([&] {
        rig_->dispatcher.runAll();
        return rig_->shell.title == "Quelvo - COM2 (" + device + ") reconnecting";
    }));
    ASSERT_TRUE(unit_->reappear());
    rig_->timers.advance(2s);
    EXPECT_TRUE(test::WaitUntil([&] {
        rig_->dispatcher.runAll();
        return rig_->shell.title == "Quelvo - COM2 (" + device + ") open";
    }));
}

TEST_F(MainWindowPresenterTest, ClickOnTheMapTurnsTowardItsBearing) {
    startWithUnit();
    EXPECT_TRUE(test::WaitUntil([&] {
        rig_->timers.advance(100ms);
        return state().currentAd > 500;
    }));
    presenter().paint(client, picture);
    const presenter::PixelPoint centre = presenter::MapCentre({400, 400});
    // Straight right of the centre: 90 degrees, which the equation puts at AD 256 only.
    EXPECT_EQ(presenter().onClick({centre.x + 100, centre.y}), "角度:90 AD:256");
    EXPECT_EQ(rig_->view.text(id::status), "角度:90 AD:256");
    EXPECT_EQ(state().targetAd, 256);
    EXPECT_TRUE(received('L', 1));
    EXPECT_TRUE(rig_->timers.isRunning(control::TimerId::fallingWatch));
}

TEST_F(MainWindowPresenterTest, ClickOutsideTheDrawnMapDoesNothing) {
    start();
    presenter().paint(client, picture);
    rig_->view.setText(id::status, "before");
    EXPECT_EQ(presenter().onClick({5, 5}), "");
    EXPECT_EQ(presenter().onClick({presenter::mapLeft + 400, presenter::mapTop + 10}), "");
    EXPECT_EQ(rig_->view.text(id::status), "before");
}

struct PaintRow {
    const char* name;
    presenter::PixelSize client;
    std::optional<presenter::PixelSize> picture;
    bool drawsPicture;
    presenter::PixelSize drawn; // the recorded size afterwards
    bool eraseAfterwards;       // the erase still requested afterwards
};

class Paint : public MainWindowPresenterTest, public ::testing::WithParamInterface<PaintRow> {};

TEST_P(Paint, RecordsTheDrawnSizeAndEndsTheErase) {
    start({}, "[Width]\nneedle=0\n[Color]\nneedle1=255\n");
    state().drawnMapWidth = 7;
    state().drawnMapHeight = 9;
    const presenter::MapPaint plan = presenter().paint(GetParam().client, GetParam().picture);
    EXPECT_TRUE(plan.erase);
    EXPECT_EQ(plan.pictureAt.has_value(), GetParam().drawsPicture);
    EXPECT_EQ(plan.needle.has_value(), GetParam().drawsPicture);
    EXPECT_EQ((presenter::PixelSize{state().drawnMapWidth, state().drawnMapHeight}),
              GetParam().drawn);
    EXPECT_EQ(presenter().eraseBackground(), GetParam().eraseAfterwards);
    EXPECT_EQ(presenter().paint(GetParam().client, GetParam().picture).erase,
              GetParam().eraseAfterwards);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Paint,
    ::testing::Values(PaintRow{"Picture", client, picture, true, {400, 400}, false},
                      // A missing map keeps the last size and the erase.
                      PaintRow{"NoPicture", client, std::nullopt, false, {7, 9}, true},
                      // No room: nothing drawn, size 0 x 0, the erase done.
                      PaintRow{"NoRoom", {30, 493}, picture, false, {0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowPresenterTest, NeedleFollowsTheBearingWithItsStoredLook) {
    start("map=1\n", "[Width]\nneedle=-4\n[Color]\nneedle2=255\n");
    state().currentBearing = 90;
    const presenter::MapPaint plan = presenter().paint(client, picture);
    ASSERT_TRUE(plan.needle.has_value());
    EXPECT_EQ(plan.pictureAt, (presenter::PixelPoint{presenter::mapLeft, presenter::mapTop}));
    EXPECT_EQ(plan.pictureSize, (presenter::PixelSize{400, 400}));
    EXPECT_EQ(plan.needle->start, (presenter::PixelPoint{215, 278}));
    EXPECT_EQ(plan.needle->end, (presenter::PixelPoint{415, 278}));
    EXPECT_EQ(plan.needle->width, 1);
    EXPECT_EQ(plan.needle->colorRef, 255);
    EXPECT_EQ(presenter().mapFileName(), "map2.jpg");
}

TEST_F(MainWindowPresenterTest, MapSelectorStoresTheMapAndErases) {
    start();
    presenter().paint(client, picture);
    const int repaints = rig_->shell.repaints;
    presenter().onMapSelected(2);
    EXPECT_EQ(state().mapIndex, 2);
    EXPECT_TRUE(presenter().eraseBackground());
    EXPECT_EQ(rig_->shell.repaints, repaints + 1);
    EXPECT_EQ(rig_->profile->readInt(profile::keys::mapIndex), 2);
    EXPECT_EQ(presenter().mapFileName(), "map3.jpg");
}

TEST_F(MainWindowPresenterTest, ChangedMapAreaErasesAtTheNextPaint) {
    start();
    presenter().paint(client, picture);
    ASSERT_FALSE(presenter().eraseBackground());
    const int repaints = rig_->shell.repaints;
    presenter().onMapAreaChanged();
    EXPECT_EQ(rig_->shell.repaints, repaints + 1);
    EXPECT_TRUE(presenter().paint(client, picture).erase);
}

TEST_F(MainWindowPresenterTest, SettingsHooksMoveTheSelectionBothWays) {
    start("map=2\n");
    rig_->view.clearChecks();
    presenter().takeMapSelection();
    EXPECT_EQ(state().mapIndex, -1);
    state().mapIndex = 1;
    presenter().showMapSelection();
    EXPECT_EQ(rig_->view.checkedIds(), std::set<int>{id::map2});
    presenter().takeMapSelection();
    EXPECT_EQ(state().mapIndex, 1);
}

struct ClientsRow {
    const char* name;
    int count;
    const char* title;
};

class NetworkClients : public MainWindowPresenterTest,
                       public ::testing::WithParamInterface<ClientsRow> {};

TEST_P(NetworkClients, AreCountedInTheTitle) {
    start();
    presenter().onNetworkClients(GetParam().count);
    EXPECT_EQ(rig_->shell.title, GetParam().title);
    EXPECT_EQ(presenter().title(), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NetworkClients,
    ::testing::Values(ClientsRow{"None", 0, "Quelvo - COM20 closed"},
                      ClientsRow{"One", 1, "Quelvo - COM20 closed - rotctl 1 接続中"},
                      ClientsRow{"Three", 3, "Quelvo - COM20 closed - rotctl 3 接続中"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowPresenterTest, ServerThatCannotListenIsToldWithItsReason) {
    rig_ = std::make_unique<MainWindowRig>(
        ProfileText(noPort, {}, "[Network]\nenabled=1\nport=4533\n"));
    rig_->server.refuses = true;
    presenter().start();
    EXPECT_EQ(rig_->server.calls, (std::vector<std::string>{"close", "listen:4533"}));
    ASSERT_EQ(rig_->messages.told.size(), 2U);
    EXPECT_EQ(rig_->messages.told[1],
              (ToldWarning{std::string(text::Text(text::TextId::networkServerFailed)),
                           "address in use"}));
}

struct UdpRow {
    const char* name;
    const char* sections;
    std::vector<std::string> calls;
    const char* title;
};

class UdpListenersAtStart : public MainWindowPresenterTest,
                            public ::testing::WithParamInterface<UdpRow> {};

TEST_P(UdpListenersAtStart, OpenWhatIsEnabledAndShowInTheTitle) {
    rig_ = std::make_unique<MainWindowRig>(ProfileText(noPort, {}, GetParam().sections));
    presenter().start();
    EXPECT_EQ(rig_->udp.calls, GetParam().calls);
    EXPECT_EQ(rig_->shell.title, GetParam().title);
    rig_->udp.calls.clear();
    presenter().shutdown();
    EXPECT_EQ(rig_->udp.calls, std::vector<std::string>{"close"});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UdpListenersAtStart,
    ::testing::Values(UdpRow{"Off", "", {"close"}, "Quelvo - COM20 closed"},
                      UdpRow{"N1mm",
                             "[N1MM]\nenabled=1\n",
                             {"close", "listen:12040,12000"},
                             "Quelvo - COM20 closed - UDP N1MM 待受中"},
                      UdpRow{"BothOnOtherPorts",
                             "[N1MM]\nenabled=1\nport=12041\n[PstUdp]\nenabled=1\nport=12001\n",
                             {"close", "listen:12041,12001"},
                             "Quelvo - COM20 closed - UDP N1MM, PST 待受中"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowPresenterTest, UdpListenerThatCannotOpenIsToldWithItsReason) {
    rig_ = std::make_unique<MainWindowRig>(ProfileText(noPort, {}, "[PstUdp]\nenabled=1\n"));
    rig_->udp.refuses = true;
    presenter().start();
    ASSERT_EQ(rig_->messages.told.size(), 2U);
    EXPECT_EQ(rig_->messages.told[1],
              (ToldWarning{std::string(text::Text(text::TextId::udpListenerFailed)),
                           "N1MM: address in use"}));
    EXPECT_EQ(rig_->shell.title, "Quelvo - COM20 closed");
}

TEST_F(MainWindowPresenterTest, ContextMenuOffersItsEntriesInOrder) {
    std::vector<std::string_view> texts;
    for (const auto& entry : presenter::mainWindowMenu) {
        texts.push_back(text::Text(entry.text));
    }
    EXPECT_EQ(texts, (std::vector<std::string_view>{
                         "バージョン情報 Quelvo(&A)...", "ネットワーク制御 (rotctld)(&N)...",
                         "Web リモートの設定(&W)...", "ローテーターの設定(&O)...", "校正グラフ(&G)",
                         "局の位置と地図(&S)...", "指定地点へ回す(&T)...", "精密停止(&P)..."}));
}

struct MenuRow {
    const char* name;
    presenter::MenuId entry;
    std::vector<std::string> opened;
};

class PlainMenuEntry : public MainWindowPresenterTest,
                       public ::testing::WithParamInterface<MenuRow> {};

TEST_P(PlainMenuEntry, OpensItsWindow) {
    start();
    presenter().onMenu(GetParam().entry);
    EXPECT_EQ(rig_->shell.opened, GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlainMenuEntry,
    ::testing::Values(MenuRow{"About", presenter::MenuId::about, {"about"}},
                      MenuRow{"CalibrationPlot", presenter::MenuId::calibrationPlot, {"plot"}},
                      MenuRow{"CancelledNetwork", presenter::MenuId::networkSettings, {"network"}},
                      MenuRow{"CancelledWeb", presenter::MenuId::webSettings, {"web"}},
                      MenuRow{"CancelledRotator", presenter::MenuId::rotatorSettings, {"rotator"}},
                      MenuRow{"CancelledPrecise", presenter::MenuId::preciseGoTo, {"precise"}},
                      MenuRow{"CancelledStation", presenter::MenuId::station, {"station"}},
                      // Without a station's place the dialog is not opened.
                      MenuRow{"TurnToPlaceWithoutStation", presenter::MenuId::turnToPlace, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowPresenterTest, TurnToPlaceWithoutAStationSaysSo) {
    start();
    presenter().onMenu(presenter::MenuId::turnToPlace);
    EXPECT_EQ(
        rig_->messages.texts(),
        (std::vector<std::string>{PortFailed(), std::string(text::Text(text::TextId::noStation))}));
}

TEST_F(MainWindowPresenterTest, MenuEndsWithParkThePresetsSetTheirDialogAndTheLanguages) {
    start({}, "[Presets]\nname1=EU\nplace1=315\nplace2=\nname3=R&D\nplace3=PM95\n"
              "place10=CM87\n");
    const std::vector<presenter::MenuItem> items = presenter().menu();
    ASSERT_EQ(items.size(), presenter::mainWindowMenu.size() + 9);
    for (std::size_t i = 0; i < presenter::mainWindowMenu.size(); ++i) {
        EXPECT_EQ(items[i].id, presenter::mainWindowMenu[i].id);
        EXPECT_EQ(items[i].text, text::Text(presenter::mainWindowMenu[i].text));
        EXPECT_FALSE(items[i].separatorBefore);
    }
    const std::vector<presenter::MenuItem> added(items.begin() + presenter::mainWindowMenu.size(),
                                                 items.end());
    using presenter::MenuId;
    EXPECT_EQ(added, (std::vector<presenter::MenuItem>{
                         {MenuId::park, "パーク方位へ回す(&K)", 0, true},
                         {MenuId::preset, "&1 EU", 0, false},
                         {MenuId::preset, "&3 R&&D", 2, false},
                         {MenuId::preset, "&0 CM87", 9, false},
                         {MenuId::presets, "プリセットとパーク(&R)...", 0, false},
                         {MenuId::trackSun, "太陽を追尾(&U)", 0, true},
                         {MenuId::trackMoon, "月を追尾(&M)", 0, false},
                         {MenuId::language, "日本語(&J)", 0, true, "Language / 言語(&L)", true},
                         {MenuId::language, "English(&E)", 1, false, "Language / 言語(&L)", false},
                     }));
}

TEST_F(MainWindowPresenterTest, ALanguageChosenFromTheMenuShowsAtOnceAndIsKept) {
    start({}, "[Read]\nperiod=2\n");
    const test::LanguageInUse restored(text::Language::japanese);
    const std::vector<presenter::MenuItem> before = presenter().menu();
    const auto english = std::ranges::find_if(before, [](const presenter::MenuItem& item) {
        return item.id == presenter::MenuId::language && item.text == "English(&E)";
    });
    ASSERT_NE(english, before.end());
    const int repaints = rig_->shell.repaints;
    presenter().onMenu(english->id, english->preset);

    EXPECT_EQ(text::CurrentLanguage(), text::Language::english);
    EXPECT_EQ(rig_->shell.textsShown, std::vector{text::Language::english});
    EXPECT_EQ(rig_->shell.opened, std::vector<std::string>{"language"});
    EXPECT_GT(rig_->shell.repaints, repaints) << "the map's legend is drawn again";
    EXPECT_EQ(
        profile::Profile(rig_->folder.path() / "quelvo.ini").readText(profile::keys::uiLanguage),
        "en");
    const auto items = presenter().menu();
    EXPECT_EQ(items.back().text, "&English");
    EXPECT_TRUE(items.back().checked);
    EXPECT_EQ(items.back().submenu, "&Language / 言語");
}

struct ParkMenuRow {
    const char* name;
    std::string sections;
    // The status of the turn; empty when the entry is refused with the warning.
    std::string status;
};

class ParkMenuEntry : public MainWindowPresenterTest,
                      public ::testing::WithParamInterface<ParkMenuRow> {};

TEST_P(ParkMenuEntry, TurnsToTheParkBearingOrSaysThereIsNone) {
    start({}, GetParam().sections);
    presenter().onMenu(presenter::MenuId::park);
    EXPECT_EQ(rig_->view.text(id::status), GetParam().status);
    std::vector<std::string> told{PortFailed()};
    if (GetParam().status.empty()) {
        told.emplace_back(text::Text(text::TextId::noParkPosition));
    }
    EXPECT_EQ(rig_->messages.texts(), told);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ParkMenuEntry,
    ::testing::Values(ParkMenuRow{"Set", "[Park]\nbearing=90\n", "角度:90 AD:256"},
                      ParkMenuRow{"OlderKey", "[Network]\npark=180\n", "角度:180 AD:512"},
                      ParkMenuRow{"None", "", ""},
                      ParkMenuRow{"Emptied", "[Park]\nbearing=\n[Network]\npark=180\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowPresenterTest, PresetBearingTurnsLikeAClick) {
    start({}, "[Presets]\nname2=EU\nplace2=90\n");
    presenter().onMenu(presenter::MenuId::preset, 1);
    EXPECT_EQ(rig_->view.text(id::status), "角度:90 AD:256");
    EXPECT_EQ(state().targetAd, 256);
}

TEST_F(MainWindowPresenterTest, PresetPlaceTurnsAsTurnToPlaceByTheShortPath) {
    start({}, "[Station]\nlat=35.68\nlon=139.77\n[Presets]\nname1=W6\nplace1=CM87\n");
    presenter().onMenu(presenter::MenuId::preset, 0);
    const std::string byPreset = rig_->view.text(id::status);
    const int targetByPreset = state().targetAd;

    rig_->shell.hasStation = true;
    rig_->shell.bearingAnswer =
        geo::PathsTo({35.68, 139.77}, *geo::LocatorToLatLon("CM87")).shortBearing;
    presenter().onMenu(presenter::MenuId::turnToPlace);
    EXPECT_FALSE(byPreset.empty());
    EXPECT_EQ(byPreset, rig_->view.text(id::status));
    EXPECT_EQ(targetByPreset, state().targetAd);
}

TEST_F(MainWindowPresenterTest, PresetPlaceWithoutAStationIsRefused) {
    start({}, "[Presets]\nname1=W6\nplace1=CM87\n");
    presenter().onMenu(presenter::MenuId::preset, 0);
    EXPECT_EQ(rig_->messages.texts(),
              (std::vector<std::string>{PortFailed(),
                                        text::FormatText(text::TextId::presetNoStation, "W6")}));
    EXPECT_EQ(rig_->view.text(id::status), "");
}

TEST_F(MainWindowPresenterTest, PresetsDialogShowsTheParkInUseAndStoresWhatIsAccepted) {
    start({}, "[Network]\npark=270\n[Presets]\nname1=EU\nplace1=315\n");
    presenter().onMenu(presenter::MenuId::presets);
    ASSERT_EQ(rig_->shell.presetsShown.size(), 1U);
    EXPECT_EQ(rig_->shell.presetsShown[0].park, "270");
    EXPECT_EQ(rig_->shell.presetsShown[0].presets[0], (station::Preset{"EU", "315"}));
    // Cancelled: nothing written.
    EXPECT_EQ(rig_->profile->GetProfileString("Park", "bearing", "absent"), "absent");

    presenter::PresetsValues chosen = rig_->shell.presetsShown[0];
    chosen.presets[4] = {"JA", "PM95"};
    chosen.park = "";
    rig_->shell.presetsAnswer = chosen;
    presenter().onMenu(presenter::MenuId::presets);
    EXPECT_EQ(rig_->profile->GetProfileString("Park", "bearing", "absent"), "");
    EXPECT_EQ(rig_->profile->GetProfileString("Presets", "place5", ""), "PM95");
    // The emptied park is no park, though the older key is still in the file.
    presenter().onMenu(presenter::MenuId::park);
    EXPECT_EQ(rig_->messages.texts().back(), text::Text(text::TextId::noParkPosition));
}

TEST_F(MainWindowPresenterTest, AcceptedNetworkSettingsAreStoredAndTheServerRestarts) {
    start();
    net::NetworkSettings chosen;
    chosen.enabled = true;
    chosen.port = 4600;
    rig_->shell.networkAnswer = chosen;
    rig_->server.calls.clear();
    presenter().onMenu(presenter::MenuId::networkSettings);
    EXPECT_EQ(net::ReadNetworkSettings(*rig_->profile).port, 4600);
    EXPECT_EQ(rig_->server.calls, (std::vector<std::string>{"close", "listen:4600"}));
    // The listeners restart with the server; off, they open nothing.
    EXPECT_EQ(rig_->udp.calls, (std::vector<std::string>{"close", "close"}));
    chosen.pstUdp = {true, "127.0.0.1", 12001};
    rig_->shell.networkAnswer = chosen;
    rig_->udp.calls.clear();
    presenter().onMenu(presenter::MenuId::networkSettings);
    EXPECT_EQ(rig_->udp.calls, (std::vector<std::string>{"close", "listen:12040,12001"}));
    EXPECT_TRUE(rig_->shell.title.ends_with(" - UDP PST 待受中"));
    // After the window closed, stored only.
    presenter().shutdown();
    rig_->server.calls.clear();
    presenter().onMenu(presenter::MenuId::networkSettings);
    EXPECT_TRUE(rig_->server.calls.empty());
}

TEST_F(MainWindowPresenterTest, AcceptedWebSettingsAreStoredWithTheirSecretsOnlyAsHashes) {
    start({}, "[Web]\npassword=$scrypt$ln=10,r=8,p=1$old$old\n");
    presenter().setSecretHash([](std::string_view secret) {
        return web::HashPassword(secret, web::ScryptCost{10, 8, 1});
    });
    const auto storedText = [this] {
        std::ifstream file(rig_->profile->path());
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    web::WebSettings values = web::ReadWebSettings(*rig_->profile);
    values.enabled = true;
    values.port = 8443;
    // What the dialog opened with, though a newer hash may be stored by now.
    values.passwordHash = "stale";
    const std::string password = "correct horse battery";
    const std::string apiKey = web::RandomSecret(32);
    rig_->shell.webAnswer = presenter::WebSettingsChoice{values, password, apiKey};
    rig_->web.calls.clear();
    presenter().onMenu(presenter::MenuId::webSettings);
    ASSERT_EQ(rig_->shell.webShown.size(), 1U);
    EXPECT_EQ(rig_->shell.webShown[0].passwordHash, "$scrypt$ln=10,r=8,p=1$old$old");
    // The values at once; the hashes once made, and only then the server starts with them.
    EXPECT_EQ(web::ReadWebSettings(*rig_->profile).port, 8443);
    ASSERT_TRUE(test::WaitUntil([&] {
        rig_->dispatcher.runAll();
        return !rig_->web.calls.empty();
    }));
    EXPECT_EQ(rig_->web.calls, (std::vector<std::string>{"close", "listen:8443"}));
    web::WebSettings stored = web::ReadWebSettings(*rig_->profile);
    EXPECT_TRUE(web::VerifyPassword(password, stored.passwordHash));
    EXPECT_TRUE(web::VerifyPassword(apiKey, stored.apiKeyHash));
    EXPECT_EQ(storedText().find(password), std::string::npos) << storedText();
    EXPECT_EQ(storedText().find(apiKey), std::string::npos) << storedText();

    // No password typed: the hashes stored stay, whatever the dialog opened with.
    values.port = 8444;
    rig_->shell.webAnswer = presenter::WebSettingsChoice{values, "", ""};
    rig_->web.calls.clear();
    presenter().onMenu(presenter::MenuId::webSettings);
    EXPECT_EQ(rig_->web.calls, (std::vector<std::string>{"close", "listen:8444"}));
    const web::WebSettings kept = web::ReadWebSettings(*rig_->profile);
    EXPECT_EQ(kept.port, 8444);
    EXPECT_EQ(kept.passwordHash, stored.passwordHash);
    EXPECT_EQ(kept.apiKeyHash, stored.apiKeyHash);
}

TEST_F(MainWindowPresenterTest, WebPasswordAcceptedAsTheWindowClosesIsStillStored) {
    start();
    presenter().setSecretHash([](std::string_view secret) {
        return web::HashPassword(secret, web::ScryptCost{10, 8, 1});
    });
    rig_->shell.webAnswer = presenter::WebSettingsChoice{{}, "correct horse battery", ""};
    presenter().onMenu(presenter::MenuId::webSettings);
    presenter().shutdown();
    EXPECT_TRUE(web::VerifyPassword("correct horse battery",
                                    web::ReadWebSettings(*rig_->profile).passwordHash));
}

TEST_F(MainWindowPresenterTest, WebSecretThatCannotBeHashedIsToldAndNothingIsStored) {
    start();
    presenter().setSecretHash(
        [](std::string_view) -> std::string { throw std::runtime_error("scrypt failed"); });
    rig_->shell.webAnswer = presenter::WebSettingsChoice{{}, "correct horse battery", ""};
    presenter().onMenu(presenter::MenuId::webSettings);
    ASSERT_TRUE(test::WaitUntil([&] {
        rig_->dispatcher.runAll();
        return rig_->messages.texts().size() == 2;
    }));
    EXPECT_EQ(rig_->messages.texts().back(), text::Text(text::TextId::webSecretNotStored));
    EXPECT_EQ(web::ReadWebSettings(*rig_->profile).passwordHash, "");
}

TEST_F(MainWindowPresenterTest, AcceptedPreciseChoiceIsStored) {
    start();
    for (const bool precise : {true, false}) {
        rig_->shell.preciseAnswer = precise;
        presenter().onMenu(presenter::MenuId::preciseGoTo);
        EXPECT_EQ(rig_->profile->readInt(profile::keys::precise), precise ? 1 : 0);
    }
}

TEST_F(MainWindowPresenterTest, RotatorDialogOpensWithTheStoredValuesAndItsAnswerIsStored) {
    start();
    rotator::RotatorSettings chosen;
    chosen.driver = rotator::Driver::hamlib;
    chosen.model = 603;
    chosen.port = "COM4";
    chosen.speed = 4800;
    chosen.offset = -12.5;
    rig_->shell.rotatorAnswer = chosen;
    presenter().onMenu(presenter::MenuId::rotatorSettings);
    EXPECT_EQ(rig_->shell.rotatorShown.back(), rotator::RotatorSettings{});
    EXPECT_EQ(rotator::ReadRotatorSettings(*rig_->profile), chosen);
    presenter().onMenu(presenter::MenuId::rotatorSettings);
    EXPECT_EQ(rig_->shell.rotatorShown.back(), chosen);
}

TEST_F(MainWindowPresenterTest, AcceptedStationIsStoredShownAndCaptioned) {
    start();
    station::StationSettings chosen;
    chosen.locator = "PM95vq";
    chosen.maps = station::NewStationMaps();
    chosen.maps[1].caption = "近所";
    rig_->shell.stationAnswer = chosen;
    const int repaints = rig_->shell.repaints;
    presenter().onMenu(presenter::MenuId::station);
    EXPECT_EQ(station::ReadStationSettings(*rig_->profile).locator, "PM95vq");
    EXPECT_EQ(rig_->shell.stations.back(), chosen);
    EXPECT_EQ(rig_->view.text(id::map2), rig_->profile->readText(profile::keys::mapCaption[1]));
    EXPECT_EQ(rig_->shell.repaints, repaints + 1);
    EXPECT_TRUE(presenter().eraseBackground());
}

TEST_F(MainWindowPresenterTest, ChosenPlaceTurnsLikeAClick) {
    startWithUnit();
    rig_->shell.hasStation = true;
    rig_->shell.bearingAnswer = 90.0;
    presenter().onMenu(presenter::MenuId::turnToPlace);
    EXPECT_EQ(rig_->view.text(id::status), "角度:90 AD:256");
    EXPECT_EQ(state().targetAd, 256);
}

TEST_F(MainWindowPresenterTest, GeneratedMapFailureIsToldAndTheFileShows) {
    start();
    presenter().paint(client, picture);
    presenter().onGeneratedMapFailed("no atlas");
    EXPECT_EQ(rig_->messages.told.back(),
              (ToldWarning{std::string(text::Text(text::TextId::generatedMapFailed)), "no atlas"}));
    EXPECT_TRUE(presenter().eraseBackground());
}

TEST_F(MainWindowPresenterTest, SettingsButtonOpensTheSettingsDialog) {
    start();
    presenter().onButton(id::settings);
    EXPECT_EQ(rig_->shell.opened, std::vector<std::string>{"settings"});
}

// The settings dialog as a shell runs it: through the flow, with the calls the presenter
// handed over; accepted as it was filled, or cancelled.
bool RunSettings(MainWindowRig& rig, bool accept) {
    return presenter::RunSettingsFlow(
        *rig.profile, rig.presenter->state(), rig.shell.settingsCalls.value(),
        [accept](
            const presenter::SettingsValues& filled) -> std::optional<presenter::SettingsValues> {
            if (!accept) {
                return std::nullopt;
            }
            return filled;
        });
}

TEST_F(MainWindowPresenterTest, AcceptedSettingsRepaintTheWindowErasingItsBackground) {
    start("map=1\n");
    presenter().paint(client, picture);
    ASSERT_FALSE(presenter().eraseBackground());
    presenter().onButton(id::settings);
    ASSERT_TRUE(rig_->shell.settingsCalls.has_value());
    rig_->profile->writeText(profile::keys::mapCaption[0], "北");
    const int repaints = rig_->shell.repaints;
    ASSERT_TRUE(RunSettings(*rig_, true));
    // One repaint, which erases: the shell's paint is told so by the plan.
    EXPECT_EQ(rig_->shell.repaints, repaints + 1);
    EXPECT_TRUE(presenter().eraseBackground());
    EXPECT_TRUE(presenter().paint(client, picture).erase);
    EXPECT_FALSE(presenter().paint(client, picture).erase);
    // The other calls reach the window: the selection shown and taken back, the captions.
    EXPECT_EQ(state().mapIndex, 1);
    EXPECT_EQ(rig_->view.checkedIds(), std::set<int>{id::map2});
    EXPECT_EQ(rig_->view.text(id::map1), "北");
}

TEST_F(MainWindowPresenterTest, CancelledSettingsRepaintNothing) {
    start();
    presenter().paint(client, picture);
    presenter().onButton(id::settings);
    const int repaints = rig_->shell.repaints;
    EXPECT_FALSE(RunSettings(*rig_, false));
    EXPECT_EQ(rig_->shell.repaints, repaints);
    EXPECT_FALSE(presenter().eraseBackground());
}

TEST_F(MainWindowPresenterTest, WithoutStationMapsThePaintDrawsThePictureFile) {
    start("map=2\n");
    const presenter::MapSource source = presenter().mapSource(client);
    EXPECT_EQ(source.generated, nullptr);
    EXPECT_EQ(source.pictureFile, "map3.jpg");
}

struct HelpRow {
    const char* name;
    text::Language language;
    std::vector<const char*> files;
    bool viewerTakesIt;
    std::vector<std::string> opened;
    bool told;
};

class HelpButton : public MainWindowPresenterTest, public ::testing::WithParamInterface<HelpRow> {};

TEST_P(HelpButton, OpensTheCompiledHelpThenTheManualOfTheLanguageShown) {
    const test::LanguageInUse language(GetParam().language);
    start();
    rig_->messages.told.clear();
    const auto bin = rig_->folder.path() / "bin";
    std::filesystem::create_directories(bin);
    for (const char* file : GetParam().files) {
        std::ofstream(bin / file) << "x";
    }
    rig_->shell.viewerTakesFiles = GetParam().viewerTakesIt;
    presenter().onButton(id::help);
    EXPECT_EQ(rig_->shell.opened, GetParam().opened);
    EXPECT_EQ(rig_->messages.texts(),
              GetParam().told ? std::vector<std::string>{std::string(
                                    text::Text(text::TextId::helpFailed, GetParam().language))}
                              : std::vector<std::string>{});
}

constexpr auto ja = text::Language::japanese;
constexpr auto en = text::Language::english;

INSTANTIATE_TEST_SUITE_P(
    Rows, HelpButton,
    ::testing::Values(
        HelpRow{"Both", ja, {"Quelvo.chm", "quelvo-help.html"}, true, {"file:Quelvo.chm"}, false},
        HelpRow{"ManualOnly", ja, {"quelvo-help.html"}, true, {"file:quelvo-help.html"}, false},
        HelpRow{"EnglishManualInEnglish",
                en,
                {"Quelvo.chm", "quelvo-help.html", "quelvo-help.en.html"},
                true,
                {"file:quelvo-help.en.html"},
                false},
        HelpRow{"Neither", en, {}, true, {}, true},
        HelpRow{"NoViewer", ja, {"quelvo-help.html"}, false, {"file:quelvo-help.html"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quelvo::testing
