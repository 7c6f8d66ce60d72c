// Our server against Hamlib's own programs: the real rotctl client drives the window's
// controller with the simulated unit on a real pseudo-terminal, and rotctld -m 1 answers the
// same bytes as we do, reply form for reply form. Skipped where Hamlib's tools are missing
// (scripts/install-deps.sh installs them).

#include "control/MainState.h"
#include "control/PollSchedule.h"
#include "control/RotationController.h"
#include "link/ReaderEventsBridge.h"
#include "link/SerialLink.h"
#include "model/AngleConversion.h"
#include "model/EquationProfile.h"
#include "net/rotctl/RotctlServer.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "qt/common/QtDispatcher.h"
#include "qt/common/QtTimerService.h"
#include "rotator/UnitRotator.h"
#include "sim/SimulatedUnit.h"
#include "tests/core/net/NetTestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <regex>

using namespace quelvo;
using namespace quelvo::net;
using namespace quelvo::net::test;
using namespace std::chrono_literals;

namespace {

// The unit turns 30 degrees a second; its AD value runs linearly from 30 at 0 degrees to 990
// at 360, so bearing = 0.375 x AD - 11.25. The go-to stops within th = 10 AD (3.75 degrees)
// plus what runs on after the stop is decided: a poll and a watch period and the coasting.
constexpr double degreesPerSecond = 30.0;
constexpr double arrivalToleranceDegrees = 3.75 + 6.0 + 1.5 + 3.0;

bool HamlibInstalled() {
    return !QStandardPaths::findExecutable(QStringLiteral("rotctl")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("rotctld")).isEmpty();
}

class Quiet final : public control::MessageSink {
public:
    void showWarning(std::string_view text) override { warnings.emplace_back(text); }
    std::vector<std::string> warnings;
};

class NoRepaint final : public control::RepaintSink {
public:
    void requestRepaint(bool) override {}
};

double AngleBetween(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// The window's controller, polling and link, wired to the simulated unit, with our server.
class Station {
public:
    Station() : profile(Folder() / "quelvo.ini") {
        sim::MotorConfig motor;
        motor.speedDegreesPerSecond = degreesPerSecond;
        motor.curve = sim::AdCurve::linear;
        motor.startDegrees = 180.0;
        unit = std::make_unique<sim::SimulatedUnit>(sim::UnitConfig{motor, Folder() / "unit-port"});
        roots.sysClassTty = Folder() / "sys";
        roots.dev = Folder() / "dev";
    }

    bool start() {
        if (!unit->start()) {
            return false;
        }
        profile.WriteProfileString(profile::keys::portsSection, "COM1", unit->linkPath().string());
        profile.writeInt(profile::keys::comPort, 0);
        profile.writeInt(profile::keys::pollPeriod, 1);
        profile.writeInt(profile::keys::targetThreshold, 10);
        profile.writeInt(profile::keys::degreeSelector, 0);
        profile.writeText(profile::keys::equationA0, "-11.25");
        profile.writeText(profile::keys::equationA1, "0.375");
        profile.writeText(profile::keys::minAd, "30");
        profile.writeText(profile::keys::maxAd, "990");
        profile.writeText(profile::keys::parkBearing, "90");
        model::LoadCompensationEquation(state.equation, profile);
        link = std::make_unique<link::SerialLink>(profile, state, events, messages, roots);
        link->OpenConfiguredPort(state.comPortNumber);
        controller =
            std::make_unique<control::RotationController>(state, *link, timers, profile, messages);
        poll = std::make_unique<control::PollSchedule>(state, *link, timers, profile, messages,
                                                       repaints);
        poll->start();
        rotator = std::make_unique<quelvo::rotator::UnitRotator>(*controller, state, *link, profile,
                                                                 "Quelvo test", nullptr);
        server = std::make_unique<RotctlServer>(*rotator, windowThread);
        return link->portIsOpen() && server->listen(NetworkSettings{true, "127.0.0.1", 0, 0, {}});
    }

    // Runs rotctl with the arguments while the window's thread serves; its standard output,
    // and in errors what it wrote to its standard error.
    std::string rotctl(const QStringList& arguments, int* exitCode = nullptr,
                       std::string* errors = nullptr) {
        QProcess process;
        process.start(QStringLiteral("rotctl"),
                      QStringList{QStringLiteral("-m"), QStringLiteral("2"), QStringLiteral("-r"),
                                  QStringLiteral("127.0.0.1:%1").arg(server->serverPort())} +
                          arguments);
        SpinUntil([&] { return process.state() == QProcess::NotRunning; });
        if (exitCode != nullptr) {
            *exitCode = process.exitCode();
        }
        if (errors != nullptr) {
            *errors = process.readAllStandardError().toStdString();
        }
        return process.readAllStandardOutput().toStdString();
    }

    double unitDegrees() const { return unit->snapshot().positionDegrees; }
    bool unitStill() const { return !unit->snapshot().turning; }

    std::filesystem::path Folder() const { return folder.path().toStdString(); }

    QTemporaryDir folder;
    profile::Profile profile;
    link::SystemRoots roots;
    control::MainState state;
    Quiet messages;
    NoRepaint repaints;
    QObject owner;
    quelvo::qt::QtTimerService timers{owner, [this](control::TimerId id) {
                                          if (!poll->OnTimer(id)) {
                                              controller->OnTimer(id);
                                          }
                                      }};
    quelvo::qt::QtDispatcher windowThread{owner};
    quelvo::link::ReaderEventsBridge events{windowThread,
                                            {[](const std::string&) {}, [](const std::string&) {},
                                             [](const std::string&) {}, [](link::LinkState) {}}};
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<link::SerialLink> link;
    std::unique_ptr<control::RotationController> controller;
    std::unique_ptr<control::PollSchedule> poll;
    std::unique_ptr<quelvo::rotator::UnitRotator> rotator;
    std::unique_ptr<RotctlServer> server;
};

class RealClient : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HamlibInstalled()) {
            GTEST_SKIP() << "rotctl and rotctld are not installed";
        }
        Application();
        station = std::make_unique<Station>();
        ASSERT_TRUE(station->start()) << station->unit->errorText();
        // The window knows where the antenna is before a client asks it to turn.
        ASSERT_TRUE(
            SpinUntil([&] { return station->state.currentAd == station->unit->snapshot().ad; }));
    }
    void TearDown() override {
        if (station) {
            station->server->close();
            station->link->close();
        }
    }

    std::unique_ptr<Station> station;
};

