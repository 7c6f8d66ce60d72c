// A client's commands through the session to the real controller on a fake clock: a "P"
// does exactly what a click at that bearing does.

#include "net/rotctl/RotctlSession.h"

#include "control/TurnToBearing.h"
#include "model/AngleConversion.h"
#include "model/EquationProfile.h"
#include "profile/ProfileKeys.h"
#include "rotator/UnitRotator.h"
#include "tests/core/control/ControlRig.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace quelvo;
using namespace quelvo::net;
using namespace quelvo::testing;
using namespace std::chrono_literals;

namespace {

// Linear equation bearing = 0.3515625 x AD: AD 256 is 90 degrees; usable range 0..1023.
void UseLinearEquation(ControlRig& rig, std::string_view minAd = "0") {
    rig.settings.set(profile::keys::equationA0, "0");
    rig.settings.set(profile::keys::equationA1, "0.3515625");
    rig.settings.set(profile::keys::degreeSelector, 0);
    rig.settings.set(profile::keys::minAd, minAd);
    rig.settings.set(profile::keys::maxAd, "1023");
    model::LoadCompensationEquation(rig.state.equation, rig.settings);
}

struct Station {
    ControlRig rig;
    std::vector<std::string> statuses;
    quelvo::rotator::UnitRotator rotator{
        rig.controller, rig.state,  rig.commands,
        rig.settings,   "Quelvo 1", [this](const std::string& text) { statuses.push_back(text); }};
    RotctlSession session{rotator, quelvo::rotator::RotatorLimits{}};

    Station() { UseLinearEquation(rig); }

