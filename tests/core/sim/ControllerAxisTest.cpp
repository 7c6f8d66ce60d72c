#include "sim/ControllerAxis.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quelvo::sim {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

constexpr double exact = 1e-6;
constexpr double deadBand = 0.5;

// One step: a go-to (or, with no angle, a manual drive), then time passing.
struct Step {
    std::optional<double> goTo;
    Drive drive;
    Seconds then;
};

Step GoTo(double degrees, Seconds then) {
    return {degrees, Drive::stopped, then};
}

Step Turn(Drive drive, Seconds then) {
    return {std::nullopt, drive, then};
}

struct GoToCase {
    std::string name;
    MotorConfig config;
    std::vector<Step> steps;
    double position;
    bool turning;
};

// A slow starter with a shorter coast to the left: 0.4 s before it moves, run-on 1.5 degrees
// to the right, 0.9 to the left.
MotorConfig Uneven() {
    MotorConfig config;
    config.coastLeft = 300ms;
    config.startDelay = 400ms;
    return config;
}

MotorConfig StartingAt(double degrees) {
    MotorConfig config;
    config.startDegrees = degrees;
    return config;
}

class AxisGoTo : public testing::TestWithParam<GoToCase> {};

TEST_P(AxisGoTo, EndsWhereTheControllerWould) {
    const GoToCase& run = GetParam();
    ControllerAxis axis(run.config, deadBand);
    for (const Step& step : run.steps) {
        if (step.goTo) {
            axis.goTo(*step.goTo);
        } else {
            axis.turn(step.drive);
        }
        axis.advance(step.then);
    }
    EXPECT_NEAR(axis.positionDegrees(), run.position, exact);
    EXPECT_EQ(axis.isTurning(), run.turning);
}

// Defaults: 6 degrees a second from 180, 1.5 degrees run-on after a stop.
INSTANTIATE_TEST_SUITE_P(
    Table, AxisGoTo,
    testing::Values(
        GoToCase{"RightStopsAtTheTarget", {}, {GoTo(240.0, 60s)}, 240.0, false},
        GoToCase{"LeftStopsAtTheTarget", {}, {GoTo(100.0, 60s)}, 100.0, false},
        GoToCase{
            "EachDirectionItsRunOn", Uneven(), {GoTo(200.0, 60s), GoTo(150.0, 60s)}, 150.0, false},
        GoToCase{"UnderWayHalfWay", {}, {GoTo(240.0, 5s)}, 210.0, true},
        GoToCase{"ClampedToTheEndStop", StartingAt(300.0), {GoTo(400.0, 60s)}, 360.0, false},
        GoToCase{"WithinTheDeadBandStaysPut", {}, {GoTo(180.4, 10s)}, 180.0, false},
        // Nearer than the run-on: the stop comes at once and the rotator coasts past.
        GoToCase{"NearerThanTheRunOnOvershoots", {}, {GoTo(181.0, 10s)}, 181.5, false},
        GoToCase{"ANewTargetTakesOver", {}, {GoTo(300.0, 5s), GoTo(120.0, 60s)}, 120.0, false},
        GoToCase{"AManualTurnEndsIt", {}, {GoTo(240.0, 1s), Turn(Drive::left, 1s)}, 180.0, true},
        GoToCase{"AStopEndsIt", {}, {GoTo(240.0, 1s), Turn(Drive::stopped, 60s)}, 187.5, false},
        GoToCase{
            "InManySmallSteps",
            {},
            {GoTo(240.0, 3s), GoTo(240.0, 3s), GoTo(240.0, 3s), GoTo(240.0, 3s), GoTo(240.0, 3s)},
            240.0,
            false}),
    [](const testing::TestParamInfo<GoToCase>& info) { return info.param.name; });

TEST(ControllerAxis, AStalledGoToCarriesOnOnceFree) {
    ControllerAxis axis({}, deadBand);
    axis.goTo(240.0);
    axis.setStalled(true);
    axis.advance(1h);
    EXPECT_EQ(axis.positionDegrees(), 180.0);
    EXPECT_EQ(axis.target(), 240.0);
    axis.setStalled(false);
    axis.advance(60s);
    EXPECT_NEAR(axis.positionDegrees(), 240.0, exact);
    EXPECT_EQ(axis.target(), std::nullopt);
}

} // namespace
} // namespace quelvo::sim