TEST_F(RealClient, DumpStateGivesOurLimits) {
    int exitCode = -1;
    const std::string caps = station->rotctl({QStringLiteral("1")}, &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(caps.find("Min Azimuth:\t\t-180.00\n"), std::string::npos) << caps;
    EXPECT_NE(caps.find("Max Azimuth:\t\t540.00\n"), std::string::npos) << caps;
    EXPECT_NE(caps.find("Max Elevation:\t\t90.00\n"), std::string::npos) << caps;
}

TEST_F(RealClient, SetPosTurnsThereAndGetPosFollows) {
    int exitCode = -1;
    station->rotctl({QStringLiteral("P"), QStringLiteral("90"), QStringLiteral("0")}, &exitCode);
    EXPECT_EQ(exitCode, 0);
    // From 180 degrees the way to 90 is to the left.
    EXPECT_TRUE(SpinUntil([&] { return station->unit->snapshot().count('L') == 1; }));
    ASSERT_TRUE(SpinUntil(
        [&] { return station->state.motionState == control::stopped && station->unitStill(); }));
    EXPECT_LE(AngleBetween(station->unitDegrees(), 90.0), arrivalToleranceDegrees)
        << station->unitDegrees();
    // Once the poll has seen the resting unit, p reports what the window shows.
    ASSERT_TRUE(SpinUntil(
        [&] { return std::abs(station->state.currentAd - station->unit->snapshot().ad) <= 1; }));
    const std::string position = station->rotctl({QStringLiteral("p")});
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.2f\n0.00\n",
                  static_cast<double>(station->state.currentBearing.load()));
    EXPECT_EQ(position, expected);
    EXPECT_LE(AngleBetween(std::stod(position), 90.0), arrivalToleranceDegrees + 1.0);
}

