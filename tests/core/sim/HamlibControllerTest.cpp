// Hamlib's own backends drive the simulated controllers: quelvo-sim --protocol on a real
// pseudo-terminal, Debian's libhamlib at the other end, as the program's Hamlib driver meets
// them. Requests to the simulator go through its control folder.

#include "tests/core/sim/SimProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <hamlib/rotator.h>
#include <optional>
#include <string>

namespace quelvo::sim {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using quelvo::test::WaitUntil;

constexpr double exact = 1e-6;
// The simulated rotators turn 30 degrees a second and coast half a second after a stop.
constexpr const char* speed = "30";
// A reading unchanged this long is a rotator at rest: longer than the coasting.
constexpr auto stillSpan = 1s;
constexpr auto restDeadline = 30s;

struct ControllerCase {
    std::string name;
    std::string protocol;
    rot_model_t model;
    int baud;
};

struct Position {
    double azimuth;
    double elevation;
    bool operator==(const Position&) const = default;
};

class HamlibDrives : public testing::TestWithParam<ControllerCase> {
protected:
    void SetUp() override {
        rig_set_debug(RIG_DEBUG_NONE);
        fs::create_directory(control_);
        program_.emplace(std::vector<std::string>{"--protocol", GetParam().protocol, "--speed",
                                                  speed, "--link", link_.string(), "--control",
                                                  control_.string()});
        ASSERT_TRUE(program_->readLine());
        ASSERT_TRUE(open());
    }
    void TearDown() override { close(); }

    bool open() {
        rot_ = rot_init(GetParam().model);
        const std::string baud = std::to_string(GetParam().baud);
        return rot_ != nullptr &&
               rot_set_conf(rot_, rot_token_lookup(rot_, "rot_pathname"), link_.c_str()) ==
                   RIG_OK &&
               rot_set_conf(rot_, rot_token_lookup(rot_, "serial_speed"), baud.c_str()) == RIG_OK &&
               rot_open(rot_) == RIG_OK;
    }
    void close() {
        if (rot_ != nullptr) {
            rot_close(rot_);
            rot_cleanup(rot_);
            rot_ = nullptr;
        }
    }

    std::optional<Position> position() {
        azimuth_t azimuth = 0;
        elevation_t elevation = 0;
        if (rot_get_position(rot_, &azimuth, &elevation) != RIG_OK) {
            return std::nullopt;
        }
        return Position{azimuth, elevation};
    }

    // The position once the readings have held still for stillSpan.
    std::optional<Position> atRest() {
        std::optional<Position> last;
        Clock::time_point since;
        for (const auto end = Clock::now() + restDeadline; Clock::now() < end;) {
            const std::optional<Position> now = position();
            if (!now || now != last) {
                last = now;
                since = Clock::now();
            } else if (Clock::now() - since >= stillSpan) {
                return last;
            }
        }
        return std::nullopt;
    }

    // Makes the request's file and waits until the simulator has carried it out.
    bool request(const std::string& name) {
        std::ofstream(control_ / name).put('\n');
        return WaitUntil([&] { return !fs::exists(control_ / name); });
    }

    quelvo::test::TempFolder folder_{"quelvo-sim-hamlib"};
    fs::path link_ = folder_ / "rotator";
    fs::path control_ = folder_ / "control";
    std::optional<test::SimProgram> program_;
    ROT* rot_ = nullptr;
};

TEST_P(HamlibDrives, ReadsWhereItStands) {
    EXPECT_EQ(position(), (Position{180.0, 0.0}));
}

TEST_P(HamlibDrives, TurnsToASetPositionAndStopsThere) {
    ASSERT_EQ(rot_set_position(rot_, 120.0f, 10.0f), RIG_OK);
    const std::optional<Position> rest = atRest();
    ASSERT_TRUE(rest);
    EXPECT_NEAR(rest->azimuth, 120.0, exact);
    EXPECT_NEAR(rest->elevation, 10.0, exact);
}

TEST_P(HamlibDrives, AStopStopsTheTurn) {
    ASSERT_EQ(rot_set_position(rot_, 300.0f, 0.0f), RIG_OK);
    ASSERT_TRUE(WaitUntil([&] { return position().value_or(Position{}).azimuth >= 190.0; }));
    ASSERT_EQ(rot_stop(rot_), RIG_OK);
    const std::optional<Position> rest = atRest();
    ASSERT_TRUE(rest);
    EXPECT_GE(rest->azimuth, 190.0);
    // Well short of 300: a poll and a half of turning and the coasting after the stop.
    EXPECT_LT(rest->azimuth, 240.0);
}

TEST_P(HamlibDrives, FallsSilentAndSpeaksAgainWhileRunning) {
    ASSERT_TRUE(request("silent-on"));
    EXPECT_EQ(position(), std::nullopt);
    ASSERT_TRUE(request("silent-off"));
    EXPECT_EQ(position(), (Position{180.0, 0.0}));
}

TEST_P(HamlibDrives, OpensAgainAfterAnUnpluggingWhereItStood) {
    ASSERT_EQ(rot_set_position(rot_, 150.0f, 20.0f), RIG_OK);
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(request("hang-up"));
    EXPECT_EQ(position(), std::nullopt);
    close();
    ASSERT_TRUE(request("reappear"));
    ASSERT_TRUE(open());
    const std::optional<Position> now = position();
    ASSERT_TRUE(now);
    EXPECT_NEAR(now->azimuth, 150.0, exact);
    EXPECT_NEAR(now->elevation, 20.0, exact);
}

// The controllers whose backend turns them by hand (rot_move): Rot2Prog's has no such turn.
class HamlibTurnsByHand : public HamlibDrives {};

TEST_P(HamlibTurnsByHand, UntilStopped) {
    ASSERT_EQ(rot_move(rot_, ROT_MOVE_CCW, 50), RIG_OK);
    ASSERT_TRUE(WaitUntil([&] {
        return position().value_or(Position{180.0, 0.0}).azimuth <= 170.0;
    }));
    ASSERT_EQ(rot_stop(rot_), RIG_OK);
    const std::optional<Position> rest = atRest();
    ASSERT_TRUE(rest);
    EXPECT_LE(rest->azimuth, 170.0);
    EXPECT_GT(rest->azimuth, 120.0);
}

const ControllerCase gs232a{"Gs232a", "gs232a", 601, 9600};
const ControllerCase gs232b{"Gs232b", "gs232b", 603, 9600};
const ControllerCase rot2prog{"Rot2Prog", "rot2prog", 901, 600};

std::string CaseName(const testing::TestParamInfo<ControllerCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Controllers, HamlibDrives, testing::Values(gs232a, gs232b, rot2prog),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Controllers, HamlibTurnsByHand, testing::Values(gs232a, gs232b), CaseName);

} // namespace
} // namespace quelvo::sim