    std::vector<std::string> send(std::string_view bytes) {
        std::vector<std::string> replies;
        session.feed(bytes, [&](std::string reply) { replies.push_back(std::move(reply)); });
        return replies;
    }
};

using Replies = std::vector<std::string>;

struct ClickRow {
    const char* name;
    double bearing;
    int currentAd;
    int rotateSlant;
};

class SetPosAsClick : public ::testing::TestWithParam<ClickRow> {};

TEST_P(SetPosAsClick, SameTargetCommandsWatchAndStatus) {
    const auto& row = GetParam();
    Station byClick;
    Station byNetwork;
    for (Station* station : {&byClick, &byNetwork}) {
        station->rig.state.currentAd = row.currentAd;
        station->rig.settings.set(profile::keys::rotateSlant, row.rotateSlant);
    }
    const std::string status = control::TurnToBearing(row.bearing, byClick.rig.controller,
                                                      byClick.rig.state, byClick.rig.settings);
    EXPECT_EQ(byNetwork.send("P " + std::to_string(row.bearing) + " 0\n"), Replies{"RPRT 0\n"});

    EXPECT_EQ(byNetwork.statuses, std::vector<std::string>{status});
    EXPECT_EQ(byNetwork.rig.state.targetAd, byClick.rig.state.targetAd);
    EXPECT_EQ(byNetwork.rig.commands.sent, byClick.rig.commands.sent);
    for (control::TimerId id :
         {control::TimerId::risingWatch, control::TimerId::fallingWatch, control::TimerId::stall}) {
        EXPECT_EQ(byNetwork.rig.timers.due(id), byClick.rig.timers.due(id));
    }
    // Both stop at the target the same way.
    for (Station* station : {&byClick, &byNetwork}) {
        station->rig.state.currentAd = station->rig.state.targetAd;
        station->rig.timers.advance(100ms);
    }
    EXPECT_EQ(byNetwork.rig.commands.sent, byClick.rig.commands.sent);
    EXPECT_EQ(byNetwork.rig.commands.letters().back(), 'A');
}

INSTANTIATE_TEST_SUITE_P(Rows, SetPosAsClick,
                         ::testing::Values(ClickRow{"EastFromZero", 90.0, 0, 0},
                                           ClickRow{"EastFromAbove", 90.0, 900, 0},
                                           ClickRow{"FallingSlant", 90.0, 0, 1},
                                           ClickRow{"North", 0.0, 500, 0},
                                           ClickRow{"Fraction", 123.456, 10, 0},
                                           ClickRow{"AlmostFullTurn", 359.5, 10, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SetPos, DecimalCommaAndIgnoredElevation) {
    Station station;
    EXPECT_EQ(station.send("P 90,0 45,5\n"), Replies{"RPRT 0\n"});
    EXPECT_EQ(station.rig.state.targetAd, 256);
    EXPECT_EQ(station.statuses, std::vector<std::string>{"角度:90 AD:256"});
}

TEST(SetPos, RepeatedUpdatesTheTarget) {
    Station station;
    station.rig.state.currentAd = 0;
    EXPECT_EQ(station.send("P 90 0\n"), Replies{"RPRT 0\n"});
    station.rig.timers.advance(300ms);
    station.rig.state.currentAd = 100;
    EXPECT_EQ(station.send("\\set_pos 45 0\n"), Replies{"RPRT 0\n"});
    EXPECT_EQ(station.rig.state.targetAd, 128);
    // Still rising toward the new target: the turn goes on, the watch restarts.
    EXPECT_EQ(station.rig.commands.letters(), "RR");
    EXPECT_EQ(station.rig.timers.due(control::TimerId::risingWatch), 400ms);
}

struct ClientBearingRow {
    const char* name;
    const char* line;
    int targetAd;
};

class ClientBearings : public ::testing::TestWithParam<ClientBearingRow> {};

TEST_P(ClientBearings, ReadModuloAFullTurn) {
    Station station;
    station.rig.state.currentAd = 500;
    EXPECT_EQ(station.send(GetParam().line), Replies{"RPRT 0\n"});
    EXPECT_EQ(station.rig.state.targetAd, GetParam().targetAd);
}

// AD 256 is 90 degrees, 512 is 180, 768 is 270.
INSTANTIATE_TEST_SUITE_P(SetPos, ClientBearings,
                         ::testing::Values(ClientBearingRow{"ThreeSixtyIsNorth", "P 360 0\n", 0},
                                           ClientBearingRow{"MinusNinetyIsWest", "P -90 0\n", 768},
                                           ClientBearingRow{"LowestIsSouth", "P -180 0\n", 512},
                                           ClientBearingRow{"PastNorth", "P 450 0\n", 256},
                                           ClientBearingRow{"HighestIsSouth", "\\set_pos 540 0\n",
                                                            512},
                                           ClientBearingRow{"MinusZero", "P -0.0 0\n", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedRow {
    const char* name;
    std::string line;
    std::string reply;
};

class Refused : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(Refused, AnswersAnErrorAndSendsNothing) {
    Station station;
    EXPECT_EQ(station.send(GetParam().line), Replies{GetParam().reply});
    EXPECT_TRUE(station.rig.commands.sent.empty());
    EXPECT_FALSE(station.rig.timers.isRunning(control::TimerId::risingWatch));
    EXPECT_FALSE(station.rig.timers.isRunning(control::TimerId::fallingWatch));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Refused,
    ::testing::Values(RefusedRow{"AboveRange", "P 540.01 0\n", "RPRT -1\n"},
                      RefusedRow{"BelowRange", "P -180.5 0\n", "RPRT -1\n"},
                      RefusedRow{"NotFinite", "P inf 0\n", "RPRT -1\n"},
                      RefusedRow{"NotANumber", "P north 0\n", "RPRT -1\n"},
                      RefusedRow{"MissingElevation", "P 90\n", "RPRT -1\n"},
                      RefusedRow{"MoveUp", "M 2 50\n", "RPRT -1\n"},
                      RefusedRow{"MoveDown", "+M 4 50\n", "move: 4 50\nRPRT -1\n"},
                      RefusedRow{"MoveBoth", "M 24 50\n", "RPRT -1\n"},
                      RefusedRow{"Unknown", "R 0\n", "RPRT -4\n"},
                      RefusedRow{"UnknownLong", "\\set_freq 14000000\n", "RPRT -4\n"},
                      RefusedRow{"TooLong", "P 90 " + std::string(300, '0') + "\n", "RPRT -1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetPos, BearingOutsideTheUsableRangeStops) {
    Station station;
    // AD 600..1023 covers 210.9..359.6 degrees only.
    UseLinearEquation(station.rig, "600");
    station.rig.state.motionState = control::turningRight;
    EXPECT_EQ(station.send("P 90 0\n"), Replies{"RPRT -1\n"});
    EXPECT_EQ(station.rig.commands.letters(), "A");
    EXPECT_EQ(station.statuses, std::vector<std::string>{""});
}

TEST(Commands, StopParkAndMoveAsTheButtons) {
    Station station;
    station.rig.settings.set(profile::keys::parkBearing, "180");
    station.rig.state.currentAd = 0;
    EXPECT_EQ(station.send("M 16 50\n"), Replies{"RPRT 0\n"});
    EXPECT_EQ(station.send("S\n"), Replies{"RPRT 0\n"});
    EXPECT_EQ(station.send("\\move 8 -1\n"), Replies{"RPRT 0\n"});
    EXPECT_EQ(station.send("\\stop\n"), Replies{"RPRT 0\n"});
    EXPECT_EQ(station.rig.commands.letters(), "RALA");
    EXPECT_EQ(station.send("K\n"), Replies{"RPRT 0\n"});
    EXPECT_EQ(station.rig.state.targetAd, 512);
    EXPECT_EQ(station.rig.commands.letters(), "RALAR");
    EXPECT_TRUE(station.rig.timers.isRunning(control::TimerId::risingWatch));
}

struct ParkRow {
    const char* name;
    std::optional<std::string> park;
    std::optional<int> networkPark;
    // The target of the turn; nothing when K is refused without one.
    std::optional<int> targetAd;
};

class Park : public ::testing::TestWithParam<ParkRow> {};

TEST_P(Park, TurnsToTheParkBearingOrIsRefused) {
    const auto& row = GetParam();
    Station station;
    if (row.park) {
        station.rig.settings.set(profile::keys::parkBearing, *row.park);
    }
    if (row.networkPark) {
        station.rig.settings.set(profile::keys::networkPark, *row.networkPark);
    }
    station.rig.state.currentAd = 300;
    station.rig.state.targetAd = -1;
    if (row.targetAd) {
        EXPECT_EQ(station.send("\\park\n"), Replies{"RPRT 0\n"});
        EXPECT_EQ(station.rig.state.targetAd, *row.targetAd);
    } else {
        EXPECT_EQ(station.send("+K\n"), Replies{"park:\nRPRT -11\n"});
        EXPECT_TRUE(station.rig.commands.sent.empty());
        EXPECT_EQ(station.rig.state.targetAd, -1);
        EXPECT_TRUE(station.statuses.empty());
    }
}

// AD 256 is 90 degrees, 512 is 180.
INSTANTIATE_TEST_SUITE_P(
    Commands, Park,
    ::testing::Values(ParkRow{"NoneSet", {}, {}, {}}, ParkRow{"Empty", "", {}, {}},
                      ParkRow{"EmptyWinsOverTheOlderKey", "", 90, {}},
                      ParkRow{"Bearing", "90", {}, 256}, ParkRow{"Blanks", " 180 ", {}, 512},
                      ParkRow{"SouthCentred", "450", {}, 256}, ParkRow{"Signed", "-180", {}, 512},
                      ParkRow{"WinsOverTheOlderKey", "180", 90, 512},
                      ParkRow{"NotABearing", "east", 90, {}}, ParkRow{"TooFar", "541", {}, {}},
                      ParkRow{"OlderKeyWhileAbsent", {}, 90, 256},
                      ParkRow{"OlderKeyOutOfRangeTurnsNorth", {}, 720, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Commands, WithoutAPortDoAsTheWindowAndSaySo) {
    Station station;
    station.rig.commands.open = false;
    station.rig.settings.set(profile::keys::parkBearing, "0");
    EXPECT_EQ(station.send("P 90 0\nS\nM 8 1\nK\n"),
              (Replies{"RPRT -6\n", "RPRT -6\n", "RPRT -6\n", "RPRT -6\n"}));
    EXPECT_TRUE(station.rig.commands.sent.empty());
    // As after a click without a port: target set, watch armed.
    EXPECT_EQ(station.rig.state.targetAd, 0);
    EXPECT_TRUE(station.rig.timers.isRunning(control::TimerId::fallingWatch));
}

TEST(Commands, PositionInfoAndState) {
    Station station;
    station.rig.state.currentBearing = 271;
    EXPECT_EQ(station.send("p\n+\\get_pos\n_\n"),
              (Replies{"271.00\n0.00\n", "get_pos:\nAzimuth: 271.00\nElevation: 0.00\nRPRT 0\n",
                       "Quelvo 1\n"}));
    const Replies state = station.send("\\dump_state\n");
    ASSERT_EQ(state.size(), 1U);
    EXPECT_NE(state[0].find("min_az=-180.000000\nmax_az=540.000000\n"), std::string::npos);
}

struct ElevationRow {
    const char* name;
    const char* lines;
    Replies replies;
    const char* position;
};

class Elevation : public ::testing::TestWithParam<ElevationRow> {};

// The rotator turns no elevation: any is taken, and get_pos gives back the last one asked for,
// so that a tracker comparing the two does not send its go-to again and again.
TEST_P(Elevation, AnyIsTakenAndGetPosAnswersTheLastAskedFor) {
    const auto& row = GetParam();
    Station station;
    station.rig.state.currentBearing = 90;
    EXPECT_EQ(station.send(row.lines), row.replies);
    EXPECT_EQ(station.send("p\n"), Replies{row.position});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Elevation,
    ::testing::Values(ElevationRow{"NoneAskedFor", "", {}, "90.00\n0.00\n"},
                      ElevationRow{"Satellite", "P 90 45.5\n", {"RPRT 0\n"}, "90.00\n45.50\n"},
                      ElevationRow{"TheLatest",
                                   "P 90 10\nP 91 12.25\n",
                                   {"RPRT 0\n", "RPRT 0\n"},
                                   "90.00\n12.25\n"},
                      ElevationRow{"BelowTheHorizon", "P 90 -5\n", {"RPRT 0\n"}, "90.00\n-5.00\n"},
                      ElevationRow{"PastTheZenith", "P 90 135\n", {"RPRT 0\n"}, "90.00\n135.00\n"},
                      ElevationRow{"ARefusedGoToKeepsTheOneBefore",
                                   "P 90 30\nP 600 60\n",
                                   {"RPRT 0\n", "RPRT -1\n"},
                                   "90.00\n30.00\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Feed, EveryCommandAnsweredInOrderWhateverTheChunks) {
    const std::string bytes = "p\r\nx\n" + std::string(400, 'y') + "\nP 90 0\r\r\n\n#c\n+S\n";
    Station whole;
    const Replies expected = whole.send(bytes);
    EXPECT_EQ(expected,
              (Replies{"0.00\n0.00\n", "RPRT -4\n", "RPRT -1\n", "RPRT 0\n", "stop:\nRPRT 0\n"}));
    for (std::size_t chunk : {1U, 3U, 17U}) {
        Station station;
        Replies replies;
        for (std::size_t at = 0; at < bytes.size(); at += chunk) {
            for (auto& reply : station.send(std::string_view(bytes).substr(at, chunk))) {
                replies.push_back(std::move(reply));
            }
        }
        EXPECT_EQ(replies, expected) << "chunks of " << chunk;
    }
}

TEST(Feed, QuitEndsTheSessionAndTheRestIsIgnored) {
    Station station;
    EXPECT_EQ(station.send("p\nq\nS\n"), Replies{"0.00\n0.00\n"});
    EXPECT_TRUE(station.session.wantsClose());
    EXPECT_TRUE(station.send("p\n").empty());
    EXPECT_TRUE(station.rig.commands.sent.empty());
}

} // namespace