TEST_F(RealClient, MoveTurnsAndStopStops) {
    station->rotctl({QStringLiteral("M"), QStringLiteral("CCW"), QStringLiteral("50")});
    EXPECT_TRUE(SpinUntil([&] { return station->unit->snapshot().drive == sim::Drive::left; }));
    const double before = station->unitDegrees();
    EXPECT_TRUE(SpinUntil([&] { return station->unitDegrees() < before - 2.0; }));
    station->rotctl({QStringLiteral("S")});
    EXPECT_TRUE(SpinUntil([&] { return station->unitStill(); }));
    EXPECT_EQ(station->state.motionState, control::stopped);

    station->rotctl({QStringLiteral("M"), QStringLiteral("16"), QStringLiteral("50")});
    EXPECT_TRUE(SpinUntil([&] { return station->unit->snapshot().drive == sim::Drive::right; }));
    station->rotctl({QStringLiteral("S")});
    EXPECT_TRUE(SpinUntil([&] { return station->unitStill(); }));
}

TEST_F(RealClient, SignedBearingThenParkTurnThereWithoutAnError) {
    const struct {
        QStringList command;
        char direction;
        double bearing;
    } steps[] = {
        // The client checks -90 against the limits of dump_state before it sends it.
        {{QStringLiteral("P"), QStringLiteral("-90"), QStringLiteral("0")}, 'R', 270.0},
        {{QStringLiteral("K")}, 'L', 90.0},
    };
    for (const auto& step : steps) {
        int exitCode = -1;
        std::string errors;
        const std::string output = station->rotctl(step.command, &exitCode, &errors);
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(output.find("error"), std::string::npos) << output;
        EXPECT_EQ(errors.find("error"), std::string::npos) << errors;
        EXPECT_TRUE(
            SpinUntil([&] { return station->unit->snapshot().count(step.direction) == 1; }));
        ASSERT_TRUE(SpinUntil([&] {
            return station->state.motionState == control::stopped && station->unitStill();
        }));
        EXPECT_LE(AngleBetween(station->unitDegrees(), step.bearing), arrivalToleranceDegrees)
            << station->unitDegrees();
    }
}

TEST_F(RealClient, ParkWithoutAParkPositionIsRefused) {
    station->profile.writeText(profile::keys::parkBearing, "");
    std::string errors;
    const std::string output = station->rotctl({QStringLiteral("K")}, nullptr, &errors);
    EXPECT_NE((output + errors).find("error"), std::string::npos) << output << errors;
    EXPECT_EQ(station->unit->snapshot().count('R') + station->unit->snapshot().count('L'), 0);
}

// ---- Reply forms beside rotctld's.

// A reply with its numbers, its info text and its rotator type taken out.
std::string Form(const std::string& reply) {
    std::string form = std::regex_replace(reply, std::regex(R"([-+]?[0-9]+([.,][0-9]+)?)"), "#");
    form = std::regex_replace(form, std::regex("Info: [^\n;|]*"), "Info: ~");
    return std::regex_replace(form, std::regex("rot_type=[A-Za-z]+"), "rot_type=~");
}

// The whole reply to one command: the command then "q", read to the end of the stream.
std::string Exchange(int port, const std::string& command) {
    Client client(port);
    if (!client.connected() || !client.send(command + "\nq\n")) {
        return "<no connection>";
    }
    return client.readToEnd();
}

// A dump_caps line with its value cut to its kind: a number, Y or N, or a text.
std::string CapsForm(const std::string& line) {
    const std::size_t colon = line.find(':');
    const std::size_t valueAt =
        colon == std::string::npos ? colon : line.find_first_not_of(" \t", colon + 1);
    if (valueAt == std::string::npos) {
        return line;
    }
    const std::string value = line.substr(valueAt);
    const char* kind = std::regex_match(value, std::regex(R"(-?[0-9]+(\.[0-9]+)?)")) ? "#"
                       : value == "Y" || value == "N"                                ? "?"
                                                                                     : "~";
    return line.substr(0, valueAt) + kind;
}

std::vector<std::string> NonBlankLines(const std::string& reply) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < reply.size()) {
        std::size_t end = reply.find('\n', at);
        if (end == std::string::npos) {
            end = reply.size();
        }
        if (end > at) {
            lines.push_back(reply.substr(at, end - at));
        }
        at = end + 1;
    }
    return lines;
}

int FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Our server and rotctld -m 1 side by side.
class ReplyForms : public RealClient {
protected:
    void SetUp() override {
        RealClient::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        referencePort = FreePort();
        reference.start(QStringLiteral("rotctld"),
                        {QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-T"),
                         QStringLiteral("127.0.0.1"), QStringLiteral("-t"),
                         QString::number(referencePort)});
        ASSERT_TRUE(SpinUntil([&] { return Client(referencePort).connected(); }));
    }
    void TearDown() override {
        reference.terminate();
        reference.waitForFinished();
        RealClient::TearDown();
    }

    std::string ours(const std::string& command) {
        return Serve([&, port = station->server->serverPort()] { return Exchange(port, command); });
    }
    std::string theirs(const std::string& command) { return Exchange(referencePort, command); }

    QProcess reference;
    int referencePort = 0;
};

TEST_F(ReplyForms, SameAsRotctld) {
    const std::vector<std::string> commands{"p",
                                            "+p",
                                            ";p",
                                            "|\\get_pos",
                                            "\\get_pos",
                                            "P 90 0",
                                            "+P 90 0",
                                            "P 90,5 0",
                                            "+P 45,5 0,0",
                                            "P abc 0",
                                            "+P abc 0",
                                            "\\set_pos 10 0",
                                            "S",
                                            "+S",
                                            "\\stop",
                                            "K",
                                            "+K",
                                            "\\park",
                                            "M 8 50",
                                            "+M 16 50",
                                            "\\move 8 5",
                                            "M 2 50",
                                            "M 3 50",
                                            "M 8 x",
                                            "+_",
                                            ";\\get_info",
                                            "\\dump_state",
                                            "+\\dump_state",
                                            ",\\dump_state",
                                            "# comment"};
    for (const auto& command : commands) {
        const std::string their = theirs(command);
        const std::string our = ours(command);
        EXPECT_EQ(Form(our), Form(their))
            << "command " << command << "\n ours:   " << our << "\n theirs: " << their;
    }
}

TEST_F(ReplyForms, DumpCapsLinesAsRotctld) {
    for (const std::string command : {"1", "\\dump_caps", "+\\dump_caps"}) {
        const std::string our = ours(command);
        const std::string their = theirs(command);
        std::vector<std::string> theirForms;
        for (const auto& line : NonBlankLines(their)) {
            theirForms.push_back(CapsForm(line));
        }
        // Each of our lines is one of theirs, in their order, from the header to the result.
        auto next = theirForms.begin();
        for (const auto& line : NonBlankLines(our)) {
            const auto found = std::find(next, theirForms.end(), CapsForm(line));
            EXPECT_NE(found, theirForms.end()) << "command " << command << " line " << line;
            if (found != theirForms.end()) {
                next = found + 1;
            }
        }
        EXPECT_EQ(NonBlankLines(our).back(), "RPRT 0");
        EXPECT_EQ(NonBlankLines(their).back(), "RPRT 0");
        // The limits we serve, not the reference's.
        EXPECT_NE(our.find("\nMin Azimuth:\t\t-180.00\nMax Azimuth:\t\t540.00\n"),
                  std::string::npos)
            << our;
    }
}

} // namespace
